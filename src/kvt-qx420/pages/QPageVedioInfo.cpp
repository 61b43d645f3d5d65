/*
 * Runs the page of a project's videos: the rows of the VedioCount table for the current project,
 * filtered by a road-name or pipe-number search and ordered by a stored sort choice. Choosing a
 * row derives the video's cache folder, video path and .hqv inspection-file path from the row's
 * project and video keys, and hands the shared inspection file in the settings to a switch thread.
 * Previous and next moves go through the same switch and then also reopen the file and announce
 * the video. Videos are added by a second worker thread that reports each stored row and, at its
 * end, what failed. While either worker runs, m_bAdding or m_bSwitching stops row loading, adding,
 * deleting and defect edits. Defect inserts and deletes change the open inspection file and the
 * database, pipe edits copy the file's pipe data into the row, and each ends by reselecting the
 * row.
 */
#include "QPageVedioInfo.h"

#include "FileNameByDialog.h"
#include "QMySqlTableModel.h"
#include "QMyTableView.h"
#include "QPageProjectInfo.h"
#include "QVedioInfoManage.h"
#include "SqlTextLiteral.h"
#include "database/CKVT_QX420DataBase.h"
#include "database/QAddVedioThread.h"
#include "database/QSwitchHQVFileThread.h"
#include "helpers/NumericTextHelpers.h"
#include "helpers/QFileManager.h"
#include "inspection/CFileHQV.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/QSystemInfo.h"
#include "widgets/MyMessageBox.h"
#include "widgets/QLeftTextToolBar.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlRecord>

namespace {
// The icon and button codes handed to MyMessageBox::ShowMessage by ReportImportProblems.
enum MessageIcon { IconWarning = 5 };
enum MessageButtons { ButtonOk = 0 };

// GetColumnSpec lists at most this many columns, and only the first kShownColumns of them start
// visible; the column numbers below index the cells of a row.
const int kColumnCount = 15;
const int kShownColumns = 8;
const int kColumnWidth = 150;
const int kFileNameColumn = 4;
const int kKeyColumn = 10;
const int kProjectKeyColumn = 11;

// The stored sort orders of the page and the left bar's buttons for them.
const int kSortRecordFirst = 5;
// Each stored order is also a column number: GetOrderByField sorts by the name of that column.
const int kSortExportFirst = 6;
const int kSortNoneInterpretateFirst = 7;

CKVT_QX420Setting* Settings()
{
    return CKVT_QX420Setting::getInstance();
}

CKVT_QX420DataBase* DataBase()
{
    return CKVT_QX420DataBase::getInstance();
}

// The left bar's button of a stored sort order.
int SortButton(int nOrder)
{
    // Maps a stored order to its button in GetVerBtnTexts' order; for example stored order 6
    // checks button 1, "Export First". Any other stored value checks button 0, "Custom Sort".
    switch (nOrder) {
    case kSortExportFirst:
        return 1;
    case kSortRecordFirst:
        return 2;
    case kSortNoneInterpretateFirst:
        return 3;
    default:
        return 0;
    }
}
} // namespace

// BuildPage runs first because it makes the search edit used on the next lines; the final
// updatePage loads the current project's rows.
QPageVedioInfo::QPageVedioInfo(QWidget* parent)
    : QPageChild(parent)
{
    BuildPage();
    m_strPlaceholder = tr("RoadName,PipeNum");
    m_pSearchEdit->setPlaceholderText(m_strPlaceholder);

    m_pAddThread = new QAddVedioThread(this);
    connect(m_pAddThread, &QAddVedioThread::signal_mysuccess, this, &QPageVedioInfo::on_slot_AddVedioThread_Successed);
    connect(m_pAddThread, &QThread::finished, this, &QPageVedioInfo::on_slot_AddVedioThread_finished);
    connect(m_pAddThread, &QAddVedioThread::signal_addOneVideo, this, &QPageVedioInfo::on_slot_AddVedioThread_One);
    m_pSwitchThread = new QSwitchHQVFileThread(this);
    connect(m_pSwitchThread, &QSwitchHQVFileThread::signal_successed, this,
            &QPageVedioInfo::on_slot_SwitchFileThread_Successed);
    connect(m_pSwitchThread, &QThread::finished, this, &QPageVedioInfo::on_slot_SwitchFileThread_finished);
    updatePage();
}

// Both threads are children of this page and would be destroyed while still running; the add
// worker is asked to stop, while the switch worker is only waited for.
QPageVedioInfo::~QPageVedioInfo()
{
    m_pAddThread->RequestStop();
    m_pAddThread->wait();
    m_pSwitchThread->wait();
}

