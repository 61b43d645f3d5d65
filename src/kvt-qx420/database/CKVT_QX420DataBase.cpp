/*
 * Serves one SQLite project file through a single lazily created instance, with tables named by
 * the ProjectDataBaseSql constants kProjectDetail, kVedioCount and kDefectInfo. getInstance opens
 * an existing file and brings it up to date, or creates the schema in a new file. Other methods
 * take their statements from ProjectDataBaseSql, bind values by name through Run on the calling
 * thread's connection, and wrap multi-row writes in a SqlTransaction. Rows are linked by key text:
 * a video key begins with its project's key, and a defect key is the video key plus "D_" and the
 * time index.
 */
#include "database/CKVT_QX420DataBase.h"

#include "database/ProjectDataBaseSql.h"
#include "database/QVedioInfo.h"
#include "helpers/ReportTextHelpers.h"
#include "inspection/SqlTransaction.h"
#include "records/CDefectItem.h"
#include "records/PipelineParam.h"
#include "settings/ApplicationDir.h"
#include "settings/CLanguageSettings.h"
#include "settings/QSystemInfo.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace Sql = ProjectDataBaseSql;

namespace {

// Where a key's parts begin: a video key is its project's 10 characters and
// 5 more, a defect key its video's key, "D_" and the time index.
constexpr int kProjectKeyLength = 10;
// 10 project characters plus 5 plus "D_" gives 17, so in "ABCDEFGHIJ12345D_42" the time index text
// starts at position 17 and reads "42".
constexpr int kTimeIndexStart = 17;

// The columns of the interpretation sheet that DefectInfo gives, before the
// sheet's own five.
constexpr int kContentColumns = 11;

// Guards s_pInstance, so creating and releasing the instance cannot interleave between threads.
QMutex s_instanceLock;

// For example, video key "ABCDEFGHIJ12345" and time index 42 give "ABCDEFGHIJ12345D_42".
QString DefectKey(const QString& videoHash, int nTimeIndex)
{
    return videoHash + QStringLiteral("D_") + QString::number(nTimeIndex);
}

// The interpretation of a defect as the defect table shows it; the name is
// an empty text rather than NULL.
SqlBoundValues InterpretationValues(const DefectParam& param)
{
    const QString strName = param.GetDefectNameText();
    return {{"DefectName", strName.isNull() ? QStringLiteral("") : strName},
            {"DefectLevel", param.GetDefectLevelText()},
            {"DefectType", param.GetDefectPropertyText()},
            {"DefectPosion", param.GetDefectPositionText()}};
}

// Builds the full set of named values for kInsertDefect. Start and end wells "W1" and "W2" become
// "W1~W2", the type and material indexes become option texts, and ProHashCode is the first 10
// characters of the video key. Binding is by name, so the interpretation values can simply be
// appended.
SqlBoundValues DefectRowValues(const QString& roadName, const QString& videoHash, const QString& testDate,
                               const PipelineParam& pipe, const CDefectItem& item)
{
    const DefectParam& param = item.m_DefectParam;
    QSystemInfo* options = QSystemInfo::getInstance();
    SqlBoundValues values = {
        {"RoadName", roadName},
        {"PipeNum", pipe.strStartWellID + QLatin1Char('~') + pipe.strEndWellID},
        {"PipeType", options->GetOption(QSystemInfo::PipeType, pipe.nPipeSectionType)},
        {"PipeMeterial", options->GetOption(QSystemInfo::PipeMaterial, pipe.nPipeSectionMaterial)},
        {"PipeDiameter", pipe.nPipeSectionDiameter},
        {"TestDate", testDate},
        {"InterpretaionDate", param.strInterpretDate},
        {"HashCode", DefectKey(videoHash, item.nTimeIndex)},
        {"VedioHashCode", videoHash},
        {"Remark", param.strRemark},
        {"ImagePath", item.m_strDefectImgPath},
        {"ProHashCode", videoHash.left(kProjectKeyLength)},
        {"TimeIndex", item.nTimeIndex},
        {"DefectLength", double(param.fLength)},
    };
    const SqlBoundValues interpretation = InterpretationValues(param);
    values.insert(values.end(), interpretation.begin(), interpretation.end());
    return values;
}

// The grade number of a grade text, or "/" for a text without a grade.
QVariant GradeNumber(const QString& levelText)
{
    const int nIndex = GradeIndexFromText(levelText);
    // An index of 0 becomes grade 1; a negative index becomes "/".
    return nIndex < 0 ? QVariant(QStringLiteral("/")) : QVariant(nIndex + 1);
}

// A short test date ("20200526") written out in full.
QVariant FullTestDate(const QVariant& testDate)
{
    const QString strDate = testDate.toString();
    // A text of 10 or more characters, such as "2020-05-26", is returned unchanged.
    if (strDate.length() >= 10)
        return testDate;
    return DateTimeToString(StringToDateTime(strDate, 0), 0);
}

} // namespace

