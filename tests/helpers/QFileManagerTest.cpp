/*
 * Tests QFileManager against a throwaway temporary folder: the cache folder layout under the
 * folder named by KVT_HOME, copying files and folder trees with and without overwrite, creating
 * and deleting folders and files, and how symbolic links are treated during deletion and copying.
 * Each test builds its own files with TouchFile and checks results by reading them back with
 * ContentOf, and the temporary folder and everything in it go away with the fixture.
 */
#include "helpers/QFileManager.h"

#include "LogCapture.h"
#include "ProgramProfile.h"
#include "ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class QFileManagerTest : public testing::Test
{
protected:
    // Creates any missing parent folders first; a failed open ends only this helper, not the
    // calling test, since ASSERT in a void function just returns from it.
    void TouchFile(const QString& strPath, const QByteArray& content = "data") const
    {
        QDir().mkpath(QFileInfo(strPath).absolutePath());
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Returns an empty array when the file cannot be opened, so a missing file and an empty one
    // read the same.
    QByteArray ContentOf(const QString& strPath) const
    {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString Path(const QString& strName) const { return m_dir.filePath(strName); }

    QTemporaryDir m_dir;
};

TEST_F(QFileManagerTest, CacheFoldersLiveUnderTheProgramFolder)
{
    // With the Acquisition profile the cache root is KVT_QX420_Cache inside KVT_HOME; the inner
    // block destroys the manager and profile before the environment variable is restored.
    ScopedEnvironmentVariable home("KVT_HOME", m_dir.path());
    {
        ScopedProgramProfile profile(ProgramProfile::Acquisition);
        QFileManager manager;
        EXPECT_EQ(manager.GetTempPath(), Path("KVT_QX420_Cache/Temp"));
        // Constructing the manager is enough to create the Template folder.
        EXPECT_TRUE(QFileInfo(Path("KVT_QX420_Cache/Template")).isDir());

        // An empty folder or sub-folder name returns a null string and creates nothing.
        EXPECT_TRUE(manager.GetCacheFolder("", "name").isNull());
        EXPECT_TRUE(manager.GetCacheFolder("folder", "").isNull());
        EXPECT_FALSE(QFileInfo::exists(Path("KVT_QX420_Cache/folder")));

        EXPECT_EQ(manager.GetCacheFolder("Project", "Video1"), Path("KVT_QX420_Cache/Project/Video1"));
        EXPECT_TRUE(QFileInfo(Path("KVT_QX420_Cache/Project/Video1")).isDir());
        EXPECT_TRUE(manager.DeleteCacheSubFolder("Project", "Video1"));
        EXPECT_FALSE(QFileInfo::exists(Path("KVT_QX420_Cache/Project/Video1")));
        EXPECT_TRUE(manager.DeleteCacheFolder("Project"));
        EXPECT_FALSE(manager.DeleteCacheFolder(""));
        EXPECT_TRUE(QDir().mkpath(Path("KVT_QX420_Cache/Kept/Inner")));
        // Dot entries, names holding either separator, names climbing out with .. and the root are
        // all refused, and the nested folder survives every attempt.
        for (const char* name : {".", "..", "Kept/Inner", "Kept\\Inner", "../KVT_QX420_Cache/Kept", "/"})
            EXPECT_FALSE(manager.DeleteCacheFolder(name)) << name;
        EXPECT_TRUE(QFileInfo(Path("KVT_QX420_Cache/Kept/Inner")).isDir());
        EXPECT_FALSE(manager.CreateCacheFolder(""));
    }
}

TEST_F(QFileManagerTest, CopyFileTo)
{
    const QString strSource = Path("source.txt");
    const QString strDestination = Path("destination.txt");
    TouchFile(strSource, "new");

    QString strBackslashed = strSource;
    strBackslashed.replace('/', '\\');
    // The source given again with backslashes must succeed even with overwrite off; the listing at
    // the end shows no extra file was left in the folder.
    EXPECT_TRUE(QFileManager::CopyFileTo(strSource, strBackslashed, false));
    EXPECT_FALSE(QFileManager::CopyFileTo(Path("missing.txt"), strDestination, true));

    TouchFile(strDestination, "old");
    // Without overwrite an existing destination is refused and keeps its content; with it the
    // content is replaced.
    EXPECT_FALSE(QFileManager::CopyFileTo(strSource, strDestination, false));
    EXPECT_EQ(ContentOf(strDestination), QByteArray("old"));
    EXPECT_TRUE(QFileManager::CopyFileTo(strSource, strDestination, true));
    EXPECT_EQ(ContentOf(strDestination), QByteArray("new"));

    // A copy that fails (a folder cannot be read as a file) keeps the old
    // destination and leaves nothing beside it.
    ASSERT_TRUE(QDir().mkpath(Path("folder")));
    EXPECT_FALSE(QFileManager::CopyFileTo(Path("folder"), strDestination, true));
    EXPECT_EQ(ContentOf(strDestination), QByteArray("new"));
    // QDir sorts the listing by name by default, so the expected order is alphabetical.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"destination.txt", "source.txt"}));
}

TEST_F(QFileManagerTest, FoldersAndFiles)
{
    // MakeDir does not create missing parents, so it fails here, while CreateFolder makes a/b on
    // the way; once c exists MakeDir returns true.
    EXPECT_FALSE(QFileManager::MakeDir(Path("a/b/c")));
    EXPECT_TRUE(QFileManager::CreateFolder(Path("a/b"), "c"));
    EXPECT_TRUE(QFileInfo(Path("a/b/c")).isDir());
    EXPECT_TRUE(QFileManager::MakeDir(Path("a/b/c")));

    // Deleting a file that does not exist reports false.
    EXPECT_FALSE(QFileManager::DeleteFile(Path("missing.txt")));
    TouchFile(Path("file.txt"));
    EXPECT_TRUE(QFileManager::DeleteFile(Path("file.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("file.txt")));
}

TEST_F(QFileManagerTest, PathToFileName)
{
    EXPECT_EQ(QFileManager::PathToFileName("/data/videos/pipe.mp4"), QString("pipe.mp4"));
    LogCapture log;
    EXPECT_EQ(QFileManager::PathToFileName("pipe.mp4"), QString("pipe.mp4"));
    // A bare file name comes back unchanged but is logged with a message containing "Path:".
    EXPECT_TRUE(log.contains("Path:"));
}

TEST_F(QFileManagerTest, DeleteDirectoryRemovesATree)
{
    TouchFile(Path("tree/one.txt"));
    TouchFile(Path("tree/sub/two.txt"));
    TouchFile(Path("tree/sub/deeper/three.txt"));
    // The second argument chooses whether the folder itself goes (true) or only its contents
    // (false); an empty path fails, and a missing one counts as already deleted.
    EXPECT_TRUE(QFileManager::DeleteDirectory(Path("tree"), true));
    EXPECT_FALSE(QFileInfo::exists(Path("tree")));

    TouchFile(Path("kept/one.txt"));
    EXPECT_TRUE(QFileManager::DeleteDirectory(Path("kept"), false));
    EXPECT_TRUE(QDir(Path("kept")).isEmpty());

    EXPECT_FALSE(QFileManager::DeleteDirectory("", true));
    EXPECT_TRUE(QFileManager::DeleteDirectory(Path("missing"), true));
}

TEST_F(QFileManagerTest, DeleteDirectoryNeverFollowsALink)
{
    TouchFile(Path("elsewhere/precious.txt"));
    TouchFile(Path("tree/one.txt"));
    // Links to a folder and to a file sit inside the tree; deleting removes the links themselves
    // and leaves the target's content intact.
    ASSERT_TRUE(QFile::link(Path("elsewhere"), Path("tree/folder-link")));
    ASSERT_TRUE(QFile::link(Path("elsewhere/precious.txt"), Path("tree/file-link")));

    EXPECT_TRUE(QFileManager::DeleteDirectory(Path("tree"), true));
    EXPECT_FALSE(QFileInfo::exists(Path("tree")));
    EXPECT_EQ(ContentOf(Path("elsewhere/precious.txt")), QByteArray("data"));

    // A link given as the folder itself is removed as a link, or refused.
    ASSERT_TRUE(QFile::link(Path("elsewhere"), Path("top-link")));
    // Asked only to empty a link given as the folder, the call refuses; asked to remove it, only
    // the link goes.
    EXPECT_FALSE(QFileManager::DeleteDirectory(Path("top-link"), false));
    EXPECT_TRUE(QFileManager::DeleteDirectory(Path("top-link"), true));
    EXPECT_FALSE(QFileInfo(Path("top-link")).isSymLink());
    EXPECT_EQ(ContentOf(Path("elsewhere/precious.txt")), QByteArray("data"));
}

TEST_F(QFileManagerTest, DeleteDirectoryReportsWhatWasLeft)
{
    TouchFile(Path("tree/sub/.hidden"));
    TouchFile(Path("tree/sub/plain.txt"));
    TouchFile(Path("tree/other.txt"));

    // The hidden file stays in place and the call reports false, while the plain files at both
    // levels are deleted.
    EXPECT_FALSE(QFileManager::DeleteDirectory(Path("tree"), true));
    EXPECT_TRUE(QFileInfo::exists(Path("tree/sub/.hidden")));
    EXPECT_FALSE(QFileInfo::exists(Path("tree/sub/plain.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("tree/other.txt")));
}

} // namespace

namespace {

TEST_F(QFileManagerTest, CacheSubPathJoinsTheRootAndMakesNothing)
{
    ScopedEnvironmentVariable home("KVT_HOME", m_dir.path());
    ScopedProgramProfile profile(ProgramProfile::Acquisition);
    QFileManager manager;
    // The sub path is only joined onto the cache root and the folder is not created; the root and
    // Temp folders are made only on request.
    EXPECT_EQ(manager.GetCacheSubPath("DefectPic"), Path("KVT_QX420_Cache/DefectPic"));
    EXPECT_FALSE(QFileInfo::exists(Path("KVT_QX420_Cache/DefectPic")));
    EXPECT_TRUE(manager.CreateCacheRoot());
    EXPECT_TRUE(manager.CreateTempFolder());
}

TEST_F(QFileManagerTest, CopyDirectoryCopiesATree)
{
    TouchFile(Path("from/a.txt"), "new a");
    TouchFile(Path("from/sub/b.txt"), "new b");
    TouchFile(Path("to/a.txt"), "old a");

    // Without overwrite the existing a.txt makes the copy fail and keeps its old content; with
    // overwrite both levels arrive, and a destination that does not exist is created.
    EXPECT_FALSE(QFileManager::CopyDirectory(Path("from"), Path("to"), false)) << "a.txt is there";
    EXPECT_EQ(ContentOf(Path("to/a.txt")), QByteArray("old a"));

    EXPECT_TRUE(QFileManager::CopyDirectory(Path("from"), Path("to"), true));
    EXPECT_EQ(ContentOf(Path("to/a.txt")), QByteArray("new a"));
    EXPECT_EQ(ContentOf(Path("to/sub/b.txt")), QByteArray("new b"));

    EXPECT_TRUE(QFileManager::CopyDirectory(Path("from"), Path("fresh"), false));
    EXPECT_EQ(ContentOf(Path("fresh/sub/b.txt")), QByteArray("new b"));

    // A destination whose parents are missing fails without making any of them.
    EXPECT_FALSE(QFileManager::CopyDirectory(Path("from"), Path("missing/parent/to"), false));
    EXPECT_FALSE(QFileInfo::exists(Path("missing")));
}

TEST_F(QFileManagerTest, CopyDirectorySkipsLinkedFolders)
{
    TouchFile(Path("from/a.txt"));
    TouchFile(Path("elsewhere/precious.txt"));
    // loop points back at the source itself and outside at another folder; both folder links are
    // skipped and each is logged once as "linked folder", while the file link is copied as a plain
    // file with its target's content. Following loop would nest copies without end.
    ASSERT_TRUE(QFile::link(Path("from"), Path("from/loop")));
    ASSERT_TRUE(QFile::link(Path("elsewhere"), Path("from/outside")));
    ASSERT_TRUE(QFile::link(Path("elsewhere/precious.txt"), Path("from/file-link")));

    LogCapture log;
    EXPECT_TRUE(QFileManager::CopyDirectory(Path("from"), Path("to"), false));
    EXPECT_TRUE(QFileInfo(Path("to/a.txt")).isFile());
    EXPECT_EQ(ContentOf(Path("to/file-link")), QByteArray("data"));
    EXPECT_FALSE(QFileInfo::exists(Path("to/loop")));
    EXPECT_FALSE(QFileInfo::exists(Path("to/outside")));
    EXPECT_EQ(log.messages().filter("linked folder").size(), 2);
}

} // namespace
