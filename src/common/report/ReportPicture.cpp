/*
 * Accepts or refuses a picture file by its header and loads the accepted ones. readHeader serves
 * both isUsable, which stops at the header, and load, which keeps PNG and JPEG bytes as they are
 * and converts the other accepted formats to PNG through the same reader.
 */
#include "ReportPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtDebug>

QByteArray ReportPicture::readHeader(QFile& file, QImageReader& reader, QSize& size)
{
    // The byte limit is checked before any decoding, so a file over 64 MiB is refused unread.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) {
        qWarning() << "Picture refused, unreadable or too large:" << file.fileName();
        return QByteArray();
    }
    reader.setDevice(&file);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    size = reader.size();
    const bool knownFormat = format == "png" || format == "jpeg" || format == "bmp" || format == "gif";
    if (!knownFormat || !size.isValid() || size.isEmpty() || size.width() > kMaxSide || size.height() > kMaxSide) {
        qWarning() << "Picture refused, not a PNG, JPEG, BMP or GIF image of sane size:" << file.fileName();
        return QByteArray();
    }
    return format;
}

bool ReportPicture::isUsable(const QString& path)
{
    QFile file(path);
    QImageReader reader;
    QSize size;
    return !readHeader(file, reader, size).isEmpty();
}

bool ReportPicture::load(const QString& path)
{
    // Cleared first, so a refused file leaves no earlier data or extension behind.
    m_data.clear();
    m_extension.clear();
    QFile file(path);
    QImageReader reader;
    QSize size;
    const QByteArray format = readHeader(file, reader, size);
    if (format.isEmpty())
        return false;
    if (format == "png" || format == "jpeg") {
        // The reader has consumed the header, so the file is rewound before its whole content is
        // copied.
        file.seek(0);
        m_data = file.readAll();
        m_extension = QString::fromLatin1(format);
    } else {
        const QImage image = reader.read();
        QBuffer buffer(&m_data);
        buffer.open(QIODevice::WriteOnly);
        if (image.isNull() || !QImageWriter(&buffer, "png").write(image)) {
            qWarning() << "Picture refused, cannot be converted:" << path << reader.errorString();
            // The half-written buffer is dropped so that data() is empty after a false result.
            m_data.clear();
            return false;
        }
        m_extension = QStringLiteral("png");
    }
    m_pixelSize = size;
    return true;
}
