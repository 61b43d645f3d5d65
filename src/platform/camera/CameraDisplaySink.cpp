#include "CameraDisplaySink.h"

#include "CameraDisplay.h"

#include <QMutex>
#include <QThread>

extern "C" {
#include <libswscale/swscale.h>
}

// Shared with the queued deliveries, which may still be on their way when
// the sink goes.
struct CameraDisplaySink::Target
{
    QMutex lock;
    QPointer<QWidget> widget;
    QSize size;
    std::atomic<bool> painting {false};
    SwsContext* scaler = nullptr;

    ~Target() { sws_freeContext(scaler); }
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
    const QSize size = target->size;
    target->scaler =
        sws_getCachedContext(target->scaler, width, height, AV_PIX_FMT_YUV420P, size.width(), size.height(),
                             AV_PIX_FMT_RGB32, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    if (!target->scaler)
        return;
    QImage picture(size, QImage::Format_RGB32);
    const int chroma = (width / 2) * (height / 2);
    const uint8_t* planes[4] = {yv12, yv12 + width * height + chroma, yv12 + width * height, nullptr};
    const int strides[4] = {width, width / 2, width / 2, 0};
    uint8_t* out[4] = {picture.bits(), nullptr, nullptr, nullptr};
    const int outStrides[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    sws_scale(target->scaler, planes, strides, 0, height, out, outStrides);
    target->painting = true;
    QMetaObject::invokeMethod(
        target->widget,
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
