/*
 * Shows the ProjectDetail table, filtered by a commencement-date preset and a search text;
 * projects can be edited or added in place and deleted, and the selected row becomes the program's
 * current project. Entry mode lives in the button texts: Edit becomes Save and Add becomes Cancel,
 * while m_bEditing tells an edit from an add. Adding appends a prefilled row through
 * UpdateButtonStates; saving checks the input, commits through the base and makes a cache folder
 * for an added key. The data export copies what it needs into m_exportJob, runs DoWork on a
 * QWaitViewWorkThread and reports in DataExportFinished; the view's state is read only while the
 * job is prepared.
 */
#include "QPageProjectInfo.h"

#include "FileNameByDialog.h"
#include "QMySqlTableModel.h"
#include "QMyTableView.h"
#include "QProjectInfoManage.h"
#include "SqlTextLiteral.h"
#include "export/CDataExporter.h"
#include "export/QDlgDataExport.h"
#include "export/QDlgExportOutcome.h"
#include "export/QWaitViewWorkThread.h"
#include "helpers/LocalCodeText.h"
#include "helpers/NumericTextHelpers.h"
#include "helpers/QFileManager.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/QSystemInfo.h"
#include "system/DesktopOpener.h"
#include "widgets/LoadStyleSheet.h"
#include "widgets/MyMessageBox.h"
#include "widgets/QLeftTextToolBar.h"
#include "widgets/QSwitchButton.h"
#include "widgets/ScreenScale.h"
#include "widgets/WaitView.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

namespace {
enum MessageIcon { IconInformation = 0, IconQuestion = 1, IconError = 2 };
enum MessageButtons { ButtonOk = 0, ButtonOkCancel = 1 };

const int kColumnCount = 22;
const int kKeyColumn = 21;
// The switch button swaps columns 5 to 15 (units and methods) with the count columns from 16 on.
// Columns 11 to 15 take their lists from the system option lists 0 to 4.
const int kFirstUnitColumn = 5;
const int kLastMethodColumn = 15;
const int kFirstCountColumn = 16;
// Preset 5 is All: it keeps the fixed early start and has no upper bound.
const int kPresetAll = 5;
// The length of a new project's key; IsProjectKey expects the same 10 characters.
const int kKeyLength = 10;
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// The columns' width, editor, and whether the title takes two lines; the
// count columns and the key are hidden at first.
struct ProjectColumn
{
    int width;
    int editor;
    bool bTwoLines;
};

// Entry i describes column i. Columns 5 to 10 and 13 to 15 are narrow with two-line titles, and
// columns 16 to 21 use EditorNone.
const ProjectColumn kColumns[kColumnCount] = {
    {150, QMyTableView::EditorNotEmpty, false}, {150, QMyTableView::EditorNotEmpty, false},
    {150, QMyTableView::EditorNotEmpty, false}, {150, QMyTableView::EditorList, false},
    {150, QMyTableView::EditorDate, false},     {75, QMyTableView::EditorText, true},
    {75, QMyTableView::EditorText, true},       {75, QMyTableView::EditorText, true},
    {75, QMyTableView::EditorText, true},       {75, QMyTableView::EditorText, true},
    {75, QMyTableView::EditorText, true},       {150, QMyTableView::EditorList, false},
    {150, QMyTableView::EditorList, false},     {75, QMyTableView::EditorList, true},
    {75, QMyTableView::EditorList, true},       {75, QMyTableView::EditorList, true},
    {150, QMyTableView::EditorNone, false},     {150, QMyTableView::EditorNone, false},
    {150, QMyTableView::EditorNone, false},     {150, QMyTableView::EditorNone, false},
    {150, QMyTableView::EditorNone, false},     {150, QMyTableView::EditorNone, false},
};

// Another project of the whole table holding the number.
const char kCountNumberElsewhere[] =
    "SELECT COUNT(*) FROM ProjectDetail WHERE ProjectNumber = :ProjectNumber AND HashCode <> :HashCode";

CKVT_QX420Setting* Settings()
{
    return CKVT_QX420Setting::getInstance();
}

struct ContextLook
{
    const char* icon;
    const char* text;
    const char* word;
};

// Entry i becomes m_contextActions[i], so the order must follow the action indices that
// CreateContextMenu connects: video, report, defect scatter, export, edit, delete.
const ContextLook kContextLooks[] = {
    {":/ToolBarRes/Images/MainFrame/VedioManager.png", QT_TRANSLATE_NOOP("QPageProjectInfo", "&Vedio Manage"),
     QT_TRANSLATE_NOOP("QPageProjectInfo", "Vedio Manage")},
    {":/ToolBarRes/Images/MainFrame/Report.png", QT_TRANSLATE_NOOP("QPageProjectInfo", "&Report Generate"),
     QT_TRANSLATE_NOOP("QPageProjectInfo", "Report Generate")},
    {":/ToolBarRes/Images/MainFrame/DefectScatter.png", QT_TRANSLATE_NOOP("QPageProjectInfo", "&Defect Scatter"),
     QT_TRANSLATE_NOOP("QPageProjectInfo", "Defect Scatter")},
    {":/ControllerFolders/TableControl/Images/Export.png", QT_TRANSLATE_NOOP("QPageProjectInfo", "&Export Data"),
     QT_TRANSLATE_NOOP("QPageProjectInfo", "Export Data")},
    {":/ControllerFolders/TableControl/Images/Edit.png", QT_TRANSLATE_NOOP("QPageProjectInfo", "&Edit"),
     QT_TRANSLATE_NOOP("QPageProjectInfo", "Edit")},
    {":/ControllerFolders/TableControl/Images/Delete.png", QT_TRANSLATE_NOOP("QPageProjectInfo", "&Delete"),
     QT_TRANSLATE_NOOP("QPageProjectInfo", "Delete")},
};
} // namespace

