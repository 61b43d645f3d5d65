/*
 * Writes one report on a worker thread from a list of "key;video" entries. StartReport runs on the
 * caller's thread: it turns each entry into a record path checked against the cache root, clears
 * the previous outcome and starts the thread. run builds a CModelReport, feeds it every record,
 * notes each file it refuses, and writes the report only when at least one file was read. The
 * outcome is stored under m_outcomeLock before signal_mysuccess() is emitted, and every getter
 * reads it under the same lock.
 */
#include "report/QExportReportThread.h"

#include "helpers/QFileManager.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>

QExportReportThread::QExportReportThread(QObject* parent)
    : QThread(parent)
{
}

QExportReportThread::~QExportReportThread()
{
    // Blocks until run has returned, so the members it reads are not destroyed under it.
    wait();
}

QString QExportReportThread::RecordPathOf(const QString& strCacheFolder, const QString& strKey)
{
    // Keys come from the project database and become part of a path.
    static const QRegularExpression kKeyPattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    // The key goes into a path, so one with "/", "." or any other character outside the pattern is
    // refused before a path is built.
    if (!kKeyPattern.match(strKey).hasMatch()) {
        qWarning() << "report entry skipped, its key is no file key:" << strKey;
        return QString();
    }
    QFileManager* pFiles = QFileManager::getInstance();
    const QString strPath = pFiles->GetCachePath(strCacheFolder, strKey) + QLatin1Char('/') + strKey + ".hqv";
    const QString strRoot = QDir(pFiles->GetCacheRoot()).canonicalPath();
    // canonicalFilePath is empty for a file that does not exist, so only an existing file is
    // checked against the root.
    const QString strCanonical = QFileInfo(strPath).canonicalFilePath();
    // A missing file is left to the model, which skips what it cannot read.
    if (!strCanonical.isEmpty() && (strRoot.isEmpty() || !strCanonical.startsWith(strRoot + QLatin1Char('/')))) {
        qWarning() << "report entry skipped, its file lies outside the cache:" << strPath;
        return QString();
    }
    return strPath;
}

void QExportReportThread::StartReport(const QString& strCacheFolder, const QStringList& listItems,
                                      const QString& strOutFile)
{
    m_strOutFile = strOutFile;
    m_vecRecords.clear();
    for (const QString& strEntry : listItems) {
        // Only the first ";" separates: "ab12;D:/v;1.mp4" gives key "ab12" and video "D:/v;1.mp4".
        const int nSeparator = strEntry.indexOf(QLatin1Char(';'));
        if (nSeparator < 0)
            continue;
        const QString strPath = RecordPathOf(strCacheFolder, strEntry.left(nSeparator));
        if (!strPath.isEmpty())
            m_vecRecords.append({strPath, strEntry.mid(nSeparator + 1)});
    }
    // Cleared before the start, so a getter never reports the previous run's result while this one
    // is running.
    SetOutcome(Outcome());
    start(QThread::InheritPriority);
}

void QExportReportThread::run()
{
    Outcome outcome;
    {
        CModelReport model;
        if (!m_strTemplateFolder.isEmpty())
            model.SetTemplateFolder(m_strTemplateFolder);
        for (const auto& record : qAsConst(m_vecRecords))
            if (!model.InsertReportItem(record.first, record.second))
                outcome.leftOut.append({record.first, model.InsertFailure()});
        // True as well when no entry was taken at all.
        outcome.bNothingReadable = model.m_vecReportItems.isEmpty();
        if (outcome.bNothingReadable) {
            qWarning() << "no report written, none of the inspection files could be read:" << m_strOutFile;
        } else {
            outcome.bWritten = model.GenerateReport(m_strOutFile);
            outcome.error = model.LastReportError();
            outcome.strTemplateFailure = model.TemplateFailure();
        }
    }
    SetOutcome(outcome);
    emit signal_mysuccess();
}

void QExportReportThread::SetOutcome(const Outcome& outcome)
{
    const QMutexLocker locker(&m_outcomeLock);
    m_outcome = outcome;
}

bool QExportReportThread::IsReportWritten() const
{
    const QMutexLocker locker(&m_outcomeLock);
    return m_outcome.bWritten;
}

bool QExportReportThread::IsNothingReadable() const
{
    const QMutexLocker locker(&m_outcomeLock);
    return m_outcome.bNothingReadable;
}

CModelReport::ReportError QExportReportThread::GetReportError() const
{
    const QMutexLocker locker(&m_outcomeLock);
    return m_outcome.error;
}

QString QExportReportThread::GetTemplateFailure() const
{
    const QMutexLocker locker(&m_outcomeLock);
    return m_outcome.strTemplateFailure;
}

QList<QPair<QString, QString>> QExportReportThread::GetLeftOutFiles() const
{
    const QMutexLocker locker(&m_outcomeLock);
    return m_outcome.leftOut;
}
