/*
 * Runs the batch report dialog: picked inspection files are read into the report model through
 * InsertReportItem, listed one row each in a table model, and then written as one .docx on a
 * ReportWriterThread. The texts come from one of two DialogTexts tables, chosen by the profile's
 * source language and passed through the translator under the "GenerateReportDlg" context.
 * StartWriting disables the commands and raises a WaitView; the writer's finished signal brings
 * control back to ReportWritten, which removes the view and either offers the report or tells why
 * it failed. While the WaitView exists, reject and closeEvent refuse to close, so the model
 * outlives the writing.
 */
#include "report/GenerateReportDlg.h"

#include "ProgramProfile.h"
#include "helpers/myHelper.h"
#include "report/CModelReport.h"
#include "report/CReportItem.h"
#include "report/ReportFileChooser.h"
#include "report/ReportWriterThread.h"
#include "report/ReportWrittenPrompt.h"
#include "system/AppPaths.h"
#include "system/DesktopOpener.h"
#include "ui_GenerateReportDlg.h"
#include "widgets/MyMessageBox.h"
#include "widgets/WaitView.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QHeaderView>

namespace {

// How long the tip for an empty file list stays, in milliseconds.
constexpr int kTipMsec = 800;
constexpr int kColumnCount = 5;
// Starting widths of the five columns in header order; the middle three are then resized to their
// contents and the last one stretches.
constexpr int kColumnWidths[kColumnCount] = {400, 100, 130, 100, 100};
// Passed unchanged, with kOkButton, to each MyMessageBox::ShowMessage call the dialog makes.
constexpr int kErrorIcon = 2;
constexpr int kOkButton = 0;

// The dialog's texts as each program writes them: the report program's in
// English, the acquisition program's in Chinese, both translated in the
// dialog's context.
struct DialogTexts
{
    const char* szTitle;
    const char* szAdd;
    const char* szHint;
    const char* szDelete;
    const char* szClean;
    const char* szReport;
    // %1 takes the number of files listed and %2 the number of reports, which UpdateInfoLabel
    // gives as 1 for any files and 0 for none.
    const char* szInfo;
    // One header per table column, in the same order as kColumnWidths.
    const char* szColumns[kColumnCount];
    const char* szTip;
    const char* szSaveTitle;
    const char* szReportName;
    const char* szMessageTitle;
    const char* szUnreadFiles;
    const char* szUnwrittenPictures;
    // %1 takes one of the three reasons below, as ShowReportFailure chooses it.
    const char* szNotWritten;
    const char* szNoOutputPath;
    const char* szTemplateUnreadable;
    const char* szSaveFailed;
    const char* szWriting;
};

// Filled in member order, so each text must keep its member's position. QT_TRANSLATE_NOOP only
// marks a text for extraction; the lookup happens in Translated.
const DialogTexts kEnglishDialogTexts = {
    QT_TRANSLATE_NOOP("GenerateReportDlg", "Generate report"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "Add"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "<html><head/><body><p>After adding hqv file , then you can press the "
                                           "button used to generate report</p></body></html>"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "Delete"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "Clean"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "Report"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "%1 documents were selected and %2 test reports were generated "
                                           "according to the evaluation criteria"),
    {QT_TRANSLATE_NOOP("GenerateReportDlg", "File path"), QT_TRANSLATE_NOOP("GenerateReportDlg", "Inspector"),
     QT_TRANSLATE_NOOP("GenerateReportDlg", "Inspection Date"),
     QT_TRANSLATE_NOOP("GenerateReportDlg", "Inspection site"), QT_TRANSLATE_NOOP("GenerateReportDlg", "Defect count")},
    QT_TRANSLATE_NOOP("GenerateReportDlg", "Please to add HQV file firstly ."),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "Save report"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "Inspection report"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "Info"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "These files cannot be read and were left out:"),
    QT_TRANSLATE_NOOP("GenerateReportDlg",
                      "These defect pictures could not be written and are missing from the report:"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "The report was not written: %1"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "no report file was named."),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "the report template cannot be opened."),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "it cannot be saved as %1."),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "The report is being written, please wait ..."),
};

