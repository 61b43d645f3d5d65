#pragma once

#include <QImage>
#include <QString>

// Writes still pictures so that a path holds either the whole picture or
// what it held before: the picture goes to a temporary file beside it, which
// replaces the path only once it is complete.
class PictureFile
{
public:
    // `format` names the image format ("PNG", "JPG", "BMP"); the name of
    // the path decides nothing. False, logged with the path, when the
    // picture could not be written.
    static bool Save(const QImage& picture, const QString& path, const char* format);
    // The same, in the format the path's ending names ("png", "jpg").
    static bool Save(const QImage& picture, const QString& path);
};
