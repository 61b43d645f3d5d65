/*
 * Checks the defect dialog's settings store. An empty store reads back empty strings, empty lists
 * and a save depth of 0. Values written by one object are read by a fresh one. The file lies under
 * the folder named by KVT_HOME, and its name contains QJ and KVTPLOD. Instance returns one shared
 * object. The fixture points KVT_HOME at a temporary folder of its own for each test, so no test
 * sees another's values.
 */
#include "ScopedEnvironmentVariable.h"
#include "defects/DefectDlgSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test keeps the store in a folder of its own.
class DefectDlgSettingsTest : public ::testing::Test
{
protected:
    // If the temporary folder could not be made, the test stops before any store is opened under
    // its path.
    void SetUp() override { ASSERT_TRUE(m_home.isValid()); }

    QTemporaryDir m_home;
    // Built from m_home.path(), so it must stay declared after m_home, which members of a class
    // are constructed in the order they are declared.
    ScopedEnvironmentVariable m_homeScope {"KVT_HOME", m_home.path()};
};

} // namespace

TEST_F(DefectDlgSettingsTest, AnEmptyStoreGivesEmptyValues)
{
    const DefectDlgSettings settings;
    EXPECT_EQ(settings.projectDir(), QString());
    EXPECT_EQ(settings.openPicDir(), QString());
    EXPECT_EQ(settings.savePicDir(), QString());
    EXPECT_EQ(settings.recentFileList(), QStringList());
    EXPECT_EQ(settings.recentProjectList(), QStringList());
    EXPECT_EQ(settings.saveDepth(), 0);
}

TEST_F(DefectDlgSettingsTest, ValuesWrittenByOneStoreAreReadByTheNext)
{
    // The dialog keeps the path of the last picture, not its folder.
    const QString picture = m_home.filePath(QStringLiteral("DefectPic/pipe 1.png"));
    {
        // The inner block ends this object's life before the rereading one is built, so what the
        // second object reads was left behind by the first.
        DefectDlgSettings settings;
        settings.setProjectDir(QStringLiteral("/data/project"));
        // The picture path holds a subfolder and a space, and must come back exactly as written.
        settings.setOpenPicDir(picture);
        settings.setSavePicDir(QStringLiteral("/data/saved"));
        settings.setRecentFileList({QStringLiteral("a.hqv"), QStringLiteral("b.hqv")});
        settings.setRecentProjectList({QStringLiteral("north")});
        settings.setSaveDepth(3);
    }
    const DefectDlgSettings reread;
    EXPECT_EQ(reread.projectDir(), QStringLiteral("/data/project"));
    EXPECT_EQ(reread.openPicDir(), picture);
    EXPECT_EQ(reread.savePicDir(), QStringLiteral("/data/saved"));
    EXPECT_EQ(reread.recentFileList(), QStringList({QStringLiteral("a.hqv"), QStringLiteral("b.hqv")}));
    EXPECT_EQ(reread.recentProjectList(), QStringList({QStringLiteral("north")}));
    EXPECT_EQ(reread.saveDepth(), 3);
}

TEST_F(DefectDlgSettingsTest, TheStoreLiesUnderTheProgramHome)
{
    QString fileName;
    {
        DefectDlgSettings settings;
        settings.setOpenPicDir(QStringLiteral("/data/picture.png"));
        // The name is read while the store is alive, after a write that gives the store something
        // to put in the file that is checked for below.
        fileName = settings.fileName();
    }
    // Compared with the absolute home path plus a slash, so a sibling folder whose name merely
    // starts the same way would not pass.
    EXPECT_TRUE(fileName.startsWith(QDir(m_home.path()).absolutePath() + QLatin1Char('/'))) << fileName.toStdString();
    EXPECT_TRUE(fileName.contains(QStringLiteral("QJ")));
    EXPECT_TRUE(fileName.contains(QStringLiteral("KVTPLOD")));
    EXPECT_TRUE(QFileInfo::exists(fileName));
}

TEST_F(DefectDlgSettingsTest, TheProgramHasOneStore)
{
    // Two calls must give the same address, which is what lets every part of the program share one
    // store.
    EXPECT_EQ(&DefectDlgSettings::Instance(), &DefectDlgSettings::Instance());
}