QPageProjectInfo::QPageProjectInfo(QWidget* parent)
    : QPageChild(parent)
    , m_pOpener(std::make_unique<DesktopOpener>())
{
    BuildPage();
    // The context menu is made after BuildPage and before the first load.
    CreateContextMenu();
    m_strPlaceholder = tr("ProjectNum,ProjectName,ProjectSite,Principal");
    m_pSearchEdit->setPlaceholderText(m_strPlaceholder);
    // The signal and the receiver are this page on one thread, so emitting the signal runs
    // handleDataExport at once.
    connect(this, &QPageProjectInfo::signal_handleDataExport, this, &QPageProjectInfo::handleDataExport);
    updatePage();
}

QPageProjectInfo::~QPageProjectInfo()
{
    // The export job is this page; it must have returned before the page goes.
    if (m_pExportThread)
        m_pExportThread->wait();
}

void QPageProjectInfo::SetOpener(std::unique_ptr<DesktopOpener> opener)
{
    m_pOpener = std::move(opener);
}

int QPageProjectInfo::type()
{
    return CKVT_QX420Setting::PageProjectInfo;
}

QString QPageProjectInfo::GetTableName()
{
    return QStringLiteral("ProjectDetail");
}

void QPageProjectInfo::updatePage()
{
    m_strProjectHashCode = Settings()->getCurrentProHashCode();
    m_strProjectName = Settings()->getCurrentProName();
    qDebug() << "m_strCurProjectName:" << m_strProjectName;
    // The current project's row is selected again after the reload.
    m_strCurrentKey = m_strProjectHashCode;
    QPageChild::updatePage();
}

bool QPageProjectInfo::SubmitChanges()
{
    // Taking the focus ends an open cell editor, so its text reaches the model before isDirty is
    // asked.
    setFocus();
    // Without edits there is nothing to check: rows stored before the checks
    // covered the whole table must not keep the program from closing.
    if (!m_pTableView->GetModel()->isDirty()) {
        m_pTableView->SetEditable(false);
        return true;
    }
    // The checks run while the view is still editable, so a failing check can reopen the cell.
    if (!CheckInput())
        return false;
    m_pTableView->SetEditable(false);
    if (!CommitChanges()) {
        // The entry goes on: the user may correct it or cancel.
        m_pTableView->SetEditable(true);
        return false;
    }
    // The pager's total is counted again after the commit.
    UpdateTotalRows();
    return true;
}

void QPageProjectInfo::InitButtons()
{
    if (!m_pTopLayout)
        return;
    CreateHorButtons({[this] { on_slot_Search(); }, [this] { on_slot_ExportData(); }, [this] { on_slot_Edit(); },
                      [this] { on_slot_Add(); }, [this] { on_slot_Delete(); }});
    // Export stays off until EnableButtons finds rows.
    m_pHorBtns[ButtonExport]->setEnabled(false);
}

