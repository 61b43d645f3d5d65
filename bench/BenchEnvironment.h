#pragma once

// What a benchmark that runs the program's widgets sets before its
// application object: no screen unless the caller chose one, and no
// per-frame debug lines, which are the log's cost and not the path's.
class BenchEnvironment
{
public:
    static void OffscreenAndQuiet();
};
