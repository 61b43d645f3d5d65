#include "inspection/CFileHQV.h"

#include "ProgramProfile.h"
#include "helpers/NumericTextHelpers.h"
#include "helpers/QFileManager.h"
#include "helpers/myHelper.h"
#include "inspection/AssessmentGrades.h"
#include "inspection/InspectionConnectionLock.h"
#include "inspection/SectionAssessment.h"
#include "inspection/SqlTransaction.h"
#include "settings/QSystemInfo.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <cstring>

namespace {

const int kCreateFlag = 16;
const char* const kReportConnection = "DB3";
const char* const kDefaultRecordDate = "2018-08-15";

const char* const kReportProjectTableSql =
    "CREATE TABLE IF NOT EXISTS ProjectParam (id INTEGER UNIQUE PRIMARY KEY, strTester VARCHAR,            "
    "strTestUnit VARCHAR,           strTestDevice VARCHAR,           strTestSite VARCHAR,           "
    "strTestDate VARCHAR,           strProjectName VARCHAR,           bIsInterpretation BOOL)";
const char* const kAcquisitionProjectTableSql =
    "CREATE TABLE IF NOT EXISTS ProjectParam (id INTEGER UNIQUE PRIMARY KEY, strTester VARCHAR,                 "
    "strTestUnit VARCHAR,                strTestDevice VARCHAR,                strTestSite VARCHAR,                "
    "strTestDate VARCHAR,                strProjectName VARCHAR)";
const char* const kPipelineTableSql =
    "CREATE TABLE IF NOT EXISTS PipelineParam (strStartWellID VARCHAR, strEndWellID VARCHAR,                 "
    "strParam VARCHAR,CONSTRAINT pk_PipelineID PRIMARY KEY (strStartWellID,strEndWellID))";
const char* const kTrackTableSql =
    "CREATE TABLE IF NOT EXISTS RobotTrackLog (nTimeIndex INTEGER UNIQUE PRIMARY KEY,                "
    "strCurTime VARCHAR,                 strRobotState VARCHAR)";
const char* const kDefectTableSql =
    "CREATE TABLE IF NOT EXISTS DefectsFound (nTimeIndex INTEGER  UNIQUE PRIMARY KEY,                "
    "strCurTime VARCHAR,                 imgDataOrg BLOB,                imgDataDefect BLOB,                 "
    "strDefectParam VARCHAR,                 strVectorGraph VARCHAR)";

const char* const kInsertProjectSql =
    "INSERT INTO ProjectParam (id, strTester, strTestUnit,strTestDevice,strTestSite,strTestDate,strProjectName,"
    "bIsInterpretation) VALUES (1, :strTester,:strTestUnit, :strTestDevice,:strTestSite,:strTestDate,"
    ":strProjectName,:bIsInterpretation)";
const char* const kUpdateProjectSql =
    "UPDATE ProjectParam SET strTester = :strTester , strTestUnit = :strTestUnit , strTestDevice = "
    ":strTestDevice , strTestSite = :strTestSite , strTestDate = :strTestDate , strProjectName = "
    ":strProjectName ,bIsInterpretation = :bIsInterpretation WHERE id = 1 ;";
const char* const kInsertAcquisitionProjectSql =
    "INSERT INTO ProjectParam (id, strTester, strTestUnit,strTestDevice,strTestSite,strTestDate,strProjectName) "
    "VALUES (1, :strTester,:strTestUnit, :strTestDevice,:strTestSite,:strTestDate,:strProjectName)";
const char* const kSelectBasicProjectSql =
    "select strTester ,strTestUnit ,strTestDevice ,strTestSite ,strTestDate from ProjectParam where id = 1";

const char* const kDefectColumns = "nTimeIndex, strCurTime, imgDataOrg, imgDataDefect, strDefectParam,strVectorGraph";

void LogFailedStatement(const QString& strStatement, const QSqlQuery& query)
{
    qDebug() << strStatement << "  ERROR:" << query.lastError().text();
}

// A picture that could not be read is stored as NULL, not as empty bytes.
QVariant PictureValue(const QByteArray& bytes, bool bRead)
{
    return bRead ? QVariant(bytes) : QVariant(QVariant::ByteArray);
}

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
        return kSelectBasicProjectSql;
    }
}

} // namespace