// Also the key under which the page's sort order is stored.
int QPageVedioInfo::type()
{
    return CKVT_QX420Setting::PageVideoInfo;
}

QString QPageVedioInfo::GetTableName()
{
    return QStringLiteral("VedioCount");
}

// The project name and key are read from the settings again before the base class reloads the
// rows; the label exists only once InitSwitchBar has run.
void QPageVedioInfo::updatePage()
{
    m_strProjectName = Settings()->getCurrentProName();
    m_strProjectHashCode = Settings()->getCurrentProHashCode();
    if (m_pProjectLabel)
        m_pProjectLabel->setText(m_strProjectName);
    QPageChild::updatePage();
}

void QPageVedioInfo::InitButtons()
{
    if (!m_pTopLayout)
        return;
    // The callbacks follow the order of GetHorBtnTexts: Search, Export, Interpretation, Add,
    // Delete, Spike.
    CreateHorButtons({[this] { on_slot_Search(); }, [this] { on_slot_Export(); }, [this] { on_slot_Interpretation(); },
                      [this] { on_slot_Add(); }, [this] { on_slot_Del(); }, [this] { on_slot_Spike(); }});
}

void QPageVedioInfo::InitLeftToolBar()
{
    if (!m_pLeftToolBar)
        return;
    const QStringList texts = GetVerBtnTexts();
    m_nLeftBtnCount = texts.size();
    // The button checked at start comes from the stored sort order.
    m_pLeftToolBar->AddButtons(texts, SortButton(Settings()->getSortOrder(type())));
}

QString QPageVedioInfo::GetColumnSpec()
{
    QManageInterface* manager = QVedioInfoManage::GetInstance();
    // Sets the column count and key column the base class works with, as a side effect of building
    // the spec.
    m_nColumnCount = manager->GetColumnCount();
    m_nKeyColumn = kKeyColumn;
    QStringList items;
    for (int i = 0; i < m_nColumnCount && i < kColumnCount; ++i) {
        // Each column becomes "title,width,visible,0"; column 2 gives "<title>,150,true,0" and
        // column 9 "<title>,150,false,0", all joined by ';'.
        items << QStringLiteral("%1,%2,%3,0")
                     .arg(manager->GetHeaderTitle(i))
                     .arg(kColumnWidth)
                     .arg(i < kShownColumns ? QStringLiteral("true") : QStringLiteral("false"));
    }
    return items.join(QLatin1Char(';'));
}

void QPageVedioInfo::InitSwitchBar()
{
    // This page has a label with the current project name where other pages have a switch.
    m_pProjectLabel = new QLabel(this);
    InitProjectLabel();
}

QString QPageVedioInfo::GetSearchFilter()
{
    const QString strProject = CurrentProjectCondition();
    const QString strSearch = GetSearchText();
    // With no search text only the project condition applies; otherwise the rows must also have
    // the text in RoadName or PipeNum.
    if (strSearch.isEmpty())
        return strProject;
    return AnyColumnContains({"RoadName", "PipeNum"}, strSearch) + QStringLiteral(" and ") + strProject;
}

void QPageVedioInfo::OnToolChanged(int index)
{
    // Indices follow GetVerBtnTexts; index 0, "Custom Sort", leaves the stored order as it is.
    switch (index) {
    case 1:
        on_slot_ExportFirstSort();
        break;
    case 2:
        on_slot_RecordFirstSort();
        break;
    case 3:
        on_slot_NoneInterpretateFirstSort();
        break;
    default:
        break;
    }
}

QString QPageVedioInfo::GetOrderByField()
{
    const int nOrder = Settings()->getSortOrder(type());
    // Any stored value that is not one of the three orders sorts by RoadName.
    if (nOrder == kSortRecordFirst || nOrder == kSortExportFirst || nOrder == kSortNoneInterpretateFirst)
        return GetColumnName(nOrder);
    return QStringLiteral("RoadName");
}

bool QPageVedioInfo::IsVideoKey(const QString& key)
{
    // Exactly 15 characters from A-Z and 0-9; "ABC" or a lower-case key fails.
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9]{15}$"));
    return pattern.match(key).hasMatch();
}

CFileHQV* QPageVedioInfo::CurrentFile() const
{
    // The one inspection file shared through the settings; both workers are given this same
    // pointer.
    return Settings()->getCurrentFile();
}

