#pragma once

#include <QString>

// The characters XML 1.0 can carry. A document holding any other (a control
// character typed or pasted into a field, a half of a surrogate pair) is no
// XML, and every reader refuses it, our own included; writers pass free texts
// through here so that whatever the programs write reads back.
//
// Pure functions on the caller's thread.
class XmlCharacters
{
public:
    // Whether XML 1.0 allows the character with this code, standing as it
    // is or named by a character reference: not a C0 control other than tab,
    // line feed and carriage return, not a half of a surrogate pair, not
    // U+FFFE or U+FFFF, and no higher than U+10FFFF.
    static bool isAllowed(char32_t code);
    // The text without the characters XML 1.0 forbids; a surrogate that is
    // one of a pair stays.
    static QString allowedOnly(const QString& text);
};
