/*
 * Lets the operator edit the project and pipe-section records of a sonar recording in three
 * tables, then hands the result to the sonar document. A read-only key table lists the
 * pipe-section rows beside a one-column value table, and the project table holds key and value
 * columns. The Set methods write the dialog's records into the tables, the Get methods read the
 * tables back into the records, and the save paths read, check, copy the records into the
 * CSonarModelDoc instance and have it write its parameter file. The combo lists of many rows come
 * from the system-configuration record and are refreshed when a new one arrives.
 */
#include "DetectionParamConfigDlg.h"

#include "WellDefectOptionsDlg.h"
#include "helpers/myHelper.h"
#include "sonar/model/CSonarModelDoc.h"
#include "system/AppPaths.h"
#include "ui_DetectionParamConfigDlg.h"

#include <QColor>
#include <QDebug>
#include <QFileDialog>
#include <QScrollArea>
#include <QStandardItemModel>

#include <cmath>
#include <limits>

namespace {
// These are the project table's rows; the date row is shown but never read back.
constexpr int kProjectRows = 5;
constexpr int kProjectKeyColumn = 0;
constexpr int kProjectValueColumn = 1;
constexpr int kTestDateRow = 0;
constexpr int kTesterRow = 1;
constexpr int kTestUnitRow = 2;
constexpr int kTestSiteRow = 3;
constexpr int kProjectNameRow = 4;

// The key column's width is in pixels; both pipe-section tables share the fixed content height
// below.
constexpr int kKeyColumnWidth = 200;
constexpr int kPipelineTablesHeight = 800;
// The slim vertical scroll bar of the scroll area.
constexpr int kScrollBarWidth = 2;
// This value is passed to myHelper::ShowTip with each failed-check message.
constexpr int kTipMsec = 800;
// Lengths closer than this are the same length.
constexpr float kTestLenTolerance = 0.00001f;

// These are the document's video play states in which a stored recording is on the player.
enum PlayState { kPlaying = 1, kPaused = 2 };

// Colours of the cells whose values must not be empty.
const QColor kRequiredBackground(241, 231, 230);
const QColor kRequiredText(225, 0, 0);

QStringList AreaShapes()
{
    // Order matters: the list index is the stored nAreaShape, 0 for the first text and 1 for the
    // second.
    return {QObject::tr("圆形"), QObject::tr("矩形")};
}

QStringList TestDirections()
{
    // Indexes 0 and 1 here are the stored nTestDirction values.
    return {QObject::tr("顺流"), QObject::tr("逆流")};
}

void MarkRequired(QStandardItemModel* model, int row, int column)
{
    const QModelIndex index = model->index(row, column);
    model->setData(index, kRequiredBackground, Qt::BackgroundRole);
    model->setData(index, kRequiredText, Qt::ForegroundRole);
}

QString Fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// A whole number of millimetres, cut toward zero; a text that is no number,
// or none an int can hold, reads as 0.
int WholeNumber(const QString& text)
{
    // For example, "12.9" gives 12, "-3.7" gives -3, and "1e12" gives 0 because it lies beyond
    // int.
    const double value = std::trunc(text.toDouble());
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(value);
}

// The five rows each well has, counted from its number row.
enum WellHeadRow { kWellID, kWellType, kWellMaterial, kLidMaterial, kWellDefects, kWellHeadRows };

bool IsWellHeadRow(int row, int firstRow)
{
    // With firstRow 8, rows 8 to 12 match and row 13 does not.
    return row >= firstRow && row < firstRow + kWellHeadRows;
}

QString WellHeadText(const SonarWellParam& well, int wellRow)
{
    switch (wellRow) {
    case kWellID:
        return well.strID;
    case kWellType:
        return well.strType;
    case kWellMaterial:
        return well.strWellMaterial;
    case kLidMaterial:
        return well.strLidMaterial;
    default:
        // The defect list is shown comma-joined, and ReadWellHead splits it again: {"a","b"}
        // becomes "a,b".
        return well.strListDefect.join(QLatin1Char(','));
    }
}

// Reads a well's five rows from `text`, which gives a value cell's text.
template <class CellText> void ReadWellHead(SonarWellParam& well, int firstRow, const CellText& text)
{
    well.strID = text(firstRow + kWellID);
    well.strType = text(firstRow + kWellType);
    well.strWellMaterial = text(firstRow + kWellMaterial);
    well.strLidMaterial = text(firstRow + kLidMaterial);
    // Empty parts are kept: an emptied cell is one empty name.
    well.strListDefect = text(firstRow + kWellDefects).split(QLatin1Char(','));
}

CSonarModelDoc* SonarDocument()
{
    // The result may be null, and every caller checks it before use.
    CSonarModelDoc* doc = CSonarModelDoc::Instance();
    if (!doc)
        qWarning() << "detection parameters: no sonar document to save into";
    return doc;
}
} // namespace

