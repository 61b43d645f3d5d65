/*
 * Reads and writes one inspection file, a SQLite database holding a project row, a pipe-section
 * row, a robot track log and found defects with their pictures, and grades the section from those
 * defects. Each object owns a connection of its own: BindConnection opens it and records the
 * opening thread, and statements go through Exec, Prepare and ExecPrepared, which refuse a closed
 * file or another thread and keep the last error in m_strLastError. Steps that differ between the
 * programs go to m_steps, which calls back into this object. Refused record texts are gathered
 * during a read and logged as one line.
 */
#include "inspection/CFileHQV.h"

#include "ProgramProfile.h"
#include "helpers/QFileManager.h"
#include "helpers/myHelper.h"
#include "inspection/AssessmentGrades.h"
#include "inspection/InspectionFileSteps.h"
#include "inspection/SectionAssessment.h"
#include "inspection/SqlTransaction.h"
#include "records/XmlDocumentHelper.h"
#include "settings/QSystemInfo.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// Created with IF NOT EXISTS, so CreateTable can run on a file that already has the tables; the
// key allows one row per well pair, and UpdatePipelineParam deletes every row before writing its
// one.
const char* const kPipelineTableSql =
    "CREATE TABLE IF NOT EXISTS PipelineParam (strStartWellID VARCHAR, strEndWellID VARCHAR,                 "
    "strParam VARCHAR,CONSTRAINT pk_PipelineID PRIMARY KEY (strStartWellID,strEndWellID))";
// nTimeIndex is the primary key, so a second insert of one index fails, and InsertTrackLog then
// updates that row instead.
const char* const kTrackTableSql =
    "CREATE TABLE IF NOT EXISTS RobotTrackLog (nTimeIndex INTEGER UNIQUE PRIMARY KEY,                "
    "strCurTime VARCHAR,                 strRobotState VARCHAR)";
// This column order is the one kDefectColumns selects and the value() positions depend on: 2 and 3
// are the pictures, 4 the description, 5 the markings; LoadDefectsFound reads the same positions
// through select *.
const char* const kDefectTableSql =
    "CREATE TABLE IF NOT EXISTS DefectsFound (nTimeIndex INTEGER  UNIQUE PRIMARY KEY,                "
    "strCurTime VARCHAR,                 imgDataOrg BLOB,                imgDataDefect BLOB,                 "
    "strDefectParam VARCHAR,                 strVectorGraph VARCHAR)";

// The id is fixed at 1, and every read selects row 1, so the table holds one project row.
const char* const kInsertProjectSql =
    "INSERT INTO ProjectParam (id, strTester, strTestUnit,strTestDevice,strTestSite,strTestDate,strProjectName,"
    "bIsInterpretation) VALUES (1, :strTester,:strTestUnit, :strTestDevice,:strTestSite,:strTestDate,"
    ":strProjectName,:bIsInterpretation)";

// Leads the error ReadToEnd builds when a read stops on an error instead of at the end of a table.
const char* const kDamagedFileText = "the inspection file is damaged in table";

const char* const kDefectColumns = "nTimeIndex, strCurTime, imgDataOrg, imgDataDefect, strDefectParam,strVectorGraph";

// Numbers the connections of the process, so that no two objects ever share
// one.
std::atomic<quint64> s_nConnections {0};

// The profile's prefix plus a process-wide counter, so removing one object's connection never
// closes another's.
QString NewConnectionName()
{
    return QString("%1-%2").arg(ProgramProfile::current().inspectionConnectionPrefix()).arg(++s_nConnections);
}

// A picture that could not be read is stored as NULL, not as empty bytes.
QVariant PictureValue(const QByteArray& bytes, bool bRead)
{
    // queryDefectItem reads such a NULL back as an empty array and then writes no picture file for
    // it.
    return bRead ? QVariant(bytes) : QVariant(QVariant::ByteArray);
}

// The columns follow the layout number getFileHQVVersion computes: 1 when the table has
// strProjectName, 1024 when it has bIsInterpretation, 1025 for both, and any other number only the
// first five columns.
QString SelectProjectSql(int nLayout)
{
    switch (nLayout) {
    case 1:
        return "select strTester ,strTestUnit ,strTestDevice ,strTestSite ,strTestDate ,strProjectName "
               "from ProjectParam where id = 1";
    case 1024:
        return "select strTester ,strTestUnit ,strTestDevice ,strTestSite ,strTestDate ,bIsInterpretation "
               "from ProjectParam where id = 1";
    case 1025:
        return "select strTester ,strTestUnit ,strTestDevice ,strTestSite ,strTestDate ,strProjectName "
               ",bIsInterpretation from ProjectParam where id = 1";
    default:
        return "select strTester ,strTestUnit ,strTestDevice ,strTestSite ,strTestDate from ProjectParam where id = 1";
    }
}

} // namespace

// No file is opened here: every query is refused by IsUsable until a file has been bound, and the
// connection name stays the object's for its whole life.
CFileHQV::CFileHQV(QObject* parent)
    : QObject(parent)
    , m_strRecordDate(ProgramProfile::current().defaultRecordDate())
    , m_steps(InspectionFileSteps::ForCurrentProfile())
    , m_strConnection(NewConnectionName())
{
    // Clears the counts per defect kind and grade, which LoadDefectsFound and EvaluatePipeSection
    // only ever add to.
    std::memset(m_nDefectCount, 0, sizeof(m_nDefectCount));
    m_steps.SetProjectDefaults(*this);
}

CFileHQV::~CFileHQV()
{
    // Closing also removes the object's named connection from Qt's list of connections.
    CloseFile();
}

// ---------------------------------------------------------------------------
// Opening, closing and running statements

bool CFileHQV::OpenFile(const QString& strPath, int nMode)
{
    return m_steps.OpenFile(*this, strPath, nMode);
}

void CFileHQV::setDatabasePath(const QString& strPath)
{
    BindConnection(strPath);
}

