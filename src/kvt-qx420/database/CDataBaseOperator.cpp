/*
 * Keeps one SQLite file open through Qt's QSQLITE driver, under the name GetConnectionName
 * returns, and runs statements on it. setDatabasePath has to run before any statement. It records
 * the opening thread and hands the opened path to m_threadConnections, and Connection then gives
 * that thread m_db and any other thread its per-thread connection. Run prepares, binds by name and
 * executes, and logs any failure through LogFailure; AddNewColumn and IsColumnExist are built on
 * Connection and Run. closeDatabase, which the destructor also calls, clears the path in
 * m_threadConnections before it closes m_db.
 */
#include "database/CDataBaseOperator.h"

#include "database/ProjectDataBaseSql.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Passed as the failure label by the column helpers, in place of kFailureLabel.
const char* const kColumnFailureLabel = " failed :";

// Returns the matching constant itself, so statements are built from the constant's text and not
// the caller's; any other table name gives nullptr.
const char* KnownTable(const QString& table)
{
    for (const char* known :
         {ProjectDataBaseSql::kProjectDetail, ProjectDataBaseSql::kVedioCount, ProjectDataBaseSql::kDefectInfo}) {
        if (table == QLatin1String(known))
            return known;
    }
    return nullptr;
}

} // namespace

CDataBaseOperator::CDataBaseOperator() = default;

CDataBaseOperator::~CDataBaseOperator()
{
    // Inside the destructor the virtual GetConnectionName resolves to this class's version, so
    // closeDatabase clears the path under this class's connection name.
    closeDatabase();
}

QString CDataBaseOperator::GetConnectionName() const
{
    return QStringLiteral("KVT-QX420");
}

// Only opens the file; a subclass that overrides this adds its schema after calling it.
void CDataBaseOperator::CreateDataBase(const QString& path)
{
    setDatabasePath(path);
}

void CDataBaseOperator::createTrigger()
{
}

void CDataBaseOperator::setDatabasePath(const QString& path)
{
    m_strDataBasePath = path;
    const QString strName = GetConnectionName();
    // A handle that is still open is first released (m_db reset) and only then is its name
    // unregistered, since Qt's removeDatabase expects no handle to refer to that name any more.
    if (m_db.isOpen()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(strName);
    }
    // When the name is still registered but closed, for example after closeDatabase, the same
    // registration is reused rather than added twice.
    if (QSqlDatabase::contains(strName)) {
        m_db = QSqlDatabase::database(strName, false);
        m_db.close();
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strName);
    }
    // Set before the open, so this thread counts as the opening thread even when the open fails.
    m_pOpeningThread = QThread::currentThread();
    m_db.setDatabaseName(path);
    ThreadConnections::ApplyOptions(m_db);
    if (!m_db.open()) {
        qDebug() << "database open failed!" << m_db.lastError().text();
        // After a failed open, m_threadConnections is given an empty path.
        m_threadConnections.SetFile(strName, QString());
        return;
    }
    m_threadConnections.SetFile(strName, path);
}

void CDataBaseOperator::closeDatabase()
{
    m_threadConnections.SetFile(GetConnectionName(), QString());
    if (m_db.isOpen()) {
        qDebug() << "m_db isOpen";
        m_db.close();
    }
}

QSqlDatabase CDataBaseOperator::Connection() const
{
    // The rule for threads: a connection is used only by the thread that
    // made it. The opening thread keeps the registered one, which the table
    // models share; any other thread gets its own (made on its first
    // statement, gone with the thread), and all of them wait for each
    // other's locks.
    if (m_pOpeningThread == QThread::currentThread())
        return m_db;
    // Any thread other than the recorded one, including every thread once the opening thread has
    // ended and the pointer is null, takes the per-thread connection.
    return m_threadConnections.ForCurrentThread();
}

bool CDataBaseOperator::Run(QSqlQuery& query, const QString& statement, const SqlBoundValues& values,
                            const char* failureLabel)
{
    // A failed prepare skips binding and exec, and both kinds of failure reach the same log line.
    bool bDone = query.prepare(statement);
    if (bDone) {
        Bind(query, values);
        bDone = query.exec();
    }
    if (!bDone)
        LogFailure(query, statement, failureLabel);
    return bDone;
}

void CDataBaseOperator::Bind(QSqlQuery& query, const SqlBoundValues& values)
{
    // Each name gets its ":" here, so {"HashCode", key} binds ":HashCode".
    for (const auto& value : values)
        query.bindValue(QLatin1Char(':') + QLatin1String(value.first), value.second);
}

void CDataBaseOperator::LogFailure(const QSqlQuery& query, const QString& statement, const char* failureLabel)
{
    qDebug() << statement << failureLabel << query.lastError().text();
}

bool CDataBaseOperator::AddNewColumn(const QString& table, const QString& columnDefinition)
{
    static const QRegularExpression definitionPattern(QLatin1String(ProjectDataBaseSql::kColumnDefinitionPattern));
    const char* knownTable = KnownTable(table);
    // Both checks must pass before any SQL runs; a refusal logs the table and the definition.
    if (!knownTable || !definitionPattern.match(columnDefinition).hasMatch()) {
        qDebug() << "AddNewColumn refused:" << table << columnDefinition;
        return false;
    }
    // Table and definition are checked above; a definition is no value that
    // a placeholder could carry.
    const QString statement = QLatin1String(ProjectDataBaseSql::kAlterTable) + QLatin1String(knownTable) +
                              QLatin1String(ProjectDataBaseSql::kAddColumn) + columnDefinition;
    QSqlQuery query(Connection());
    return Run(query, statement, {}, kColumnFailureLabel);
}

// Returns one flag per name, aligned with the names' positions.
QList<bool> CDataBaseOperator::IsColumnExist(const QString& table, const QStringList& names)
{
    QList<bool> flags;
    for (int i = 0; i < names.size(); ++i)
        flags << false;
    // With no names asked, no statement runs.
    if (names.isEmpty())
        return flags;

    QSqlQuery query(Connection());
    if (!Run(query, ProjectDataBaseSql::kColumnNames, {{"TableName", table}}, kColumnFailureLabel))
        return flags;
    while (query.next()) {
        // The second column of each row is matched against the names. indexOf finds only the first
        // position, so for a name asked twice only the first flag becomes true.
        const int nIndex = names.indexOf(query.value(1).toString());
        if (nIndex >= 0)
            flags[nIndex] = true;
    }
    return flags;
}