DetectionParamConfigDlg::DetectionParamConfigDlg(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DetectionParamConfigDlg>())
{
    ui->setupUi(this);
    // The list is built before the tables because the key and value models take their row count
    // from it; a trailing asterisk marks the two well-number keys that must be filled.
    m_strPipelineKeys = tr("起始井编号*,起始井类型,起始井材质,起始井盖材,起始井缺陷,起始井经度,起始井纬度,"
                           "起始井高程(海拔，米),结束井编号*,结束井类型,结束井材质,结束井盖材,结束井缺陷,管段类型,"
                           "截面形状,管段材质,管段直径(mm),起点埋深(mm),终点埋深(mm),管段长度(m),检测长度(m),"
                           "检测方向,敷设年代,权属单位");

    // The models come first because the Set calls below write into the models that the Init calls
    // create.
    InitPipelineParamKeyTableView();
    InitProjectParamTableView();
    InitPipelineParamTableView();
    SetProjectParamTableView();
    SetPipelineParamValues();
    ui->SaveAsTemplateBtn->hide();
}

DetectionParamConfigDlg::~DetectionParamConfigDlg() = default;

QStringList DetectionParamConfigDlg::PipelineKeys() const
{
    return m_strPipelineKeys.split(QLatin1Char(','));
}

void DetectionParamConfigDlg::InitPipelineParamKeyTableView()
{
    const QStringList keys = PipelineKeys();
    m_pPipelineKeyModel = new QStandardItemModel(keys.size(), 1, this);
    ui->PipelineParamTableView_Key->setModel(m_pPipelineKeyModel);
    ui->PipelineParamTableView_Key->SetReadOnlyDelegateForColumn(0);
    for (int row = 0; row < keys.size(); ++row)
        m_pPipelineKeyModel->setData(m_pPipelineKeyModel->index(row, 0), keys[row], Qt::EditRole);
    ui->PipelineParamTableView_Key->setColumnWidth(0, kKeyColumnWidth);
    // The row constants must match the order of the key list.
    MarkRequired(m_pPipelineKeyModel, kStartWellID, 0);
    MarkRequired(m_pPipelineKeyModel, kEndWellID, 0);
}

void DetectionParamConfigDlg::InitProjectParamTableView()
{
    const QStringList keys = {tr("检测日期"), tr("检测人员"), tr("检测单位"), tr("检测地点"),
                              tr("工程名称") + QStringLiteral("*")};
    // Five keys fill five rows, so adding a key means raising kProjectRows too.
    m_pProjectModel = new QStandardItemModel(kProjectRows, 2, this);
    ui->ProjectParamTableView->setModel(m_pProjectModel);
    ui->ProjectParamTableView->SetReadOnlyDelegateForColumn(kProjectKeyColumn);
    for (int row = 0; row < keys.size(); ++row)
        m_pProjectModel->setData(m_pProjectModel->index(row, kProjectKeyColumn), keys[row], Qt::EditRole);
    // The date and time are those of the recording, not the operator's.
    ui->ProjectParamTableView->SetReadOnlyDelegateForRow(kTestDateRow);
    MarkRequired(m_pProjectModel, kProjectNameRow, kProjectKeyColumn);
}

DetectionParamConfigDlg::RowOptions DetectionParamConfigDlg::SettingsOptionLists() const
{
    // Both wells share the well-type and material lists; the area-shape list is fixed, so
    // refreshing it changes nothing.
    return {
        {kStartWellType, m_SysConfigParam.strListWellType},
        {kStartWellMaterial, m_SysConfigParam.strListWellMaterial},
        {kStartLidMaterial, m_SysConfigParam.strListLidMateria},
        {kEndWellType, m_SysConfigParam.strListWellType},
        {kEndWellMaterial, m_SysConfigParam.strListWellMaterial},
        {kEndLidMaterial, m_SysConfigParam.strListLidMateria},
        {kPipeType, m_SysConfigParam.strListPipeType},
        {kAreaShape, AreaShapes()},
        {kPipeMaterial, m_SysConfigParam.strListPipeMaterial},
    };
}