// The same members in the same order, with Chinese source texts, which also serve as the
// translator's keys for this program.
const DialogTexts kChineseDialogTexts = {
    QT_TRANSLATE_NOOP("GenerateReportDlg", "生成报告"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "添加"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "添加hqv文件后，点击生成报告即可"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "删除"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "清空"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "生成报告"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "共选择了%1个文件，将按评估标准生成%2份检测报告"),
    {QT_TRANSLATE_NOOP("GenerateReportDlg", "文件路径"), QT_TRANSLATE_NOOP("GenerateReportDlg", "检测人员"),
     QT_TRANSLATE_NOOP("GenerateReportDlg", "检测日期"), QT_TRANSLATE_NOOP("GenerateReportDlg", "检测地点"),
     QT_TRANSLATE_NOOP("GenerateReportDlg", "缺陷总数")},
    QT_TRANSLATE_NOOP("GenerateReportDlg", "请先添加HQV文件"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "保存报告"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "检测报告"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "提示"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "以下文件无法读取，未加入报告："),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "以下缺陷图片无法写出，报告中将缺少这些图片："),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "报告未生成：%1"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "未指定报告文件。"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "无法打开报告模板。"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "无法保存为%1。"),
    QT_TRANSLATE_NOOP("GenerateReportDlg", "正在生成报告，请稍候……"),
};

// Reads the current profile on each call instead of keeping the choice.
const DialogTexts& Texts()
{
    return ProgramProfile::current().sourceLanguage() == ProgramProfile::SourceLanguage::Chinese ? kChineseDialogTexts
                                                                                                 : kEnglishDialogTexts;
}

// Looks texts up in the context QT_TRANSLATE_NOOP marked them with; a text without a translation
// comes back unchanged.
QString Translated(const char* szText)
{
    return QCoreApplication::translate("GenerateReportDlg", szText);
}

} // namespace

// Delegates with an owned model and no borrowed one, so m_bUsesCallerFolders stays false and files
// are picked from the documents folder.
GenerateReportDlg::GenerateReportDlg(QWidget* parent)
    : GenerateReportDlg(std::make_unique<CModelReport>(), nullptr, parent)
{
}

// Delegates with no owned model, so m_pModel is the caller's; the folders are set after
// delegating, since the private constructor leaves them empty.
GenerateReportDlg::GenerateReportDlg(CModelReport* pModel, const QString& strRecordFolder,
                                     const QString& strRecordingPath, QWidget* parent)
    : GenerateReportDlg(nullptr, pModel, parent)
{
    m_strRecordFolder = strRecordFolder;
    m_strRecordingPath = strRecordingPath;
    m_bUsesCallerFolders = true;
}

// m_pOwnModel is declared before m_pModel, so it is already set when m_pModel picks the owned
// model over pModel.
GenerateReportDlg::GenerateReportDlg(std::unique_ptr<CModelReport> ownModel, CModelReport* pModel, QWidget* parent)
    : QDialog(parent)
    , m_pOwnModel(std::move(ownModel))
    , m_pModel(m_pOwnModel ? m_pOwnModel.get() : pModel)
    , ui(new Ui::GenerateReportDlg)
    , m_pFileChooser(std::make_unique<ReportFileChooser>())
    , m_pOpener(std::make_unique<DesktopOpener>())
{
    // setupUi must come first: ApplyTexts, InitFileTable and UpdateInfoLabel all reach widgets it
    // creates.
    ui->setupUi(this);
    // Centres the dialog on its parent. For example, a parent at (100,100) sized 800x600 and a
    // 400x300 dialog give (100+400-200, 100+300-150) = (300,250).
    if (parent != nullptr) {
        move(parent->x() + parent->width() / 2 - width() / 2, parent->y() + parent->height() / 2 - height() / 2);
    }
    ui->DeleteBtn->hide();
    ApplyTexts();
    InitFileTable();
    UpdateInfoLabel();
}

