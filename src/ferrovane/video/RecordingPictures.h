#pragma once

#include <QImage>
#include <QSize>
#include <memory>

struct AVFrame;
class PictureScaler;

// Camera pictures (YV12 at the camera's size) for the recorder and for
// still pictures. The recorder's pictures stay in YUV: one scale straight
// into the YUV420P frame of the recording's size. Still pictures become RGB
// images of their own, so their line length is always the image's, whatever
// the width.
//
// An object is used by one thread at a time; Yv12ToRgb on any thread.
class RecordingPictures
{
public:
    explicit RecordingPictures(const QSize& output);
    ~RecordingPictures();
    RecordingPictures(const RecordingPictures&) = delete;
    RecordingPictures& operator=(const RecordingPictures&) = delete;

    QSize OutputSize() const { return m_output; }
    // Scales a YV12 picture of `source` size into `frame` as YUV420P of the
    // output size. The frame's own buffer is made on first use; the scaler
    // again when the camera's size changes. The number of lines written; 0
    // when no buffer or scaler could be made.
    int ImageToAVFrame(const uchar* yv12, const QSize& source, AVFrame* frame);
    // A frame with a buffer for YUV420P of `size`, or null.
    static AVFrame* NewFrame(const QSize& size);

    // A YV12 picture converted to RGB888 at `size`, for still pictures; a
    // null image when it cannot be converted.
    static QImage Yv12ToRgb(const uchar* yv12, const QSize& source, const QSize& size);

private:
    const QSize m_output;
    QSize m_source;
    std::unique_ptr<PictureScaler> m_pScaler;
};
