#include "inspection/InspectionFileReading.h"

#include "inspection/CFileHQV.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

// The refusals a failure names; a file of many broken rows is told by the
// first of them and the count of the others, in a message a box can show.
constexpr int kNamedRefusals = 3;

QString RefusalSummary(const QStringList& refusals)
{
    QStringList named = refusals.mid(0, kNamedRefusals);
    const int nMore = refusals.size() - named.size();
    if (nMore > 0)
        named << QCoreApplication::translate("InspectionFileReading", "and %1 more records refused").arg(nMore);
    return named.join(QStringLiteral("; "));
}

} // namespace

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

bool Read(CFileHQV& file, const QString& strPath, QString& strFailure, const Reader& read, const QString& strNameInLog)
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
    if (!strNameInLog.isEmpty())
        file.SetNameInLog(strNameInLog);
    // A record of the track log that cannot be read refuses the file as
    // much as one of its defects.
    file.setQueryTrackLogState(true);
    const bool bRead = read ? read(file) : file.TraversalFile();
    file.CloseFile();
    if (!bRead)
        strFailure = file.m_strLastError.isEmpty() ? QStringLiteral("the file cannot be read") : file.m_strLastError;
    else if (!file.RefusedRecords().isEmpty())
        strFailure = RefusalSummary(file.RefusedRecords());
    return strFailure.isEmpty();
}

} // namespace InspectionFileReading