void QPageProjectInfo::InitLeftToolBar()
{
    const QStringList texts = GetVerBtnTexts();
    // The stored preset (0 to 5) is the checked tool button.
    m_pLeftToolBar->AddButtons(texts, Settings()->getSortOrder(type()));
    m_nLeftBtnCount = texts.size();
}

QString QPageProjectInfo::GetColumnSpec()
{
    QManageInterface* manager = QProjectInfoManage::GetInstance();
    m_nColumnCount = manager->GetColumnCount();
    m_nKeyColumn = kKeyColumn;
    QStringList items;
    // Bounded by both counts, so a manager reporting more than 22 columns never reads past
    // kColumns. Each item is "title,width,shown,editor"; for example, column 5 gives a two-line
    // title, 75, true and EditorText's value.
    for (int i = 0; i < m_nColumnCount && i < kColumnCount; ++i) {
        QString strTitle = manager->GetHeaderTitle(i);
        if (kColumns[i].bTwoLines)
            strTitle = QMyTableView::TwoLineTitle(strTitle);
        const bool bShown = i < kFirstCountColumn;
        items << QStringLiteral("%1,%2,%3,%4")
                     .arg(strTitle)
                     .arg(kColumns[i].width)
                     .arg(bShown ? QStringLiteral("true") : QStringLiteral("false"))
                     .arg(kColumns[i].editor);
    }
    return items.join(QLatin1Char(';'));
}

void QPageProjectInfo::InitSwitchBar()
{
    m_pSwitchBtn = new QSwitchButton(this);
    m_pSwitchBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pSwitchBtn->setMinimumSize(ScaleSize(100), ScaleSize(35));
    m_pSwitchBtn->setButtonStyle(QSwitchButton::ButtonStyle(1));
    m_pSwitchBtn->setTextColor(Qt::black, Qt::black);
    m_pSwitchBtn->setBgColor(Qt::white, Qt::white);
    m_pSwitchBtn->setSliderColor(QColor(21, 73, 154), QColor(21, 73, 154));
    m_pSwitchBtn->setText(tr("Detail List"), tr("Count List"));
    // The detail list is checked before the connect, so on_switchBtn_Checked does not run for the
    // initial state.
    m_pSwitchBtn->setChecked(true);
    connect(m_pSwitchBtn, &QSwitchButton::checkedChanged, this, &QPageProjectInfo::on_switchBtn_Checked);
    m_pLeftToolBar->addWidget(m_pSwitchBtn);
    m_pLeftToolBar->addSeparator();
}

void QPageProjectInfo::CreateContextMenu()
{
    m_pContextMenu = new QMenu;
    LoadStyleSheet(m_pContextMenu, QStringLiteral(":/css/Theme/QSS/QPopMenu.css"));
    // setText then replaces the "&" text the action was made with by the plain word, which is also
    // its status tip.
    for (int i = 0; i < int(m_contextActions.size()); ++i) {
        const ContextLook& look = kContextLooks[i];
        auto* action = new QAction(QIcon(QString::fromLatin1(look.icon)), tr(look.text), this);
        action->setStatusTip(tr(look.word));
        action->setText(tr(look.word));
        m_contextActions[i] = action;
    }
    connect(m_contextActions[ActionVedio], &QAction::triggered, this, &QPageChild::signal_gotoVedioManage);
    connect(m_contextActions[ActionReport], &QAction::triggered, this, &QPageChild::signal_gotoReportGenerate);
    connect(m_contextActions[ActionDefectScatter], &QAction::triggered, this, &QPageChild::signal_gotoDefectScatter);
    connect(m_contextActions[ActionExportData], &QAction::triggered, this, &QPageProjectInfo::OnDataExport);
    connect(m_contextActions[ActionEdit], &QAction::triggered, this, &QPageProjectInfo::on_slot_Edit);
    connect(m_contextActions[ActionDelete], &QAction::triggered, this, &QPageProjectInfo::on_slot_Delete);
}

void QPageProjectInfo::UpdateContextMenu()
{
    // The menu is rebuilt on each call; export, edit and delete are off when there are no rows.
    m_pContextMenu->clear();
    m_pContextMenu->addAction(m_contextActions[ActionVedio]);
    m_pContextMenu->addAction(m_contextActions[ActionReport]);
    m_pContextMenu->addAction(m_contextActions[ActionDefectScatter]);
    m_pContextMenu->addSeparator();
    m_pContextMenu->addAction(m_contextActions[ActionExportData]);
    m_pContextMenu->addSeparator();
    m_pContextMenu->addAction(m_contextActions[ActionEdit]);
    m_pContextMenu->addAction(m_contextActions[ActionDelete]);
    const bool bRows = HasRows();
    for (const int i : {ActionExportData, ActionEdit, ActionDelete})
        m_contextActions[i]->setEnabled(bRows);
}