CFileHQV::CFileHQV(QObject* parent)
    : QObject(parent)
    , m_strRecordDate(ProgramProfile::isReport() ? kDefaultRecordDate : "")
{
    std::memset(m_nDefectCount, 0, sizeof(m_nDefectCount));
    if (ProgramProfile::isAcquisition())
        SetAcquisitionProjectDefaults();
}

CFileHQV::~CFileHQV()
{
    CloseFile();
}

QString CFileHQV::ConnectionName()
{
    return ProgramProfile::isReport() ? QString(kReportConnection) : QString(QSqlDatabase::defaultConnection);
}

void CFileHQV::SetAcquisitionProjectDefaults()
{
    m_ProjectParam.strProjectName = "Project-1";
    m_ProjectParam.strTester = "Tester";
    m_ProjectParam.strTestUnit = "Kestrova";
    m_ProjectParam.strTestDevice = "KVT-Ferrovane";
    m_ProjectParam.strTestSite = "Tarvick";
}

// ---------------------------------------------------------------------------
// Opening and closing

bool CFileHQV::OpenFile(const QString& strPath, int nMode)
{
    if (ProgramProfile::isAcquisition())
        return BindConnection(strPath);

    const bool bCreate = (nMode & kCreateFlag) != 0;
    const bool bExists = QFileInfo::exists(strPath);
    if (!bExists && !bCreate) {
        CloseFile();
        return false;
    }
    // A new file must not be the old one with its rows still in it.
    if (bExists && bCreate) {
        CloseFile();
        if (!QFile::remove(strPath)) {
            m_strLastError = "database open failed! the old file cannot be removed";
            qDebug() << "database open failed!---" << m_strLastError << strPath;
            return false;
        }
    }

    // Callers go on to read and write only when this says the file is open,
    // so an unopened database must not pass for success.
    if (!BindConnection(strPath))
        return false;
    if (bCreate)
        CreateTable();
    return true;
}

void CFileHQV::setDatabasePath(const QString& strPath)
{
    BindConnection(strPath);
}

bool CFileHQV::BindConnection(const QString& strPath)
{
    CloseFile();
    if (!InspectionConnectionLock::Acquire(this)) {
        m_strLastError = "database open failed! another thread keeps the inspection file open";
        qDebug() << "database open failed!---" << m_strLastError;
        return false;
    }

    const QString strConnection = ConnectionName();
    if (QSqlDatabase::contains(strConnection))
        m_db = QSqlDatabase::database(strConnection, true);
    else
        m_db = QSqlDatabase::addDatabase("QSQLITE", strConnection);
    m_db.setDatabaseName(strPath);

    if (!m_db.open()) {
        m_strLastError = m_db.lastError().driverText() + " + " + m_db.lastError().databaseText();
        qDebug() << (ProgramProfile::isReport() ? "database open failed!---" : "database open failed!")
                 << m_strLastError;
        // Hand the connection back so that another thread can open a file.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(strConnection);
        InspectionConnectionLock::Release(this);
        return false;
    }
    m_strFilePath = strPath;
    return true;
}

bool CFileHQV::CloseFile()
{
    if (m_db.isOpen()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(ConnectionName());
    }
    m_db = QSqlDatabase();
    InspectionConnectionLock::Release(this);
    return true;
}

// ---------------------------------------------------------------------------
// Tables and the project row

QString CFileHQV::GetProjectParamTableSql() const
{
    return ProgramProfile::isReport() ? kReportProjectTableSql : kAcquisitionProjectTableSql;
}

bool CFileHQV::CreateTable()
{
    const QStringList statements = {GetProjectParamTableSql(), kPipelineTableSql, kTrackTableSql, kDefectTableSql};
    for (const QString& strStatement : statements) {
        QSqlQuery query(m_db);
        if (!query.exec(strStatement)) {
            qDebug() << strStatement << "ERROR:" << query.lastError().text();
            m_strLastError = "CreateTable failed!";
            return false;
        }
    }
    return true;
}

