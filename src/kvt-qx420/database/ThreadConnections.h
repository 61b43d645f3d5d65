#pragma once

#include <QMutex>
#include <QSqlDatabase>
#include <QString>

// One SQLite file reached from several threads. Qt's connections must be
// used on the thread that made them, and SQLite lets one writer and several
// readers share a file only when each waits for the others' locks, so every
// thread gets a connection of its own, made the first time that thread asks,
// kept for its later statements and removed when the thread ends. Each one
// waits up to kBusyTimeoutMs for another connection's lock instead of
// failing with "database is locked".
class ThreadConnections
{
public:
    static constexpr int kBusyTimeoutMs = 10000;

    ThreadConnections();

    // Points every thread's connection at strPath from its next use on; an
    // empty path leaves them closed, so their statements fail. Connections
    // are named strBaseName, "-T" and a number of the process.
    void SetFile(const QString& strBaseName, const QString& strPath);

    // The calling thread's connection, open on the file of the last SetFile.
    QSqlDatabase ForCurrentThread() const;

    // The options every connection of the file is opened with.
    static void ApplyOptions(QSqlDatabase& db);

private:
    mutable QMutex m_lock;
    QString m_strBaseName;
    QString m_strPath;
    quint64 m_nGeneration;
};