void QPageProjectInfo::GetComboboxContent(int iCol, QStringList& contentLst)
{
    contentLst.clear();
    QSystemInfo* pSystem = QSystemInfo::getInstance();
    // Column 3 lists the system's persons by name. Columns 11 to 15 list option list iCol - 11
    // (column 13 gets list 2). Other columns get an empty list.
    if (iCol == 3) {
        for (const PersonInfo& person : pSystem->GetPersons()) {
            QString strName;
            CharsToQString(person.Name, PersonInfo::FieldSize, strName);
            contentLst << strName;
        }
        return;
    }
    if (iCol < 11 || iCol > kLastMethodColumn)
        return;
    // A missing option list leaves the list empty.
    if (const auto list = pSystem->GetOptionList(iCol - 11)) {
        for (int i = 0; i < list->GetCount(); ++i)
            contentLst << list->GetItem(i);
    }
}

bool QPageProjectInfo::CheckInput()
{
    // A zero from the required-cells check over columns 0 to 2 stops the save, and the clicked
    // cell is opened for editing.
    if (m_pTableView->CheckRequiredCells({0, 1, 2}) == 0) {
        MyMessageBox::ShowMessage(this, tr("Warn"), tr("Please at least fill in the necessary information"),
                                  IconInformation, ButtonOk, true);
        m_pTableView->EditClickedCell();
        return false;
    }
    // The project number must be unique within the model and also, through IsNumberTakenElsewhere,
    // among the stored projects with other hash codes.
    if (!m_pTableView->CheckUniqueCells({0}) || IsNumberTakenElsewhere()) {
        MyMessageBox::ShowMessage(this, tr("Warn"), tr("projectNum can't be same"), IconInformation, ButtonOk, true);
        m_pTableView->SetClickedCell(m_pTableView->GetSelectedRow(), 0);
        m_pTableView->EditClickedCell();
        return false;
    }
    return true;
}

bool QPageProjectInfo::IsNumberTakenElsewhere()
{
    // Only the selected row's number is checked; with no selection, or when the query fails, the
    // check lets the entry pass.
    const int nRow = m_pTableView->GetSelectedRow();
    if (nRow < 0)
        return false;
    QSqlQuery query(m_pTableView->GetModel()->database());
    query.prepare(QLatin1String(kCountNumberElsewhere));
    query.bindValue(QStringLiteral(":ProjectNumber"), m_pTableView->GetCellData(nRow, 0).toString());
    // Excluding the row's own hash code lets a project be saved with its number unchanged.
    query.bindValue(QStringLiteral(":HashCode"), m_pTableView->GetCellData(nRow, kKeyColumn).toString());
    if (!query.exec() || !query.next()) {
        qWarning() << kCountNumberElsewhere << "failed:" << query.lastError().text();
        return false;
    }
    return query.value(0).toInt() > 0;
}

// Maps a preset to a text condition on CommencementDate. Comparing text works because yyyy-MM-dd
// sorts like the dates. Presets 0 to 4 reach back 1, 3, 6, 9 or 12 months from today, and any
// other code keeps the fixed early start. For example, preset 2 gives "CommencementDate >= <six
// months ago> and CommencementDate <= <today>", while an unknown code such as 7 keeps the early
// start but still ends at today.
QString QPageProjectInfo::GetDateRangeFilter(int nCode, const QDate& today)
{
    QDate start(1971, 1, 1);
    switch (nCode) {
    case 0:
        start = today.addMonths(-1);
        break;
    case 1:
        start = today.addMonths(-3);
        break;
    case 2:
        start = today.addMonths(-6);
        break;
    case 3:
        start = today.addMonths(-9);
        break;
    case 4:
        start = today.addYears(-1);
        break;
    default:
        break;
    }
    QString strFilter = QStringLiteral("CommencementDate >= ") + SqlTextLiteral(start.toString(kDateFormat));
    // A project may be planned to start later than today; "all" shows it.
    if (nCode != kPresetAll)
        strFilter += QStringLiteral(" and CommencementDate <= ") + SqlTextLiteral(today.toString(kDateFormat));
    return strFilter;
}

