/*
 * Shows the current project's DefectInfo rows read-only and fills the base page's hooks with its
 * table, columns, search condition and sort order. It adds a details dialog and a Word report. The
 * constructor builds the page through the base, then loads the rows; the search and sort buttons
 * only store a choice and reload. The details dialog asks this page for the previous or next row
 * and is handed that row's record, so it stays within the pager's page. Only one report thread
 * runs at a time: on_slot_Report prepares the outcome and the section map, and
 * on_slot_Report_Successed reads them when the thread signals.
 */
#include "QPageDefectInfo.h"

#include "FileNameByDialog.h"
#include "QDefectInfoManage.h"
#include "QDlgDetail.h"
#include "QMySqlTableModel.h"
#include "QMyTableView.h"
#include "SqlTextLiteral.h"
#include "database/CKVT_QX420DataBase.h"
#include "export/CDataExporter.h"
#include "export/QDlgExportOutcome.h"
#include "report/QExportReportThread.h"
#include "report/ReportWrittenPrompt.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/QSystemInfo.h"
#include "system/DesktopOpener.h"
#include "widgets/MyMessageBox.h"
#include "widgets/QLeftTextToolBar.h"

#include <QDate>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSqlRecord>

namespace {
enum MessageIcon { IconError = 2 };
enum MessageButtons { ButtonOk = 0 };

const int kKeyColumn = 11;
const int kShownColumns = 11;
const int kTestDateColumn = 9;
const int kInterpretationDateColumn = 10;

// The stored sort orders of the page.
const int kSortTestedFirst = 9;
const int kSortInterpretedFirst = 10;

CKVT_QX420Setting* Settings()
{
    return CKVT_QX420Setting::getInstance();
}

// One factory shared by every defect page, made on first use. It stays empty until
// SetReportThreadFactory sets it, and while it is empty on_slot_Report makes the program's own
// thread.
QPageDefectInfo::ReportThreadFactory& ThreadFactory()
{
    static QPageDefectInfo::ReportThreadFactory factory;
    return factory;
}

// Columns 4 and 6 are narrow (75) and get a two-line title in GetColumnSpec, column 8 is wide
// (225), and every other column is 150.
int ColumnWidth(int nColumn)
{
    if (nColumn == 4 || nColumn == 6)
        return 75;
    return nColumn == 8 ? 225 : 150;
}
} // namespace

QPageDefectInfo::QPageDefectInfo(QWidget* parent)
    : QPageChild(parent)
    , m_pOpener(std::make_unique<DesktopOpener>())
{
    // BuildPage creates the search box, so the placeholder can only be set after it; updatePage
    // comes last so the first load sees the finished page.
    BuildPage();
    m_strPlaceholder = tr("RoadName,PipeNum,PipeType,PipeMeterial,DefectName,DefectLevel,DefectProperty,TestDate,"
                          "InterpretateDate");
    m_pSearchEdit->setPlaceholderText(m_strPlaceholder);
    m_pDetailDialog = new QDlgDetail(this);
    connect(m_pDetailDialog, &QDlgDetail::signal_getPreDefectImg, this, &QPageDefectInfo::on_slot_getPreDefectImg);
    connect(m_pDetailDialog, &QDlgDetail::signal_getNextDefectImg, this, &QPageDefectInfo::on_slot_getNextDefectImg);
    updatePage();
}

QPageDefectInfo::~QPageDefectInfo()
{
    // Waits for a report still being written, since the thread was made with this page as its
    // parent.
    if (m_pReportThread)
        m_pReportThread->wait();
}

void QPageDefectInfo::SetReportThreadFactory(ReportThreadFactory factory)
{
    ThreadFactory() = std::move(factory);
}

void QPageDefectInfo::SetOpener(std::unique_ptr<DesktopOpener> opener)
{
    m_pOpener = std::move(opener);
}

int QPageDefectInfo::type()
{
    return CKVT_QX420Setting::PageDefectInfo;
}