int CFileHQV::getFileHQVVersion()
{
    QSqlQuery query(m_db);
    if (!query.exec("PRAGMA table_info(ProjectParam)")) {
        qDebug() << "PRAGMA table_info(ProjectParam) failed :" << query.lastError().text();
        return -1;
    }

    bool bInterpretation = false;
    bool bProjectName = false;
    while (!(bInterpretation && bProjectName) && query.next()) {
        const QString strColumn = query.value(1).toString();
        bInterpretation = bInterpretation || strColumn == "bIsInterpretation";
        bProjectName = bProjectName || strColumn == "strProjectName";
    }
    m_nFileVersion = (bInterpretation ? 1024 : 0) + (bProjectName ? 1 : 0);
    return m_nFileVersion;
}

bool CFileHQV::queryProjectParam()
{
    if (ProgramProfile::isAcquisition())
        return QueryAcquisitionProjectParam();

    const int nLayout = getFileHQVVersion();
    if (nLayout == -1) {
        qDebug() << "No table ProjectParam !!!";
        return false;
    }

    if (!ReadProjectRow(nLayout)) {
        m_ProjectParam.strTestDate = m_strRecordDate;
        m_ProjectParam.strProjectName = "";
        m_ProjectParam.bIsInterpretation = false;
    }
    if (nLayout != 1025)
        insertNewsToProjectParam();
    return true;
}

bool CFileHQV::ReadProjectRow(int nLayout)
{
    const QString strStatement = SelectProjectSql(nLayout);
    QSqlQuery query(m_db);
    if (!query.exec(strStatement) || !query.next()) {
        LogFailedStatement(strStatement, query);
        return false;
    }

    m_ProjectParam.strTester = query.value(0).toString();
    m_ProjectParam.strTestUnit = query.value(1).toString();
    m_ProjectParam.strTestDevice = query.value(2).toString();
    m_ProjectParam.strTestSite = query.value(3).toString();
    m_ProjectParam.strTestDate = query.value(4).toString();
    switch (nLayout) {
    case 1:
        m_ProjectParam.strProjectName = query.value(5).toString();
        m_ProjectParam.bIsInterpretation = false;
        break;
    case 1024:
        m_ProjectParam.strProjectName = m_ProjectParam.strTestSite;
        m_ProjectParam.bIsInterpretation = query.value(5).toBool();
        break;
    case 1025:
        m_ProjectParam.strProjectName = query.value(5).toString();
        m_ProjectParam.bIsInterpretation = query.value(6).toBool();
        break;
    default:
        m_ProjectParam.strProjectName = m_ProjectParam.strTestSite;
        m_ProjectParam.bIsInterpretation = false;
        break;
    }
    return true;
}

bool CFileHQV::QueryAcquisitionProjectParam()
{
    QSqlQuery query(m_db);
    if (query.exec(kSelectBasicProjectSql) && query.next()) {
        m_ProjectParam.strTester = query.value(0).toString();
        m_ProjectParam.strTestUnit = query.value(1).toString();
        m_ProjectParam.strTestDevice = query.value(2).toString();
        m_ProjectParam.strTestSite = query.value(3).toString();
        m_ProjectParam.strTestDate = query.value(4).toString();
        return true;
    }

    LogFailedStatement(kSelectBasicProjectSql, query);
    m_ProjectParam.strTester = "Tester";
    m_ProjectParam.strTestUnit = "Kestrova";
    m_ProjectParam.strTestDevice = "KVT-Ferrovane";
    m_ProjectParam.strTestSite = "未知";
    m_ProjectParam.strTestDate = m_strRecordDate;
    query.finish();
    return UpdateProjectParam();
}

bool CFileHQV::insertNewsToProjectParam()
{
    // Rename, create and insert go together: a failure at any step rolls the
    // file back to its old layout instead of leaving it without a project
    // table.
    SqlTransaction transaction(m_db);
    if (!transaction.IsStarted())
        return false;

    QSqlQuery query(m_db);
    if (!query.exec("ALTER TABLE ProjectParam rename to ProjectParam_bk")) {
        qDebug() << query.lastError().text();
        return false;
    }
    if (!query.exec(GetProjectParamTableSql())) {
        qDebug() << "Create NewProjectParam Failed!---" << query.lastError().text();
        return false;
    }
    query.finish();
    if (!InsertProjectParam())
        return false;
    return transaction.Commit();
}