bool CFileHQV::BindConnection(const QString& strPath)
{
    // Any earlier file is closed first, so the connection name is free again before addDatabase
    // registers it.
    CloseFile();
    m_db = QSqlDatabase::addDatabase("QSQLITE", m_strConnection);
    m_db.setDatabaseName(strPath);
    if (!m_db.open()) {
        m_strLastError = m_db.lastError().driverText() + " + " + m_db.lastError().databaseText();
        qDebug() << "database open failed!---" << m_strLastError;
        // The handle is dropped before removeDatabase, since Qt keeps a connection in use while a
        // copy of its handle still exists.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_strConnection);
        return false;
    }
    // From now on IsUsable refuses queries made from any other thread.
    m_pOpeningThread = QThread::currentThread();
    m_strFilePath = strPath;
    m_strNameInLog = strPath;
    // Refusals and left-out characters belong to one file, so both start empty for the new one.
    ForgetRefusals();
    m_leftOutCharacters.Reset();
    return true;
}

bool CFileHQV::CloseFile()
{
    // A closed or never-opened object has an invalid handle, so a second close does nothing more
    // and CloseFile reports success either way.
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_strConnection);
    }
    m_pOpeningThread = nullptr;
    return true;
}

bool CFileHQV::IsUsable()
{
    // A query on a closed object would fall back to Qt's default connection,
    // and a connection must not be used by two threads.
    if (!m_db.isOpen())
        m_strLastError = "the inspection file is not open";
    else if (QThread::currentThread() != m_pOpeningThread)
        m_strLastError = "the inspection file was opened by another thread";
    else
        return true;
    qDebug() << m_strLastError << m_strNameInLog;
    return false;
}

// Only a failure writes m_strLastError, so a success leaves the previous error text in place.
bool CFileHQV::NoteResult(bool bDone, const QSqlQuery& query, const QString& strLogText)
{
    if (!bDone) {
        m_strLastError = query.lastError().text();
        qDebug() << strLogText << "  ERROR:" << m_strLastError;
    }
    return bDone;
}

bool CFileHQV::Exec(QSqlQuery& query, const QString& strStatement, const QString& strLogText)
{
    // The log text falls back to the statement itself; callers pass their own to log a fixed
    // message instead.
    return IsUsable() && NoteResult(query.exec(strStatement), query, strLogText.isEmpty() ? strStatement : strLogText);
}

bool CFileHQV::Prepare(QSqlQuery& query, const QString& strStatement)
{
    return IsUsable() && NoteResult(query.prepare(strStatement), query, strStatement);
}

bool CFileHQV::ExecPrepared(QSqlQuery& query, const QString& strStatement, const QString& strLogText)
{
    // Runs the statement an earlier Prepare bound values to; strStatement serves only as the
    // fallback log text.
    return IsUsable() && NoteResult(query.exec(), query, strLogText.isEmpty() ? strStatement : strLogText);
}

bool CFileHQV::NoteTransactionFailure()
{
    // A failed begin or commit reports on the connection, not on any query; returning false lets
    // callers write "Commit() || NoteTransactionFailure()".
    m_strLastError = m_db.lastError().text();
    return false;
}

bool CFileHQV::ReadToEnd(const QSqlQuery& query, const QString& strTable, int nRowsRead)
{
    // next() is false at the last row and at a page that cannot be read
    // alike; only the error tells a damaged file from a complete one.
    if (!query.lastError().isValid())
        return true;
    m_strLastError = QString("%1 %2: %3 rows read, then: %4")
                         .arg(kDamagedFileText, strTable)
                         .arg(nRowsRead)
                         .arg(query.lastError().text());
    qWarning().noquote() << m_strLastError << m_strNameInLog;
    return false;
}

// A text that was read feeds the left-out-character count; one that was not asks RecordTextRefusal
// for a reason, and an empty reason records nothing.
void CFileHQV::NoteRecordRead(bool bRead, const QString& strText, const QString& strColumn, const QString& strTable,
                              int nTimeIndex)
{
    if (bRead)
        m_leftOutCharacters.NoteRead(strText, m_strNameInLog);
    const QString strReason = bRead ? QString() : RecordTextRefusal(strText);
    if (strReason.isEmpty())
        return;
    // A negative time index marks a table without a row number, as the single pipe-section row
    // has.
    const QString strRecord = nTimeIndex < 0 ? QString("%1 of %2").arg(strColumn, strTable)
                                             : QString("%1 of %2 row %3").arg(strColumn, strTable).arg(nTimeIndex);
    // The loaders and the whole-file read may meet the same record.
    const QString strRefusal = QString("%1 refused: %2").arg(strRecord, strReason);
    if (m_setRefusedRecords.contains(strRefusal))
        return;
    // The first refusal after those already logged is set aside, because it leads the next summary
    // line.
    if (m_listRefusedRecords.size() == m_nRefusalsLogged) {
        m_strFirstUnloggedRecord = strRecord;
        m_strFirstUnloggedReason = strReason;
    }
    m_setRefusedRecords.insert(strRefusal);
    m_listRefusedRecords.append(strRefusal);
}

void CFileHQV::LogRefusals(bool bRead)
{
    // One line for the read, however many rows it refused: a file of many
    // broken rows must not take the log over. Every refusal stays listed.
    const int nUnlogged = m_listRefusedRecords.size() - m_nRefusalsLogged;
    if (nUnlogged <= 0)
        return;
    // Three new refusals, for example, give the first one's reason followed by "; and 2 more
    // records refused".
    const QString strReason =
        nUnlogged == 1 ? m_strFirstUnloggedReason
                       : QString("%1; and %2 more records refused").arg(m_strFirstUnloggedReason).arg(nUnlogged - 1);
    const QString strMessage = LogRecordRefusal(m_strFirstUnloggedRecord, m_strNameInLog, strReason);
    // Everything listed so far counts as logged, so the next call reports only newer refusals.
    m_nRefusalsLogged = m_listRefusedRecords.size();
    // A read that failed keeps its own error.
    if (bRead)
        m_strLastError = strMessage;
}

