#pragma once

#include <QImage>
#include <QSize>

struct SwsContext;

// Turns YV12 camera pictures (Y, then V, then U, no line padding) into
// RGB images of a given size, keeping its scaler between pictures. For a
// live picture it writes into two images in turn, so that the one shown
// stays whole while the next is made and no picture needs a new image: an
// image still held when its turn comes again is left to its holder and
// replaced. One thread at a time.
class Yv12Converter
{
public:
    Yv12Converter() = default;
    ~Yv12Converter();
    Yv12Converter(const Yv12Converter&) = delete;
    Yv12Converter& operator=(const Yv12Converter&) = delete;

    // A null image when the sizes are empty or no scaler fits them.
    QImage Convert(const uchar* yv12, int width, int height, const QSize& size);

private:
    SwsContext* m_scaler = nullptr;
    QImage m_pictures[2];
    int m_nNext = 0;
};