CKVT_QX420DataBase* CKVT_QX420DataBase::s_pInstance = nullptr;

// The lock is held for the whole first call, so a second caller waits until the file is opened,
// checked and recounted. The file name depends on the language setting. An existing file is
// opened, migrated by CheckDefectInfo and then recounted; a missing file is created with its full
// schema.
CKVT_QX420DataBase* CKVT_QX420DataBase::getInstance()
{
    QMutexLocker locker(&s_instanceLock);
    if (s_pInstance)
        return s_pInstance;
    s_pInstance = new CKVT_QX420DataBase;
    const QString strPath = GetApplicationDirPath() + (CLanguageSettings::getInstance()->IsChinese()
                                                           ? QStringLiteral("/KVT_QX420_DataBase.prj")
                                                           : QStringLiteral("/KVT_QX420_DataBase_En.prj"));
    if (QFileInfo::exists(strPath)) {
        s_pInstance->setDatabasePath(strPath);
        // Defect rows whose video row is missing stay: the defect page lists
        // them, and the file may come from another program.
        s_pInstance->CheckDefectInfo();
        s_pInstance->RecountProjectsWithSectionsWithoutVideo();
    } else {
        s_pInstance->CreateDataBase(strPath);
    }
    return s_pInstance;
}

void CKVT_QX420DataBase::releaseInstance()
{
    QMutexLocker locker(&s_instanceLock);
    if (!s_pInstance)
        return;
    // Called before delete because inside the base destructor the virtual name would resolve to
    // the base's and not to "DB-QX420".
    s_pInstance->closeDatabase();
    delete s_pInstance;
    s_pInstance = nullptr;
}

QString CKVT_QX420DataBase::GetConnectionName() const
{
    return QStringLiteral("DB-QX420");
}

void CKVT_QX420DataBase::CreateDataBase(const QString& path)
{
    // Tables come before the triggers and indexes that refer to them. A failed step is only
    // logged, and the later steps still run.
    CDataBaseOperator::CreateDataBase(path);
    createProjectDetailTable();
    createVedioCountTable();
    createDefectInfoTable();
    createTrigger();
    createIndexes();
}

// Runs a statement without preparing or binding it, and logs the driver's error followed by
// failureText.
bool CKVT_QX420DataBase::CreateTable(const char* statement, const char* failureText)
{
    QSqlQuery query(Connection());
    if (query.exec(QLatin1String(statement)))
        return true;
    qDebug() << "Error:" << query.lastError().text();
    qDebug() << failureText;
    return false;
}

bool CKVT_QX420DataBase::createIndexes()
{
    // Both results are computed first, so the second index is tried even when the first fails.
    const bool bDefects = CreateTable(Sql::kCreateDefectInfoIndex, "createIndexes DefectInfo FAILED !!!");
    const bool bVideos = CreateTable(Sql::kCreateVedioCountIndex, "createIndexes VedioCount FAILED !!!");
    return bDefects && bVideos;
}

