#pragma once

#include <QString>
#include <QThread>

#include <atomic>

class CModelReport;

// Writes the report of a model its caller has filled, on a thread of its
// own, so that the window that asked for it keeps answering.
//
// The caller's thread calls Start and leaves the model alone until
// finished() arrives; run is the only code of this thread. The model's
// files were read and closed when they were added, so writing opens no
// database connection here; the Word engine shows nothing off the GUI
// thread, so a failure comes back through IsReportWritten and the model's
// LastReportError for the caller to show. The destructor waits for a run
// still going, so the model outlives it.
class ReportWriterThread : public QThread
{
    Q_OBJECT

public:
    explicit ReportWriterThread(QObject* parent = nullptr);
    ~ReportWriterThread() override;

    void Start(CModelReport* pModel, const QString& strPath);
    // After finished(): whether the last run wrote its file.
    bool IsReportWritten() const { return m_bWritten; }

protected:
    void run() override;

private:
    CModelReport* m_pModel = nullptr;
    QString m_strPath;
    std::atomic<bool> m_bWritten {false};
};