void CFileHQV::ForgetRefusals()
{
    m_listRefusedRecords.clear();
    m_setRefusedRecords.clear();
    m_nRefusalsLogged = 0;
}

void CFileHQV::ReadPipelineRecord(const QSqlQuery& query)
{
    // Column 2 is strParam; the well numbers in columns 0 and 1 are read by the caller.
    const QString strParam = query.value(2).toString();
    NoteRecordRead(m_PipelineParam.fromXMLString(strParam), strParam, "strParam", "PipelineParam", -1);
}

void CFileHQV::ReadDefectRecords(const QSqlQuery& query, CDefectItem& item)
{
    // Columns 4 and 5 of the defect layout; both texts are reported against the item's time index.
    const QString strDefect = query.value(4).toString();
    NoteRecordRead(item.m_DefectParam.fromXMLString(strDefect), strDefect, "strDefectParam", "DefectsFound",
                   item.nTimeIndex);
    const QString strMarks = query.value(5).toString();
    NoteRecordRead(item.fromXMLString(strMarks), strMarks, "strVectorGraph", "DefectsFound", item.nTimeIndex);
}

// ---------------------------------------------------------------------------
// Tables and the project row

QString CFileHQV::GetProjectParamTableSql() const
{
    // The project table's layout differs between the programs, so its statement comes from the
    // steps.
    return m_steps.ProjectTableSql();
}

bool CFileHQV::CreateTable()
{
    // The project table comes first; a failed statement stops the loop with a fixed error text and
    // leaves the tables already made in place.
    const QStringList statements = {GetProjectParamTableSql(), kPipelineTableSql, kTrackTableSql, kDefectTableSql};
    for (const QString& strStatement : statements) {
        QSqlQuery query(m_db);
        if (!Exec(query, strStatement)) {
            m_strLastError = "CreateTable failed!";
            return false;
        }
    }
    return true;
}

int CFileHQV::getFileHQVVersion()
{
    QSqlQuery query(m_db);
    if (!Exec(query, "PRAGMA table_info(ProjectParam)", "PRAGMA table_info(ProjectParam) failed :"))
        return -1;

    bool bInterpretation = false;
    bool bProjectName = false;
    int nColumns = 0;
    // The scan stops as soon as both columns are found, so nColumns counts only the rows read up
    // to there; ReadToEnd still tells whether the scan ended on an error.
    while (!(bInterpretation && bProjectName) && query.next()) {
        const QString strColumn = query.value(1).toString();
        bInterpretation = bInterpretation || strColumn == "bIsInterpretation";
        bProjectName = bProjectName || strColumn == "strProjectName";
        ++nColumns;
    }
    if (!ReadToEnd(query, "ProjectParam", nColumns))
        return -1;
    // Both columns give 1025, only bIsInterpretation 1024, only strProjectName 1 and neither 0:
    // the layouts SelectProjectSql knows.
    m_nFileVersion = (bInterpretation ? 1024 : 0) + (bProjectName ? 1 : 0);
    return m_nFileVersion;
}

bool CFileHQV::queryProjectParam()
{
    return m_steps.QueryProjectParam(*this);
}

bool CFileHQV::ReadProjectRow(int nLayout, QSqlQuery& query)
{
    const QString strStatement = SelectProjectSql(nLayout);
    if (!Exec(query, strStatement))
        return false;
    // No row means either an empty table or a read error; only the empty table is logged as
    // lacking row 1, while the error has already been stored by ReadToEnd.
    if (!query.next()) {
        if (ReadToEnd(query, "ProjectParam", 0))
            qDebug() << strStatement << "  ERROR:"
                     << "no row 1";
        return false;
    }
    // Only the five columns every layout has are copied; the query is the caller's, so it can read
    // the wider layouts' further columns afterwards.
    m_ProjectParam.strTester = query.value(0).toString();
    m_ProjectParam.strTestUnit = query.value(1).toString();
    m_ProjectParam.strTestDevice = query.value(2).toString();
    m_ProjectParam.strTestSite = query.value(3).toString();
    m_ProjectParam.strTestDate = query.value(4).toString();
    return true;
}

bool CFileHQV::insertNewsToProjectParam()
{
    // Checked before the transaction, so nothing is begun on a closed file or from another thread.
    if (!IsUsable())
        return false;
    // Rename, create and insert go together: a failure at any step rolls the
    // file back to its old layout instead of leaving it without a project
    // table.
    SqlTransaction transaction(m_db);
    if (!transaction.IsStarted())
        return NoteTransactionFailure();

    QSqlQuery query(m_db);
    // The old table is renamed, not dropped, and stays in the file as ProjectParam_bk after the
    // commit.
    if (!Exec(query, "ALTER TABLE ProjectParam rename to ProjectParam_bk"))
        return false;
    if (!Exec(query, GetProjectParamTableSql(), "Create NewProjectParam Failed!---"))
        return false;
    query.finish();
    if (!InsertProjectParam())
        return false;
    // A failed commit keeps the connection's error text as the last error.
    return transaction.Commit() || NoteTransactionFailure();
}

void CFileHQV::BindProjectValues(QSqlQuery& query) const
{
    // The interpretation flag is bound by WriteProjectRow as 0 or 1, so only the text fields are
    // bound here.
    query.bindValue(":strTester", m_ProjectParam.strTester);
    query.bindValue(":strTestUnit", m_ProjectParam.strTestUnit);
    query.bindValue(":strTestDevice", m_ProjectParam.strTestDevice);
    query.bindValue(":strTestSite", m_ProjectParam.strTestSite);
    query.bindValue(":strTestDate", m_ProjectParam.strTestDate);
    query.bindValue(":strProjectName", m_ProjectParam.strProjectName);
}