bool CKVT_QX420DataBase::createProjectDetailTable()
{
    return CreateTable(Sql::kCreateProjectDetail, "createProjectDetailTable FAILED !!!");
}

bool CKVT_QX420DataBase::createVedioCountTable()
{
    return CreateTable(Sql::kCreateVedioCount, "createVedioCountTable FAILED !!!");
}

bool CKVT_QX420DataBase::createDefectInfoTable()
{
    return CreateTable(Sql::kCreateDefectInfo, "createDefectInfoTable FAILED !!!");
}

void CKVT_QX420DataBase::createTrigger()
{
    QSqlQuery query(Connection());
    // One query object runs both statements in order.
    for (const char* statement : {Sql::kCreateProDeleteTrigger, Sql::kCreateVedioDeleteTrigger}) {
        // Without pro_delete, vedio_delete stays uncreated too.
        if (!query.exec(QLatin1String(statement))) {
            qDebug() << "Error:" << query.lastError().text();
            return;
        }
    }
}

// Adds DefectLength and TimeIndex when either is missing, and stops if an addition fails. A file
// that lacked DefectLength then has TimeIndex filled from each defect key. All updates happen in
// one transaction and are committed only when every row succeeds.
void CKVT_QX420DataBase::CheckDefectInfo()
{
    const QList<bool> present =
        IsColumnExist(QLatin1String(Sql::kDefectInfo), {QStringLiteral("DefectLength"), QStringLiteral("TimeIndex")});
    const QString strTable = QLatin1String(Sql::kDefectInfo);
    if (!present[0] && !AddNewColumn(strTable, QStringLiteral("DefectLength REAL DEFAULT 0")))
        return;
    if (!present[1] && !AddNewColumn(strTable, QStringLiteral("TimeIndex INT DEFAULT 0")))
        return;
    // Only a file that lacked DefectLength predates the time index column
    // and needs it computed from the keys.
    if (present[0])
        return;

    QSqlDatabase db = Connection();
    QSqlQuery query(db);
    if (!query.exec(QLatin1String(Sql::kSelectDefectKeys))) {
        qDebug() << "Error 1:" << query.lastError().text();
        return;
    }
    QStringList keys;
    while (query.next())
        keys << query.value(0).toString();
    // All keys are read and the query is finished before it is prepared again for the updates.
    query.finish();
    if (keys.isEmpty())
        return;

    SqlTransaction transaction(db);
    if (!transaction.IsStarted() || !query.prepare(QLatin1String(Sql::kUpdateTimeIndex))) {
        LogFailure(query, Sql::kUpdateTimeIndex);
        return;
    }
    for (const QString& key : keys) {
        // For example, key "ABCDEFGHIJ12345D_42" gives TimeIndex 42; text after position 17 that
        // is not a number gives 0.
        Bind(query, {{"TimeIndex", key.mid(kTimeIndexStart).toInt()}, {"HashCode", key}});
        if (!query.exec()) {
            LogFailure(query, Sql::kUpdateTimeIndex);
            qDebug() << "CheckDefectInfo: the time indexes are rolled back";
            // Returns before Commit, so no time index of this run is committed.
            return;
        }
    }
    // A failed commit is only logged.
    if (!transaction.Commit())
        qDebug() << "m_db.commit() Failed!!!" << db.lastError().text();
}

bool CKVT_QX420DataBase::UpdatePipelineInfoInDefectInfo()
{
    QSqlQuery query(Connection());
    return Run(query, Sql::kUpdatePipelineInfo);
}

