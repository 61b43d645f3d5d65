/*
 * Scales a YV12 picture to an RGB32 image of the asked size with a cached swscale context, writing
 * into two images alternately.
 */
#include "Yv12Converter.h"

#include "Yv12Layout.h"

extern "C" {
#include <libswscale/swscale.h>
}

Yv12Converter::~Yv12Converter()
{
    sws_freeContext(m_scaler);
}

QImage Yv12Converter::Convert(const uchar* yv12, int width, int height, const QSize& size)
{
    if (!yv12 || width <= 0 || height <= 0 || size.isEmpty())
        return QImage();
    const Yv12Layout layout(QSize(width, height));
    const QSize area = layout.ScaledArea();
    // An odd size loses its last line or column, so 641x481 is scaled as 640x480; a side of 1
    // pixel leaves nothing to scale.
    if (area.isEmpty())
        return QImage();
    m_scaler = sws_getCachedContext(m_scaler, area.width(), area.height(), AV_PIX_FMT_YUV420P, size.width(),
                                    size.height(), AV_PIX_FMT_RGB32, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_scaler)
        return QImage();
    QImage& picture = m_pictures[m_nNext];
    m_nNext = 1 - m_nNext;
    if (picture.size() != size)
        picture = QImage(size, QImage::Format_RGB32);
    if (picture.isNull())
        return QImage();
    const uint8_t* planes[4];
    int strides[4];
    layout.Planes(yv12, planes, strides);
    // bits() detaches the image if a returned copy still shares it, so that holder keeps its
    // pixels and this slot gets fresh ones.
    uint8_t* out[4] = {picture.bits(), nullptr, nullptr, nullptr};
    const int outStrides[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler, planes, strides, 0, area.height(), out, outStrides);
    return picture;
}
