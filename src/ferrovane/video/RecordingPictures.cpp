/*
 * Yv12Layout supplies the plane pointers and the scaler's source area, and a PictureScaler
 * converts them; ImageToAVFrame keeps one scaler across calls until the source size changes, while
 * Yv12ToRgb builds its own on each call.
 */
#include "RecordingPictures.h"

#include "PictureScaler.h"
#include "camera/Yv12Layout.h"

#include <QDebug>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}

namespace {
// Line alignment of the YUV frame, for the scalers' and encoder's vector code.
constexpr int kYuvAlignment = 32;

std::unique_ptr<PictureScaler> yv12Scaler(const QSize& source, const QSize& size, AVPixelFormat format)
{
    // The scaler's source size is the layout's scaled area, which must match the planes that
    // scaleYv12 hands it.
    return std::make_unique<PictureScaler>(Yv12Layout(source).ScaledArea(), AV_PIX_FMT_YUV420P, size, format);
}

int scaleYv12(const PictureScaler& scaler, const uchar* yv12, const QSize& source, uint8_t* const out[4],
              const int outStrides[4])
{
    const uint8_t* planes[4];
    int strides[4];
    Yv12Layout(source).Planes(yv12, planes, strides);
    return scaler.Scale(planes, strides, out, outStrides);
}
} // namespace

RecordingPictures::RecordingPictures(const QSize& output)
    : m_output(output)
{
}

RecordingPictures::~RecordingPictures() = default;

int RecordingPictures::ImageToAVFrame(const uchar* yv12, const QSize& source, AVFrame* frame)
{
    // The frame must already have the output size and a buffer; nothing allocates them here.
    if (!yv12 || !frame || QSize(frame->width, frame->height) != m_output || !frame->buf[0])
        return 0;
    if (!m_pScaler || source != m_source) {
        m_pScaler = yv12Scaler(source, m_output, AV_PIX_FMT_YUV420P);
        m_source = source;
    }
    // A buffer still referenced elsewhere is copied first, so scaling leaves that picture intact.
    if (av_frame_make_writable(frame) < 0)
        return 0;
    return scaleYv12(*m_pScaler, yv12, source, frame->data, frame->linesize);
}

AVFrame* RecordingPictures::NewFrame(const QSize& size)
{
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return nullptr;
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = size.width();
    frame->height = size.height();
    qWarning() << "numBytes2 "
               << av_image_get_buffer_size(AV_PIX_FMT_YUV420P, size.width(), size.height(), kYuvAlignment);
    // av_frame_free nulls the pointer, so a failed buffer returns null.
    if (av_frame_get_buffer(frame, kYuvAlignment) < 0)
        av_frame_free(&frame);
    return frame;
}

QImage RecordingPictures::Yv12ToRgb(const uchar* yv12, const QSize& source, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB888);
    if (!yv12 || picture.isNull())
        return QImage();
    const std::unique_ptr<PictureScaler> scaler = yv12Scaler(source, size, AV_PIX_FMT_RGB24);
    uint8_t* const out[4] = {picture.bits(), nullptr, nullptr, nullptr};
    // The image's own line length: RGB888 lines pad to 4 bytes, so a width of 101 takes 304 bytes,
    // not 303.
    const int outStrides[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    // An invalid scaler writes 0 lines.
    if (scaleYv12(*scaler, yv12, source, out, outStrides) <= 0)
        return QImage();
    return picture;
}
