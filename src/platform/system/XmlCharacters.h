#pragma once

#include <QString>

// The characters XML 1.0 can carry. A document holding any other (a control
// character typed or pasted into a field, a half of a surrogate pair) is no
// XML, and every reader refuses it, our own included; writers pass free texts
// through here so that whatever the programs write reads back.
//
// A pure function on the caller's thread.
class XmlCharacters
{
public:
    // The text without the characters XML 1.0 forbids: C0 controls other
    // than tab, line feed and carriage return, U+FFFE, U+FFFF, and surrogates
    // that are not one of a pair.
    static QString allowedOnly(const QString& text);
};
