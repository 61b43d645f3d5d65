#include "system/AppPaths.h"

#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class KvtHome
{
public:
    explicit KvtHome(const QString& path) : m_saved(qgetenv("KVT_HOME")) { qputenv("KVT_HOME", path.toLocal8Bit()); }
    ~KvtHome() { qputenv("KVT_HOME", m_saved); }

private:
    QByteArray m_saved;
};

TEST(AppPaths, KvtHomeMovesEveryWritableFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    KvtHome scope(home.path());
    for (const QString& dir : {AppPaths::programDir(), AppPaths::logDir(), AppPaths::recordRootDir(), AppPaths::documentDir()})
        EXPECT_TRUE(dir.startsWith(home.path())) << qPrintable(dir);
    EXPECT_TRUE(AppPaths::logDir().endsWith(QStringLiteral("/KVT-QX-LOG/")));
    EXPECT_TRUE(AppPaths::recordRootDir().endsWith('/'));
}

TEST(FontSetup, WindowsFamiliesResolveToTheInstalledCjkFont)
{
    for (const char* family : {"微软雅黑", "Microsoft YaHei", "Microsoft YaHei UI", "黑体"}) {
        const QFontInfo info(QFont(QString::fromUtf8(family)));
        EXPECT_EQ(info.family(), QStringLiteral("WenQuanYi Micro Hei")) << family;
    }
}

} // namespace
