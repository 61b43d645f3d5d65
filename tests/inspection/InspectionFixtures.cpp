/*
 * Builds fresh per-test copies of inspection files from a shell fixture script, and gives tests a
 * separate SQLite connection to look into them. MadeFixtures runs each script at most once per
 * test program into a temporary folder cached by script name. The constructor copies that folder's
 * files into the object's own temporary directory and records the outcome in m_bReady. Columns,
 * Tables, Value and Exec each go through WithFile, which opens the file, runs one lambda and drops
 * the connection before returning.
 */
#include "InspectionFixtures.h"
#include "TestTime.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>

namespace {

// Every WithFile call reuses this one connection name, so a WithFile call must not be made from
// inside another's work.
const char* const kPeekConnection = "inspection-test-peek";

// Runs one piece of work on a private connection that is gone afterwards,
// so it never holds a lock on the file the test goes on with.
template <class Work> auto WithFile(const QString& strFile, Work&& work)
{
    // The result starts default-constructed, so a file that fails to open gives an empty list, a
    // null QVariant or false.
    decltype(work(std::declval<QSqlDatabase&>())) result {};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kPeekConnection);
        db.setDatabaseName(strFile);
        if (db.open())
            result = work(db);
        db.close();
    }
    // The connection is removed only after the inner scope ends, when no QSqlDatabase handle
    // refers to it any more.
    QSqlDatabase::removeDatabase(kPeekConnection);
    return result;
}

// Each script runs once per test program; every test gets its own copies,
// because reading a file of an old layout rewrites it.
const QTemporaryDir* MadeFixtures(const QString& strScript)
{
    static QMap<QString, std::shared_ptr<QTemporaryDir>> made;
    if (made.contains(strScript))
        return made.value(strScript).get();
    auto folder = std::make_shared<QTemporaryDir>();
    QProcess script;
    script.start("sh", {QStringLiteral(KVT_FIXTURES_DIR) + "/inspection/" + strScript, folder->path()});
    const bool bMade = script.waitForFinished(TestTime::scaled(30000)) && script.exitStatus() == QProcess::NormalExit &&
                       script.exitCode() == 0;
    // A failed script is cached as null, so later tests with the same script fail at once instead
    // of running it again.
    made.insert(strScript, bMade ? folder : nullptr);
    return made.value(strScript).get();
}

} // namespace

InspectionFixtures::InspectionFixtures(const QString& strScript)
{
    const QTemporaryDir* pMade = MadeFixtures(strScript);
    if (pMade == nullptr)
        return;
    m_bReady = true;
    const QDir made(pMade->path());
    for (const QString& strName : made.entryList(QDir::Files))
        m_bReady = QFile::copy(made.filePath(strName), m_dir.filePath(strName)) && m_bReady;
}

QStringList InspectionFixtures::Columns(const QString& strFile, const QString& strTable)
{
    return WithFile(strFile, [&strTable](QSqlDatabase& db) {
        QStringList columns;
        QSqlQuery query(db);
        // Field 1 of each table_info row is the column name. The table name is pasted into the
        // statement as given.
        query.exec(QString("PRAGMA table_info(%1)").arg(strTable));
        while (query.next())
            columns << query.value(1).toString();
        return columns;
    });
}

QStringList InspectionFixtures::Tables(const QString& strFile)
{
    return WithFile(strFile, [](QSqlDatabase& db) {
        QStringList tables = db.tables();
        tables.sort();
        return tables;
    });
}

QVariant InspectionFixtures::Value(const QString& strFile, const QString& strSelect)
{
    return WithFile(strFile, [&strSelect](QSqlDatabase& db) {
        QSqlQuery query(db);
        return query.exec(strSelect) && query.next() ? query.value(0) : QVariant();
    });
}

bool InspectionFixtures::Exec(const QString& strFile, const QString& strStatement)
{
    return WithFile(strFile, [&strStatement](QSqlDatabase& db) {
        QSqlQuery query(db);
        return query.exec(strStatement);
    });
}