bool QPageVedioInfo::IsWorkerRunning() const
{
    return m_bAdding || m_bSwitching;
}

void QPageVedioInfo::SetCurrentRow(int row)
{
    // The row is recorded even while a worker runs, but its paths are loaded and the file switched
    // only when none is running.
    m_nCurrentRow = row;
    if (IsWorkerRunning())
        return;
    const QString strPreviousVedio = m_strVedioPath;
    LoadCurrentRow();
    UpdatePaths();
    // A switch starts only when the video path changes, so selecting the row of the open video
    // again reopens nothing.
    if (m_strVedioPath != strPreviousVedio)
        StartSwitch(m_strHQVPath);
}

void QPageVedioInfo::LoadCurrentRow()
{
    // An absent view or a row out of range keeps the previous suffix and keys.
    if (!m_pTableView || m_nCurrentRow < 0 || m_nCurrentRow >= GetRowCount())
        return;
    m_strVedioSuffix = GetFileSuffix(m_pTableView->GetCellData(m_nCurrentRow, kFileNameColumn).toString());
    m_strCurrentKey = m_pTableView->GetCellData(m_nCurrentRow, kKeyColumn).toString();
    // The project key is taken from the row, replacing the one read from the settings in
    // updatePage.
    m_strProjectHashCode = m_pTableView->GetCellData(m_nCurrentRow, kProjectKeyColumn).toString();
}

void QPageVedioInfo::UpdatePaths()
{
    // Without a video key the previous paths stay.
    if (m_strCurrentKey.isEmpty())
        return;
    m_strVedioFolder = QFileManager::getInstance()->GetCachePath(m_strProjectHashCode, m_strCurrentKey);
    // For folder F, key K and suffix ".mp4" this gives F/K.mp4, and the next line F/K.hqv.
    m_strVedioPath = m_strVedioFolder + QLatin1Char('/') + m_strCurrentKey + m_strVedioSuffix;
    m_strHQVPath = m_strVedioFolder + QLatin1Char('/') + m_strCurrentKey + QStringLiteral(".hqv");
    Settings()->setCurrentFilePath(m_strHQVPath);
    // The folder the inspection file's pictures are read into and copied to,
    // inside the video's folder; a video folder that is gone stays gone.
    const QFileInfo pictures(CFileHQV::PictureFolderFor(m_strHQVPath));
    if (QFileManager::MakeDir(pictures.path()))
        QFileManager::MakeDir(pictures.filePath());
}

bool QPageVedioInfo::StartSwitch(const QString& strPath)
{
    // Only one switch at a time; the caller learns through the false result.
    if (m_bSwitching)
        return false;
    m_bSwitching = true;
    // The page stays disabled until on_slot_SwitchFileThread_finished enables it again.
    setEnabled(false);
    ShowWaitViewUntil(parentWidget(), tr("The switching pipeline operation in progress ,please wait ..."),
                      m_pSwitchThread, &QThread::finished);
    // The worker opens the file on its own thread; a connection left open
    // here would be closed there.
    CurrentFile()->CloseFile();
    m_pSwitchThread->StartSwitch(CurrentFile(), strPath);
    return true;
}

void QPageVedioInfo::SeletctedRowDoubleClick(int row)
{
    qDebug() << "DoubleClick Row:" << row;
    // Double clicks are ignored during a switch; during an add SetCurrentRow only records the row.
    if (m_bSwitching)
        return;
    if (row != m_nCurrentRow) {
        SetCurrentRow(row);
        m_nCurrentRow = row;
    }
    on_slot_Interpretation();
}

QStringList QPageVedioInfo::GetHorBtnTexts()
{
    // The order must match the callbacks in InitButtons.
    return {tr("Search"), tr("Export"), tr("Interpretation"), tr("Add"), tr("Delete"), tr("Spike")};
}

QStringList QPageVedioInfo::GetVerBtnTexts()
{
    // The order must match SortButton and OnToolChanged.
    return {tr("Custom Sort"), tr("Export First"), tr("Record First"), tr("None Interpretate First")};
}

void QPageVedioInfo::on_slot_Search()
{
    updatePage();
}

void QPageVedioInfo::on_slot_Export()
{
    ExportToExcel(CKVT_QX420Setting::PageVideoInfo);
}

void QPageVedioInfo::on_slot_Interpretation()
{
    qDebug() << "enter on_slot_Interpretation()----";
    qDebug() << "leave on_slot_Interpretation()----";
}