// Every output is zeroed first, so a failure returns zeros. The count statement binds the project
// key under two names and yields videos, interpretations and mileage. pipeNums copies the video
// count, and the standard count is written as 0. The mileage is written back as the double that
// was read, not the float output.
bool CKVT_QX420DataBase::UpdateProjectCountInfo(const QString& proHash, int& videoNums, int& pipeNums, float& mileages,
                                                int& standardInterpretationNums, int& interpretationNums)
{
    videoNums = 0;
    pipeNums = 0;
    mileages = 0;
    standardInterpretationNums = 0;
    interpretationNums = 0;

    QSqlQuery query(Connection());
    if (!Run(query, Sql::kCountProject, {{"DefectProHashCode", proHash}, {"ProHashCode", proHash}}))
        return false;
    if (!query.next()) {
        LogFailure(query, Sql::kCountProject);
        return false;
    }
    videoNums = query.value(0).toInt();
    interpretationNums = query.value(1).toInt();
    const double dMileages = query.value(2).toDouble();
    // Finished before the same query runs the update.
    query.finish();
    mileages = float(dMileages);
    pipeNums = videoNums;

    return Run(query, Sql::kUpdateProjectCounts,
               {{"VedioNums", videoNums},
                {"PipeNums", pipeNums},
                {"Mileages", dMileages},
                {"StandardInterpretationNums", standardInterpretationNums},
                {"iInterpretationNums", interpretationNums},
                {"HashCode", proHash}});
}

bool CKVT_QX420DataBase::DeleteDefectItem(const QString& defectHash)
{
    QSqlQuery query(Connection());
    return Run(query, Sql::kDeleteDefect, {{"HashCode", defectHash}});
}

bool CKVT_QX420DataBase::DeleteVideoDefects(const QString& videoHash)
{
    QSqlQuery query(Connection());
    return Run(query, Sql::kDeleteVideoDefects, {{"VedioHashCode", videoHash}});
}

bool CKVT_QX420DataBase::updateVideoInterpretationNum(const QString& videoHash, const int& count)
{
    QSqlQuery query(Connection());
    return Run(query, Sql::kUpdateVideoDefectCount, {{"iDefectNums", count}, {"HashCode", videoHash}});
}

// The table name chooses a counting statement, and any other name gives -1. filter is appended as
// given, so it must be empty or SQL text that continues the statement. A failed statement or an
// empty result also gives -1.
int CKVT_QX420DataBase::GetRecordNums(const QString& table, const QString& filter)
{
    const char* countStatement = nullptr;
    if (table == QLatin1String(Sql::kProjectDetail))
        countStatement = Sql::kCountProjectDetail;
    else if (table == QLatin1String(Sql::kVedioCount))
        countStatement = Sql::kCountVedioCount;
    else if (table == QLatin1String(Sql::kDefectInfo))
        countStatement = Sql::kCountDefectInfo;
    if (!countStatement) {
        qDebug() << " GetRecordNums--- no table" << table;
        return -1;
    }

    const QString statement = QLatin1String(countStatement) + filter;
    QSqlQuery query(Connection());
    if (!query.exec(statement) || !query.next()) {
        qDebug() << " GetRecordNums---" << statement << "--- ERROR:" << query.lastError().text();
        return -1;
    }
    return query.value(0).toInt();
}

bool CKVT_QX420DataBase::RunSelect(QSqlQuery& query, const char* statement, const QString& proHash)
{
    // Forward-only, since rows are read once, in order.
    query.setForwardOnly(true);
    return Run(query, statement, {{"ProHashCode", proHash}});
}

// Copies the first nColumns values of each row. A failed select returns an empty list, the same as
// no rows.
QList<QVariantList> CKVT_QX420DataBase::SelectRows(const char* statement, const QString& proHash, int nColumns)
{
    QList<QVariantList> rows;
    QSqlQuery query(Connection());
    if (!RunSelect(query, statement, proHash))
        return rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < nColumns; ++i)
            row << query.value(i);
        rows << row;
    }
    return rows;
}

QList<QVariantList> CKVT_QX420DataBase::GetVideoKeys(const QString& proHash)
{
    return SelectRows(Sql::kSelectVideoKeys, proHash, 5);
}

// keys is cleared first, then filled with the fifth column of the rows GetVideoKeys also reads;
// false only when the select fails.
bool CKVT_QX420DataBase::GetStoredVideoKeys(const QString& proHash, QSet<QString>& keys)
{
    keys.clear();
    QSqlQuery query(Connection());
    if (!RunSelect(query, Sql::kSelectVideoKeys, proHash))
        return false;
    while (query.next())
        keys.insert(query.value(4).toString());
    return true;
}