bool CFileHQV::InsertProjectParam()
{
    return WriteProjectRow(kInsertProjectSql, "InsertProjectParam Failed---");
}

bool CFileHQV::WriteProjectRow(const QString& strStatement, const QString& strLogText)
{
    QSqlQuery query(m_db);
    if (!Prepare(query, strStatement))
        return false;
    BindProjectValues(query);
    query.bindValue(":bIsInterpretation", m_ProjectParam.bIsInterpretation ? 1 : 0);
    return ExecPrepared(query, strStatement, strLogText);
}

bool CFileHQV::UpdateProjectParam()
{
    return m_steps.UpdateProjectParam(*this);
}

void CFileHQV::SetIsInterpretation(bool bValue)
{
    // The member is set first and keeps the new value whether or not the row is written.
    m_ProjectParam.bIsInterpretation = bValue;
    const QString strStatement = "UPDATE ProjectParam SET bIsInterpretation = :bIsInterpretation WHERE id = 1 ;";
    QSqlQuery query(m_db);
    const bool bPrepared = Prepare(query, strStatement);
    if (bPrepared) {
        query.bindValue(":bIsInterpretation", bValue ? 1 : 0);
        if (ExecPrepared(query, strStatement))
            return;
    }
    // m_strLastError still holds the driver's reason here, so the write-failure text takes it
    // before a failed execution replaces it with a fixed message; when Prepare failed, Prepare's
    // message stays the last error.
    m_strWriteFailure = "the mark that it has been interpreted: " + m_strLastError;
    if (bPrepared)
        m_strLastError = "SetIsInterpretation failed!";
}

// ---------------------------------------------------------------------------
// Pipe section

bool CFileHQV::UpdatePipelineParam()
{
    const QString strDelete = "DELETE FROM PipelineParam";
    const QString strInsert =
        "INSERT INTO PipelineParam (strStartWellID, strEndWellID, strParam) VALUES (:strStartWellID,"
        ":strEndWellID, :strParam)";
    if (!IsUsable())
        return false;

    // One row per file: the row of the old well numbers goes with the write,
    // so both programs always read the same section.
    SqlTransaction transaction(m_db);
    QSqlQuery query(m_db);
    bool bWritten = transaction.IsStarted() || NoteTransactionFailure();
    // Each step runs only when every step before it succeeded; a begin that failed skips them all.
    bWritten = bWritten && Exec(query, strDelete) && Prepare(query, strInsert);
    if (bWritten) {
        query.bindValue(":strStartWellID", m_PipelineParam.strStartWellID);
        query.bindValue(":strEndWellID", m_PipelineParam.strEndWellID);
        // The whole section is stored as XML text, the two well numbers also in their own key
        // columns.
        query.bindValue(":strParam", m_PipelineParam.toXMLString());
        bWritten = ExecPrepared(query, strInsert);
    }
    if (bWritten) {
        query.finish();
        bWritten = transaction.Commit() || NoteTransactionFailure();
    }
    // The cause goes to the debug log first, and the last error is then replaced by a fixed text.
    if (!bWritten) {
        qDebug() << "UpdatePipelineParam()" << m_strLastError;
        m_strLastError = "Update PipelineParam failed!";
    }
    return bWritten;
}

bool CFileHQV::queryPipelineParam()
{
    return m_steps.QueryPipelineParam(*this);
}

void CFileHQV::ReconcilePipeMaterial()
{
    // Hands the section's material number and material name to the pipe-material option list of
    // the system settings.
    QSystemInfo::getInstance()->MatchAndAddOption(QSystemInfo::PipeMaterial, m_PipelineParam.nPipeSectionMaterial,
                                                  m_PipelineParam.strPipeSectionMaterial);
}

// ---------------------------------------------------------------------------
// Track log

bool CFileHQV::queryTrackLog()
{
    QSqlQuery query(m_db);
    // Sorted by time index, so the list follows the order of the samples; the list is appended to,
    // not cleared here, and ResetContent clears it.
    if (!Exec(query, "select nTimeIndex, strCurTime, strRobotState from RobotTrackLog Order By nTimeIndex ASC"))
        return false;
    int nRows = 0;
    while (query.next()) {
        CRobotStateItem item;
        item.nTimeIndex = query.value(0).toInt();
        item.SetCurTime(query.value(1).toString());
        const QString strState = query.value(2).toString();
        // A state text that does not read still keeps its row in the list; its refusal is only
        // noted.
        NoteRecordRead(item.fromXMLString(strState), strState, "strRobotState", "RobotTrackLog", item.nTimeIndex);
        m_listTrackLog.append(item);
        ++nRows;
    }
    return ReadToEnd(query, "RobotTrackLog", nRows);
}

// A linear search; an index not in the log gives a default item, which MergeDefectItem tells apart
// by comparing its time index with -1.
CRobotStateItem CFileHQV::FindTrackLogItem(int nTimeIndex) const
{
    for (const CRobotStateItem& item : m_listTrackLog) {
        if (item.nTimeIndex == nTimeIndex)
            return item;
    }
    return CRobotStateItem();
}

bool CFileHQV::InsertTrackLog(const CRobotStateItem& item)
{
    const QString strInsert = "INSERT INTO RobotTrackLog (nTimeIndex, strCurTime, strRobotState) VALUES "
                              "(:nTimeIndex,:strCurTime, :strRobotState)";
    const QString strUpdate = "UPDATE RobotTrackLog SET strCurTime = :strCurTime , strRobotState = "
                              ":strRobotState WHERE nTimeIndex = :nTimeIndex";
    // Only the time of day is stored, to the second.
    const QString strTime = item.m_CurTime.toString("hh:mm:ss");
    const QString strState = item.toXMLString();

    // A second sample of the same second replaces the first.
    QSqlQuery query(m_db);
    // The insert is tried first; when it fails, as it does for a time index already in the table,
    // the same values are bound to the update.
    for (const QString& strStatement : {strInsert, strUpdate}) {
        // A failed prepare ends both attempts.
        if (!Prepare(query, strStatement))
            break;
        query.bindValue(":nTimeIndex", item.nTimeIndex);
        query.bindValue(":strCurTime", strTime);
        query.bindValue(":strRobotState", strState);
        if (ExecPrepared(query, strStatement))
            return true;
    }
    m_strLastError = "Update RobotTrackLog failed!";
    return false;
}

