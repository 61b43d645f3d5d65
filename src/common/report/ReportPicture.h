#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QFile;
class QImageReader;

// A picture to embed in a report, read from a local file. The path comes from
// outside, so only files whose content Qt recognises as PNG, JPEG, BMP or GIF
// with a header of sane size are accepted. PNG and JPEG files are embedded
// byte for byte, since re-encoding would cost more than a report of a
// thousand photos can afford; the other formats become PNG.
class ReportPicture
{
public:
    static constexpr int kMaxSide = 20000;
    static constexpr qint64 kMaxFileBytes = qint64(64) * 1024 * 1024;

    bool load(const QString& path);
    // True when load would accept the file, judged by its header alone, so
    // that a report can number its pictures before it places them.
    static bool isUsable(const QString& path);

    const QByteArray& data() const { return m_data; }
    // "png" or "jpeg": the format of data().
    const QString& extension() const { return m_extension; }
    QSize pixelSize() const { return m_pixelSize; }

private:
    // Opens the file for the reader and reads its header: the format of an
    // accepted picture with its size, or an empty format (logged).
    static QByteArray readHeader(QFile& file, QImageReader& reader, QSize& size);

    QByteArray m_data;
    QString m_extension;
    QSize m_pixelSize;
};
