#include "sonar/model/CFileZLQ.h"

#include "inspection/SqlTransaction.h"
#include "records/XmlDocumentHelper.h"
#include "sonar/model/CSonarFrame.h"
#include "sonar/model/CSonarVideo.h"

#include <QDebug>
#include <QDomDocument>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const char* const kCreateProjectTable =
    "CREATE TABLE IF NOT EXISTS ProjectParam (id INTEGER UNIQUE PRIMARY KEY, strTester VARCHAR,                 "
    "strTestUnit VARCHAR,                strTestDevice VARCHAR,                strTestSite VARCHAR,                "
    "strTestDate VARCHAR,                strProjectName VARCHAR)";
const char* const kCreatePipelineTable =
    "CREATE TABLE IF NOT EXISTS PipelineParam (strStartWellID VARCHAR, strEndWellID VARCHAR,                 "
    "strParam VARCHAR,CONSTRAINT pk_PipelineID PRIMARY KEY (strStartWellID,strEndWellID))";
const char* const kCreateVideoTable =
    "CREATE TABLE IF NOT EXISTS SonarVideo (nFrameIndex INTEGER,                 strFrameParam VARCHAR,                "
    "bNormal VARCHAR,                strDefectInfo VARCHAR,                FrameData BLOB,                 "
    "strWallContour VARCHAR,                PRIMARY KEY (nFrameIndex))";

// Frames of a file recorded without distances are spread by this step.
constexpr float kFrameSpacing = 0.6f; // m
constexpr float kSameDistance = 0.00001f; // m

std::atomic<quint64> s_nConnections {0};

// Each open file gets a connection name of its own, so that no other
// database of the program, nor another store, is ever replaced by it.
QString NewConnectionName()
{
    return QStringLiteral("ZLQ-%1").arg(++s_nConnections);
}

// Runs `query`, logging the statement and the database's error on failure.
bool Exec(QSqlQuery& query, const QString& label = QStringLiteral("  ERROR:"))
{
    if (query.exec())
        return true;
    qDebug().noquote() << '"' + query.lastQuery() + '"' << label << query.lastError().text();
    return false;
}

bool Exec(QSqlDatabase& db, const QString& statement, const QString& label = QStringLiteral("  ERROR:"))
{
    QSqlQuery query(db);
    query.prepare(statement);
    return Exec(query, label);
}

QString FrameRecordName(const char* column, int frameIndex)
{
    return QStringLiteral("%1 of SonarVideo row %2").arg(QLatin1String(column)).arg(frameIndex);
}

// The five values of a frame's row, made before the frame may change.
struct FrameRowValues
{
    QString strFrameParam;
    QString bNormal;
    QString strDefectInfo;
    QByteArray FrameData;
    QString strWallContour;

    explicit FrameRowValues(const CSonarFrame& frame)
        : strFrameParam(frame.toXMLString())
        , bNormal(frame.m_DefectParam.DefectName == -1 ? QStringLiteral("true") : QStringLiteral("false"))
        , strDefectInfo(frame.m_DefectParam.toXMLString())
        , FrameData(frame.WaveBeamsToJson())
        , strWallContour(frame.m_WallContourParam.toXMLString())
    {
    }
};

} // namespace

CFileZLQ::CFileZLQ(QObject* parent)
    : QObject(parent)
    , m_pWorker(new QObject)
{
    m_pWorker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("sonar file"));
    m_thread.start();
}

CFileZLQ::~CFileZLQ()
{
    CloseFile();
    m_thread.quit();
    m_thread.wait();
    m_threadExit.WaitForExit();
}

QString CFileZLQ::FilePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_strFilePath;
}

QString CFileZLQ::LastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_strLastError;
}

void CFileZLQ::SetLastError(const QString& text)
{
    QMutexLocker lock(&m_mutex);
    m_strLastError = text;
}

void CFileZLQ::NoteRecordRead(bool read, const QString& text, const QString& record)
{
    if (read)
        m_leftOutCharacters.NoteRead(text, FilePath());
    const QString reason = read ? QString() : RecordTextRefusal(text);
    if (!reason.isEmpty())
        SetLastError(LogRecordRefusal(record, FilePath(), reason));
}

// The hand-over between threads. The connection lives on the store's own
// thread and only that thread touches it; every operation is an event in
// that thread's queue, so operations run one at a time in the order asked.
// Callers on the thread that made the store (the GUI) wait for the result.
// A frame insert from any other thread (the sonar link) is queued with a
// deep copy of the frame and returns at once: the link thread clears its
// frame right afterwards and must not wait on the disk. The row's values are
// made from the copy on the store's thread, and a close queued after inserts
// runs after them.
bool CFileZLQ::RunOnStore(const std::function<bool()>& operation)
{
    if (QThread::currentThread() == &m_thread)
        return operation();
    bool result = false;
    QMetaObject::invokeMethod(
        m_pWorker, [&] { result = operation(); }, Qt::BlockingQueuedConnection);
    return result;
}