void CFileHQV::BindProjectValues(QSqlQuery& query) const
{
    query.bindValue(":strTester", m_ProjectParam.strTester);
    query.bindValue(":strTestUnit", m_ProjectParam.strTestUnit);
    query.bindValue(":strTestDevice", m_ProjectParam.strTestDevice);
    query.bindValue(":strTestSite", m_ProjectParam.strTestSite);
    query.bindValue(":strTestDate", m_ProjectParam.strTestDate);
    query.bindValue(":strProjectName", m_ProjectParam.strProjectName);
    if (ProgramProfile::isReport())
        query.bindValue(":bIsInterpretation", m_ProjectParam.bIsInterpretation ? 1 : 0);
}

bool CFileHQV::InsertProjectParam()
{
    QSqlQuery query(m_db);
    query.prepare(kInsertProjectSql);
    BindProjectValues(query);
    if (!query.exec()) {
        qDebug() << "InsertProjectParam Failed---" << query.lastError().text();
        return false;
    }
    return true;
}

bool CFileHQV::UpdateProjectParam()
{
    if (ProgramProfile::isAcquisition())
        return InsertAcquisitionProjectRow();

    m_ProjectParam.bIsInterpretation = true;
    if (InsertProjectParam())
        return true;
    return WriteProjectRow(kUpdateProjectSql);
}

bool CFileHQV::InsertAcquisitionProjectRow()
{
    QSqlQuery query(m_db);
    query.prepare(kInsertAcquisitionProjectSql);
    BindProjectValues(query);
    if (!query.exec()) {
        qDebug() << "  ERROR:" << query.lastError().text();
        m_strLastError = "UpdateProjectParam failed!";
        return false;
    }
    return true;
}

bool CFileHQV::WriteProjectRow(const QString& strStatement)
{
    QSqlQuery query(m_db);
    query.prepare(strStatement);
    BindProjectValues(query);
    if (!query.exec()) {
        LogFailedStatement(strStatement, query);
        m_strLastError = "UpdateProjectParam failed!";
        return false;
    }
    return true;
}

void CFileHQV::SetIsInterpretation(bool bValue)
{
    m_ProjectParam.bIsInterpretation = bValue;
    const QString strStatement = "UPDATE ProjectParam SET bIsInterpretation = :bIsInterpretation WHERE id = 1 ;";
    QSqlQuery query(m_db);
    query.prepare(strStatement);
    query.bindValue(":bIsInterpretation", bValue ? 1 : 0);
    if (!query.exec()) {
        LogFailedStatement(strStatement, query);
        m_strLastError = "SetIsInterpretation failed!";
    }
}

// ---------------------------------------------------------------------------
// Pipe section

bool CFileHQV::UpdatePipelineParam()
{
    const QString strDelete = "DELETE FROM PipelineParam";
    const QString strInsert =
        "INSERT INTO PipelineParam (strStartWellID, strEndWellID, strParam) VALUES (:strStartWellID,"
        ":strEndWellID, :strParam)";

    // One row per file: the row of the old well numbers goes with the write,
    // so both programs always read the same section.
    SqlTransaction transaction(m_db);
    QSqlQuery query(m_db);
    bool bWritten = transaction.IsStarted() && query.exec(strDelete);
    QString strFailed = strDelete;
    if (bWritten) {
        strFailed = strInsert;
        query.prepare(strInsert);
        query.bindValue(":strStartWellID", m_PipelineParam.strStartWellID);
        query.bindValue(":strEndWellID", m_PipelineParam.strEndWellID);
        query.bindValue(":strParam", m_PipelineParam.toXMLString());
        bWritten = query.exec();
    }
    if (bWritten) {
        query.finish();
        bWritten = transaction.Commit();
    }
    if (!bWritten) {
        qDebug() << "UpdatePipelineParam()";
        LogFailedStatement(strFailed, query);
        m_strLastError = "Update PipelineParam failed!";
    }
    return bWritten;
}

