#pragma once

#include "report/CModelReport.h"

#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

// Writes one report over a project's inspection files on a thread of its
// own, so the window stays responsive. Each entry names a file by its key
// in the project's cache folder and its video: "key;video". The model is
// built, used and destroyed inside run, and each file it reads is opened on
// this thread through a connection of its own.
//
// The caller saves the settings files before the start and changes none of
// the settings until signal_mysuccess() arrives, once per run; the outcome
// (written or not, and why) is readable from then on. When no entry's file
// can be read nothing is written: a report of no section would pass for the
// report of the sections asked for, and an earlier file of that name stays.
class QExportReportThread : public QThread
{
    Q_OBJECT

public:
    explicit QExportReportThread(QObject* parent = nullptr);
    ~QExportReportThread() override;

    // Resolves the entries to record files here, on the calling thread, and
    // starts the run. An entry without ";" is ignored; one whose key is not
    // 1 to 64 letters, digits, "_" or "-", or whose file lies outside the
    // cache, is skipped and logged.
    void StartReport(const QString& strCacheFolder, const QStringList& listItems, const QString& strOutFile);

    // Templates from another folder than the program's.
    void SetTemplateFolder(const QString& strFolder) { m_strTemplateFolder = strFolder; }

    bool IsReportWritten() const;
    // True when no report was written because no entry's file could be
    // read (or there was none).
    bool IsNothingReadable() const;
    CModelReport::ReportError GetReportError() const;
    // After TemplateUnreadable: which template and what is wrong with it.
    QString GetTemplateFailure() const;
    // Each record file the report left out, as it could not be read, and
    // why.
    QList<QPair<QString, QString>> GetLeftOutFiles() const;

    // The record file of an entry's key, or empty for a key refused.
    static QString RecordPathOf(const QString& strCacheFolder, const QString& strKey);

signals:
    void signal_mysuccess();

protected:
    void run() override;

private:
    struct Outcome
    {
        bool bWritten = false;
        bool bNothingReadable = false;
        CModelReport::ReportError error = CModelReport::ReportError::None;
        QString strTemplateFailure;
        QList<QPair<QString, QString>> leftOut;
    };
    void SetOutcome(const Outcome& outcome);

    QString m_strOutFile;
    QString m_strTemplateFolder;
    // Record file and video path of each entry taken.
    QVector<QPair<QString, QString>> m_vecRecords;

    mutable QMutex m_outcomeLock;
    Outcome m_outcome;
};
