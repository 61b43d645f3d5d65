/*
 * Gives each thread its own SQLite connection to the file its owner last named. SetFile takes a
 * new process-wide generation number under the lock. ForCurrentThread copies the name, path and
 * generation under that lock, then finds or makes the calling thread's connection in thread-local
 * storage. It closes and reopens that connection only when the generation the connection last saw
 * differs from the owner's.
 */
#include "database/ThreadConnections.h"

#include <QDebug>
#include <QHash>
#include <QMutexLocker>
#include <QSqlError>
#include <QThreadStorage>

#include <atomic>

namespace {

// Numbers every SetFile of the process, so a connection knows whether the
// file it was opened on is still the one its owner wants.
std::atomic<quint64> s_nGenerations {0};
// Numbers connection names across the whole process, so no two threads or owners ever get the same
// name.
std::atomic<quint64> s_nConnections {0};

struct ThreadConnection
{
    QString strName;
    quint64 nGeneration = 0;
    QSqlDatabase db;
};

// The connections of one thread, by the name of the file owner's connection;
// Qt deletes it when the thread ends, which removes them.
class ThreadConnectionSet
{
public:
    ThreadConnectionSet() = default;
    ThreadConnectionSet(const ThreadConnectionSet&) = delete;
    ThreadConnectionSet& operator=(const ThreadConnectionSet&) = delete;

    // The handle is cleared before removeDatabase, as Qt removes a connection cleanly only when no
    // QSqlDatabase still refers to it.
    ~ThreadConnectionSet()
    {
        for (ThreadConnection& connection : m_connections) {
            connection.db.close();
            connection.db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection.strName);
        }
    }

    // Makes the connection the first time this thread asks for a base name. Its generation of 0
    // matches no owner, since owners' numbers start at 1, so its first use always sets its file.
    ThreadConnection& Find(const QString& strBaseName)
    {
        auto it = m_connections.find(strBaseName);
        if (it == m_connections.end()) {
            ThreadConnection connection;
            connection.strName = QStringLiteral("%1-T%2").arg(strBaseName).arg(++s_nConnections);
            connection.db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection.strName);
            ThreadConnections::ApplyOptions(connection.db);
            it = m_connections.insert(strBaseName, connection);
        }
        return it.value();
    }

private:
    QHash<QString, ThreadConnection> m_connections;
};

QThreadStorage<ThreadConnectionSet*>& ThreadConnectionSets()
{
    static QThreadStorage<ThreadConnectionSet*> sets;
    return sets;
}

} // namespace

ThreadConnections::ThreadConnections()
    : m_nGeneration(++s_nGenerations)
{
}

void ThreadConnections::SetFile(const QString& strBaseName, const QString& strPath)
{
    QMutexLocker locker(&m_lock);
    m_strBaseName = strBaseName;
    m_strPath = strPath;
    m_nGeneration = ++s_nGenerations;
}

QSqlDatabase ThreadConnections::ForCurrentThread() const
{
    QString strBaseName;
    QString strPath;
    quint64 nGeneration;
    {
        QMutexLocker locker(&m_lock);
        strBaseName = m_strBaseName;
        strPath = m_strPath;
        nGeneration = m_nGeneration;
    }

    QThreadStorage<ThreadConnectionSet*>& sets = ThreadConnectionSets();
    if (!sets.hasLocalData())
        sets.setLocalData(new ThreadConnectionSet);
    ThreadConnection& connection = sets.localData()->Find(strBaseName);
    // A reopen happens only when SetFile has run since this thread last asked; otherwise the open
    // connection is returned as it is.
    if (connection.nGeneration != nGeneration) {
        connection.nGeneration = nGeneration;
        connection.db.close();
        connection.db.setDatabaseName(strPath);
        if (!strPath.isEmpty() && !connection.db.open())
            qDebug() << "database open failed!" << connection.strName << connection.db.lastError().text();
    }
    return connection.db;
}

void ThreadConnections::ApplyOptions(QSqlDatabase& db)
{
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
}
