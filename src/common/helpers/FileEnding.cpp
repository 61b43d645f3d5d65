/*
 * Swaps the ending of a recording file's path, or appends the new one.
 */
#include "helpers/FileEnding.h"

QString ReplaceFileEnding(const QString& path, const QString& ending, const QString& newEnding)
{
    if (path.endsWith(ending))
        return path.left(path.size() - ending.size()) + newEnding;
    return path + newEnding;
}
