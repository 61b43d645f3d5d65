#pragma once

#include <QString>
#include <QStringList>

// What a data export did not manage, gathered on the export thread and told
// to the user once it has ended: whether the project folder could be made at
// all, the videos and pictures left out (a folder or file name that could not
// be made, a picture from outside the project's cache), the copies that
// failed and the sheets that could not be written.
class CDataExportOutcome
{
public:
    void SetProjectFolderMade(bool bMade) { m_bProjectFolderMade = bMade; }
    bool IsProjectFolderMade() const { return m_bProjectFolderMade; }

    void AddSkipped(const QString& item) { m_skipped << item; }
    void AddFailedCopy(const QString& item) { m_failedCopies << item; }
    void AddFailedSheet(const QString& sheet) { m_failedSheets << sheet; }
    void Merge(const CDataExportOutcome& other);

    const QStringList& Skipped() const { return m_skipped; }
    const QStringList& FailedCopies() const { return m_failedCopies; }
    const QStringList& FailedSheets() const { return m_failedSheets; }

    // True when everything asked for was written.
    bool IsComplete() const;
    // One paragraph per kind of shortfall with its count and the first names;
    // empty for a complete export.
    QString Describe() const;

private:
    bool m_bProjectFolderMade = true;
    QStringList m_skipped;
    QStringList m_failedCopies;
    QStringList m_failedSheets;
};
