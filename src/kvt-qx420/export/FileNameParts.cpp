/*
 * Turns outside names into single path parts and checks that a finished path stays under a folder;
 * SafePathPart builds on the character replacement, and IsPathInside compares cleaned forms with
 * "/" separators.
 */
#include "FileNameParts.h"

#include <QDir>

QString ReplaceRefusedFileNameChars(const QString& name)
{
    static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
    QString part = name;
    for (QChar& c : part) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || kRefused.contains(c))
            c = QLatin1Char('_');
    }
    return part;
}

QString SafePathPart(const QString& name)
{
    const QString part = ReplaceRefusedFileNameChars(name).trimmed();
    if (part == QLatin1String(".") || part == QLatin1String(".."))
        return QString();
    return part;
}

bool IsPathInside(const QString& path, const QString& folder)
{
    const QString strFolder = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    const QString strPath = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (strFolder.isEmpty())
        return false;
    // cleanPath keeps a trailing slash only on a root such as "/", and the added slash stops
    // "/a/bc" from counting as inside "/a/b".
    const QString strPrefix = strFolder.endsWith(QLatin1Char('/')) ? strFolder : strFolder + QLatin1Char('/');
    return strPath.startsWith(strPrefix) && strPath.length() > strPrefix.length();
}