void CFileZLQ::WaitForQueue()
{
    RunOnStore([] { return true; });
}

bool CFileZLQ::OpenFile(const QString& path)
{
    return RunOnStore([&] { return DoOpenFile(path); });
}

bool CFileZLQ::CloseFile()
{
    return RunOnStore([&] { return DoCloseFile(); });
}

bool CFileZLQ::CreateTable()
{
    return RunOnStore([&] { return DoCreateTable(); });
}

bool CFileZLQ::UpdateProjectParam()
{
    return RunOnStore([&] { return DoUpdateProjectParam(); });
}

bool CFileZLQ::UpdatePipelineParam()
{
    return RunOnStore([&] { return DoUpdatePipelineParam(); });
}

bool CFileZLQ::InsertSonarFrame(int index, const CSonarFrame* frame)
{
    if (!frame)
        return false;
    if (QThread::currentThread() == thread() || QThread::currentThread() == &m_thread)
        return RunOnStore([&] { return DoInsertSonarFrame(index, *frame); });
    auto copy = std::make_shared<CSonarFrame>();
    copy->CopyFrame(frame);
    copy->moveToThread(&m_thread);
    QMetaObject::invokeMethod(
        m_pWorker, [this, index, copy] { DoInsertSonarFrame(index, *copy); }, Qt::QueuedConnection);
    return true;
}

bool CFileZLQ::UpdateSonarFrame(int index, const CSonarFrame* frame)
{
    if (!frame)
        return false;
    return RunOnStore([&] { return DoUpdateSonarFrame(index, *frame); });
}

bool CFileZLQ::LoadProjectParam()
{
    return RunOnStore([&] { return DoLoadProjectParam(); });
}

bool CFileZLQ::LoadPipelineParam()
{
    return RunOnStore([&] { return DoLoadPipelineParam(); });
}

bool CFileZLQ::LoadSonarVideoData(CSonarVideo* video)
{
    if (!video)
        return false;
    return RunOnStore([&] { return DoLoadSonarVideoData(*video); });
}

// The operations, run on the store's thread

bool CFileZLQ::DoOpenFile(const QString& path)
{
    // An empty name would make SQLite open a private temporary database and
    // close the file the caller still works on.
    if (path.isEmpty()) {
        qDebug() << "database open failed!";
        SetLastError(QStringLiteral("no sonar file name given"));
        return false;
    }
    const QString connection = NewConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            qDebug() << "database open failed!";
            SetLastError(db.lastError().driverText() + " + " + db.lastError().databaseText());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
            return false;
        }
    }
    DoCloseFile();
    m_db = QSqlDatabase::database(connection, false);
    m_strConnection = connection;
    m_nFailedInserts = 0;
    m_leftOutCharacters.Reset();
    QMutexLocker lock(&m_mutex);
    m_strFilePath = path;
    return true;
}

bool CFileZLQ::DoCloseFile()
{
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_strConnection);
    }
    return true;
}

bool CFileZLQ::DoCreateTable()
{
    for (const char* statement : {kCreateProjectTable, kCreatePipelineTable, kCreateVideoTable}) {
        if (!Exec(m_db, QString::fromLatin1(statement), QStringLiteral("ERROR:"))) {
            SetLastError(QStringLiteral("CreateTable failed!"));
            return false;
        }
    }
    return true;
}

bool CFileZLQ::DoUpdateProjectParam()
{
    const QList<QString> values {m_ProjectParam.strTester,   m_ProjectParam.strTestUnit, m_ProjectParam.strTestDevice,
                                 m_ProjectParam.strTestSite, m_ProjectParam.strTestDate, m_ProjectParam.strProjectName};
    QSqlQuery insert(m_db);
    insert.prepare("INSERT INTO ProjectParam (id, strTester, strTestUnit,strTestDevice,strTestSite,strTestDate,"
                   "strProjectName) VALUES (1, ?,?, ?,?,?,?)");
    for (const QString& value : values)
        insert.addBindValue(value);
    // Refused once the row is there: the update below writes it then, so the
    // refusal is no error worth a line in the log.
    if (insert.exec())
        return true;

    QSqlQuery update(m_db);
    update.prepare("UPDATE ProjectParam SET strTester = ?,strTestUnit = ?,strTestDevice = ?,strTestSite = ?,"
                   "strTestDate = ?,strProjectName = ? WHERE id = 1 ");
    for (const QString& value : values)
        update.addBindValue(value);
    if (Exec(update))
        return true;
    SetLastError(QStringLiteral("Update ProjectParam failed!"));
    return false;
}