void QPageVedioInfo::on_slot_Add()
{
    qDebug() << "LastImportDir:" << Settings()->getLastImportVedioDir();
    // Nothing is added while a worker runs or when no project key is known.
    if (IsWorkerRunning() || m_strProjectHashCode.isEmpty())
        return;
    const QStringList files =
        GetFileNamesByDialog(tr("Add video"), Settings()->getLastImportVedioDir(),
                             tr("Vedio Files(*.AVI *.ASF *.MP4 *.MPG *.WMV *.MKV *.RMVB *.VOB *.3GP *.avi *.asf "
                                "*.mp4 *.mpg *.wmv *.mkv *.rmvb *.vob *.3gp)"),
                             this);
    if (files.isEmpty() || files.first().isEmpty())
        return;
    const QString& strFirst = files.first();
    // The folder of the first file is remembered, with '/' tried before '\\'; "C:/v/a.mp4" stores
    // "C:/v".
    int nCut = strFirst.lastIndexOf(QLatin1Char('/'));
    if (nCut < 0)
        nCut = strFirst.lastIndexOf(QLatin1Char('\\'));
    if (nCut >= 0)
        Settings()->setLastImportVedioDir(strFirst.left(nCut));

    m_bAdding = true;
    // Kept so ReportImportProblems can say how many were chosen.
    m_nChosenFiles = files.size();
    // The worker opens the file on its own thread; a connection left open
    // here would be closed there.
    CurrentFile()->CloseFile();
    ShowWaitViewUntil(this, tr("The adding video operation in progress , please wait ......"), m_pAddThread,
                      &QThread::finished);
    m_pAddThread->StartAddVedio(CurrentFile(), files, m_strProjectHashCode);
}

void QPageVedioInfo::on_slot_Del()
{
    if (IsWorkerRunning() || !ConfirmDeleteRow())
        return;
    // The folder is the one of the row that goes, named by its own keys.
    const QString strKey = GetCurrentKey();
    // Both keys are read before the row goes, since afterwards the current row is another one.
    const QString strProHash =
        m_pTableView ? m_pTableView->GetCellData(m_nCurrentRow, kProjectKeyColumn).toString() : QString();
    if (!DeleteCurrentRow())
        return;
    RecountProject();
    // The cache folder is removed only when both keys have their expected form.
    if (QPageProjectInfo::IsProjectKey(strProHash) && IsVideoKey(strKey))
        QFileManager::getInstance()->DeleteCacheSubFolder(strProHash, strKey);
}

void QPageVedioInfo::RecountProject()
{
    // The counts written are the ones held in the inspection file's project data, not counted
    // here.
    ProjectParam& project = CurrentFile()->m_ProjectParam;
    DataBase()->UpdateProjectCountInfo(m_strProjectHashCode, project.iVedioNums, project.iPipeNums, project.fMileages,
                                       project.iStandardInterpretationNums, project.iInterpretationNums);
}

void QPageVedioInfo::on_slot_Spike()
{
}

void QPageVedioInfo::on_slot_CustomSort()
{
}

void QPageVedioInfo::SetSortOrder(int nOrder)
{
    // The order is stored first so that RefreshView sorts by it.
    Settings()->setSortOrder(type(), nOrder);
    RefreshView();
}

void QPageVedioInfo::on_slot_ExportFirstSort()
{
    SetSortOrder(kSortExportFirst);
}

void QPageVedioInfo::on_slot_RecordFirstSort()
{
    SetSortOrder(kSortRecordFirst);
}

void QPageVedioInfo::on_slot_NoneInterpretateFirstSort()
{
    SetSortOrder(kSortNoneInterpretateFirst);
}

void QPageVedioInfo::on_slot_AddVedioThread_Successed()
{
}

void QPageVedioInfo::on_slot_AddVedioThread_One(const QVedioInfo& info)
{
    // The worker has stored the row: it shows once the page is read again.
    m_strCurrentKey = info.HashCode;
    m_strVedioSuffix = GetFileSuffix(info.VedioFileName);
    QPageChild::updatePage();
    UpdateButtonStates();
    UpdatePaths();
    RecountProject();
}

void QPageVedioInfo::on_slot_AddVedioThread_finished()
{
    // The selected row's key and paths replace those of the last added video.
    m_bAdding = false;
    LoadCurrentRow();
    UpdatePaths();
    UpdateTotalRows();
    ReportImportProblems();
}

