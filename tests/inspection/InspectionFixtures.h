#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// Fresh inspection files for one test, made by a fixture script of
// tests/fixtures/inspection (by default the files of every layout) in a
// temporary folder, and a side connection to look into a file
// without going through the class under test.
class InspectionFixtures
{
public:
    explicit InspectionFixtures(const QString& strScript = QStringLiteral("make-fixtures.sh"));

    bool IsReady() const { return m_bReady; }
    QString Folder() const { return m_dir.path(); }
    QString Path(const QString& strName) const { return m_dir.filePath(strName); }

    static QStringList Columns(const QString& strFile, const QString& strTable);
    static QStringList Tables(const QString& strFile);
    static QVariant Value(const QString& strFile, const QString& strSelect);
    static bool Exec(const QString& strFile, const QString& strStatement);

private:
    QTemporaryDir m_dir;
    bool m_bReady = false;
};