bool CFileHQV::queryPipelineParam()
{
    if (ProgramProfile::isAcquisition())
        return ReadLatestPipelineRow();

    // Rows in the order they were written, so that a file from before the
    // one-row rule ends with its latest section, as the acquisition program
    // reads it.
    const QString strStatement = "select strStartWellID ,strEndWellID ,strParam from PipelineParam order by rowid";
    QSqlQuery query(m_db);
    if (!query.exec(strStatement)) {
        LogFailedStatement(strStatement, query);
        return true;
    }
    while (query.next()) {
        m_PipelineParam.strStartWellID = query.value(0).toString();
        m_PipelineParam.strEndWellID = query.value(1).toString();
        m_PipelineParam.fromXMLString(query.value(2).toString());
        ReconcilePipeMaterial();
    }
    return true;
}

bool CFileHQV::ReadLatestPipelineRow()
{
    const QString strStatement = "select strStartWellID ,strEndWellID ,strParam from PipelineParam "
                                 "order by rowid desc limit 1";
    QSqlQuery query(m_db);
    if (!query.exec(strStatement) || !query.next()) {
        LogFailedStatement(strStatement, query);
        query.finish();
        return UpdatePipelineParam();
    }
    m_PipelineParam.fromXMLString(query.value(2).toString());
    return true;
}

void CFileHQV::ReconcilePipeMaterial()
{
    QSystemInfo* pSystemInfo = QSystemInfo::getInstance();
    if (m_PipelineParam.nPipeSectionMaterial == -1)
        m_PipelineParam.nPipeSectionMaterial =
            pSystemInfo->FindOption(QSystemInfo::PipeMaterial, m_PipelineParam.strPipeSectionMaterial);
    else
        m_PipelineParam.strPipeSectionMaterial =
            pSystemInfo->GetOption(QSystemInfo::PipeMaterial, m_PipelineParam.nPipeSectionMaterial);
    pSystemInfo->AddOption(QSystemInfo::PipeMaterial, m_PipelineParam.strPipeSectionMaterial);
}

// ---------------------------------------------------------------------------
// Track log

bool CFileHQV::queryTrackLog()
{
    QSqlQuery query(m_db);
    if (!query.exec("select nTimeIndex, strCurTime, strRobotState from RobotTrackLog Order By nTimeIndex ASC"))
        return false;
    while (query.next()) {
        CRobotStateItem item;
        item.nTimeIndex = query.value(0).toInt();
        item.SetCurTime(query.value(1).toString());
        item.fromXMLString(query.value(2).toString());
        m_listTrackLog.append(item);
    }
    return true;
}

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
    const QString strTime = item.m_CurTime.toString("hh:mm:ss");
    const QString strState = item.toXMLString();

    QSqlQuery query(m_db);
    for (const QString& strStatement : {strInsert, strUpdate}) {
        query.prepare(strStatement);
        query.bindValue(":nTimeIndex", item.nTimeIndex);
        query.bindValue(":strCurTime", strTime);
        query.bindValue(":strRobotState", strState);
        if (query.exec())
            return true;
    }
    LogFailedStatement(strUpdate, query);
    m_strLastError = "Update RobotTrackLog failed!";
    return false;
}

