#include "inspection/InspectionFileReading.h"

#include "inspection/CFileHQV.h"

#include <QFileInfo>
#include <QStringList>

namespace InspectionFileReading {

QString Absence(const QString& strPath)
{
    const QFileInfo info(strPath);
    if (info.isDir())
        return QStringLiteral("it is a folder");
    if (!info.isFile())
        return QStringLiteral("there is no such file");
    return QString();
}

bool Read(CFileHQV& file, const QString& strPath, QString& strFailure, const Reader& read)
{
    // The acquisition program's opener makes a missing file, and a mistyped
    // path must not leave an empty inspection file behind.
    strFailure = Absence(strPath);
    if (!strFailure.isEmpty())
        return false;
    if (!file.OpenFile(strPath, 0)) {
        strFailure = file.m_strLastError;
        return false;
    }
    // A record of the track log that cannot be read refuses the file as
    // much as one of its defects.
    file.setQueryTrackLogState(true);
    const bool bRead = read ? read(file) : file.TraversalFile();
    file.CloseFile();
    if (!bRead)
        strFailure = file.m_strLastError.isEmpty() ? QStringLiteral("the file cannot be read") : file.m_strLastError;
    else if (!file.RefusedRecords().isEmpty())
        strFailure = file.RefusedRecords().join(QStringLiteral("; "));
    return strFailure.isEmpty();
}

} // namespace InspectionFileReading
