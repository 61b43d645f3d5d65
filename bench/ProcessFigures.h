#pragma once

#include <QtGlobal>

// What this process and the processes it waited for used so far, read from
// the system. Any thread.
class ProcessFigures
{
public:
    // Processor seconds of this process's threads.
    static double ProcessorSeconds();
    // Processor seconds of the children that ended and were waited for.
    static double ChildrenProcessorSeconds();
    // The most resident memory this process had (VmHWM), in megabytes.
    static double PeakMegabytes();
};
