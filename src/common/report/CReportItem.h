#pragma once

#include "inspection/CFileHQV.h"

#include <QObject>
#include <QString>

// One inspection file as the report sees it: read whole, its section
// graded, and closed again, so that its records stay in memory while the
// file is free. The file is opened, read and closed on the thread that
// calls Init, through the item's own connection, so items are read on any
// thread without touching another file's connection.
class CReportItem : public QObject
{
    Q_OBJECT

public:
    explicit CReportItem(QObject* parent = nullptr);
    ~CReportItem() override;

    // True when the file was opened and read, as InspectionFileReading
    // decides for every output: a path without a file, a file that cannot
    // be read and a file with a record that could not be read are left out
    // (the report would show the defaults the record left as the
    // section's); a file that is there but unreadable is logged.
    // strVideoPath names the file's video; a report that stands on its
    // files alone names it after the file instead. The log names the file
    // strNameInLog when the file at strPath is a copy of it.
    bool Init(const QString& strPath, const QString& strVideoPath = QString(), const QString& strNameInLog = QString());
    // After an Init that failed: why, for the user.
    QString ReadFailure() const { return m_strReadFailure; }

    // The video name that follows from an inspection file's path.
    static QString VideoNameOf(const QString& strPath);

    QString m_strFilePath;
    CFileHQV m_FileHQV;

private:
    bool ReadThroughLoaders();

    QString m_strReadFailure;
};