QString QPageProjectInfo::GetSearchFilter()
{
    // The stored preset picks the date range; a search text adds the four-column search, joined by
    // "and".
    const QString strDates = GetDateRangeFilter(Settings()->getSortOrder(type()), QDate::currentDate());
    const QString strSearch = GetSearchText();
    if (strSearch.isEmpty())
        return strDates;
    return AnyColumnContains({"ProjectNumber", "ProjectName", "ProjectSite", "Principal"}, strSearch) +
           QStringLiteral(" and ") + strDates;
}

void QPageProjectInfo::UpdateButtonStates()
{
    // On an add, the new row is appended and the view made editable before the base updates the
    // search box and the first button.
    AppendNewProject();
    m_pTableView->SetEditable(true);
    QPageChild::UpdateButtonStates();
}

void QPageProjectInfo::AppendNewProject()
{
    QMySqlTableModel* model = m_pTableView->GetModel();
    // model->record() gives the table's fields. Texts are blanked, the principal is the first
    // configured person (empty if there is none), the date is today, columns 11 to 15 take the
    // options selected in the system settings, the counts are 0 and the mileage in column 18 is
    // 0.0.
    QSqlRecord record = model->record();
    for (const int i : {0, 1, 2, 5, 6, 7, 8, 9, 10})
        record.setValue(i, QString());
    const QList<PersonInfo> persons = QSystemInfo::getInstance()->GetPersons();
    QString strPrincipal;
    if (!persons.isEmpty())
        CharsToQString(persons.first().Name, PersonInfo::FieldSize, strPrincipal);
    record.setValue(3, strPrincipal);
    record.setValue(4, QDate::currentDate().toString(kDateFormat));
    for (int i = 0; i < 5; ++i)
        record.setValue(11 + i, QSystemInfo::getInstance()->GetSelectedOption(i));
    for (const int i : {16, 17, 19, 20})
        record.setValue(i, 0);
    record.setValue(18, 0.0);
    // The key is remembered so that a saved add can make its cache folder.
    m_strAddingKey = GenerateRandomString(kKeyLength);
    record.setValue(kKeyColumn, m_strAddingKey);
    model->insertRecord(-1, record);
    // Outside edit mode the selection makes the new row the current project.
    SelectRow(model->rowCount() - 1);
}

void QPageProjectInfo::SetCurrentRow(int row)
{
    // Every row change makes that row the program's current project.
    m_nCurrentRow = row;
    UpdateData();
}

void QPageProjectInfo::UpdateData()
{
    // Rows out of range, including -1 when nothing is selected, change nothing.
    if (m_nCurrentRow < 0 || m_nCurrentRow >= GetRowCount())
        return;
    const auto cell = [this](int nColumn) { return m_pTableView->GetCellData(m_nCurrentRow, nColumn); };
    m_strProjectName = cell(1).toString();
    m_strProjectHashCode = cell(kKeyColumn).toString();
    qDebug() << "m_strCurProjectName:" << m_strProjectName;
    // The settings get the number, key, name and site; the current file's project parameters below
    // take every column but the key, in column order.
    Settings()->setCurrentProject(cell(0).toString(), m_strProjectHashCode, m_strProjectName, cell(2).toString());

    ProjectParam& project = Settings()->getCurrentFile()->m_ProjectParam;
    project.strProjectNumber = cell(0).toString();
    project.strProjectName = m_strProjectName;
    project.strTestSite = cell(2).toString();
    project.strTester = cell(3).toString();
    project.strCommencementDate = cell(4).toString();
    project.strReportNum = cell(5).toString();
    project.strClientUnits = cell(6).toString();
    project.strConstructionUnits = cell(7).toString();
    project.strDesignUnits = cell(8).toString();
    project.strBuildUnits = cell(9).toString();
    project.strSuperviseUnits = cell(10).toString();
    project.strMeasureType = cell(11).toString();
    project.strMoveMethod = cell(12).toString();
    project.strSealMethod = cell(13).toString();
    project.strDrainageMethod = cell(14).toString();
    project.strDesiltMethod = cell(15).toString();
    project.iVedioNums = cell(16).toInt();
    project.iPipeNums = cell(17).toInt();
    project.fMileages = cell(18).toFloat();
    project.iStandardInterpretationNums = cell(19).toInt();
    project.iInterpretationNums = cell(20).toInt();
}

void QPageProjectInfo::OnToolChanged(int index)
{
    // Tool indexes 0 to 5 are the presets; any other index is ignored.
    if (index >= 0 && index <= kPresetAll)
        ChoosePreset(index);
}