QString QPageDefectInfo::GetTableName()
{
    return QStringLiteral("DefectInfo");
}

void QPageDefectInfo::updatePage()
{
    // Takes the project from the settings on each call, so a project chosen on another page shows
    // here after the next search or reload.
    m_strProjectName = Settings()->getCurrentProName();
    m_strProjectHashCode = Settings()->getCurrentProHashCode();
    if (m_pProjectLabel)
        m_pProjectLabel->setText(m_strProjectName);
    QPageChild::updatePage();
}

void QPageDefectInfo::InitButtons()
{
    if (!m_pTopLayout)
        return;
    // The order of the handlers fixes the button order that the Button enum's indices follow:
    // search, export, details, report.
    CreateHorButtons({[this] { on_slot_Search(); }, [this] { on_slot_Export(); }, [this] { on_slot_Detail(); },
                      [this] { on_slot_Report(); }});
}

void QPageDefectInfo::InitLeftToolBar()
{
    if (!m_pLeftToolBar)
        return;
    const QStringList texts = GetVerBtnTexts();
    m_nLeftBtnCount = texts.size();
    const int nOrder = Settings()->getSortOrder(type());
    // Maps the stored order to the checked tool button, the inverse of OnToolChanged: 10 checks
    // index 1, 9 checks index 2, and anything else checks Custom Sort at 0.
    m_pLeftToolBar->AddButtons(texts, nOrder == kSortInterpretedFirst ? 1 : nOrder == kSortTestedFirst ? 2 : 0);
}

QString QPageDefectInfo::GetColumnSpec()
{
    QManageInterface* manager = QDefectInfoManage::GetInstance();
    m_nColumnCount = manager->GetColumnCount();
    m_nKeyColumn = kKeyColumn;
    QStringList items;
    // Each column becomes "title,width,shown,0". Columns 0 to 10 are shown, and the key column 11
    // onward is hidden. For example, column 8 gives "<title>,225,true,0", and column 4 a two-line
    // title with width 75.
    for (int i = 0; i < m_nColumnCount; ++i) {
        QString strTitle = manager->GetHeaderTitle(i);
        if (ColumnWidth(i) == 75)
            strTitle = QMyTableView::TwoLineTitle(strTitle);
        items << QStringLiteral("%1,%2,%3,0")
                     .arg(strTitle)
                     .arg(ColumnWidth(i))
                     .arg(i < kShownColumns ? QStringLiteral("true") : QStringLiteral("false"));
    }
    return items.join(QLatin1Char(';'));
}

void QPageDefectInfo::InitSwitchBar()
{
    m_pProjectLabel = new QLabel(this);
    InitProjectLabel();
}

void QPageDefectInfo::CreateContextMenu()
{
}

void QPageDefectInfo::UpdateContextMenu()
{
}

QString QPageDefectInfo::GetSearchFilter()
{
    const QString strProject = CurrentProjectCondition();
    const QString strSearch = GetSearchText();
    // Without a search text only the project condition applies. With one, the search over the
    // listed columns is joined to it by "and", so a search never reaches other projects' rows.
    if (strSearch.isEmpty())
        return strProject;
    return AnyColumnContains({"RoadName", "PipeNum", "PipeType", "PipeMeterial", "DefectName", "DefectLevel",
                              "DefectType", "TestDate", "InterpretaionDate"},
                             strSearch) +
           QStringLiteral(" and ") + strProject;
}

void QPageDefectInfo::SeletctedRowDoubleClick(int)
{
    on_slot_Detail();
}

void QPageDefectInfo::OnToolChanged(int index)
{
    // Index 0, Custom Sort, changes nothing.
    if (index == 1)
        on_slot_InterpretateFirstSort();
    else if (index == 2)
        on_slot_TestFirstSort();
}

void QPageDefectInfo::EnableButtons()
{
}

