#include "XmlCharacters.h"

bool XmlCharacters::isAllowed(char32_t code)
{
    if (code < 0x20)
        return code == 0x9 || code == 0xA || code == 0xD;
    if (code < 0xD800)
        return true;
    if (code < 0xE000)
        return false;
    return code <= 0x10FFFF && code != 0xFFFE && code != 0xFFFF;
}

QString XmlCharacters::allowedOnly(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result.append(c);
            result.append(text.at(++i));
        } else if (isAllowed(c.unicode())) {
            result.append(c);
        }
    }
    return result;
}