GenerateReportDlg::~GenerateReportDlg()
{
    delete ui;
}

void GenerateReportDlg::SetFileChooser(std::unique_ptr<ReportFileChooser> chooser)
{
    m_pFileChooser = std::move(chooser);
}

void GenerateReportDlg::SetOpener(std::unique_ptr<DesktopOpener> opener)
{
    m_pOpener = std::move(opener);
}

void GenerateReportDlg::SetSectionNamer(SectionNamer namer)
{
    m_sectionNamer = std::move(namer);
}

void GenerateReportDlg::ApplyTexts()
{
    const DialogTexts& texts = Texts();
    setWindowTitle(Translated(texts.szTitle));
    ui->AddBtn->setText(Translated(texts.szAdd));
    ui->label_2->setText(Translated(texts.szHint));
    ui->DeleteBtn->setText(Translated(texts.szDelete));
    ui->ClearBtn->setText(Translated(texts.szClean));
    ui->ReportBtn->setText(Translated(texts.szReport));
}

void GenerateReportDlg::InitFileTable()
{
    QStringList headers;
    for (const char* szColumn : Texts().szColumns)
        headers << Translated(szColumn);
    m_FileModel.setHorizontalHeaderLabels(headers);

    QTableView* view = ui->FileTableView;
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setModel(&m_FileModel);
    view->horizontalHeader()->setStretchLastSection(true);
    // Column 0 keeps its 400 pixels and the last column stretches to the view's edge; with the
    // horizontal scroll bar off, the path column takes whatever width the others leave.
    for (int nColumn = 0; nColumn < kColumnCount; ++nColumn)
        view->setColumnWidth(nColumn, kColumnWidths[nColumn]);
    // The short columns take their titles' and values' width, so a title
    // reads whole in either language and whatever face the style gives it.
    for (int nColumn = 1; nColumn < kColumnCount - 1; ++nColumn)
        view->horizontalHeader()->setSectionResizeMode(nColumn, QHeaderView::ResizeToContents);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void GenerateReportDlg::UpdateInfoLabel()
{
    // Three files give "3 documents ... 1 test reports"; an empty model gives 0 and 0.
    const int nCount = m_pModel->m_vecReportItems.size();
    ui->label_Info->setText(Translated(Texts().szInfo).arg(nCount).arg(nCount > 0 ? 1 : 0));
}

void GenerateReportDlg::RefreshFileTable()
{
    // The whole table is rebuilt from the model each time, so after Clean or a failed insert the
    // rows match the model's items.
    m_FileModel.removeRows(0, m_FileModel.rowCount());
    for (int nIndex = 0; nIndex < m_pModel->m_vecReportItems.size(); ++nIndex) {
        const CReportItem* pItem = m_pModel->GetReportItem(nIndex);
        // A null item gets no row, so table rows need not line up with model indexes.
        if (pItem == nullptr)
            continue;
        const ProjectParam& project = pItem->m_FileHQV.m_ProjectParam;
        // Cells in header order; the defect count is the number of defect records the file holds.
        const QStringList texts = {pItem->m_strFilePath, project.strTester, project.strTestDate, project.strTestSite,
                                   QString::number(pItem->m_FileHQV.m_listDefects.size())};
        QList<QStandardItem*> row;
        for (const QString& strText : texts)
            row << new QStandardItem(strText);
        // The model takes ownership of the row's items.
        m_FileModel.appendRow(row);
    }
    UpdateInfoLabel();
}

QString GenerateReportDlg::StartFolder() const
{
    // The caller's dialog starts in the record folder, or in the recording path while that is
    // empty; with both empty the chooser gets an empty folder.
    if (!m_bUsesCallerFolders)
        return AppPaths::documentDir();
    qDebug() << "2strDir:" << m_strRecordFolder;
    const QString strDir = m_strRecordFolder.isEmpty() ? m_strRecordingPath : m_strRecordFolder;
    qDebug() << "strDir:" << strDir;
    return strDir;
}

void GenerateReportDlg::on_AddBtn_clicked()
{
    // An empty list, the chooser cancelled, leaves the model and the table as they were.
    const QStringList files = m_pFileChooser->ChooseInspectionFiles(
        this, StartFolder(), Translated(QT_TRANSLATE_NOOP("GenerateReportDlg", "HQV (*.HQV *.hqv)")));
    if (files.isEmpty())
        return;
    QStringList unread;
    QStringList unwritten;
    for (const QString& strPath : files) {
        // Each file is read as it is inserted; one that fails is listed with the model's reason
        // and the remaining files are still added.
        if (!m_pModel->InsertReportItem(strPath)) {
            unread << LeftOutLine(strPath, m_pModel->InsertFailure());
            continue;
        }
        // Pictures that could not be written are gathered over all files, so the user gets one
        // message for them all.
        for (const QString& strPicture : m_pModel->FindReportItem(strPath)->m_FileHQV.UnwrittenPictures())
            unwritten << QDir::toNativeSeparators(strPicture);
    }
    // The table is refreshed before any message, so the files that were read are already listed.
    RefreshFileTable();
    if (!unread.isEmpty())
        ShowFileList(Texts().szUnreadFiles, unread);
    if (!unwritten.isEmpty())
        ShowFileList(Texts().szUnwrittenPictures, unwritten);
}

QString GenerateReportDlg::LeftOutLine(const QString& strPath, const QString& strWhy) const
{
    // For example, a namer that gives "Road A, W1-W2" for "C:/x/a.hqv" failing as "bad record"
    // gives "Road A, W1-W2, C:\x\a.hqv: bad record" on Windows; without a namer, or with an empty
    // name, only "C:\x\a.hqv: bad record".
    const QString strSection = m_sectionNamer ? m_sectionNamer(strPath) : QString();
    const QString strFile = QDir::toNativeSeparators(strPath) + QStringLiteral(": ") + strWhy;
    return strSection.isEmpty() ? strFile : strSection + QStringLiteral(", ") + strFile;
}

void GenerateReportDlg::ShowFileList(const char* szText, const QStringList& files)
{
    MyMessageBox::ShowMessage(this, Translated(Texts().szMessageTitle),
                              Translated(szText) + QLatin1Char('\n') + files.join(QLatin1Char('\n')), kErrorIcon,
                              kOkButton, true);
}

void GenerateReportDlg::on_DeleteBtn_clicked()
{
}

void GenerateReportDlg::on_ReportBtn_clicked()
{
    const DialogTexts& texts = Texts();
    // With no files there is nothing to write: a short tip instead of the save dialog.
    if (m_pModel->m_vecReportItems.isEmpty()) {
        myHelper::ShowTip(Translated(texts.szTip), kTipMsec);
        return;
    }
    // There is no word processor to leave an unsaved report in: the report
    // is written to a file of the user's choice and opened from there when
    // the user asks.
    const QString strDefaultName =
        Translated(texts.szReportName) + QDate::currentDate().toString(QStringLiteral("_yyyyMMdd")) + ".docx";
    // The proposed name is the translated report name, an underscore, today's date as yyyyMMdd and
    // .docx, placed in StartFolder.
    QString strPath =
        m_pFileChooser->ChooseReportFile(this, Translated(texts.szSaveTitle),
                                         QDir(StartFolder()).filePath(strDefaultName), QStringLiteral("Word (*.docx)"));
    // An empty path means the user cancelled; nothing is written.
    if (strPath.isEmpty())
        return;
    // The suffix is tested case-insensitively: "report.DOCX" stays as it is, "report" becomes
    // "report.docx".
    if (!strPath.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        strPath += QLatin1String(".docx");
    StartWriting(strPath);
}

void GenerateReportDlg::StartWriting(const QString& strPath)
{
    // Kept for ReportWritten, which runs only when the thread finishes.
    m_strReportPath = strPath;
    // Add, Clean and Report are disabled so the model is not changed, nor written a second time,
    // while the thread reads it.
    for (QPushButton* button : {ui->AddBtn, ui->ClearBtn, ui->ReportBtn})
        button->setEnabled(false);
    // A non-null m_pWaitView is the flag IsWriting checks.
    m_pWaitView = new WaitView(this, false, 0);
    m_pWaitView->setTitle(Translated(Texts().szWriting));
    // The writer is created once and reused; connecting only at creation makes each finish call
    // ReportWritten once. finished is emitted from the writing thread, so Qt queues ReportWritten
    // onto the dialog's thread.
    if (!m_pWriter) {
        m_pWriter = std::make_unique<ReportWriterThread>();
        connect(m_pWriter.get(), &QThread::finished, this, &GenerateReportDlg::ReportWritten);
    }
    // The writer works on m_pModel, which therefore must stay alive until finished; reject and
    // closeEvent keep the dialog open until then.
    m_pWriter->Start(m_pModel, strPath);
}

bool GenerateReportDlg::IsWriting() const
{
    return m_pWaitView != nullptr;
}

void GenerateReportDlg::ReportWritten()
{
    m_pWaitView->Close();
    m_pWaitView->deleteLater();
    // Cleared before anything else, so IsWriting turns false and the dialog can close again.
    m_pWaitView = nullptr;
    for (QPushButton* button : {ui->AddBtn, ui->ClearBtn, ui->ReportBtn})
        button->setEnabled(true);
    // On failure the reason comes from the model's LastReportError.
    if (!m_pWriter->IsReportWritten()) {
        ShowReportFailure(m_strReportPath);
        return;
    }
    // A written report is offered to be opened through m_pOpener.
    ReportWrittenPrompt::Offer(this, m_strReportPath, *m_pOpener);
}

void GenerateReportDlg::ShowReportFailure(const QString& strPath)
{
    const DialogTexts& texts = Texts();
    QString strReason;
    // None and SaveFailed give the same reason, so a failure with no recorded error still names
    // the path that could not be saved.
    switch (m_pModel->LastReportError()) {
    case CModelReport::ReportError::NoOutputPath:
        strReason = Translated(texts.szNoOutputPath);
        break;
    case CModelReport::ReportError::TemplateUnreadable:
        // The template reason is followed by the model's own failure text.
        strReason = Translated(texts.szTemplateUnreadable) + QLatin1Char(' ') + m_pModel->TemplateFailure();
        break;
    case CModelReport::ReportError::None:
    case CModelReport::ReportError::SaveFailed:
        strReason = Translated(texts.szSaveFailed).arg(QDir::toNativeSeparators(strPath));
        break;
    }
    MyMessageBox::ShowMessage(this, Translated(texts.szMessageTitle), Translated(texts.szNotWritten).arg(strReason),
                              kErrorIcon, kOkButton, true);
}

void GenerateReportDlg::on_ClearBtn_clicked()
{
    // Reset empties the model; the refresh then leaves an empty table and a label with 0 and 0.
    m_pModel->Reset();
    RefreshFileTable();
}

// Also reached by Esc; while the report is written it does nothing.
void GenerateReportDlg::reject()
{
    // The report's model must stay while it is written.
    if (!IsWriting())
        QDialog::reject();
}

void GenerateReportDlg::closeEvent(QCloseEvent* event)
{
    // A close from the title bar is ignored while the report is written.
    if (IsWriting()) {
        event->ignore();
        return;
    }
    // The profile decides whether closing ends the program; otherwise the default handling closes
    // only the dialog.
    if (!ProgramProfile::current().reportDialogEndsProgram()) {
        QDialog::closeEvent(event);
        return;
    }
    qDebug() << "GenerateReportDlg::closeEvent!!!";
    event->accept();
    // quit ends the application's event loop, and so the whole program, not only this dialog.
    QCoreApplication::quit();
}
