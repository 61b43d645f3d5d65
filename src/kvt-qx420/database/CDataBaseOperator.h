#pragma once

#include "database/ThreadConnections.h"

#include <QList>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <utility>
#include <vector>

class QSqlQuery;

// Values bound to a statement, each under its placeholder's name without ":".
using SqlBoundValues = std::vector<std::pair<const char*, QVariant>>;

// A small wrapper of one SQLite file opened through Qt's "QSQLITE" driver
// under the connection name the class answers.
//
// The thread that opens the file works on the registered connection (m_db),
// which the table models share; every other thread works on a connection of
// its own to the same file (ThreadConnections), so no connection is ever
// used by a thread that did not open it.
class CDataBaseOperator
{
public:
    CDataBaseOperator();
    virtual ~CDataBaseOperator();
    CDataBaseOperator(const CDataBaseOperator&) = delete;
    CDataBaseOperator& operator=(const CDataBaseOperator&) = delete;

    virtual QString GetConnectionName() const;
    // Opens or creates the file.
    virtual void CreateDataBase(const QString& path);
    virtual void createTrigger();

    // Remembers the path and opens the file under the connection name; a
    // failure is only logged ("database open failed!").
    void setDatabasePath(const QString& path);
    // Closes the file; the connection stays registered for a later open.
    void closeDatabase();
    // The opening thread's handle, for the table models.
    QSqlDatabase GetDatabase() const { return m_db; }
    QString GetDatabasePath() const { return m_strDataBasePath; }

    // Adds a column "name TYPE [DEFAULT number]" to one of the project
    // tables; false, logged, for another table, another definition or a
    // failed statement.
    bool AddNewColumn(const QString& table, const QString& columnDefinition);
    // One flag per asked name, in the order asked: whether the table has a
    // column of exactly that name. All false when the table cannot be read.
    QList<bool> IsColumnExist(const QString& table, const QStringList& names);

protected:
    // The calling thread's connection to the file (see the class comment).
    QSqlDatabase Connection() const;
    // Prepares the statement, binds the values by name and runs it; a
    // failure is logged with the statement, the label and the driver's error
    // text.
    static bool Run(QSqlQuery& query, const QString& statement, const SqlBoundValues& values = {},
                    const char* failureLabel = kFailureLabel);
    static void Bind(QSqlQuery& query, const SqlBoundValues& values);
    static void LogFailure(const QSqlQuery& query, const QString& statement, const char* failureLabel = kFailureLabel);

    static constexpr const char* kFailureLabel = "  ERROR:";

    QSqlDatabase m_db;
    QString m_strDataBasePath;

private:
    ThreadConnections m_threadConnections;
    // Null once that thread has ended, so no later thread passes for it.
    QPointer<QThread> m_pOpeningThread;
};
