#pragma once

#include <QString>
#include <sys/types.h>

// An X server of its own for a benchmark that measures a window as the
// operator sees it: Xvfb with a 1920x1080 screen, the window on the xcb
// platform. Made before the application object; the server ends with this.
// Without Xvfb installed nothing is started and the window is measured
// offscreen. Main thread only.
class BenchDisplay
{
public:
    BenchDisplay();
    ~BenchDisplay();
    BenchDisplay(const BenchDisplay&) = delete;
    BenchDisplay& operator=(const BenchDisplay&) = delete;

    // Starts Xvfb and points DISPLAY and the platform at it, unless the
    // caller chose a platform. Says on standard output where the window is
    // measured.
    void Start();

private:
    pid_t m_server = -1;
};