void CFileHQV::SetCrawlerGrade(float fGrade)
{
    // The grade is written to the file with the whole section at once; the write's result is not
    // checked.
    m_PipelineParam.fCrawlerGrade = fGrade;
    UpdatePipelineParam();
    // Each sample's grade is lowered by fGrade in memory only; the RobotTrackLog rows in the file
    // stay as stored.
    for (CRobotStateItem& item : m_listTrackLog)
        item.fGrade -= fGrade;
}

// ---------------------------------------------------------------------------
// Defects

bool CFileHQV::InsertDefectItem(CDefectItem& item)
{
    const QString strDescription = item.m_DefectParam.toXMLString();
    const QString strMarkings = item.toXMLString();
    const QString strTime = item.GetCurTime();

    QByteArray unmarked;
    QByteArray marked;
    // Both pictures are read before the steps decide whether a missing one refuses the insert; a
    // missing picture that is accepted is stored as NULL.
    const bool bUnmarkedRead = myHelper::ReadFileToByteArray(item.m_strOrgImgPath, unmarked);
    const bool bMarkedRead = myHelper::ReadFileToByteArray(item.m_strDefectImgPath, marked);
    if (!m_steps.AcceptDefectPictures(*this, bUnmarkedRead, bMarkedRead))
        return false;

    const QString strStatement = QString("INSERT INTO DefectsFound (%1) VALUES (:nTimeIndex,:strCurTime,:imgDataOrg,"
                                         ":imgDataDefect,:strDefectParam,:strVectorGraph)")
                                     .arg(kDefectColumns);
    QSqlQuery query(m_db);
    if (!Prepare(query, strStatement))
        return false;
    query.bindValue(":nTimeIndex", item.nTimeIndex);
    query.bindValue(":strCurTime", strTime);
    query.bindValue(":imgDataOrg", PictureValue(unmarked, bUnmarkedRead));
    query.bindValue(":imgDataDefect", PictureValue(marked, bMarkedRead));
    query.bindValue(":strDefectParam", strDescription);
    query.bindValue(":strVectorGraph", strMarkings);
    if (!ExecPrepared(query, strStatement))
        return false;
    // Called only once the row is in the file, so the steps act on a stored defect.
    m_steps.DefectInserted(*this, item);
    return true;
}

bool CFileHQV::WriteDefectRow(CDefectItem& item)
{
    if (!IsUsable())
        return false;
    // The old row goes only together with the new one.
    SqlTransaction transaction(m_db);
    if (!transaction.IsStarted())
        return NoteTransactionFailure();
    // Deleting a row that does not exist still succeeds, so a new defect is simply inserted; a
    // failed step leaves the transaction uncommitted.
    if (!DeleteDefectRow(item.nTimeIndex) || !InsertDefectItem(item))
        return false;
    return transaction.Commit() || NoteTransactionFailure();
}

bool CFileHQV::DeleteDefectRow(int nTimeIndex)
{
    // SQLite accepts "==" as equality, the same as "=".
    const QString strStatement = "DELETE FROM DefectsFound WHERE nTimeIndex == :nTimeIndex";
    QSqlQuery query(m_db);
    if (!Prepare(query, strStatement))
        return false;
    query.bindValue(":nTimeIndex", nTimeIndex);
    return ExecPrepared(query, strStatement);
}

bool CFileHQV::UpdateDefectItem(CDefectItem& item)
{
    const QString strDescription = item.m_DefectParam.toXMLString();
    qDebug() << "DefectParam:" << strDescription;
    const QString strMarkings = item.toXMLString();

    QByteArray marked;
    const bool bMarkedRead = myHelper::ReadFileToByteArray(item.m_strDefectImgPath, marked);
    // A missing marked picture does not stop the update: the column becomes NULL, and this message
    // stays the last error even when the update succeeds.
    if (!bMarkedRead)
        m_strLastError = "Load Defect Pic Failed!";

    // Only the marked picture and the two XML texts change; the unmarked picture and the time keep
    // their stored values.
    const QString strStatement = "update DefectsFound set imgDataDefect = :imgDataDefect , strDefectParam = "
                                 ":strDefectParam , strVectorGraph = :strVectorGraph WHERE nTimeIndex = :nTimeIndex ;";
    QSqlQuery query(m_db);
    if (!Prepare(query, strStatement))
        return false;
    query.bindValue(":imgDataDefect", PictureValue(marked, bMarkedRead));
    query.bindValue(":strDefectParam", strDescription);
    query.bindValue(":strVectorGraph", strMarkings);
    query.bindValue(":nTimeIndex", item.nTimeIndex);
    return ExecPrepared(query, strStatement);
}

int CFileHQV::DeleteDefectItem(int nPos)
{
    if (nPos < 0 || nPos >= m_listDefects.size())
        return -1;

    const CDefectItem item = m_listDefects.at(nPos);
    // A failed delete leaves the list and the picture files untouched and returns the same
    // position.
    if (!DeleteDefectRow(item.nTimeIndex))
        return nPos;

    QFileManager::DeleteFile(item.m_strOrgImgPath);
    QFileManager::DeleteFile(item.m_strDefectImgPath);
    m_listDefects.removeAt(nPos);
    // Returns the position before the removed one: removing position 3 of 5 gives 2, and removing
    // position 0 gives -1 even when items remain.
    return m_listDefects.isEmpty() ? -1 : nPos - 1;
}