void DetectionParamConfigDlg::InitPipelineParamTableView()
{
    // One value column with as many rows as there are keys, so key rows and value rows line up by
    // index.
    m_pPipelineValueModel = new QStandardItemModel(PipelineKeys().size(), 1, this);
    ui->PipelineParamTableView->setModel(m_pPipelineValueModel);
    for (const auto& [row, items] : SettingsOptionLists())
        ui->PipelineParamTableView->SetComboDelegateForRow(row, items);
    // Direction and build date get editors that do not depend on the system configuration.
    ui->PipelineParamTableView->SetComboDelegateForRow(kTestDirection, TestDirections());
    ui->PipelineParamTableView->SetDateDelegateForRow(kBuildDate);
}

void DetectionParamConfigDlg::SetProjectParamTableView()
{
    // The date and the time share one read-only cell, joined by a space.
    const QString values[kProjectRows] = {
        m_ProjectParam.strTestDate + QLatin1Char(' ') + m_ProjectParam.strTestTime,
        m_ProjectParam.strTester,
        m_ProjectParam.strTestUnit,
        m_ProjectParam.strTestSite,
        m_ProjectParam.strProjectName,
    };
    for (int row = 0; row < kProjectRows; ++row)
        m_pProjectModel->setData(m_pProjectModel->index(row, kProjectValueColumn), values[row], Qt::EditRole);
    MarkRequired(m_pProjectModel, kProjectNameRow, kProjectValueColumn);
}

QString DetectionParamConfigDlg::PipelineValueText(int row) const
{
    const SonarPipelineParam& pipe = m_PipelineParam;
    // The first five rows of each well are served by WellHeadText, using the row's offset inside
    // that well.
    if (IsWellHeadRow(row, kStartWellID))
        return WellHeadText(pipe.StartWell, row - kStartWellID);
    if (IsWellHeadRow(row, kEndWellID))
        return WellHeadText(pipe.EndWell, row - kEndWellID);
    switch (row) {
    case kStartLongitude:
        return Fixed(pipe.StartWell.fLongitude, 4);
    case kStartLatitude:
        return Fixed(pipe.StartWell.fLatitude, 4);
    case kStartElevation:
        return Fixed(pipe.StartWell.fElevation, 2);
    case kPipeType:
        return pipe.strPipeType;
    case kAreaShape:
        // Any stored value other than 0, including -1 from an unknown text, shows the second
        // shape.
        return AreaShapes().at(pipe.nAreaShape == 0 ? 0 : 1);
    case kPipeMaterial:
        return pipe.strPipeMaterial;
    case kPipeDiameter:
        return QString::number(pipe.nPipeDiameter);
    case kStartBuriedDepth:
        return Fixed(pipe.fStartBuriedDepth, 2);
    case kEndBuriedDepth:
        return Fixed(pipe.fEndBuriedDepth, 2);
    case kPipeLen:
        return Fixed(pipe.fPipeLen, 2);
    case kTestLen:
        return Fixed(pipe.fTestLen, 2);
    case kTestDirection:
        return TestDirections().at(pipe.nTestDirction == 0 ? 0 : 1);
    case kBuildDate:
        return pipe.strBuildDate;
    case kOwnUnit:
        return pipe.strOwnUnit;
    default:
        return QString();
    }
}

void DetectionParamConfigDlg::SetPipelineParamValues()
{
    // Every row is rewritten, so unsaved edits in the table are replaced by the record's values.
    for (int row = 0; row < m_pPipelineValueModel->rowCount(); ++row)
        m_pPipelineValueModel->setData(m_pPipelineValueModel->index(row, 0), PipelineValueText(row), Qt::EditRole);
    MarkRequired(m_pPipelineValueModel, kStartWellID, 0);
    MarkRequired(m_pPipelineValueModel, kEndWellID, 0);
}

void DetectionParamConfigDlg::SetOptionLists()
{
    // The direction row keeps its fixed list. Open combo boxes keep theirs.
    for (const auto& [row, items] : SettingsOptionLists())
        ui->PipelineParamTableView->SetComboItemsForRow(row, items);
}