void QPageProjectInfo::ChoosePreset(int nPreset)
{
    Settings()->setSortOrder(type(), nPreset);
    // updatePage reloads with the new range and reselects the current project by its key.
    updatePage();
}

void QPageProjectInfo::EnableButtons()
{
    const bool bRows = HasRows();
    for (const int i : {ButtonSearch, ButtonExport, ButtonEdit, ButtonDelete})
        m_pHorBtns[i]->setEnabled(bRows);
    // Add stays on even for an empty table, so a first project can be made.
    m_pHorBtns[ButtonAdd]->setEnabled(true);
    if (m_pLeftToolBar)
        m_pLeftToolBar->setEnabled(bRows);
}

QStringList QPageProjectInfo::GetHorBtnTexts()
{
    // While m_bEditing is set, retranslated texts keep Save and Cancel.
    return {tr("Search"), tr("Export"), m_bEditing ? tr("Save") : tr("Edit"), m_bEditing ? tr("Cancel") : tr("Add"),
            tr("Delete")};
}

QStringList QPageProjectInfo::GetVerBtnTexts()
{
    return {tr("One Month"), tr("Three Month"), tr("Six Month"), tr("Nine Month"), tr("One year"), tr("All")};
}

void QPageProjectInfo::ShowColumns(int nFirst, int nLast, bool bShow)
{
    // The third argument is true only for the last column of the range.
    for (int i = nFirst; i <= nLast; ++i)
        m_pTableView->HideColumn(i, !bShow, i == nLast);
}

void QPageProjectInfo::on_switchBtn_Checked(bool checked)
{
    // With 22 columns the count range ends at 20, so the key column 21 stays hidden either way.
    const int nLastCount = m_nColumnCount - 2;
    if (checked) {
        ShowColumns(kFirstUnitColumn, kLastMethodColumn, true);
        ShowColumns(kFirstCountColumn, nLastCount, false);
        if (parentWidget())
            parentWidget()->setWindowTitle(tr("Project details"));
        m_pHorBtns[ButtonEdit]->setEnabled(HasRows());
        m_pHorBtns[ButtonDelete]->setEnabled(HasRows());
        m_pHorBtns[ButtonAdd]->setEnabled(true);
    } else {
        ShowColumns(kFirstCountColumn, nLastCount, true);
        ShowColumns(kFirstUnitColumn, kLastMethodColumn, false);
        if (parentWidget())
            parentWidget()->setWindowTitle(tr("Project statistics"));
        // In the count list, nothing can be edited, added or deleted.
        for (const int i : {ButtonEdit, ButtonAdd, ButtonDelete})
            m_pHorBtns[i]->setEnabled(false);
    }
    // Stored as the statistics flag, which is the inverse of the detail state.
    Settings()->setProjectStatistics(!checked);
}

void QPageProjectInfo::on_slot_ExportData()
{
    ExportToExcel(CKVT_QX420Setting::PageProjectInfo);
    m_pTableView->setFocus();
}

void QPageProjectInfo::StartEntry()
{
    // on_slot_Edit and on_slot_Add test these texts to know entry mode, so they must stay the
    // translated Save and Cancel.
    m_pHorBtns[ButtonEdit]->setText(tr("Save"));
    m_pHorBtns[ButtonAdd]->setText(tr("Cancel"));
    for (const int i : {ButtonSearch, ButtonExport, ButtonDelete})
        m_pHorBtns[i]->setEnabled(false);
    m_pHorBtns[ButtonEdit]->setEnabled(true);
    m_pHorBtns[ButtonAdd]->setEnabled(true);
    m_pLeftToolBar->setEnabled(false);
    // The adding flag is set for edits too, and only EndEntry clears it.
    Settings()->setAddingProject(true);
}

void QPageProjectInfo::EndEntry()
{
    // EnableButtons comes first, so the button states follow the rows; then the texts leave entry
    // mode.
    EnableButtons();
    m_pHorBtns[ButtonEdit]->setText(tr("Edit"));
    m_pHorBtns[ButtonAdd]->setText(tr("Add"));
    m_bEditing = false;
    m_strAddingKey.clear();
    Settings()->setAddingProject(false);
}

