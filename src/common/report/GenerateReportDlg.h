#pragma once

#include <QDialog>
#include <QStandardItemModel>
#include <QStringList>
#include <memory>

class CModelReport;
class DesktopOpener;
class ReportFileChooser;

namespace Ui {
class GenerateReportDlg;
}

// The batch report dialog: inspection files are picked, listed with their
// tester, date, site and defect count, and written as one Word report that
// then opens in the desktop's word processor.
//
// The report program's dialog owns its model and is the whole program in
// its report-only start: closing it ends the program. The acquisition
// program's dialog works on the model its caller hands in, which keeps the
// files after the dialog closes, and returns to its caller. The profile
// chooses the texts' language and whether closing ends the program.
class GenerateReportDlg : public QDialog
{
    Q_OBJECT

public:
    // A dialog with a model of its own; files are picked from the user's
    // documents folder.
    explicit GenerateReportDlg(QWidget* parent = nullptr);
    // A dialog on the caller's model; files are picked from strRecordFolder
    // or, while that is empty, from strRecordingPath.
    GenerateReportDlg(CModelReport* pModel, const QString& strRecordFolder, const QString& strRecordingPath,
                      QWidget* parent = nullptr);
    ~GenerateReportDlg() override;

    void SetFileChooser(std::unique_ptr<ReportFileChooser> chooser);
    void SetOpener(std::unique_ptr<DesktopOpener> opener);

private slots:
    void on_AddBtn_clicked();
    void on_DeleteBtn_clicked();
    void on_ReportBtn_clicked();
    void on_ClearBtn_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GenerateReportDlg(std::unique_ptr<CModelReport> ownModel, CModelReport* pModel, QWidget* parent);
    void ApplyTexts();
    void InitFileTable();
    void UpdateInfoLabel();
    void RefreshFileTable();
    QString StartFolder() const;
    // The message of the text given, followed by one file a line.
    void ShowFileList(const char* szText, const QStringList& files);
    void ShowReportFailure(const QString& strPath);

    std::unique_ptr<CModelReport> m_pOwnModel;
    CModelReport* m_pModel;
    QStandardItemModel m_FileModel;
    Ui::GenerateReportDlg* ui;
    std::unique_ptr<ReportFileChooser> m_pFileChooser;
    std::unique_ptr<DesktopOpener> m_pOpener;
    // Empty for the dialog with its own model.
    QString m_strRecordFolder;
    QString m_strRecordingPath;
    bool m_bUsesCallerFolders = false;
};
