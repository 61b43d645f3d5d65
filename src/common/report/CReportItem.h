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

    // True when the file was opened and read. A path without a file is
    // unreadable and never creates one; a file that cannot be read is
    // logged. A file with a record that could not be read is not read
    // either: the report would show the defaults the record left as the
    // section's. strVideoPath names the file's video; a report that stands
    // on its files alone names it after the file instead.
    bool Init(const QString& strPath, const QString& strVideoPath = QString());
    // After an Init that failed: why, for the user.
    QString ReadFailure() const { return m_strReadFailure; }

    // The video name that follows from an inspection file's path.
    static QString VideoNameOf(const QString& strPath);

    QString m_strFilePath;
    CFileHQV m_FileHQV;

private:
    bool ReadThroughLoaders();
    // Reads the open file whole; false, with m_strReadFailure, when it
    // cannot be read or a record of it was refused.
    bool ReadFile(const QString& strVideoPath);

    QString m_strReadFailure;
};
