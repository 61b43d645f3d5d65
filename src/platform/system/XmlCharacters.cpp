#include "XmlCharacters.h"

namespace {
bool IsAllowedSingle(ushort code)
{
    if (code < 0x20)
        return code == 0x9 || code == 0xA || code == 0xD;
    return code != 0xFFFE && code != 0xFFFF;
}
} // namespace

QString XmlCharacters::allowedOnly(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result.append(c);
            result.append(text.at(++i));
        } else if (!c.isSurrogate() && IsAllowedSingle(c.unicode())) {
            result.append(c);
        }
    }
    return result;
}
