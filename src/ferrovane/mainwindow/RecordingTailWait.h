#pragma once

#include <QCoreApplication>

class QWidget;
class VideoCtrl_HIK;

// Holds a closing program until the camera's recordings have written their
// last frames, with the busy indicator over the window and no operator
// input taken meanwhile. The wait is bounded: past the bound the recordings
// still open are ended at once, and what they leave unwritten is counted
// and logged, in the operation log too, as for any recording.
//
// GUI thread.
class RecordingTailWait
{
    Q_DECLARE_TR_FUNCTIONS(RecordingTailWait)

public:
    // True when every file was finished within `boundMs`.
    static bool Run(VideoCtrl_HIK& camera, QWidget* window, int boundMs);

private:
    static bool WaitFor(VideoCtrl_HIK& camera, QWidget* window, int boundMs);
};