QString QPageDefectInfo::GetOrderByField()
{
    // The stored order 9 sorts by the name of column 9 and 10 by that of column 10; any other
    // stored value sorts by RoadName.
    switch (Settings()->getSortOrder(type())) {
    case kSortTestedFirst:
        return GetColumnName(kTestDateColumn);
    case kSortInterpretedFirst:
        return GetColumnName(kInterpretationDateColumn);
    default:
        return QStringLiteral("RoadName");
    }
}

QStringList QPageDefectInfo::GetHorBtnTexts()
{
    return {tr("Search"), tr("Export"), tr("Details"), tr("Report")};
}

QStringList QPageDefectInfo::GetVerBtnTexts()
{
    return {tr("Custom Sort"), tr("LastedInterpreted First"), tr("LastedTested First")};
}

void QPageDefectInfo::on_slot_Search()
{
    updatePage();
}

void QPageDefectInfo::on_slot_Export()
{
    ExportToExcel(CKVT_QX420Setting::PageDefectInfo);
}

void QPageDefectInfo::ShowSelectedDefect()
{
    // Only the first selected row counts; with no selection the dialog keeps the record it had.
    const QModelIndexList selected = m_pTableView->selectionModel()->selectedRows(0);
    if (selected.isEmpty())
        return;
    m_pDetailDialog->SetDefectRecord(m_pTableView->GetModel()->record(selected.first().row()));
}

void QPageDefectInfo::on_slot_Detail()
{
    ShowSelectedDefect();
    // exec blocks; while the dialog is open, its previous and next signals move the selection
    // through MoveToRow.
    m_pDetailDialog->exec();
}

// Stores the row first, so that the base's item-changed handling and the selection both use it.
// The record shown comes from the new selection. Always true, which tells the dialog that the move
// happened.
bool QPageDefectInfo::MoveToRow(int nRow)
{
    m_nCurrentRow = nRow;
    SelectRow(nRow);
    on_slot_itemchanged(nRow, 0);
    ShowSelectedDefect();
    return true;
}

bool QPageDefectInfo::on_slot_getPreDefectImg()
{
    // Row 0, or no row, has no previous row; false leaves the dialog where it is.
    if (m_nCurrentRow < 1)
        return false;
    return MoveToRow(m_nCurrentRow - 1);
}

bool QPageDefectInfo::on_slot_getNextDefectImg()
{
    // Only the rows on show: the pager's page stays.
    if (m_nCurrentRow >= GetRowCount() - 1)
        return false;
    return MoveToRow(m_nCurrentRow + 1);
}

void QPageDefectInfo::on_slot_Custom()
{
}

void QPageDefectInfo::SetSortOrder(int nOrder)
{
    // The order is kept in the settings, where GetOrderByField and InitLeftToolBar read it;
    // RefreshView reloads the rows with it.
    Settings()->setSortOrder(type(), nOrder);
    RefreshView();
}

void QPageDefectInfo::on_slot_InterpretateFirstSort()
{
    SetSortOrder(kSortInterpretedFirst);
}

void QPageDefectInfo::on_slot_TestFirstSort()
{
    SetSortOrder(kSortTestedFirst);
}

void QPageDefectInfo::onExportDefectImage(CDataExportParam)
{
}