void DetectionParamConfigDlg::SetSysConfigParam(const SonarSysConfigParam& param)
{
    // The record is stored first because SettingsOptionLists reads it; refilling both tables also
    // drops edits not yet read.
    m_SysConfigParam = param;
    SetOptionLists();
    SetProjectParamTableView();
    SetPipelineParamValues();
}

void DetectionParamConfigDlg::SetPipelineParamTableView()
{
    SetProjectParamTableView();
    SetPipelineParamValues();
}

void DetectionParamConfigDlg::SetTestLen(float fTestLen)
{
    // Nothing is updated before the value model exists.
    if (!m_pPipelineValueModel)
        return;
    // Values within 0.00001 count as the same: 12.000001 against 12.0 leaves the table and the
    // record untouched.
    if (std::fabs(fTestLen - m_PipelineParam.fTestLen) <= kTestLenTolerance)
        return;
    m_PipelineParam.fTestLen = fTestLen;
    // Only this row: edits elsewhere in the table stay.
    m_pPipelineValueModel->setData(m_pPipelineValueModel->index(kTestLen, 0), Fixed(fTestLen, 2), Qt::EditRole);
}

void DetectionParamConfigDlg::GetProjectParamTableView()
{
    auto value = [this](int row) {
        return m_pProjectModel->index(row, kProjectValueColumn).data(Qt::DisplayRole).toString();
    };
    // The date row is not read, so the record keeps its own date and time.
    m_ProjectParam.strTester = value(kTesterRow);
    m_ProjectParam.strTestUnit = value(kTestUnitRow);
    m_ProjectParam.strTestSite = value(kTestSiteRow);
    m_ProjectParam.strProjectName = value(kProjectNameRow);
}

void DetectionParamConfigDlg::GetPipelineParamTableView()
{
    auto text = [this](int row) { return m_pPipelineValueModel->index(row, 0).data(Qt::DisplayRole).toString(); };
    SonarPipelineParam& pipe = m_PipelineParam;

    ReadWellHead(pipe.StartWell, kStartWellID, text);
    // Text that is not a number reads as 0.
    pipe.StartWell.fLongitude = text(kStartLongitude).toDouble();
    pipe.StartWell.fLatitude = text(kStartLatitude).toDouble();
    pipe.StartWell.fElevation = text(kStartElevation).toFloat();
    ReadWellHead(pipe.EndWell, kEndWellID, text);
    pipe.strPipeType = text(kPipeType);
    // indexOf gives -1 for a text outside the list.
    pipe.nAreaShape = AreaShapes().indexOf(text(kAreaShape));
    pipe.strPipeMaterial = text(kPipeMaterial);
    // The diameter is whole millimetres; decimals are cut, not rounded.
    pipe.nPipeDiameter = WholeNumber(text(kPipeDiameter));
    pipe.fStartBuriedDepth = text(kStartBuriedDepth).toFloat();
    pipe.fEndBuriedDepth = text(kEndBuriedDepth).toFloat();
    pipe.fPipeLen = text(kPipeLen).toFloat();
    pipe.fTestLen = text(kTestLen).toFloat();
    pipe.nTestDirction = TestDirections().indexOf(text(kTestDirection));
    pipe.strBuildDate = text(kBuildDate);
    pipe.strOwnUnit = text(kOwnUnit);
    qDebug() << "m_PipelineParam.nTestDirction:" << pipe.nTestDirction;
}

bool DetectionParamConfigDlg::CheckParam()
{
    QString problem;
    // The first failing group decides the message; only trimmed-empty texts fail, so a cell of
    // blanks counts as empty.
    if (m_ProjectParam.strProjectName.trimmed().isEmpty() || m_ProjectParam.strTestSite.trimmed().isEmpty())
        problem = tr("工程名称、检测地点不能为空!");
    else if (m_PipelineParam.StartWell.strID.trimmed().isEmpty() || m_PipelineParam.EndWell.strID.trimmed().isEmpty())
        problem = tr("井号不能为空!");
    if (problem.isEmpty())
        return true;
    myHelper::ShowTip(problem, kTipMsec);
    return false;
}

bool DetectionParamConfigDlg::ReadTablesAndCheck()
{
    // From here on the records hold what the tables show, saved or not.
    GetProjectParamTableView();
    // The project table is read before the pipe table, and CheckParam then judges the records, not
    // the cells.
    GetPipelineParamTableView();
    return CheckParam();
}

