#pragma once

#include <QSqlDatabase>

// Runs the statements between its construction and Commit() as one
// transaction; anything not committed is rolled back when it goes out of
// scope, so a failure half way leaves the file as it was.
class SqlTransaction
{
public:
    explicit SqlTransaction(QSqlDatabase& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool IsStarted() const { return m_bStarted; }
    bool Commit();

private:
    QSqlDatabase& m_db;
    bool m_bStarted;
    bool m_bDone = false;
};
