#include "CameraDisplaySink.h"

#include "CameraDisplay.h"
#include "Yv12Converter.h"

#include <QApplication>
#include <QMutex>

// Shared with the queued deliveries, which may still be on their way when
// the sink goes. The widget is only looked at on the GUI thread, where it
// dies; the reader thread reads the flag, which falls with the widget.
struct CameraDisplaySink::Target
{
    QMutex lock;
    QPointer<QWidget> widget;
    QMetaObject::Connection destroyed;
    bool attached = false;
    QSize size;
    // A picture is being converted or is on its way to the widget.
    std::atomic<bool> painting {false};
    Yv12Converter converter;
};

CameraDisplaySink::CameraDisplaySink()
    : m_target(std::make_shared<Target>())
{
}

CameraDisplaySink::~CameraDisplaySink()
{
    QObject::disconnect(m_target->destroyed);
}

void CameraDisplaySink::Attach(WId window)
{
    QWidget* widget = window ? QWidget::find(window) : nullptr;
    auto* display = dynamic_cast<CameraDisplay*>(widget);
    QObject::disconnect(m_target->destroyed);
    QMutexLocker locker(&m_target->lock);
    m_target->widget = display ? widget : nullptr;
    m_target->attached = display != nullptr;
    m_target->size = display ? display->PictureSize() : QSize();
    if (!display)
        return;
    std::weak_ptr<Target> target = m_target;
    m_target->destroyed = QObject::connect(widget, &QObject::destroyed, [target] {
        if (std::shared_ptr<Target> shared = target.lock()) {
            QMutexLocker guard(&shared->lock);
            shared->attached = false;
        }
    });
}

bool CameraDisplaySink::IsAttached() const
{
    QMutexLocker locker(&m_target->lock);
    return m_target->attached;
}

void CameraDisplaySink::Offer(const uchar* yv12, int width, int height)
{
    std::shared_ptr<Target> target = m_target;
    QSize size;
    {
        QMutexLocker locker(&target->lock);
        if (!target->attached || target->size.isEmpty() || target->painting)
            return;
        size = target->size;
        // Taken for this picture's conversion and delivery: the converter
        // is this offer's alone until the picture is shown or dropped.
        target->painting = true;
    }
    // Outside the lock, which the GUI thread takes to show the last picture.
    const QImage picture = target->converter.Convert(yv12, width, height, size);
    if (picture.isNull()) {
        target->painting = false;
        return;
    }
    // The widget may go between the look above and the delivery, so the
    // delivery goes to the application and looks for the widget again on the
    // GUI thread, where widgets are deleted.
    QMetaObject::invokeMethod(
        qApp,
        [target, picture] {
            QMutexLocker guard(&target->lock);
            if (auto* display = dynamic_cast<CameraDisplay*>(target->widget.data())) {
                display->ShowPicture(picture);
                target->size = display->PictureSize();
            }
            target->painting = false;
        },
        Qt::QueuedConnection);
}