CSonarModelDoc* DetectionParamConfigDlg::HandRecordsToDocument() const
{
    // Returns null, with a warning from SonarDocument, when there is no document; the records then
    // stay only in the dialog.
    CSonarModelDoc* doc = SonarDocument();
    if (doc) {
        doc->m_ProjectParam = m_ProjectParam;
        doc->m_PipelineParam = m_PipelineParam;
    }
    return doc;
}

// Stops at the check: a failing check shows a tip and leaves the document untouched.
void DetectionParamConfigDlg::SaveParam()
{
    if (!ReadTablesAndCheck())
        return;
    CSonarModelDoc* doc = HandRecordsToDocument();
    if (!doc)
        return;
    // An empty path is passed here, while the template button passes the chosen file instead.
    doc->SaveDectionParamINIFile(QString());
    // The sonar image draws the pipe at its nominal diameter.
    doc->m_VideoParam.nPipeDiameter = doc->m_PipelineParam.nPipeDiameter;
}

void DetectionParamConfigDlg::on_SaveChangesBtn_clicked()
{
    SaveParam();
    // A stored recording on the player carries the records too; it takes
    // the document's, which a failed check left as they were.
    CSonarModelDoc* doc = SonarDocument();
    if (doc && (doc->m_VideoParam.nPlayState == kPlaying || doc->m_VideoParam.nPlayState == kPaused))
        doc->UpdateParamToZLQFile();
}

void DetectionParamConfigDlg::on_SaveAsTemplateBtn_clicked()
{
    if (!ReadTablesAndCheck())
        return;
    // The check runs before the file dialog, so a failing check never shows it.
    const QString path = QFileDialog::getSaveFileName(this, tr("模块文件"), AppPaths::documentDir(),
                                                      tr("Param Template Files (*.xml *.XML)"));
    if (path.isEmpty())
        return;
    if (CSonarModelDoc* doc = HandRecordsToDocument())
        doc->SaveDectionParamINIFile(path);
}

bool DetectionParamConfigDlg::ChooseWellDefects(const QStringList& current, QStringList& chosen) const
{
    // The chooser runs modally with no parent; a cancelled choice leaves chosen unchanged and
    // returns false.
    WellDefectOptionsDlg chooser(m_SysConfigParam, current, nullptr);
    if (chooser.exec() != QDialog::Accepted)
        return false;
    chosen = chooser.ChosenDefects();
    return true;
}

void DetectionParamConfigDlg::OnOptionBtnClicked()
{
    QStringList chosen;
    // Only the start well's record list changes; the table cells are not rewritten.
    if (ChooseWellDefects(m_PipelineParam.StartWell.strListDefect, chosen))
        m_PipelineParam.StartWell.strListDefect = chosen;
}

void DetectionParamConfigDlg::on_PipelineParamTableView_Key_clicked(QModelIndex index)
{
    // Selecting a row in either table selects the same row in the other.
    ui->PipelineParamTableView->selectRow(index.row());
}

void DetectionParamConfigDlg::on_PipelineParamTableView_clicked(QModelIndex index)
{
    ui->PipelineParamTableView_Key->selectRow(index.row());
    // Only the two defect rows open the chooser on a single click.
    if (index.row() != kStartWellDefects && index.row() != kEndWellDefects)
        return;
    // The record of the well whose defect row was clicked is edited in place.
    SonarWellParam& well = index.row() == kStartWellDefects ? m_PipelineParam.StartWell : m_PipelineParam.EndWell;
    QStringList chosen;
    if (!ChooseWellDefects(well.strListDefect, chosen))
        return;
    // Edits of the other rows are read first, so the refill keeps them.
    GetPipelineParamTableView();
    well.strListDefect = chosen;
    // The refill writes the new list into the defect cell as comma-joined text.
    SetPipelineParamValues();
}

void DetectionParamConfigDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Both section tables have no scroll bars of their own: the scroll area
    // moves them together.
    const int width = ui->scrollArea->width();
    // The content height stays fixed, and only its width follows the area.
    ui->scrollAreaWidgetContents->resize(width, kPipelineTablesHeight);
    // The tables are 2 pixels narrower than the area, which leaves the slim scroll bar uncovered.
    ui->PipelineTV_Widget->setGeometry(0, 0, width - kScrollBarWidth, kPipelineTablesHeight);
}