void QPageDefectInfo::on_slot_Report()
{
    // The settings are saved before the checks, so they are saved even when no report is made.
    Settings()->saveXml();
    QSystemInfo::getInstance()->saveXml();
    // With no rows, or with a report still running, nothing is made.
    if (!HasRows() || (m_pReportThread && !m_pReportThread->isFinished()))
        return;
    const QStringList items = CKVT_QX420DataBase::getInstance()->GetVedioHashCodeFromDefectInfo(m_strProjectHashCode);
    // The default name is the start folder, today's date as yyyy-MM-dd and the translated suffix
    // naming the project.
    const QString strDefault = StartFolder(Settings()->getLastExportPath()) + QLatin1Char('/') +
                               QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                               tr("_%1 inspection .docx").arg(m_strProjectName);
    const QString strPath = GetFileNameByDialog(tr("Export report"), strDefault, tr("Word (*.docx)"), this, false);
    if (strPath.isEmpty())
        return;
    // A file already there is replaced only by a report that was written.
    Settings()->setLastExportPath(strPath);
    m_strReportPath = strPath;
    // The report is made from the videos: defects listed without theirs
    // have no section in it.
    m_reportOutcome = CDataExportOutcome();
    CDataExporter::NoteSectionsWithoutVideo(m_reportOutcome, m_strProjectHashCode, tr("the report"));
    // A file the report leaves out is named by its section, as the pages
    // show it.
    m_reportSections.clear();
    // Keyed by the path that RecordPathOf makes from the project and the video row's fifth value.
    // GetLeftOutFiles' paths must be made the same way to be found here.
    for (const QVariantList& video : CKVT_QX420DataBase::getInstance()->GetVideoKeys(m_strProjectHashCode)) {
        m_reportSections.insert(QExportReportThread::RecordPathOf(m_strProjectHashCode, video.value(4).toString()),
                                video);
    }

    // A new thread for each report; when the factory is set, it stands in for the program's
    // thread.
    m_pReportThread = ThreadFactory() ? ThreadFactory()(this) : new QExportReportThread(this);
    // Connected before the wait view, so by Qt's connection order the outcome is handled before
    // the wait view closes.
    connect(m_pReportThread, &QExportReportThread::signal_mysuccess, this, &QPageDefectInfo::on_slot_Report_Successed);
    ShowWaitViewUntil(this, tr("The exporting report operation in progress , please wait ... "), m_pReportThread,
                      &QExportReportThread::signal_mysuccess);
    m_pReportThread->StartReport(m_strProjectHashCode, items, strPath);
}

void QPageDefectInfo::on_slot_Report_Successed()
{
    // Each file left out is noted with its video row. A file missing from the map is noted with
    // empty section values.
    const QList<QPair<QString, QString>> leftOut =
        m_pReportThread ? m_pReportThread->GetLeftOutFiles() : QList<QPair<QString, QString>>();
    for (const auto& file : leftOut) {
        const QVariantList video = m_reportSections.value(file.first);
        m_reportOutcome.AddUnreadableSection(video.value(0).toString(), video.value(1).toString(),
                                             video.value(3).toString(), file.first, file.second);
    }
    // An unwritten report, or no thread, ends with an error naming the path, the template failure
    // if there is one, and, when nothing was readable, every section's reason.
    if (!m_pReportThread || !m_pReportThread->IsReportWritten()) {
        QString strText = tr("The report could not be written to %1").arg(m_strReportPath);
        if (m_pReportThread && !m_pReportThread->GetTemplateFailure().isEmpty())
            strText += QLatin1Char('\n') + m_pReportThread->GetTemplateFailure();
        // Nothing could be reported: each section says why.
        if (m_pReportThread && m_pReportThread->IsNothingReadable()) {
            strText += QLatin1Char('\n') + tr("None of the sections could be read:") + QLatin1Char('\n') +
                       m_reportOutcome.Lines().join(QLatin1Char('\n'));
        }
        MyMessageBox::ShowMessage(this, tr("Error"), strText, IconError, ButtonOk, true);
        return;
    }
    // A complete report just offers to open the file; otherwise the outcome dialog lists what was
    // left out and asks the same question.
    if (m_reportOutcome.IsComplete()) {
        ReportWrittenPrompt::Offer(this, m_strReportPath, *m_pOpener);
    } else {
        QDlgExportOutcome dialog(m_reportOutcome.Lines(), ReportWrittenPrompt::Question(m_strReportPath), this);
        if (dialog.exec() == QDialog::Accepted)
            ReportWrittenPrompt::Open(m_strReportPath, *m_pOpener);
    }
    Settings()->setLastExportPath(m_strReportPath);
}
