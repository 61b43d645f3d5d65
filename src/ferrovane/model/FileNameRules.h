#pragma once

#include <QString>
#include <QStringList>

// Rules that keep folder and file names made from operator texts (project
// name, site, well numbers) inside the folder they are meant for and keep a
// new file from replacing an older one.
class FileNameRules
{
public:
    // `text` as one part of a folder or file name: "/", "\", the characters
    // : * ? " < > | and control characters become "_", and a part that is
    // "." or ".." becomes "_". Blanks and every other character stay.
    static QString SafePart(const QString& text);

    // The folder of a project's records below `recordRoot`:
    // "<recordRoot>/<project name as a safe part>/".
    static QString ProjectFolder(const QString& recordRoot, const QString& projectName);

    // `baseName` when no file `folder + baseName + suffix` exists for any of
    // `suffixes`; otherwise the first of baseName + "-2", "-3", ... for which
    // none exists. `folder` ends in "/".
    static QString FreeBaseName(const QString& folder, const QString& baseName, const QStringList& suffixes);
};
