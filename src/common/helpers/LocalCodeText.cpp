/*
 * Converts between QString and zero-ended char fields in two ways: through a GBK codec looked up
 * once and shared by every call, or through the running system's local 8-bit encoding.
 */
#include "helpers/LocalCodeText.h"

#include <QTextCodec>

#include <cstring>

namespace {
QTextCodec* LocalCodec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("GBK");
    return codec;
}
} // namespace

int QStringToChars(const QString& text, char* field, int fieldSize)
{
    if (!field || fieldSize <= 0)
        return 0;
    std::memset(field, 0, size_t(fieldSize));
    // The last byte stays zero, so the field is always ended.
    const int room = fieldSize - 1;
    int used = 0;
    // GBK keeps no state between characters, so the text is encoded one
    // character (a surrogate pair counting as one) at a time.
    for (int i = 0; i < text.size();) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = LocalCodec()->fromUnicode(text.mid(i, length));
        // A character whose bytes would pass the room stops the copy, so no character is split.
        // With fieldSize 6, room is 5: two 2-byte characters use 4 and a third is left out.
        if (used + bytes.size() > room)
            break;
        std::memcpy(field + used, bytes.constData(), size_t(bytes.size()));
        used += bytes.size();
        i += length;
    }
    return used;
}

int CharsToQString(const char* text, int size, QString& out)
{
    if (!text)
        return 0;
    // A positive size bounds the search for the zero byte; otherwise the text must be ended by
    // one.
    const int length = size > 0 ? int(qstrnlen(text, uint(size))) : int(qstrlen(text));
    out = LocalCodec()->toUnicode(text, length);
    return out.size();
}

int QStringToCharBuffer(const QString& text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    std::memset(buffer, 0, size_t(size));
    const QByteArray bytes = text.toLocal8Bit();
    const int copied = qMin(bytes.size(), size - 1);
    std::memcpy(buffer, bytes.constData(), size_t(copied));
    return copied;
}

int CharBufferToQString(const char* text, int /*size*/, QString& result)
{
    if (!text)
        return 0;
    result = QString::fromLocal8Bit(text);
    return result.size();
}
