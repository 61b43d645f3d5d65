#pragma once

#include <QString>
#include <QThread>
#include <QVariant>

// Writes one sheet of a table page in the background: project details
// (kind 0), acceptance videos (kind 1) or interpretations (any other kind),
// as an untitled "Sheet1" of a new workbook.
class QExportSheetThread : public QThread
{
    Q_OBJECT

public:
    explicit QExportSheetThread(QObject* parent = nullptr);
    // A page closed while its sheet is written waits for the sheet.
    ~QExportSheetThread() override;

    void StartExport(const QString& file, const QVariant& rows, const int& rowCount, const int& columnCount, int kind);
    // The outcome of the last export, valid once export_finished() came.
    bool succeeded() const { return m_bSucceeded; }

signals:
    // Sent when the export ends, whether or not the sheet was written.
    void export_finished(bool succeeded);

protected:
    void run() override;

private:
    QString m_strFile;
    QVariant m_rows;
    int m_nRowCount = 0;
    int m_nColumnCount = 0;
    int m_nKind = 0;
    bool m_bSucceeded = false;
};
