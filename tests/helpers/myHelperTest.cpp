/*
 * Checks myHelper's path splitting, picture handling through byte arrays, whole-file reading and
 * the self-closing tip. The tests expect SaveByteArrayToFile and ByteArrayToImage to empty the
 * byte array they are given, whether or not they succeed. Saving first checks that the bytes
 * decode as a picture of the path's kind. Failures are seen through LogCapture and the optional
 * write-error text. The parameterised suites print and name each case by its szCase through
 * PrintTo and a name generator.
 */
#include "helpers/myHelper.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

// One row per path: the expected return and the three outputs. A row with "untouched" outputs
// expects the call to leave them alone.
struct SplitCase
{
    const char* szCase;
    const char* szPath;
    bool bResult;
    const char* szFolder;
    const char* szName;
    const char* szSuffix;
};

// Lets gtest print a case by its name instead of as raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.szCase;
}

class SplitFilePathTest : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitFilePathTest, SplitsAtTheLastSeparatorAndTheFirstDot)
{
    const SplitCase& c = GetParam();
    // The sentinel values show whether a failing split wrote to any output.
    QString strFolder = "untouched", strName = "untouched", strSuffix = "untouched";
    EXPECT_EQ(myHelper::SplitFilePath(c.szPath, strFolder, strName, strSuffix), c.bResult);
    EXPECT_EQ(strFolder, QString(c.szFolder));
    EXPECT_EQ(strName, QString(c.szName));
    EXPECT_EQ(strSuffix, QString(c.szSuffix));
}

// The folder is everything before the last '/' or '\\', the name runs up to the first dot after
// it, and the suffix is the rest. So "pipe.section.png" gives "pipe" and "section.png". A path
// with no separator returns false, and so does an empty one.
INSTANTIATE_TEST_SUITE_P(
    Paths, SplitFilePathTest,
    testing::Values(SplitCase {"FirstDotOfTheName", "D:/data/pipe.section.png", true, "D:/data", "pipe", "section.png"},
                    SplitCase {"BackslashesOnly", "D:\\data\\file", true, "D:\\data", "file", ""},
                    SplitCase {"TrailingSlash", "D:/data/", true, "D:/data", "", ""},
                    SplitCase {"BareName", "file.png", false, "untouched", "untouched", "untouched"},
                    SplitCase {"EmptyPath", "", false, "untouched", "untouched", "untouched"}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.szCase); });

// An unreadable or missing file gives empty bytes, so it compares unequal to any real content.
QByteArray ContentOf(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Declared ahead of its definition further down because the save tests already need it.
QByteArray JpgBytes();

// Encodes a small solid picture as PNG in memory through a QBuffer, so no file is involved.
QByteArray PngBytes(const QColor& colour)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(SaveByteArrayToFileTest, WritesThePictureAndUsesUpTheBytes)
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath("pic.png");
    QByteArray bytes = PngBytes(Qt::red);

    // The copy must be taken before the save, because the save empties bytes.
    const QByteArray stored = bytes;

    ASSERT_TRUE(myHelper::SaveByteArrayToFile(&bytes, strPath));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(ContentOf(strPath), stored) << "PNG bytes are written as they are";
    // Only the target file is in the folder, so the save leaves no side files behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList("pic.png"));
}

TEST(SaveByteArrayToFileTest, RefusesBytesThatAreNoPictureAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath("pic.png");
    QByteArray bytes("not a picture");
    LogCapture log;
    QString strWriteError;

    EXPECT_FALSE(myHelper::SaveByteArrayToFile(&bytes, strPath, &strWriteError));
    EXPECT_TRUE(log.contains("QImage Load Fail"));
    // A null string, not just an empty one, means no write was attempted.
    EXPECT_TRUE(strWriteError.isNull()) << "no disk would take them: no write failed";
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(strPath));

    QByteArray old = PngBytes(Qt::red);
    ASSERT_TRUE(myHelper::SaveByteArrayToFile(&old, strPath));
    const QByteArray written = ContentOf(strPath);
    // JPG bytes for a .png path fail the check, and the file saved just before keeps its bytes.
    QByteArray jpg = JpgBytes();
    EXPECT_FALSE(myHelper::SaveByteArrayToFile(&jpg, strPath));
    EXPECT_EQ(ContentOf(strPath), written);
}