void CFileHQV::SetCrawlerGrade(float fGrade)
{
    m_PipelineParam.fCrawlerGrade = fGrade;
    UpdatePipelineParam();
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
    const bool bUnmarkedRead = myHelper::ReadFileToByteArray(item.m_strOrgImgPath, unmarked);
    const bool bMarkedRead = myHelper::ReadFileToByteArray(item.m_strDefectImgPath, marked);
    if (ProgramProfile::isAcquisition()) {
        // The recording's own pictures must be there; a defect without them
        // is not written.
        if (!bUnmarkedRead) {
            m_strLastError = "Load Org Pic Failed!";
            return false;
        }
        if (!bMarkedRead) {
            m_strLastError = "Load Defect Pic Failed!";
            return false;
        }
    } else {
        if (!bUnmarkedRead)
            m_strLastError = "Load Origin Pic Failed!";
        if (!bMarkedRead)
            m_strLastError = "Load Defect Pic Failed!";
    }

    const QString strStatement = QString("INSERT INTO DefectsFound (%1) VALUES (:nTimeIndex,:strCurTime,:imgDataOrg,"
                                         ":imgDataDefect,:strDefectParam,:strVectorGraph)")
                                     .arg(kDefectColumns);
    QSqlQuery query(m_db);
    query.prepare(strStatement);
    query.bindValue(":nTimeIndex", item.nTimeIndex);
    query.bindValue(":strCurTime", strTime);
    query.bindValue(":imgDataOrg", PictureValue(unmarked, bUnmarkedRead));
    query.bindValue(":imgDataDefect", PictureValue(marked, bMarkedRead));
    query.bindValue(":strDefectParam", strDescription);
    query.bindValue(":strVectorGraph", strMarkings);
    if (!query.exec()) {
        LogFailedStatement(strStatement, query);
        return false;
    }
    // The acquisition program keeps its defects in the running inspection.
    if (ProgramProfile::isReport())
        m_listDefects.append(item);
    return true;
}

bool CFileHQV::InsertDefectItems(const QVector<CDefectItem>& items)
{
    if (items.isEmpty())
        return false;
    for (CDefectItem item : items)
        InsertDefectItem(item);
    return true;
}

bool CFileHQV::UpdateDefectItem(CDefectItem& item)
{
    const QString strDescription = item.m_DefectParam.toXMLString();
    qDebug() << "DefectParam:" << strDescription;
    const QString strMarkings = item.toXMLString();

    QByteArray marked;
    const bool bMarkedRead = myHelper::ReadFileToByteArray(item.m_strDefectImgPath, marked);
    if (!bMarkedRead)
        m_strLastError = "Load Defect Pic Failed!";

    const QString strStatement = "update DefectsFound set imgDataDefect = :imgDataDefect , strDefectParam = "
                                 ":strDefectParam , strVectorGraph = :strVectorGraph WHERE nTimeIndex = :nTimeIndex ;";
    QSqlQuery query(m_db);
    query.prepare(strStatement);
    query.bindValue(":imgDataDefect", PictureValue(marked, bMarkedRead));
    query.bindValue(":strDefectParam", strDescription);
    query.bindValue(":strVectorGraph", strMarkings);
    query.bindValue(":nTimeIndex", item.nTimeIndex);
    if (!query.exec()) {
        LogFailedStatement(strStatement, query);
        return false;
    }
    return true;
}

int CFileHQV::DeleteDefectItem(int nPos)
{
    if (nPos < 0 || nPos >= m_listDefects.size())
        return -1;

    const CDefectItem item = m_listDefects.at(nPos);
    const QString strStatement = "DELETE FROM DefectsFound WHERE nTimeIndex == :nTimeIndex";
    QSqlQuery query(m_db);
    query.prepare(strStatement);
    query.bindValue(":nTimeIndex", item.nTimeIndex);
    if (!query.exec()) {
        LogFailedStatement(strStatement, query);
        return nPos;
    }

    QFileManager::DeleteFile(item.m_strOrgImgPath);
    QFileManager::DeleteFile(item.m_strDefectImgPath);
    m_listDefects.removeAt(nPos);
    return m_listDefects.isEmpty() ? -1 : nPos - 1;
}

bool CFileHQV::MergeDefectItem(CDefectItem& item, bool bUpdate)
{
    for (CDefectItem& listed : m_listDefects) {
        if (listed.nTimeIndex != item.nTimeIndex)
            continue;
        if (bUpdate) {
            QFileManager::CopyFileTo(item.m_strOrgImgPath, listed.m_strOrgImgPath, true);
            QFileManager::CopyFileTo(item.m_strDefectImgPath, listed.m_strDefectImgPath, true);
            item.m_strOrgImgPath = listed.m_strOrgImgPath;
            item.m_strDefectImgPath = listed.m_strDefectImgPath;
            listed = item;
        }
        return true;
    }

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
    return !m_listDefects.isEmpty() && m_listDefects.first().m_DefectParam.DefectName == -1;
}

