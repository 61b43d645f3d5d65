/*
 * Ties one database transaction to an object's lifetime: the constructor begins it, Commit() ends
 * it at most once, and the destructor rolls back one that began but was never committed; each
 * failure is only logged.
 */
#include "inspection/SqlTransaction.h"

#include <QDebug>
#include <QSqlError>

SqlTransaction::SqlTransaction(QSqlDatabase& db)
    : m_db(db)
    , m_bStarted(db.transaction())
{
    if (!m_bStarted)
        qDebug() << "transaction failed  ERROR:" << m_db.lastError().text();
}

SqlTransaction::~SqlTransaction()
{
    if (m_bStarted && !m_bDone && !m_db.rollback())
        qDebug() << "rollback failed  ERROR:" << m_db.lastError().text();
}

bool SqlTransaction::Commit()
{
    // A failed start and a second call both refuse to commit.
    if (!m_bStarted || m_bDone)
        return false;
    if (!m_db.commit()) {
        qDebug() << "commit failed  ERROR:" << m_db.lastError().text();
        return false;
    }
    m_bDone = true;
    return true;
}