// Builds one sheet row: the grade text becomes a number through GradeNumber, two slots hold empty
// texts, and the test date is written in full.
QVariantList CKVT_QX420DataBase::DefectContentRow(const QSqlRecord& defect)
{
    // By name: a migrated file holds TimeIndex and DefectLength in the order
    // they were added.
    return {defect.value("RoadName"),
            defect.value("PipeNum"),
            defect.value("PipeType"),
            defect.value("PipeMeterial"),
            defect.value("PipeDiameter"),
            defect.value("DefectName"),
            GradeNumber(defect.value("DefectLevel").toString()),
            defect.value("DefectType"),
            defect.value("DefectPosion"),
            defect.value("DefectLength"),
            QString(""),
            QString(""),
            defect.value("Remark"),
            defect.value("ImagePath"),
            FullTestDate(defect.value("TestDate")),
            defect.value("InterpretaionDate")};
}

QList<QVariantList> CKVT_QX420DataBase::GetDefectKeys(const QString& proHash)
{
    return SelectRows(Sql::kSelectDefectPictures, proHash, 6);
}

QList<QVariantList> CKVT_QX420DataBase::GetSectionsWithoutVideo(const QString& proHash)
{
    return SelectRows(Sql::kSelectSectionsWithoutVideo, proHash, 4);
}

void CKVT_QX420DataBase::RecountProjectsWithSectionsWithoutVideo()
{
    // Project keys are collected inside their own scope, so this query is gone before
    // UpdateProjectCountInfo runs its own statements; each project's result is ignored.
    QStringList projects;
    {
        QSqlQuery query(Connection());
        query.setForwardOnly(true);
        if (!Run(query, Sql::kSelectProjectsWithDefectsWithoutVideo))
            return;
        while (query.next())
            projects << query.value(0).toString();
    }
    for (const QString& strProject : qAsConst(projects)) {
        int nVideos = 0;
        int nPipes = 0;
        float fMileages = 0;
        int nStandard = 0;
        int nInterpretations = 0;
        UpdateProjectCountInfo(strProject, nVideos, nPipes, fMileages, nStandard, nInterpretations);
    }
}

QStringList CKVT_QX420DataBase::GetVedioHashCodeFromDefectInfo(const QString& proHash)
{
    QStringList items;
    QSqlQuery query(Connection());
    if (!RunSelect(query, Sql::kSelectVideoFileNames, proHash))
        return items;
    while (query.next())
        items << query.value(0).toString() + QLatin1Char(';') + query.value(1).toString();
    return items;
}

bool CKVT_QX420DataBase::InsertDefectItem(const QString& roadName, const QString& videoHash, const QString& testDate,
                                          const PipelineParam& pipe, const CDefectItem& item)
{
    QSqlQuery query(Connection());
    return Run(query, Sql::kInsertDefect, DefectRowValues(roadName, videoHash, testDate, pipe, item));
}

// An empty list returns 0 without a transaction. The insert is prepared once and bound again for
// each item. The stored count is returned only when the commit succeeds; otherwise the result is
// 0.
int CKVT_QX420DataBase::InsertDefectItems(const QString& roadName, const QString& videoHash, const QString& testDate,
                                          const PipelineParam& pipe, const QList<CDefectItem>& items)
{
    if (items.isEmpty())
        return 0;
    QSqlDatabase db = Connection();
    QSqlQuery query(db);
    SqlTransaction transaction(db);
    if (!transaction.IsStarted() || !query.prepare(QLatin1String(Sql::kInsertDefect))) {
        LogFailure(query, Sql::kInsertDefect);
        return 0;
    }
    const int nStored = InsertDefectRows(query, roadName, videoHash, testDate, pipe, items);
    query.finish();
    return transaction.Commit() ? nStored : 0;
}

