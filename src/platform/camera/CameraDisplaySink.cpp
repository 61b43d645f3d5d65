#include "CameraDisplaySink.h"

#include "CameraDisplay.h"
#include "Yv12Converter.h"

#include <QApplication>
#include <QMutex>

// Shared with the queued deliveries, which may still be on their way when
// the sink goes.
struct CameraDisplaySink::Target
{
    QMutex lock;
    QPointer<QWidget> widget;
    QSize size;
    std::atomic<bool> painting {false};
    Yv12Converter converter;
};

CameraDisplaySink::CameraDisplaySink()
    : m_target(std::make_shared<Target>())
{
}

CameraDisplaySink::~CameraDisplaySink() = default;

void CameraDisplaySink::Attach(WId window)
{
    QWidget* widget = window ? QWidget::find(window) : nullptr;
    auto* display = dynamic_cast<CameraDisplay*>(widget);
    QMutexLocker locker(&m_target->lock);
    m_target->widget = display ? widget : nullptr;
    m_target->size = display ? display->PictureSize() : QSize();
}

bool CameraDisplaySink::IsAttached() const
{
    QMutexLocker locker(&m_target->lock);
    return m_target->widget != nullptr;
}

void CameraDisplaySink::Offer(const uchar* yv12, int width, int height)
{
    std::shared_ptr<Target> target = m_target;
    QMutexLocker locker(&target->lock);
    if (!target->widget || target->size.isEmpty() || target->painting)
        return;
    const QImage picture = target->converter.Convert(yv12, width, height, target->size);
    if (picture.isNull())
        return;
    target->painting = true;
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