void QPageProjectInfo::on_slot_Add()
{
    // On Cancel the view stops editing, and the model's edits, including an appended row, are
    // reverted before entry mode ends.
    if (m_pHorBtns[ButtonAdd]->text() == tr("Cancel")) {
        m_pTableView->SetEditable(false);
        RevertChanges();
        EndEntry();
        return;
    }
    // Set before the row is appended; StartEntry sets it again afterwards.
    Settings()->setAddingProject(true);
    UpdateButtonStates();
    StartEntry();
}

void QPageProjectInfo::on_slot_Edit()
{
    // Outside Save mode this starts editing the existing rows, and m_bEditing marks it as an edit
    // rather than an add.
    if (m_pHorBtns[ButtonEdit]->text() != tr("Save")) {
        m_bEditing = true;
        m_pTableView->SetEditable(true);
        StartEntry();
        return;
    }
    // A refused save keeps entry mode open.
    if (!SubmitChanges())
        return;
    m_pTableView->SetEditable(false);
    // Only an added project gets a cache folder, named by the key made in AppendNewProject.
    if (!m_bEditing)
        QFileManager::getInstance()->CreateCacheFolder(m_strAddingKey);
    EndEntry();
    m_pTableView->setFocus();
}

void QPageProjectInfo::on_slot_Delete()
{
    if (!ConfirmDeleteRow())
        return;
    // The key is read while the row still exists.
    const QString strKey = GetCurrentKey();
    if (!DeleteCurrentRow())
        return;
    // Only a well-formed key names a folder of its own inside the cache.
    if (IsProjectKey(strKey))
        QFileManager::getInstance()->DeleteCacheFolder(strKey);
    EnableButtons();
}

bool QPageProjectInfo::IsProjectKey(const QString& key)
{
    // Exactly 10 uppercase letters or digits: "AB12CD34EF" matches, while a lowercase or
    // 9-character key does not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9]{10}$"));
    return pattern.match(key).hasMatch();
}

void QPageProjectInfo::on_slot_Search()
{
    updatePage();
}

// The six sort slots are presets 0 to 5, in the tool bar's order.
void QPageProjectInfo::on_slot_sort_OneMonth()
{
    ChoosePreset(0);
}

void QPageProjectInfo::on_slot_sort_threeMonth()
{
    ChoosePreset(1);
}

void QPageProjectInfo::on_slot_sort_sixMonth()
{
    ChoosePreset(2);
}

void QPageProjectInfo::on_slot_sort_nineMonth()
{
    ChoosePreset(3);
}

void QPageProjectInfo::on_slot_sort_year()
{
    ChoosePreset(4);
}

void QPageProjectInfo::on_slot_sort_All()
{
    ChoosePreset(kPresetAll);
}

void QPageProjectInfo::OnDataExport()
{
    QDlgDataExport dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    qDebug() << "DoDataExport() ...... 1";
    // Emitted on this thread, so handleDataExport runs before this method returns.
    emit signal_handleDataExport();
}