QString CFileHQV::GetPictureFolder() const
{
    QString strFolder, strName, strSuffix;
    if (!myHelper::SplitFilePath(m_strFilePath, strFolder, strName, strSuffix))
        return QString();

    // The file's name without its last suffix names its own picture folder.
    const QString strFileName = strSuffix.isEmpty() ? strName : strName + "." + strSuffix;
    const int nDot = strFileName.lastIndexOf('.');
    const QString strKey = nDot > 0 ? strFileName.left(nDot) : strFileName;
    const QString strPictures = ProgramProfile::isReport() ? "/Images" : "/DefectPic";
    return strFolder + strPictures + "/" + strKey;
}

bool CFileHQV::MakePictureFolder(QString& strFolder) const
{
    strFolder = GetPictureFolder();
    if (strFolder.isEmpty())
        return false;
    return QFileManager::MakeDir(strFolder.left(strFolder.lastIndexOf('/'))) && QFileManager::MakeDir(strFolder);
}

bool CFileHQV::queryDefectItem()
{
    QString strPictures;
    if (!MakePictureFolder(strPictures))
        return false;

    QSqlQuery query(m_db);
    if (!query.exec(QString("select %1 from DefectsFound Order By nTimeIndex ASC").arg(kDefectColumns)))
        return false;

    const bool bReport = ProgramProfile::isReport();
    while (query.next()) {
        CDefectItem item;
        item.nTimeIndex = query.value(0).toInt();
        item.SetCurTime(query.value(1).toString());

        // Pictures already written out are kept as they are, so reading the
        // same file again writes nothing.
        const QString strOrgPath = strPictures + "/" + QString("%1_org.png").arg(item.nTimeIndex);
        if (!QFileInfo::exists(strOrgPath)) {
            QByteArray bytes = query.value(2).toByteArray();
            myHelper::SaveByteArrayToFile(&bytes, strOrgPath);
        }
        const QString strDefectPath = strPictures + "/" + QString("%1_defect.png").arg(item.nTimeIndex);
        if (!QFileInfo::exists(strDefectPath)) {
            QByteArray bytes = query.value(3).toByteArray();
            myHelper::SaveByteArrayToFile(&bytes, strDefectPath);
        }

        item.m_DefectParam.fromXMLString(query.value(4).toString());
        item.fromXMLString(query.value(5).toString());
        item.m_strOrgImgPath = strOrgPath;
        item.m_strDefectImgPath = strDefectPath;

        DefectParam& defect = item.m_DefectParam;
        if (bReport) {
            if (m_bQueryTrackLog && IsDoubleEqual(defect.fDistance, 0)) {
                const CRobotStateItem sample = FindTrackLogItem(item.nTimeIndex);
                if (sample.nTimeIndex != -1)
                    defect.fDistance = sample.fDistance;
            }
            if (defect.strInterpretDate.isEmpty())
                defect.strInterpretDate = m_ProjectParam.strTestDate + " " + item.GetCurTime();
        }
        m_listDefects.append(item);
        if (bReport)
            m_PipelineParam.fPipeBranchDepth = std::max(m_PipelineParam.fPipeBranchDepth, defect.fDistance);
    }
    return true;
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
    return ProgramProfile::isReport() ? TraversalReport() : TraversalAcquisition();
}

bool CFileHQV::TraversalReport()
{
    ResetContent();
    ResetAssessment();
    if (!queryProjectParam()) {
        qDebug() << "queryProjectParam...failed!!!";
        return false;
    }
    if (!queryPipelineParam()) {
        qDebug() << "queryPipelineParam...failed!!!";
        return false;
    }
    if (m_bQueryTrackLog && !queryTrackLog()) {
        qDebug() << "queryTrackLog...failed!!!";
        return false;
    }
    if (!queryDefectItem()) {
        qDebug() << "queryDefectItem...failed!!!";
        return false;
    }
    // The assessment must never see a section shorter than its furthest
    // defect.
    if (m_PipelineParam.fPipeBranchDepth > m_PipelineParam.fPipeSectionLen)
        m_PipelineParam.fPipeSectionLen = m_PipelineParam.fPipeBranchDepth;
    if (!m_listDefects.isEmpty() && !m_ProjectParam.bIsInterpretation)
        SetIsInterpretation(true);
    return true;
}