void QPageVedioInfo::ReportImportProblems()
{
    QStringList failed;
    for (const QPair<QString, QString>& video : m_pAddThread->GetFailedFiles())
        failed << tr("%1 : %2").arg(QFileInfo(video.first).fileName(), video.second);
    QStringList lines;
    // For example 2 failures out of 5 files give "2 of the 5 chosen files could not be imported:",
    // then one "name : reason" line for each.
    if (!failed.isEmpty())
        lines << tr("%1 of the %2 chosen files could not be imported:").arg(failed.size()).arg(m_nChosenFiles)
              << failed;
    for (const QPair<QString, int>& video : m_pAddThread->GetUnwrittenPictures()) {
        lines << tr("%1 was imported, but %2 of its defect pictures could not be written to the cache.")
                     .arg(QFileInfo(video.first).fileName())
                     .arg(video.second);
    }
    if (lines.isEmpty())
        return;
    // Some of the work was done: a warning, not a question.
    MyMessageBox::ShowMessage(this, tr("Warn"), lines.join(QLatin1Char('\n')), IconWarning, ButtonOk, true);
}

void QPageVedioInfo::on_slot_SwitchFileThread_finished()
{
    // Both flags are cleared whether the switch worked or not, and the page is enabled again.
    m_bSwitching = false;
    // A switch that failed announces nothing, now or at a later switch.
    m_bGotoVedio = false;
    setEnabled(true);
    emit Notify_WaitView_Close();
}

void QPageVedioInfo::on_slot_SwitchFileThread_Successed()
{
    // The switching flag stays set until the thread has ended: a switch
    // started before then would find the thread still running.
    qDebug() << "SwitchFileThread_Successed()---m_iSelRow:" << m_nCurrentRow;
    // Only a switch started by GotoVedio opens the file here and announces the video; a table
    // selection does not.
    if (!m_bGotoVedio)
        return;
    qDebug() << "SwitchFileThread_Successed()---m_bGotoVedio";
    m_bGotoVedio = false;
    if (!m_strHQVPath.isEmpty() && CurrentFile()->OpenFile(m_strHQVPath))
        emit Notify_switchVedio(m_strVedioPath);
}

void QPageVedioInfo::on_slot_insertDefect(CDefectItem item)
{
    CFileHQV* file = CurrentFile();
    if (!file || IsWorkerRunning())
        return;
    bool bStored = false;
    // A defect already in the file is updated in place and in the database.
    if (file->MergeDefectItem(item, true)) {
        qDebug() << "on_slot_insertDefect ......exist";
        file->UpdateDefectItem(item);
        bStored = DataBase()->UpdateDefectItem(m_strCurrentKey, item);
    } else {
        qDebug() << "on_slot_insertDefect ......" << item.m_strOrgImgPath;
        // The folder the whole-file read writes, so both name one picture.
        const QString strPictures = file->GetPictureFolder();
        // Pictures are named by the time index: index 1200 gives 1200_org.png and 1200_defect.png.
        const QString strMarked = strPictures + QStringLiteral("/%1_defect.png").arg(item.nTimeIndex);
        const QString strUnmarked = strPictures + QStringLiteral("/%1_org.png").arg(item.nTimeIndex);
        QFileManager::CopyFileTo(item.m_strOrgImgPath, strUnmarked, true);
        QFileManager::CopyFileTo(item.m_strDefectImgPath, strMarked, true);
        // The item now points at the copies, so the file and the database store the cache paths.
        item.m_strOrgImgPath = strUnmarked;
        item.m_strDefectImgPath = strMarked;
        file->InsertDefectItem(item);
        const ProjectParam& project = file->m_ProjectParam;
        bStored = DataBase()->InsertDefectItem(project.strTestSite, m_strCurrentKey, project.strTestDate,
                                               file->m_PipelineParam, item);
    }
    // When the database refused the defect, the count, the reselection and the signal are all
    // skipped.
    if (!bStored)
        return;
    // The video's interpretation count is set to the number of defects in the file.
    DataBase()->updateVideoInterpretationNum(m_strCurrentKey, file->m_listDefects.size());
    ReselectCurrentKey();
    emit Notify_successedInsertDefect(item.nTimeIndex);
}

