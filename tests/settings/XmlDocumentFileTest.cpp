/*
 * Tests SaveXmlDocument, which writes a QDomDocument to a path and returns whether it succeeded,
 * optionally filling in the file system's error text. Each test builds a small Settings document,
 * saves it into a temporary folder and compares the bytes on disk. The tests cover the exact UTF-8
 * text with four-space indent, a whole replacement of older content with no second file left in
 * the folder, a logged failure for a missing folder, and an untouched old file when the disk is
 * full.
 */
#include "FullDiskWrite.h"
#include "LogCapture.h"
#include "settings/XmlDocumentFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a document whose Settings root holds one Name element with the given text. An explicit
// xml declaration comes first, so the saved file's first line can be compared exactly.
QDomDocument SmallDocument(const QString& text)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = doc.createElement("Settings");
    QDomElement child = doc.createElement("Name");
    child.appendChild(doc.createTextNode(text));
    root.appendChild(child);
    doc.appendChild(root);
    return doc;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // An unopenable file gives an empty array, so the content checks below fail instead of
    // crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SaveXmlDocument, WritesUtf8IndentedByFourAndClearsTheDocument)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.xml");
    QDomDocument doc = SmallDocument(QStringLiteral("管道"));
    ASSERT_TRUE(SaveXmlDocument(path, doc));
    // Saving takes the document's content away: afterwards either the document itself or its root
    // element is null, so a caller cannot save the same object twice.
    EXPECT_TRUE(doc.isNull() || doc.documentElement().isNull());
    EXPECT_EQ(QString::fromUtf8(Contents(path)),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n    <Name>管道</Name>\n"
                             "</Settings>\n"));
}

TEST(SaveXmlDocument, ReplacesAnOldFileWholeAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.xml");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // 4096 bytes of 'Z' is longer than the new document. Any byte left over from writing in
        // place would therefore show up as a 'Z'.
        old.write(QByteArray(4096, 'Z'));
    }
    QDomDocument doc = SmallDocument("new");
    ASSERT_TRUE(SaveXmlDocument(path, doc));
    EXPECT_TRUE(Contents(path).startsWith("<?xml"));
    EXPECT_FALSE(Contents(path).contains('Z'));
    // Hidden files are listed too, so a temporary file left beside the target would make this list
    // longer than the single name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"settings.xml"}));
}

TEST(SaveXmlDocument, AMissingFolderFailsAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/settings.xml");
    QDomDocument doc = SmallDocument("lost");
    LogCapture log;
    QString error;
    EXPECT_FALSE(SaveXmlDocument(path, doc, &error));
    EXPECT_TRUE(log.contains("cannot write settings file"));
    EXPECT_EQ(error, "No such file or directory") << "the file system's reason";
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SaveXmlDocument, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    const QByteArray before = "<?xml version=\"1.0\"?>\n<Settings><Name>old</Name></Settings>\n";
    QString error;
    // The callback gets the path to save to. Its 2500-character name makes the new document far
    // larger than the old content.
    const FullDiskWrite run = FullDiskWrite::Run("settings.xml", before, [&error](const QString&, const QString& path) {
        QDomDocument doc = SmallDocument(QString(2500, 'n'));
        return SaveXmlDocument(path, doc, &error);
    });
    // When Run reports a reason to skip, the test is skipped rather than judged.
    if (!run.skipReason.empty())
        GTEST_SKIP() << run.skipReason;
    EXPECT_FALSE(run.answered);
    // after is the file's content once the save was refused. It must equal before byte for byte,
    // and strays must be empty, so no partly written file remains.
    EXPECT_EQ(run.after, before);
    EXPECT_TRUE(run.strays.isEmpty());
    EXPECT_EQ(error, "No space left on device");
}

} // namespace
