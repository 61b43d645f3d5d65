#pragma once

#include <QString>

// Names that come from users, inspection files and video information files
// and end up as folder and file names of an export.

// The name with every folder separator, every character that common file
// systems refuse in a name (: * ? " < > |) and every control character
// replaced by "_".
QString ReplaceRefusedFileNameChars(const QString& name);

// One part of a path made from such a name: refused characters replaced,
// blanks at either end trimmed. Empty when nothing usable remains and for
// "." and "..", which would name the folder itself or the one above.
QString SafePathPart(const QString& name);

// Whether the path names something inside the folder (not the folder
// itself), after both are cleaned of "." and ".." steps and doubled
// separators.
bool IsPathInside(const QString& path, const QString& folder);