bool CFileHQV::TraversalAcquisition()
{
    m_PipelineParam.InitDefault();
    SetAcquisitionProjectDefaults();
    m_listDefects.clear();
    m_listTrackLog.clear();
    ResetAssessment();
    return queryProjectParam() && queryPipelineParam() && queryTrackLog() && queryDefectItem();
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
    const QString strStatement = "select * from ProjectParam";
    QSqlQuery query(m_db);
    if (!query.exec(strStatement)) {
        LogFailedStatement(strStatement, query);
        m_strLastError = "LoadProjectParam failed!";
        return false;
    }
    if (!query.next())
        return false;

    m_ProjectParam.strTester = query.value(1).toString();
    m_ProjectParam.strTestUnit = query.value(2).toString();
    m_ProjectParam.strTestDevice = query.value(3).toString();
    m_ProjectParam.strTestSite = query.value(4).toString();
    // A column that holds the number 0 is a placeholder, not a value.
    const int nColumns = query.record().count();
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
    const QString strStatement = "select * from PipelineParam";
    QSqlQuery query(m_db);
    if (!query.exec(strStatement)) {
        LogFailedStatement(strStatement, query);
        m_strLastError = "LoadPipelineParam failed!";
        return false;
    }
    if (!query.next())
        return false;
    m_PipelineParam.strStartWellID = query.value(0).toString();
    m_PipelineParam.strEndWellID = query.value(1).toString();
    m_PipelineParam.fromXMLString(query.value(2).toString());
    return true;
}

bool CFileHQV::LoadDefectsFound()
{
    const QString strStatement = "select * from DefectsFound";
    QSqlQuery query(m_db);
    if (!query.exec(strStatement)) {
        LogFailedStatement(strStatement, query);
        m_strLastError = "LoadDefectsFound failed!";
        return false;
    }

    m_listDefects.clear();
    while (query.next()) {
        CDefectItem item;
        item.nTimeIndex = query.value(0).toInt();
        item.SetCurTime(query.value(1).toString());
        item.m_DefectParam.fromXMLString(query.value(4).toString());
        item.fromXMLString(query.value(5).toString());
        m_listDefects.append(item);

        const int nKind = item.m_DefectParam.DefectName;
        const int nGrade = item.m_DefectParam.DefectLevel;
        if (nKind >= 0 && nKind < 16 && nGrade >= 0 && nGrade < 4)
            ++m_nDefectCount[nKind][nGrade];
    }
    return true;
}

// ---------------------------------------------------------------------------
// Assessment of the section

void CFileHQV::SortDefectItems()
{
    std::sort(m_listDefects.begin(), m_listDefects.end(), DefectDistanceLessThan);
}

void CFileHQV::EvaluatePipeSection()
{
    SortDefectItems();
    ResetAssessment();

    QList<int> listStruct;
    QList<int> listFunc;
    for (int nPos = 0; nPos < m_listDefects.size(); ++nPos) {
        const DefectParam& defect = m_listDefects.at(nPos).m_DefectParam;
        const int nKind = defect.DefectName;
        const int nGrade = defect.DefectLevel;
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
    const int nArea = m_PipelineParam.GetAreaImportance();
    const int nPipe = SectionAssessment::PipeImportance(m_PipelineParam.nPipeSectionDiameter);

    // A side without defects is sound: its parameter and index stay 0, and
    // neither the soil nor the importance of the other side reaches it.
    m_fF = m_fRI = 0;
    if (!listStruct.isEmpty()) {
        GetEvaluationValue(listStruct, m_fSmax, m_fS, m_fSM);
        m_fF = std::max(m_fS, m_fSmax);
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
        defects.append({defect.fDistance, defect.fLength, defect.GetDefectScore()});
    }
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
    return AssessmentGrades::DensityText(m_fSM);
}

QString CFileHQV::GetFunctionDensityText() const
{
    return AssessmentGrades::DensityText(m_fYM);
}