bool CFileZLQ::DoUpdatePipelineParam()
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"GB2312\""));
    QDomElement root = doc.createElement(QStringLiteral("KVT_CONFIG"));
    doc.appendChild(root);
    m_PipelineParam.SaveToXml(doc, root);
    const QString xml = doc.toString(1);
    const QString startWell = m_PipelineParam.StartWell.strID;
    const QString endWell = m_PipelineParam.EndWell.strID;

    // Delete and insert together, so a crash between them cannot leave the
    // file without its pipe-section row.
    SqlTransaction transaction(m_db);
    if (!transaction.IsStarted()) {
        SetLastError(QStringLiteral("Update PipelineParam failed!"));
        return false;
    }
    Exec(m_db, QStringLiteral("DELETE FROM PipelineParam"));
    QSqlQuery insert(m_db);
    insert.prepare("INSERT INTO PipelineParam (strStartWellID, strEndWellID, strParam) VALUES (?,?, ?)");
    insert.addBindValue(startWell);
    insert.addBindValue(endWell);
    insert.addBindValue(xml);
    bool written = Exec(insert);
    if (!written) {
        QSqlQuery update(m_db);
        update.prepare("UPDATE PipelineParam SET strParam = ? WHERE strStartWellID = ? AND strEndWellID = ?");
        update.addBindValue(xml);
        update.addBindValue(startWell);
        update.addBindValue(endWell);
        written = Exec(update);
    }
    if (written)
        written = transaction.Commit();
    if (!written)
        SetLastError(QStringLiteral("Update PipelineParam failed!"));
    return written;
}

bool CFileZLQ::DoInsertSonarFrame(int index, const CSonarFrame& frame)
{
    const FrameRowValues values(frame);
    QSqlQuery query(m_db);
    query.prepare("INSERT INTO SonarVideo (nFrameIndex,strFrameParam,bNormal,strDefectInfo,FrameData,strWallContour)"
                  " VALUES (:nFrameIndex, :strFrameParam, :bNormal, :strDefectInfo, :FrameData, :strWallContour)");
    query.bindValue(QStringLiteral(":nFrameIndex"), index);
    query.bindValue(QStringLiteral(":strFrameParam"), values.strFrameParam);
    query.bindValue(QStringLiteral(":bNormal"), values.bNormal);
    query.bindValue(QStringLiteral(":strDefectInfo"), values.strDefectInfo);
    query.bindValue(QStringLiteral(":FrameData"), values.FrameData);
    query.bindValue(QStringLiteral(":strWallContour"), values.strWallContour);
    if (Exec(query))
        return true;
    ++m_nFailedInserts;
    SetLastError(QStringLiteral("InsertSonarFrame failed!"));
    return false;
}

bool CFileZLQ::DoUpdateSonarFrame(int index, const CSonarFrame& frame)
{
    // Files of earlier versions lack the contour column; where it exists the
    // failure is expected and only logged.
    Exec(m_db, QStringLiteral("ALTER TABLE SonarVideo ADD strWallContour VARCHAR"));

    const FrameRowValues values(frame);
    QSqlQuery query(m_db);
    query.prepare("UPDATE SonarVideo SET strFrameParam = ?,bNormal = ?,strDefectInfo = ?,strWallContour=? "
                  "WHERE nFrameIndex = ? ");
    query.addBindValue(values.strFrameParam);
    query.addBindValue(values.bNormal);
    query.addBindValue(values.strDefectInfo);
    query.addBindValue(values.strWallContour);
    query.addBindValue(index);
    // A missing row writes nothing, which is a failure to the caller.
    if (Exec(query) && query.numRowsAffected() > 0)
        return true;
    SetLastError(QStringLiteral("UPDATE SonarVideo failed!"));
    return false;
}

bool CFileZLQ::DoLoadProjectParam()
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("select * from ProjectParam"));
    if (!Exec(query)) {
        SetLastError(QStringLiteral("LoadProjectParam failed!"));
        return false;
    }
    if (!query.next())
        return false;
    m_ProjectParam.strTester = query.value(1).toString();
    m_ProjectParam.strTestUnit = query.value(2).toString();
    m_ProjectParam.strTestDevice = query.value(3).toString();
    m_ProjectParam.strTestSite = query.value(4).toString();
    const QString date = query.value(5).toString();
    if (date != QLatin1String("0"))
        m_ProjectParam.strTestDate = date;
    const QString name = query.value(6).toString();
    if (name != QLatin1String("0"))
        m_ProjectParam.strProjectName = name;
    return true;
}

