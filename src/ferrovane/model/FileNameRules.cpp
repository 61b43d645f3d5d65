/*
 * Turns operator texts into single name parts, joins them under the record root and finds a base
 * name that no existing file uses. ProjectFolder passes the project name through SafePart before
 * joining it. FreeBaseName probes the disk through AnyExists, which tries every suffix for one
 * candidate, so a name counts as free only when no file of the whole set exists.
 */
#include "FileNameRules.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kReserved = QStringLiteral("/\\:*?\"<>|");
const QChar kReplacement = QLatin1Char('_');

bool AnyExists(const QString& folder, const QString& baseName, const QStringList& suffixes)
{
    for (const QString& suffix : suffixes) {
        if (QFileInfo::exists(folder + baseName + suffix))
            return true;
    }
    return false;
}
} // namespace

QString FileNameRules::SafePart(const QString& text)
{
    // Checked before the character loop because "." and ".." hold no reserved character; without
    // this check they would pass unchanged and name the folder itself or its parent.
    if (text == QLatin1String(".") || text == QLatin1String(".."))
        return QString(kReplacement);
    QString part = text;
    for (QChar& c : part) {
        if (kReserved.contains(c) || c.category() == QChar::Other_Control)
            c = kReplacement;
    }
    return part;
}

QString FileNameRules::ProjectFolder(const QString& recordRoot, const QString& projectName)
{
    // The record root as the settings keep it ends in "/" or not: joined
    // without a doubled separator, which the logs and dialogs would show.
    return QDir::cleanPath(recordRoot + QLatin1Char('/') + SafePart(projectName)) + QLatin1Char('/');
}

QString FileNameRules::FreeBaseName(const QString& folder, const QString& baseName, const QStringList& suffixes)
{
    QString candidate = baseName;
    // Numbering starts at 2 and the loop ends only at a free name. Example: with "A.mp4" present
    // and suffixes {".mp4", ".txt"}, "A" is taken, so "A-2" is tried next.
    for (int number = 2; AnyExists(folder, candidate, suffixes); ++number)
        candidate = baseName + QLatin1Char('-') + QString::number(number);
    return candidate;
}
