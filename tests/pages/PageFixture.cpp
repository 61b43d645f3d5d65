/*
 * Test base that gives each test a project database and a temporary program folder, with helpers
 * to fill and query the tables. The constructor makes the cache root, and the destructor releases
 * the setting and database singletons when each test ends. AddProjects writes rows whose keys come
 * from one counter that runs across calls. Run and Count execute raw SQL on the same database.
 * MessageTexts reads what the message box answer recorded.
 */
#include "PageFixture.h"

#include "database/CKVT_QX420DataBase.h"
#include "helpers/QFileManager.h"
#include "settings/CKVT_QX420Setting.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

PageFixture::PageFixture()
{
    // The file manager lives as long as the process; its cache root may be
    // a folder of an earlier test that is gone.
    QDir().mkpath(QFileManager::getInstance()->GetCacheRoot());
}

PageFixture::~PageFixture()
{
    // The setting singleton is released before the database singleton.
    CKVT_QX420Setting::releaseInstance();
    CKVT_QX420DataBase::releaseInstance();
}

QString PageFixture::ProjectKey(int nIndex)
{
    // The index is zero-padded to nine digits: 1 gives K000000001 and 12 gives K000000012.
    return QStringLiteral("K%1").arg(nIndex, 9, 10, QLatin1Char('0'));
}

void PageFixture::AddProjects(int nCount, const QDate& commenced, const QString& prefix)
{
    QSqlQuery insert(CKVT_QX420DataBase::getInstance()->GetDatabase());
    ASSERT_TRUE(insert.prepare("insert into ProjectDetail(ProjectNumber, ProjectName, ProjectSite, CommencementDate, "
                               "HashCode) values(?, ?, ?, ?, ?)"));
    for (int i = 1; i <= nCount; ++i) {
        // Keys keep counting across calls while the numbers restart. AddProjects(1) and then
        // AddProjects(2, date, "M") give N01 with key 1, then M01 and M02 with keys 2 and 3.
        const int nKey = ++m_nKeys;
        insert.bindValue(0, prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        insert.bindValue(1, QStringLiteral("Name %1").arg(i));
        insert.bindValue(2, QStringLiteral("Site %1").arg(i));
        insert.bindValue(3, commenced.toString("yyyy-MM-dd"));
        insert.bindValue(4, ProjectKey(nKey));
        // ASSERT_TRUE returns from this function at the first failed insert, so the remaining rows
        // are not written.
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }
}

void PageFixture::Run(const QString& statement)
{
    QSqlQuery query(CKVT_QX420DataBase::getInstance()->GetDatabase());
    ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
}

int PageFixture::Count(const QString& statement)
{
    QSqlQuery query(CKVT_QX420DataBase::getInstance()->GetDatabase());
    // Yields -1 when the statement fails or returns no row; otherwise it yields the first column
    // of the first row as an int.
    return query.exec(statement) && query.next() ? query.value(0).toInt() : -1;
}

QStringList PageFixture::MessageTexts() const
{
    QStringList texts;
    for (const MessageBoxAnswer::Message& message : m_answer->messages())
        texts << message.text;
    return texts;
}

QString PageFixture::CacheFolder(const QString& key) const
{
    return QFileManager::getInstance()->GetCacheRoot() + "/" + key;
}
