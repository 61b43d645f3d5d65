/*
 * Default answers to the batch report dialog's two file questions, each passed straight to Qt's
 * own open or save dialog with the caller's start place and filter.
 */
#include "report/ReportFileChooser.h"

#include <QFileDialog>

QStringList ReportFileChooser::ChooseInspectionFiles(QWidget* parent, const QString& strStartDir,
                                                     const QString& strFilter)
{
    // The dialog gives back an empty list on cancel, which callers read as nothing to add.
    return QFileDialog::getOpenFileNames(parent, QString(), strStartDir, strFilter);
}

QString ReportFileChooser::ChooseReportFile(QWidget* parent, const QString& strTitle, const QString& strStartPath,
                                            const QString& strFilter)
{
    return QFileDialog::getSaveFileName(parent, strTitle, strStartPath, strFilter);
}