bool CFileHQV::MergeDefectItem(CDefectItem& item, bool bUpdate)
{
    // Matched by time index; only the first match is touched.
    for (CDefectItem& listed : m_listDefects) {
        if (listed.nTimeIndex != item.nTimeIndex)
            continue;
        if (bUpdate) {
            // The incoming pictures are copied over the listed item's files and the item then
            // takes those paths, so the list keeps pointing at its own files.
            QFileManager::CopyFileTo(item.m_strOrgImgPath, listed.m_strOrgImgPath, true);
            QFileManager::CopyFileTo(item.m_strDefectImgPath, listed.m_strDefectImgPath, true);
            item.m_strOrgImgPath = listed.m_strOrgImgPath;
            item.m_strDefectImgPath = listed.m_strDefectImgPath;
            listed = item;
        }
        // True means the index was already listed, whether or not it was updated.
        return true;
    }

    // A new defect under update takes its time from the track-log sample of the same index when
    // there is one.
    if (bUpdate) {
        const CRobotStateItem sample = FindTrackLogItem(item.nTimeIndex);
        if (sample.nTimeIndex != -1)
            item.SetCurTime(sample.m_CurTime.toString("hh:mm:ss"));
    }
    return false;
}

int CFileHQV::GetDefectTimeIndex(int nPos) const
{
    if (nPos < 0 || nPos >= m_listDefects.size())
        return -1;
    return m_listDefects.at(nPos).nTimeIndex;
}

bool CFileHQV::IsDefectFree() const
{
    // Only the first item is checked; an empty list does not count as free of defects.
    return !m_listDefects.isEmpty() && m_listDefects.first().m_DefectParam.DefectName == -1;
}

QString CFileHQV::GetPictureFolder() const
{
    return PictureFolderFor(m_strFilePath);
}

QString CFileHQV::PictureFolderFor(const QString& strFilePath)
{
    QString strFolder, strName, strSuffix;
    // A path with neither a slash nor a backslash has no folder, and so no picture folder.
    if (!myHelper::SplitFilePath(strFilePath, strFolder, strName, strSuffix))
        return QString();

    // The file's name without its last suffix names its own picture folder.
    const QString strFileName = strSuffix.isEmpty() ? strName : strName + "." + strSuffix;
    // For "/data/a.b.hqv" SplitFilePath gives the name "a" and the suffix "b.hqv"; joined again as
    // "a.b.hqv", the key becomes "a.b", so the folder is "/data/<picture folder name>/a.b". A name
    // whose only dot leads it is kept whole.
    const int nDot = strFileName.lastIndexOf('.');
    const QString strKey = nDot > 0 ? strFileName.left(nDot) : strFileName;
    return strFolder + "/" + ProgramProfile::current().pictureFolderName() + "/" + strKey;
}

bool CFileHQV::MakePictureFolder(QString& strFolder) const
{
    strFolder = GetPictureFolder();
    if (strFolder.isEmpty())
        return false;
    // The parent is made before the folder itself, since MakeDir makes one level at a time; the
    // inspection file's own folder must already exist.
    return QFileManager::MakeDir(strFolder.left(strFolder.lastIndexOf('/'))) && QFileManager::MakeDir(strFolder);
}

// A picture file of the stored picture's size is taken as written and kept,
// so reading a file again writes nothing; one of another size (a write cut
// short by a crash or a full disk) is written again.
bool CFileHQV::WritePicture(const QByteArray& stored, const QString& strPath, QString* pWriteError) const
{
    const QFileInfo existing(strPath);
    if (existing.exists() && existing.size() == stored.size())
        return true;
    // SaveByteArrayToFile empties the array it is given, so it gets a copy and the stored bytes
    // stay intact.
    QByteArray bytes = stored;
    return myHelper::SaveByteArrayToFile(&bytes, strPath, pWriteError);
}

bool CFileHQV::queryDefectItem()
{
    QString strPictures;
    // The folder is made before any query, so a file whose pictures cannot be placed is not read
    // at all.
    if (!MakePictureFolder(strPictures)) {
        m_strLastError = "the folder of its defect pictures cannot be made: " + strPictures;
        return false;
    }

    QSqlQuery query(m_db);
    if (!Exec(query, QString("select %1 from DefectsFound Order By nTimeIndex ASC").arg(kDefectColumns)))
        return false;

    // Starts empty for each read; the lambda below adds each picture that could not be written.
    m_listUnwrittenPictures.clear();
    // A defect may have been stored without a picture: there is nothing to
    // write then, and nothing missing.
    const auto writePicture = [this](const QByteArray& stored, const QString& strPath) {
        QString strWriteError;
        if (stored.isEmpty() || WritePicture(stored, strPath, &strWriteError))
            return;
        m_listUnwrittenPictures.append(strPath);
        // Only the first failure that carries a reason is kept, and only when no other write
        // failure was noted before.
        if (!strWriteError.isEmpty() && m_strWriteFailure.isEmpty())
            m_strWriteFailure = QString("defect picture %1: %2").arg(QFileInfo(strPath).fileName(), strWriteError);
    };
    int nRows = 0;
    while (query.next()) {
        ++nRows;
        CDefectItem item;
        item.nTimeIndex = query.value(0).toInt();
        item.SetCurTime(query.value(1).toString());

        // Picture names come from the time index, the table's unique key, so each row has files of
        // its own.
        const QString strOrgPath = strPictures + "/" + QString("%1_org.png").arg(item.nTimeIndex);
        writePicture(query.value(2).toByteArray(), strOrgPath);
        const QString strDefectPath = strPictures + "/" + QString("%1_defect.png").arg(item.nTimeIndex);
        writePicture(query.value(3).toByteArray(), strDefectPath);

        ReadDefectRecords(query, item);
        item.m_strOrgImgPath = strOrgPath;
        item.m_strDefectImgPath = strDefectPath;
        // Runs once the picture paths are set, so the steps see the final paths.
        m_steps.CompleteReadDefect(*this, item);
        m_listDefects.append(item);
    }
    // Unwritten pictures do not fail the read by themselves; the result comes from ReadToEnd,
    // which replaces this error text when the table read stops on an error.
    if (!m_listUnwrittenPictures.isEmpty()) {
        m_strLastError = QString("%1 defect pictures not written: %2")
                             .arg(m_listUnwrittenPictures.size())
                             .arg(m_listUnwrittenPictures.join(", "));
        qWarning().noquote() << m_strLastError;
    }
    return ReadToEnd(query, "DefectsFound", nRows);
}

