/*
 * Copies the export arguments into members and starts the thread; run() then picks the sheet
 * builder by kind and reports its result through export_finished and succeeded().
 */
#include "QExportSheetThread.h"

#include "CModelSheet.h"

QExportSheetThread::QExportSheetThread(QObject* parent)
    : QThread(parent)
{
}

QExportSheetThread::~QExportSheetThread()
{
    wait();
}

void QExportSheetThread::StartExport(const QString& file, const QVariant& rows, const int& rowCount,
                                     const int& columnCount, int kind)
{
    // run() reads these members on the other thread without a lock, so StartExport belongs only
    // where no export is running.
    m_strFile = file;
    m_rows = rows;
    m_nRowCount = rowCount;
    m_nColumnCount = columnCount;
    m_nKind = kind;
    // Reset first, so succeeded() reads false until this export has ended.
    m_bSucceeded = false;
    start();
}

void QExportSheetThread::run()
{
    // Made here, so the builder and its engine belong to this thread.
    CModelSheet sheet(1, QStringLiteral("Sheet1"));
    switch (m_nKind) {
    case CModelSheet::ProjectDetails:
        m_bSucceeded = sheet.ExportProjectDetailSheet(m_strFile, m_rows, m_nRowCount, m_nColumnCount);
        break;
    case CModelSheet::AcceptanceVideos:
        m_bSucceeded = sheet.ExportAcceptanceVideoSheet(m_strFile, m_rows, m_nRowCount, m_nColumnCount);
        break;
    default:
        m_bSucceeded = sheet.ExportInterpretationSheet(m_strFile, m_rows, m_nRowCount, m_nColumnCount);
        break;
    }
    emit export_finished(m_bSucceeded);
}