void QPageVedioInfo::on_slot_updatePipeInfo()
{
    CFileHQV* file = CurrentFile();
    if (!file || !m_pTableView || IsWorkerRunning() || m_nCurrentRow < 0 || m_nCurrentRow >= GetRowCount())
        return;
    QMySqlTableModel* model = m_pTableView->GetModel();
    QSqlRecord record = model->record(m_nCurrentRow);
    const PipelineParam& pipe = file->m_PipelineParam;
    QSystemInfo* options = QSystemInfo::getInstance();
    record.setValue(0, file->m_ProjectParam.strTestSite);
    // The well IDs are joined, for example "W1" and "W2" become "W1~W2".
    record.setValue(1, pipe.strStartWellID + QLatin1Char('~') + pipe.strEndWellID);
    // The type and material codes are stored as their option texts.
    record.setValue(2, options->GetOption(QSystemInfo::PipeType, pipe.nPipeSectionType));
    record.setValue(3, options->GetOption(QSystemInfo::PipeMaterial, pipe.nPipeSectionMaterial));
    record.setValue(7, file->m_listDefects.size());
    // Coordinates keep 6 significant digits: 116.3974123 becomes 116.397.
    record.setValue(8, QString::number(pipe.fWellLongitude, 'g', 6).toDouble());
    record.setValue(9, QString::number(pipe.fWellLatitude, 'g', 6).toDouble());
    record.setValue(12, pipe.fPipeSectionLen);
    record.setValue(13, pipe.fPipeBranchDepth);
    record.setValue(14, pipe.nPipeSectionDiameter);
    // An empty text means success; a refused record gives the model's error instead of a submit.
    const QString strError = model->setRecord(m_nCurrentRow, record) ? SubmitInTransaction() : ModelError();
    if (!strError.isEmpty()) {
        ShowDatabaseError(strError);
        // On failure the edits are dropped and the rows read again from the database.
        model->revertAll();
        model->select();
        return;
    }
    DataBase()->UpdatePipelineInfoInDefectInfo();
    // The row is found again by key, since reading the rows again can move it.
    SelectRow(FindRowByKey(m_strCurrentKey));
}

void QPageVedioInfo::on_slot_deleteDefectItem(int& nPos_zero)
{
    CFileHQV* file = CurrentFile();
    if (!file || IsWorkerRunning())
        return;
    const int nTimeIndex = file->GetDefectTimeIndex(nPos_zero);
    // A position with no defect gives -1 and nothing is deleted.
    if (nTimeIndex == -1)
        return;
    // The file and its pictures go only with the row, so the two never
    // disagree about a defect.
    if (!DataBase()->DeleteDefectItem(m_strCurrentKey + QStringLiteral("D_%1").arg(nTimeIndex)))
        return;
    // The position is passed back changed to what the file's delete returns.
    nPos_zero = file->DeleteDefectItem(nPos_zero);
    DataBase()->updateVideoInterpretationNum(m_strCurrentKey, file->m_listDefects.size());
    ReselectCurrentKey();
    emit Notify_successedDelDefect(nTimeIndex);
}

void QPageVedioInfo::GotoVedio()
{
    CurrentFile()->CloseFile();
    SelectRow(m_nCurrentRow);
    on_slot_itemchanged(m_nCurrentRow, 0);
    // Set before SetCurrentRow starts the switch, so on_slot_SwitchFileThread_Successed opens the
    // file and announces the video.
    m_bGotoVedio = true;
    SetCurrentRow(m_nCurrentRow);
}

void QPageVedioInfo::MoveFlags(bool& bPreBtnEnable, bool& bNextBtnEnable) const
{
    const int nRows = GetRowCount();
    // With 3 rows and row 2 current, previous is enabled and next is not; with 1 row both are off.
    bPreBtnEnable = m_nCurrentRow > 0;
    bNextBtnEnable = nRows > 1 && m_nCurrentRow < nRows - 1;
}

void QPageVedioInfo::on_slot_gotoPreVedio(bool& bPreBtnEnable, bool& bNextBtnEnable)
{
    qDebug() << "on_slot_gotoPreVedio()";
    // A refused move still reports the button states below.
    if (m_pTableView && !IsWorkerRunning() && m_nCurrentRow > 0) {
        --m_nCurrentRow;
        GotoVedio();
    }
    MoveFlags(bPreBtnEnable, bNextBtnEnable);
}

void QPageVedioInfo::on_slot_gotoNextVedio(bool& bPreBtnEnable, bool& bNextBtnEnable)
{
    const int nRows = GetRowCount();
    // Moves only when a next row exists and no worker runs; the button states are reported either
    // way.
    if (m_pTableView && !IsWorkerRunning() && nRows > 1 && m_nCurrentRow < nRows - 1) {
        qDebug() << "gotoNextVedio()";
        ++m_nCurrentRow;
        GotoVedio();
    }
    MoveFlags(bPreBtnEnable, bNextBtnEnable);
}