// ---------------------------------------------------------------------------
// Whole file

void CFileHQV::ResetContent()
{
    m_PipelineParam.InitDefault();
    m_ProjectParam.InitDefault(false);
    m_listDefects.clear();
    m_listTrackLog.clear();
}

void CFileHQV::ResetAssessment()
{
    std::memset(m_nDefectCount, 0, sizeof(m_nDefectCount));
    m_nStructDefectNum = 0;
    m_nFuncDefectNum = 0;
    m_fS = m_fSmax = m_fF = m_fSM = m_fRI = 0;
    m_fY = m_fYmax = m_fG = m_fYM = m_fMI = 0;
}

bool CFileHQV::TraversalFile()
{
    // Each whole read starts without refusals or write failures, so those reported afterwards
    // belong to this read.
    ForgetRefusals();
    m_strWriteFailure.clear();
    const bool bRead = m_steps.ReadWholeFile(*this);
    // Writes one log line for all refusals noted during the read.
    LogRefusals(bRead);
    return bRead;
}

void CFileHQV::setAVIParam(const QString& strAVIPath, const QString& strRecordDate)
{
    m_strAVIPath = strAVIPath;
    m_strRecordDate = strRecordDate;
    qDebug() << "m_strRecordDate" << m_strRecordDate;
}

QString CFileHQV::GetAVIPath() const
{
    return m_strAVIPath;
}

QString CFileHQV::GetRecordDate() const
{
    return m_strRecordDate;
}

bool CFileHQV::DefectDistanceLessThan(const CDefectItem& a, const CDefectItem& b)
{
    // Orders defects by distance only; std::sort is not stable, so defects at equal distances may
    // change places.
    return a.m_DefectParam.fDistance < b.m_DefectParam.fDistance;
}

void CFileHQV::setQueryTrackLogState(bool bQuery)
{
    m_bQueryTrackLog = bQuery;
}

// ---------------------------------------------------------------------------
// Whole-table loaders of the acquisition program's report

bool CFileHQV::LoadProjectParam()
{
    QSqlQuery query(m_db);
    // Reads by position: column 0 is skipped, and 1 to 4 are taken as tester, unit, device and
    // site.
    if (!Exec(query, "select * from ProjectParam")) {
        m_strLastError = "LoadProjectParam failed!";
        return false;
    }
    if (!query.next()) {
        ReadToEnd(query, "ProjectParam", 0);
        return false;
    }

    m_ProjectParam.strTester = query.value(1).toString();
    m_ProjectParam.strTestUnit = query.value(2).toString();
    m_ProjectParam.strTestDevice = query.value(3).toString();
    m_ProjectParam.strTestSite = query.value(4).toString();
    // A column that holds the number 0 is a placeholder, not a value.
    const int nColumns = query.record().count();
    // Columns past the row's end are skipped, so a table without the date or project name column
    // leaves those fields as they were.
    const auto takeText = [&query, nColumns](int nColumn, QString& strField) {
        if (nColumn < nColumns && !(query.value(nColumn) == QVariant(0)))
            strField = query.value(nColumn).toString();
    };
    takeText(5, m_ProjectParam.strTestDate);
    takeText(6, m_ProjectParam.strProjectName);
    return true;
}

bool CFileHQV::LoadPipelineParam()
{
    QSqlQuery query(m_db);
    if (!Exec(query, "select * from PipelineParam")) {
        m_strLastError = "LoadPipelineParam failed!";
        return false;
    }
    if (!query.next()) {
        // An empty table is not reported as damaged, yet the load still returns false.
        ReadToEnd(query, "PipelineParam", 0);
        return false;
    }
    m_PipelineParam.strStartWellID = query.value(0).toString();
    m_PipelineParam.strEndWellID = query.value(1).toString();
    ReadPipelineRecord(query);
    // The section's refusal is logged at once, since this loader runs apart from the whole-file
    // read.
    LogRefusals(true);
    return true;
}

bool CFileHQV::LoadDefectsFound()
{
    QSqlQuery query(m_db);
    if (!Exec(query, "select * from DefectsFound")) {
        m_strLastError = "LoadDefectsFound failed!";
        return false;
    }

    // Only the list is replaced; m_nDefectCount keeps adding up until ResetAssessment clears it.
    m_listDefects.clear();
    while (query.next()) {
        CDefectItem item;
        item.nTimeIndex = query.value(0).toInt();
        item.SetCurTime(query.value(1).toString());
        ReadDefectRecords(query, item);
        m_listDefects.append(item);

        const int nKind = item.m_DefectParam.DefectName;
        const int nGrade = item.m_DefectParam.DefectLevel;
        // Rows outside the 16 kinds and 4 grades are listed but not counted, which keeps the index
        // inside the count array.
        if (nKind >= 0 && nKind < 16 && nGrade >= 0 && nGrade < 4)
            ++m_nDefectCount[nKind][nGrade];
    }
    // Every row read is appended, so the list size is the number of rows read.
    const bool bRead = ReadToEnd(query, "DefectsFound", m_listDefects.size());
    LogRefusals(bRead);
    return bRead;
}

// ---------------------------------------------------------------------------
// Assessment of the section

void CFileHQV::SortDefectItems()
{
    std::sort(m_listDefects.begin(), m_listDefects.end(), DefectDistanceLessThan);
}

