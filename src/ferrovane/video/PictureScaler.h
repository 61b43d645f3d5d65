#pragma once

#include <QSize>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct SwsContext;

// One pixel-format conversion with scaling, fast bilinear, spread over
// FFmpeg's own slice threads. The scaler is made once and reused for every
// picture of the same sizes and formats.
class PictureScaler
{
public:
    PictureScaler(const QSize& from, AVPixelFormat fromFormat, const QSize& to, AVPixelFormat toFormat);
    ~PictureScaler();
    PictureScaler(const PictureScaler&) = delete;
    PictureScaler& operator=(const PictureScaler&) = delete;

    bool IsValid() const { return m_context != nullptr; }
    // Converts the whole source picture; the number of output lines written,
    // 0 when the scaler is not valid.
    int Scale(const uint8_t* const planes[4], const int strides[4], uint8_t* const out[4],
              const int outStrides[4]) const;

private:
    const int m_sourceHeight;
    SwsContext* m_context = nullptr;
};
