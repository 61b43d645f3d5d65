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

std::unique_ptr<PictureScaler> yv12Scaler(const QSize& source, const QSize& size)
{
    return std::make_unique<PictureScaler>(Yv12Layout(source).ScaledArea(), AV_PIX_FMT_YUV420P, size, AV_PIX_FMT_RGB24);
}

bool scaleYv12(const PictureScaler& scaler, const uchar* yv12, const QSize& source, QImage& picture)
{
    const uint8_t* planes[4];
    int strides[4];
    Yv12Layout(source).Planes(yv12, planes, strides);
    uint8_t* const out[4] = {picture.bits(), nullptr, nullptr, nullptr};
    const int outStrides[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    return scaler.Scale(planes, strides, out, outStrides) > 0;
}
} // namespace

RecordingPictures::RecordingPictures(const QSize& source, const QSize& output)
    : m_pYuvFrame(av_frame_alloc())
{
    Resize(source, output);
}

RecordingPictures::~RecordingPictures()
{
    av_frame_free(&m_pYuvFrame);
}

void RecordingPictures::Resize(const QSize& source, const QSize& output)
{
    m_source = source;
    m_RgbPicture = QImage(output, QImage::Format_RGB888);
    m_pYuvToRgb = yv12Scaler(source, output);
}

bool RecordingPictures::ConvertToOutput(const uchar* yv12)
{
    if (!yv12 || m_RgbPicture.isNull())
        return false;
    return scaleYv12(*m_pYuvToRgb, yv12, m_source, m_RgbPicture);
}

int RecordingPictures::ImageToAVFrame(const QImage& picture, AVFrame* frame)
{
    if (!frame || picture.isNull())
        return 0;
    const QImage rgb =
        picture.format() == QImage::Format_RGB888 ? picture : picture.convertToFormat(QImage::Format_RGB888);
    if (!PrepareFrame(rgb.size(), frame))
        return 0;
    if (!m_pRgbToYuv || m_rgbToYuvSize != rgb.size()) {
        m_pRgbToYuv = std::make_unique<PictureScaler>(rgb.size(), AV_PIX_FMT_RGB24, rgb.size(), AV_PIX_FMT_YUV420P);
        m_rgbToYuvSize = rgb.size();
    }
    const uint8_t* const planes[4] = {rgb.constBits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(rgb.bytesPerLine()), 0, 0, 0};
    return m_pRgbToYuv->Scale(planes, strides, frame->data, frame->linesize);
}

bool RecordingPictures::PrepareFrame(const QSize& size, AVFrame* frame)
{
    if (frame->buf[0] && frame->format == AV_PIX_FMT_YUV420P && frame->width == size.width() &&
        frame->height == size.height())
        return av_frame_make_writable(frame) >= 0;
    av_frame_unref(frame);
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = size.width();
    frame->height = size.height();
    qWarning() << "numBytes2 "
               << av_image_get_buffer_size(AV_PIX_FMT_YUV420P, size.width(), size.height(), kYuvAlignment);
    if (av_frame_get_buffer(frame, kYuvAlignment) < 0) {
        av_frame_unref(frame);
        return false;
    }
    return true;
}

QImage RecordingPictures::Yv12ToRgb(const uchar* yv12, const QSize& source, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB888);
    if (!yv12 || picture.isNull())
        return QImage();
    const std::unique_ptr<PictureScaler> scaler = yv12Scaler(source, size);
    if (!scaleYv12(*scaler, yv12, source, picture))
        return QImage();
    return picture;
}
