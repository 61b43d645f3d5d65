#pragma once

#include <QImage>
#include <QSize>
#include <memory>

struct AVFrame;
class PictureScaler;

// The recorder's conversion state: a camera picture (YV12 at the source
// size) becomes an RGB picture of the recording's size, which takes the
// overlay and then becomes the YUV420P frame handed to the encoder.
//
// RGB pictures are QImages of their own, so their line length is always
// the image's, whatever the width.
class RecordingPictures
{
public:
    RecordingPictures(const QSize& source, const QSize& output);
    ~RecordingPictures();
    RecordingPictures(const RecordingPictures&) = delete;
    RecordingPictures& operator=(const RecordingPictures&) = delete;

    // New source and output sizes: a new RGB picture and scalers.
    void Resize(const QSize& source, const QSize& output);
    // Converts a YV12 picture of the source size into OutputPicture();
    // false when no scaler fits the sizes.
    bool ConvertToOutput(const uchar* yv12);
    // RGB888 at the output size; painted and encoded in place.
    QImage& OutputPicture() { return m_RgbPicture; }

    // Converts an RGB picture into `frame` as YUV420P of the picture's size.
    // The frame's own buffer is made on first use and again when the size
    // changes. The number of lines converted; 0 when no buffer or scaler
    // could be made.
    int ImageToAVFrame(const QImage& picture, AVFrame* frame);
    // The frame handed to the encoder.
    AVFrame* YuvFrame() const { return m_pYuvFrame; }

    // A YV12 picture converted to RGB888 at `size`, for still pictures; a
    // null image when it cannot be converted.
    static QImage Yv12ToRgb(const uchar* yv12, const QSize& source, const QSize& size);

private:
    bool PrepareFrame(const QSize& size, AVFrame* frame);

    QSize m_source;
    QImage m_RgbPicture;
    std::unique_ptr<PictureScaler> m_pYuvToRgb;
    std::unique_ptr<PictureScaler> m_pRgbToYuv;
    QSize m_rgbToYuvSize;
    AVFrame* m_pYuvFrame = nullptr;
};
