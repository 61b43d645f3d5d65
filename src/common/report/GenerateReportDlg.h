#pragma once

#include <QDialog>
#include <QStandardItemModel>
#include <QStringList>
#include <functional>
#include <memory>

class CModelReport;
class DesktopOpener;
class ReportFileChooser;
class ReportWriterThread;
class WaitView;

namespace Ui {
class GenerateReportDlg;
}

// The batch report dialog: inspection files are picked, listed with their
// tester, date, site and defect count, and written as one Word report that
// then opens in the desktop's word processor.
//
// The dialog lives on the GUI thread and reads the files there; the report
// is written on a thread of its own while the dialog, under a busy view,
// keeps answering, takes no other command and cannot be closed.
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

    // Names the section of an inspection file as the program's pages show
    // it (road, pipe number, the video's file name); empty for a file the
    // program knows no section of.
    using SectionNamer = std::function<QString(const QString& strPath)>;

    void SetFileChooser(std::unique_ptr<ReportFileChooser> chooser);
    void SetOpener(std::unique_ptr<DesktopOpener> opener);
    // A file left out is named by its section, when the namer knows it,
    // before its path.
    void SetSectionNamer(SectionNamer namer);

private slots:
    void on_AddBtn_clicked();
    void on_DeleteBtn_clicked();
    void on_ReportBtn_clicked();
    void on_ClearBtn_clicked();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GenerateReportDlg(std::unique_ptr<CModelReport> ownModel, CModelReport* pModel, QWidget* parent);
    void ApplyTexts();
    void InitFileTable();
    void UpdateInfoLabel();
    void RefreshFileTable();
    QString StartFolder() const;
    // A file left out, as the message lists it: its section when known,
    // its path and why.
    QString LeftOutLine(const QString& strPath, const QString& strWhy) const;
    // The message of the text given, followed by one file a line.
    void ShowFileList(const char* szText, const QStringList& files);
    void ShowReportFailure(const QString& strPath);
    void StartWriting(const QString& strPath);
    void ReportWritten();
    bool IsWriting() const;

    std::unique_ptr<CModelReport> m_pOwnModel;
    CModelReport* m_pModel;
    QStandardItemModel m_FileModel;
    Ui::GenerateReportDlg* ui;
    std::unique_ptr<ReportFileChooser> m_pFileChooser;
    std::unique_ptr<DesktopOpener> m_pOpener;
    SectionNamer m_sectionNamer;
    // Empty for the dialog with its own model.
    QString m_strRecordFolder;
    QString m_strRecordingPath;
    bool m_bUsesCallerFolders = false;
    // Declared after the model it writes: destroyed, and so joined, first.
    std::unique_ptr<ReportWriterThread> m_pWriter;
    WaitView* m_pWaitView = nullptr;
    QString m_strReportPath;
};