void CFileHQV::EvaluatePipeSection()
{
    // The list itself is sorted, so positions taken afterwards by DeleteDefectItem or
    // GetDefectTimeIndex refer to the order by distance, as do the positions collected below.
    SortDefectItems();
    // Counts and values start from zero, so evaluating again does not add to the last result.
    ResetAssessment();

    QList<int> listStruct;
    QList<int> listFunc;
    for (int nPos = 0; nPos < m_listDefects.size(); ++nPos) {
        const DefectParam& defect = m_listDefects.at(nPos).m_DefectParam;
        const int nKind = defect.DefectName;
        const int nGrade = defect.DefectLevel;
        // Defects of an unknown kind or grade are left out entirely: not counted and on neither
        // side.
        if (nKind < 0 || nKind >= SectionAssessment::KindCount || nGrade < 0 || nGrade >= SectionAssessment::GradeCount)
            continue;
        ++m_nDefectCount[nKind][nGrade];
        // The side is the one the defect was judged for, not the one its kind
        // suggests.
        if (defect.DefectProperty == 0) {
            ++m_nStructDefectNum;
            listStruct.append(nPos);
        } else if (defect.DefectProperty == 1) {
            ++m_nFuncDefectNum;
            listFunc.append(nPos);
        }
    }
    CalcSectionIndex(listStruct, listFunc);
}

void CFileHQV::CalcSectionIndex(const QList<int>& listStruct, const QList<int>& listFunc)
{
    // Area and pipe importance are shared by both sides; the pipe's comes from its diameter.
    const int nArea = m_PipelineParam.GetAreaImportance();
    const int nPipe = SectionAssessment::PipeImportance(m_PipelineParam.nPipeSectionDiameter);

    // A side without defects is sound: its parameter and index stay 0, and
    // neither the soil nor the importance of the other side reaches it.
    m_fF = m_fRI = 0;
    if (!listStruct.isEmpty()) {
        GetEvaluationValue(listStruct, m_fSmax, m_fS, m_fSM);
        // The parameter is the larger of the mean and the largest score: a mean of 2.5 and a
        // largest score of 4 give F = 4.
        m_fF = std::max(m_fS, m_fSmax);
        // The soil factor enters only the repair index; the maintenance index below has no soil
        // term.
        m_fRI = SectionAssessment::RepairIndex(m_fF, nArea, nPipe, m_PipelineParam.GetSoilFactor());
    }
    m_fG = m_fMI = 0;
    if (!listFunc.isEmpty()) {
        GetEvaluationValue(listFunc, m_fYmax, m_fY, m_fYM);
        m_fG = std::max(m_fY, m_fYmax);
        m_fMI = SectionAssessment::MaintainIndex(m_fG, nArea, nPipe);
    }
}

void CFileHQV::GetEvaluationValue(const QList<int>& listPos, float& fLargest, float& fMean, float& fDensity) const
{
    qDebug() << "GetEvaluationValue******************************************";
    QVector<SectionAssessment::GradedDefect> defects;
    defects.reserve(listPos.size());
    for (int nPos : listPos) {
        const DefectParam& defect = m_listDefects.at(nPos).m_DefectParam;
        // Each defect enters with its distance, its length and its score; the scoring itself lies
        // in SectionAssessment.
        defects.append({defect.fDistance, defect.fLength, defect.GetDefectScore()});
    }
    // The statistics use the graded length, which exceeds the stored one when defects lie beyond
    // it.
    const SectionAssessment::Statistics stats = SectionAssessment::ScoreStatistics(defects, GradedSectionLength());
    fLargest = stats.fLargest;
    fMean = stats.fMean;
    fDensity = stats.fDensity;
}

// The section is graded over at least the length up to its furthest defect.
// The report program's read has already lengthened the record so; the
// acquisition program's read keeps the stored length, and taking the same
// length here lets both programs grade one file alike.
float CFileHQV::GradedSectionLength() const
{
    // Starts from the larger of the section length and the branch depth, then reaches to the
    // furthest defect: a length of 30, a depth of 0 and defects at 12 and 34.5 give 34.5.
    float fLength = std::max(m_PipelineParam.fPipeSectionLen, m_PipelineParam.fPipeBranchDepth);
    for (const CDefectItem& item : m_listDefects)
        fLength = std::max(fLength, item.m_DefectParam.fDistance);
    return fLength;
}

float CFileHQV::GetDistanceFactor(float fGap)
{
    return SectionAssessment::DistanceFactor(fGap);
}

int CFileHQV::GetStructGrade(QString& strText) const
{
    // Grades the F of the last evaluation; a section without structural defects has F = 0, which
    // is grade 1.
    const int nGrade = AssessmentGrades::Grade(AssessmentGrades::StructuralCondition, m_fF);
    strText = AssessmentGrades::GradeText(AssessmentGrades::StructuralCondition, nGrade);
    return nGrade;
}

int CFileHQV::GetRepairGrade(QString& strText) const
{
    const int nGrade = AssessmentGrades::Grade(AssessmentGrades::RepairUrgency, m_fRI);
    strText = AssessmentGrades::GradeText(AssessmentGrades::RepairUrgency, nGrade);
    return nGrade;
}

int CFileHQV::GetFunctionGrade(QString& strText) const
{
    const int nGrade = AssessmentGrades::Grade(AssessmentGrades::FunctionalCondition, m_fG);
    strText = AssessmentGrades::GradeText(AssessmentGrades::FunctionalCondition, nGrade);
    return nGrade;
}

int CFileHQV::GetMaintainGrade(QString& strText) const
{
    const int nGrade = AssessmentGrades::Grade(AssessmentGrades::MaintainUrgency, m_fMI);
    strText = AssessmentGrades::GradeText(AssessmentGrades::MaintainUrgency, nGrade);
    return nGrade;
}

QString CFileHQV::GetStructDensityText() const
{
    // SM is the structural density the last evaluation computed.
    return AssessmentGrades::DensityText(m_fSM);
}

QString CFileHQV::GetFunctionDensityText() const
{
    return AssessmentGrades::DensityText(m_fYM);
}
