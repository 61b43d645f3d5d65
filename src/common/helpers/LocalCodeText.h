#pragma once

#include <QString>

// Texts in fixed-size character fields, as the people and equipment records
// keep them: in the local 8-bit code page of the systems the settings come
// from, GBK, ended by a zero byte.

// Fills the field with zero bytes, then stores as much of the text as fits
// in fieldSize - 1 bytes, cut after the last whole character. Gives the
// number of bytes stored; 0 for an empty text or a field without room.
int QStringToChars(const QString& text, char* field, int fieldSize);

// The text of a field up to its zero byte, or up to `size` bytes when it has
// none there; gives the length of the text. A null field gives 0 and leaves
// `out` unchanged.
int CharsToQString(const char* text, int size, QString& out);

// The same for fields in the local 8-bit encoding of the running system. The
// cut counts bytes, so a character of several bytes can be split at the end
// of the field.
int QStringToCharBuffer(const QString& text, char* buffer, int size);
// The text up to its zero byte; `size` is not read. A null text gives 0 and
// leaves `result` unchanged.
int CharBufferToQString(const char* text, int size, QString& result);
