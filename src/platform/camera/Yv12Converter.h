#pragma once

#include <QImage>
#include <QSize>

struct SwsContext;

// Turns YV12 camera pictures (Y, then V, then U, no line padding) into
// RGB images of a given size, keeping its scaler between pictures.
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
};