void QPageProjectInfo::handleDataExport()
{
    // While m_pExportThread is set, no new export starts.
    if (m_pExportThread)
        return;
    const QString strFolder = GetFolderByDialog(tr("Data export"), StartFolder(Settings()->getLastExportPath()), this);
    if (strFolder.isEmpty()) {
        MyMessageBox::ShowMessage(this, tr("Warn"), tr("The export directory is empty"), IconQuestion, ButtonOk, true);
        return;
    }
    // The job runs on another thread: it gets copies of everything it needs
    // from the page, the model and the settings.
    m_exportJob = DataExportJob();
    m_exportJob.strFolder = strFolder;
    m_exportJob.strProjectName = m_strProjectName;
    m_exportJob.strProjectHashCode = m_strProjectHashCode;
    m_exportJob.options = Settings()->getDataExportParam();
    int nRows = 0;
    // Only the current row is taken, for the project sheet; nRows, the model's count, is not
    // needed.
    m_exportJob.projectRows = CollectSheetRows(nRows, m_exportJob.nProjectColumns, true);

    // The thread runs this page's DoWork, which reads its argument as the export folder.
    auto* thread = new QWaitViewWorkThread(this, strFolder, this);
    m_pExportThread = thread;
    // The wait view connects to export_finished before DataExportFinished does, so it closes
    // first. Title changes emitted on the worker thread reach it through queued connections.
    auto* waitView = static_cast<WaitView*>(ShowWaitViewUntil(
        this, tr("Data export operation in progress, please wait ..."), thread, &QWaitViewWorkThread::export_finished));
    connect(thread, &QWaitViewWorkThread::export_finished, this, &QPageProjectInfo::DataExportFinished);
    connect(this, &QPageProjectInfo::changeWaitViewTitle, waitView, &WaitView::setTitle);
    // The thread object deletes itself once its run ends.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

bool QPageProjectInfo::OpenFolderAsked(const CDataExportOutcome& outcome, const QString& question)
{
    // A complete outcome asks with a plain OK/Cancel box; otherwise the outcome dialog lists what
    // was left out above the same question. True means OK.
    if (outcome.IsComplete()) {
        return MyMessageBox::ShowMessage(this, tr("Prompt"), question, IconInformation, ButtonOkCancel, true) ==
               MyMessageBox::ChoiceOk;
    }
    QDlgExportOutcome dialog(outcome.Lines(), question, this);
    return dialog.exec() == QDialog::Accepted;
}

QList<QStringList> QPageProjectInfo::GetExportProjects() const
{
    // Without a project the list is empty: interpretation is skipped, and videos and images are
    // given an empty list.
    if (m_exportJob.strProjectName.isEmpty() || m_exportJob.strProjectHashCode.isEmpty())
        return {};
    return {{m_exportJob.strProjectName, m_exportJob.strProjectHashCode}};
}

void QPageProjectInfo::DoWork(QVariant argument)
{
    // Runs on the worker thread and uses the copies in m_exportJob instead of the view or the
    // model.
    const QString strFolder = argument.toString();
    DataExportJob& job = m_exportJob;
    CDataExporter exporter(this);
    // Without the project folder nothing is exported; DataExportFinished reports it.
    if (exporter.MakeProjectDir(strFolder, job.strProjectName).isEmpty()) {
        job.outcome.SetProjectFolderMade(false);
        return;
    }
    // The workbook is named from the folder, the project and today's date.
    job.strSheetPath = CDataExporter::WorkbookPath(strFolder, job.strProjectName, CDataExporter::Now().date());
    if (job.options.bProReport) {
        emit changeWaitViewTitle(tr("Doing export project information , please waiting now ...."));
        // The project sheet holds one row, the current project's row copied by handleDataExport. A
        // failed write is noted in the outcome under the sheet's name.
        const QString strSheetName = tr("Project Info");
        // A new workbook: sheets 2 and 3 are added to it below.
        if (!ExportRowsToFile(job.strSheetPath, 1, strSheetName, job.projectRows, 1, job.nProjectColumns))
            job.outcome.Add(CDataExportOutcome::SheetNotWritten, strSheetName);
    }
    const QList<QStringList> projects = GetExportProjects();
    // Evaluation and interpretation need a project; videos and images are tried with whatever
    // GetExportProjects gives.
    if (job.options.bInterpretation && !projects.isEmpty()) {
        emit changeWaitViewTitle(
            tr(" Exporting the information of detection and evaluate operation in progress , please waiting "));
        exporter.ExportEvaluationInfo(projects, &job.options, strFolder);
        emit changeWaitViewTitle(tr("Exporting the value of interpretation in progress , please wait"));
        exporter.ExportInterpretationInfo(projects, &job.options, strFolder);
    }
    if (job.options.bVideo) {
        emit changeWaitViewTitle(tr("Exporting the detected video in progress , please wait"));
        exporter.ExportVideos(projects, &job.options, strFolder);
    }
    if (job.options.bImage) {
        emit changeWaitViewTitle(tr("Exporting the detected image in progress , please wait"));
        exporter.ExportImages(projects, &job.options, strFolder);
    }
    // The exporter's notes join the job's outcome for DataExportFinished.
    job.outcome.Merge(exporter.Outcome());
}

void QPageProjectInfo::DataExportFinished()
{
    const DataExportJob& job = m_exportJob;
    if (!job.outcome.IsProjectFolderMade()) {
        MyMessageBox::ShowMessage(this, tr("Error"),
                                  tr("The project folder could not be made in %1 , nothing was exported .")
                                      .arg(QDir::toNativeSeparators(job.strFolder)),
                                  IconError, ButtonOk, true);
        return;
    }
    // The workbook path becomes the last export path even when the project sheet was not asked for
    // or not written. It is then opened as a local URL if the user agrees.
    Settings()->setLastExportPath(job.strSheetPath);
    const QString strText = tr("Data export has finished , do you sure to open the directory ?");
    if (OpenFolderAsked(job.outcome, strText))
        m_pOpener->openUrl(QUrl::fromLocalFile(QDir::toNativeSeparators(Settings()->getLastExportPath())));
}
