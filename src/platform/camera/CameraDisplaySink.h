#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <atomic>
#include <memory>

// Carries decoded pictures from a camera's reader thread to the widget that
// shows them. A picture offered while the last one is still unpainted is
// dropped, so a slow display never holds the stream back.
class CameraDisplaySink
{
public:
    CameraDisplaySink();
    ~CameraDisplaySink();
    CameraDisplaySink(const CameraDisplaySink&) = delete;
    CameraDisplaySink& operator=(const CameraDisplaySink&) = delete;

    // On the GUI thread. A window that is no widget offering a
    // CameraDisplay, or 0, turns the display off.
    void Attach(WId window);
    bool IsAttached() const;

    // From the reader thread: one YV12 picture of the given size.
    void Offer(const uchar* yv12, int width, int height);

private:
    struct Target;
    std::shared_ptr<Target> m_target;
};