TEST(SaveByteArrayToFileTest, ReportsAFailedSave)
{
    QTemporaryDir dir;
    QByteArray bytes = PngBytes(Qt::blue);
    LogCapture log;
    QString strWriteError;
    // The missing subfolder makes the write itself fail. That failure is logged, and the file
    // system's reason comes back in strWriteError.
    EXPECT_FALSE(myHelper::SaveByteArrayToFile(&bytes, dir.filePath("missing/pic.png"), &strWriteError));
    EXPECT_TRUE(log.contains("failed ."));
    EXPECT_FALSE(strWriteError.isEmpty()) << "the file system's reason";
}

QByteArray JpgBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// A no-argument wrapper, because DecodeCase holds a plain function pointer taking no colour.
QByteArray RedPngBytes()
{
    return PngBytes(Qt::red);
}

// Pictures are made when a case runs, once the application exists.
struct DecodeCase
{
    const char* szCase;
    QByteArray (*makeBytes)();
    // Held as an int so that a value outside the enum can be passed, as the UnknownFormat case
    // does with 2.
    int nFormat;
    bool bDecoded;
};

void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << c.szCase;
}

class ByteArrayToImageTest : public testing::TestWithParam<DecodeCase>
{
};

TEST_P(ByteArrayToImageTest, DecodesInTheAskedFormatAndUsesUpTheBytes)
{
    const DecodeCase& c = GetParam();
    QByteArray bytes = c.makeBytes();
    ASSERT_FALSE(bytes.isEmpty());
    LogCapture log;
    const QImage image = myHelper::ByteArrayToImage(&bytes, static_cast<myHelper::IMG_FORMAT>(c.nFormat));
    EXPECT_EQ(image.isNull(), !c.bDecoded);
    EXPECT_EQ(log.contains("QImage Load Fail"), !c.bDecoded);
    EXPECT_TRUE(bytes.isEmpty());
}

// Decoding succeeds only when the bytes match the asked format, and a format of 2 decodes nothing.
// Each failure logs "QImage Load Fail", and the bytes are emptied in every case.
INSTANTIATE_TEST_SUITE_P(Formats, ByteArrayToImageTest,
                         testing::Values(DecodeCase {"PngAsPng", RedPngBytes, myHelper::PNG, true},
                                         DecodeCase {"JpgAsJpg", JpgBytes, myHelper::JPG, true},
                                         DecodeCase {"JpgAsPng", JpgBytes, myHelper::PNG, false},
                                         DecodeCase {"UnknownFormat", RedPngBytes, 2, false}),
                         [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.szCase); });

TEST(ReadFileToByteArrayTest, ReadsTheWholeFileOrLeavesTheBytes)
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath("data.bin");
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The explicit length of 9 is needed because the data begins with a zero byte, which would end
    // a C string.
    file.write(QByteArray("\x00\x01\x02 bytes", 9));
    file.close();

    QByteArray bytes("old");
    // On success the array's old contents ("old") are replaced by the whole file.
    ASSERT_TRUE(myHelper::ReadFileToByteArray(strPath, bytes));
    EXPECT_EQ(bytes, QByteArray("\x00\x01\x02 bytes", 9));

    QByteArray unchanged("old");
    EXPECT_FALSE(myHelper::ReadFileToByteArray(dir.filePath("missing.bin"), unchanged));
    EXPECT_EQ(unchanged, QByteArray("old"));

    // A file larger than a byte array can hold is not read as its first
    // bytes: the size is not cut to an int. The file is sparse, so it takes
    // no room on disk.
    ASSERT_TRUE(file.resize((Q_INT64_C(1) << 32) + 9));
    // The file is now 2^32 + 9 bytes. Cut to 32 bits that would be 9, the file's earlier size, so
    // a read that truncated the size would wrongly succeed. The false result and the unchanged
    // array show that the full size is checked.
    EXPECT_FALSE(myHelper::ReadFileToByteArray(strPath, unchanged));
    EXPECT_EQ(unchanged, QByteArray("old"));
}

} // namespace

namespace {

TEST(ShowTipTest, ReturnsOnceTheTipClosedItself)
{
    QElapsedTimer timer;
    timer.start();
    // ShowTip blocks until the tip closes itself after the given 50 milliseconds.
    myHelper::ShowTip("saved", 50);
    EXPECT_GE(timer.elapsed(), 50);
}

} // namespace