bool CFileZLQ::DoLoadPipelineParam()
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("select * from PipelineParam"));
    if (!Exec(query)) {
        SetLastError(QStringLiteral("LoadPipelineParam failed!"));
        return false;
    }
    if (!query.next())
        return false;
    m_PipelineParam.StartWell.strID = query.value(0).toString();
    m_PipelineParam.EndWell.strID = query.value(1).toString();
    const QString param = query.value(2).toString();
    const QDomElement root = RecordTextRoot(param);
    const bool read = root.tagName() == QLatin1String("KVT_CONFIG");
    NoteRecordRead(read, param, QStringLiteral("strParam of PipelineParam"));
    if (!read)
        qDebug() << "no tag KVT_CONFIG";
    else
        m_PipelineParam.LoadFromXml(root);
    return true;
}

bool CFileZLQ::ReadFrameRow(const QSqlQuery& query, CSonarFrame& frame)
{
    frame.nFrameIndex = query.value(0).toInt();
    const QString param = query.value(1).toString();
    const bool paramRead = frame.fromXMLString(param);
    NoteRecordRead(paramRead, param, FrameRecordName("strFrameParam", frame.nFrameIndex));
    if (!paramRead || frame.nScanRadius <= 0)
        return false;
    if (query.value(2).toString() == QLatin1String("false")) {
        frame.m_DefectParam.SetDefault();
        const QString defect = query.value(3).toString();
        const QDomElement root = RecordTextRoot(defect);
        const bool defectRead = root.tagName() == QLatin1String("DefectParam");
        NoteRecordRead(defectRead, defect, FrameRecordName("strDefectInfo", frame.nFrameIndex));
        if (!defectRead)
            qDebug() << "no tag KVT_CONFIG";
        else
            frame.m_DefectParam.LoadFromXml(root);
    }
    if (!frame.WaveBeamsFromJson(query.value(4).toByteArray()))
        return false;
    frame.nPipeDiameter = m_PipelineParam.nPipeDiameter;

    // Files of earlier versions have no contour column at all.
    const QString contour = query.record().count() > 5 ? query.value(5).toString() : QString();
    if (!contour.isEmpty()) {
        const QDomElement root = RecordTextRoot(contour);
        const bool contourRead = root.tagName() == QLatin1String("KVT_WallContourParam");
        NoteRecordRead(contourRead, contour, FrameRecordName("strWallContour", frame.nFrameIndex));
        if (!contourRead) {
            qDebug() << "no tag KVT_WallContourParam";
        } else {
            frame.m_WallContourParam.LoadFromXml(root);
            frame.CalcPipeCenter(true);
        }
    }
    if (frame.m_WallContourParam.vecWallContour.size() != frame.m_listWaveBeam.size()) {
        frame.CapWallContour();
        frame.CalcPipeCenter(true);
    }
    return true;
}

bool CFileZLQ::DoLoadSonarVideoData(CSonarVideo& video)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("select * from SonarVideo order by nFrameIndex"));
    if (!Exec(query)) {
        SetLastError(QStringLiteral("Load SonarVideo failed!"));
        return false;
    }
    video.Clear();

    std::vector<std::unique_ptr<CSonarFrame>> frames;
    int skipped = 0;
    while (query.next()) {
        auto frame = std::make_unique<CSonarFrame>();
        if (ReadFrameRow(query, *frame))
            frames.push_back(std::move(frame));
        else
            ++skipped;
    }
    // next() is false at the last row and at a page that cannot be read
    // alike: only the error tells a file cut short from a whole one.
    const QSqlError readError = query.lastError();

    // Only a file whose frames all stand at one distance was recorded
    // without distances; its frames are spread from there. Any other file
    // keeps the distances it holds.
    const float first = frames.empty() ? 0.0f : frames.front()->fDistance;
    const bool oneDistance = std::all_of(frames.begin(), frames.end(), [first](const auto& frame) {
        return std::fabs(frame->fDistance - first) <= kSameDistance;
    });
    for (auto& frame : frames) {
        if (oneDistance && frame->nFrameIndex > 0)
            frame->fDistance = first + (frame->nFrameIndex - 1) * kFrameSpacing;
        video.AddFrame(frame.release(), false);
    }

    if (skipped > 0) {
        const QString text = QStringLiteral("%1 unreadable rows of SonarVideo skipped").arg(skipped);
        qWarning().noquote() << text;
        SetLastError(text);
    }
    if (readError.isValid()) {
        const QString text = QStringLiteral("the sonar file is damaged: %1 frames read, then: %2")
                                 .arg(video.m_listFrame.size())
                                 .arg(readError.text());
        qWarning().noquote() << text << FilePath();
        SetLastError(text);
        return false;
    }
    return true;
}
