#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The file dialogs of the batch report dialog: the inspection files to add
// and the report file to write. Tests answer them without native dialogs.
class ReportFileChooser
{
public:
    virtual ~ReportFileChooser() = default;

    // Existing files, in the dialog's order; empty when cancelled.
    virtual QStringList ChooseInspectionFiles(QWidget* parent, const QString& strStartDir, const QString& strFilter);
    // The file to write; empty when cancelled.
    virtual QString ChooseReportFile(QWidget* parent, const QString& strTitle, const QString& strStartPath,
                                     const QString& strFilter);
};