// Needs a query already prepared with kInsertDefect. A failed row is logged and skipped while the
// rest go on, and the return value counts only the rows that were stored.
int CKVT_QX420DataBase::InsertDefectRows(QSqlQuery& query, const QString& roadName, const QString& videoHash,
                                         const QString& testDate, const PipelineParam& pipe,
                                         const QList<CDefectItem>& items)
{
    int nStored = 0;
    for (const CDefectItem& item : items) {
        // A failed row (a time index already taken) undoes only itself.
        Bind(query, DefectRowValues(roadName, videoHash, testDate, pipe, item));
        if (query.exec())
            ++nStored;
        else
            LogFailure(query, Sql::kInsertDefect);
    }
    return nStored;
}

// The video row and its defects share one transaction. A failure to begin, to insert the video or
// to prepare the defect insert returns false before Commit. Failed defect rows do not change the
// result, which then depends only on the commit.
bool CKVT_QX420DataBase::InsertImportedVideo(const QVedioInfo& video, const QString& testDate,
                                             const PipelineParam& pipe, const QList<CDefectItem>& items)
{
    QSqlDatabase db = Connection();
    SqlTransaction transaction(db);
    QSqlQuery query(db);
    const SqlBoundValues values = {
        {"RoadName", video.RoadName},
        {"PipeNum", video.PipeNum},
        {"PipeType", video.PipeType},
        {"PipeMeterial", video.PipeMeterial},
        {"VedioFileName", video.VedioFileName},
        {"RecordDate", video.RecordDate},
        {"ImportDate", video.ImportDate},
        {"iDefectNums", video.iDefectNums},
        {"Longitude", double(video.Longitude)},
        {"Latitude", double(video.Latitude)},
        {"HashCode", video.HashCode},
        {"ProHashCode", video.ProHashCode},
        {"PipeSectionLen", double(video.PipeSectionLen)},
        {"PipeBranchDepth", double(video.PipeBranchDepth)},
        {"PipeSectionDiameter", video.PipeSectionDiameter},
    };
    if (!transaction.IsStarted() || !Run(query, Sql::kInsertVideo, values))
        return false;
    if (!items.isEmpty()) {
        if (!query.prepare(QLatin1String(Sql::kInsertDefect))) {
            LogFailure(query, Sql::kInsertDefect);
            return false;
        }
        InsertDefectRows(query, video.RoadName, video.HashCode, testDate, pipe, items);
    }
    query.finish();
    return transaction.Commit();
}

// The row is found by the key built from videoHash and the item's time index. The interpretation
// date is set to the current time, and the name, grade, type, position, remark and length are
// rewritten.
bool CKVT_QX420DataBase::UpdateDefectItem(const QString& videoHash, const CDefectItem& item)
{
    const DefectParam& param = item.m_DefectParam;
    SqlBoundValues values = InterpretationValues(param);
    values.insert(values.end(), {{"InterpretaionDate", DateTimeToString(QDateTime::currentDateTime(), 0)},
                                 {"Remark", param.strRemark},
                                 {"DefectLength", double(param.fLength)},
                                 {"HashCode", DefectKey(videoHash, item.nTimeIndex)}});
    QSqlQuery query(Connection());
    return Run(query, Sql::kUpdateDefect, values);
}

// rows and columns are set only after the select succeeds, so a failure leaves them as passed in.
// Rows whose video key is in leftOutVideos are skipped. Each entry is one QVariant holding a whole
// row list.
QVariantList CKVT_QX420DataBase::GetDefectContents(const QString& proHash, int& rows, int& columns,
                                                   const QSet<QString>& leftOutVideos)
{
    QVariantList contents;
    QSqlQuery query(Connection());
    if (!RunSelect(query, Sql::kSelectDefectContents, proHash))
        return contents;
    columns = kContentColumns;
    rows = 0;
    while (query.next()) {
        if (leftOutVideos.contains(query.value(QStringLiteral("VedioHashCode")).toString()))
            continue;
        contents << QVariant(DefectContentRow(query.record()));
        ++rows;
    }
    return contents;
}
