#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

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

    const QByteArray& data() const { return m_data; }
    // "png" or "jpeg": the format of data().
    const QString& extension() const { return m_extension; }
    QSize pixelSize() const { return m_pixelSize; }

private:
    QByteArray m_data;
    QString m_extension;
    QSize m_pixelSize;
};
