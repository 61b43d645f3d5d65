#pragma once

class QString;

// What a benchmark that runs the program's widgets sets before its
// application object: no screen unless the caller chose one, and no
// per-frame debug lines, which are the log's cost and not the path's.
class BenchEnvironment
{
public:
    static void OffscreenAndQuiet();
    // The same for the acquisition program's window, and then: the devices
    // on this machine only, every writable folder in `home`, the program's
    // profile and its fonts.
    static void AcquisitionProgram(const QString& home);
};
