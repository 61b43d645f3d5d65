/*
 * Checks that each way the program replaces a file gives up whole when the disk is full: bytes
 * saved through AtomicFile, text streamed into one, an INI store changed through IniFileWriter, an
 * office package and a workbook. Each WriterCase pairs a writer with the free bytes the full disk
 * leaves, and FullDiskWrite::Run reports the writer's answer, the file's contents afterwards and
 * any files left beside it. A second test holds IniFileWriter to what QSettings writes for the
 * same change.
 */
#include "FullDiskWrite.h"
#include "ParamName.h"
#include "office/OfficePackage.h"
#include "office/WorkbookWriter.h"
#include "system/AtomicFile.h"
#include "system/IniFileWriter.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// More than a page of bytes that no compression makes smaller.
QByteArray Noise(int size)
{
    // Seed 7 gives the same bytes each run, each drawn from 0 to 255.
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

struct WriterCase
{
    // Becomes the test's name through ParamName.
    const char* name;
    FullDiskWrite::Writer write;
    // Free bytes the full disk leaves for the write; 0 leaves none.
    qint64 bytesLeft = 0;
};

// What each file holds before the write, and must still hold after one that fails.
const QByteArray kBefore("[General]\nkept=old\n");

bool AddSetting(const QString&, const QString& path)
{
    // A 10000-character value makes the changed store far larger than kBefore; the first argument
    // is not used.
    return IniFileWriter::write(
        path, [](QSettings& store) { store.setValue(QStringLiteral("added"), QString(10000, QLatin1Char('s'))); });
}

class ReplacedOnFullDiskTest : public ::testing::TestWithParam<WriterCase>
{
};

TEST_P(ReplacedOnFullDiskTest, KeepsTheOldFileAndSaysSo)
{
    const FullDiskWrite run =
        FullDiskWrite::Run(QStringLiteral("kept.file"), kBefore, GetParam().write, GetParam().bytesLeft);
    // Run gives a reason when it cannot stage the write, and the case is skipped rather than
    // failed.
    if (!run.skipReason.empty())
        GTEST_SKIP() << run.skipReason;
    // The writer must report the failure, the file keep its old bytes, and no temporary or copy be
    // left beside it.
    EXPECT_FALSE(run.answered);
    EXPECT_EQ(run.after, kBefore);
    EXPECT_TRUE(run.strays.isEmpty()) << run.strays.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Writers, ReplacedOnFullDiskTest,
    ::testing::Values(WriterCase {"whole_bytes",
                                  [](const QString&, const QString& path) {
                                      return AtomicFile::save(path, Noise(2500));
                                  }},
                      WriterCase {"text_stream",
                                  [](const QString&, const QString& path) {
                                      AtomicFile file(path);
                                      if (!file.open(QIODevice::WriteOnly))
                                          return false;
                                      QTextStream stream(&file);
                                      stream << QString(2500, QLatin1Char('t'));
                                      stream.flush();
                                      // Only commit puts the written text in place, and its answer
                                      // is the writer's.
                                      return file.commit();
                                  }},
                      WriterCase {"settings_store", AddSetting},
                      // Room for the copy of the store, none for the changed store.
                      WriterCase {"settings_store_room_for_its_copy", AddSetting, 8192},
                      WriterCase {"office_package",
                                  [](const QString&, const QString& path) {
                                      OfficePackage package;
                                      package.setPart(QStringLiteral("word/media/image1.png"), Noise(2500));
                                      return package.write(path);
                                  }},
                      WriterCase {"workbook",
                                  [](const QString&, const QString& path) {
                                      WorksheetModel sheet(QStringLiteral("Sheet1"));
                                      for (int row = 0; row < 100; ++row)
                                          sheet.setValue(row, 0, QString::fromLatin1(Noise(40).toHex()));
                                      return WorkbookWriter::write({sheet}, path);
                                  }}),
    [](const ::testing::TestParamInfo<WriterCase>& info) { return ParamName(QString::fromLatin1(info.param.name)); });

// The store is changed on a copy and put in place whole: what it holds
// afterwards is what QSettings itself writes for the same change.
TEST(IniFileWriterTest, WritesWhatQSettingsWrites)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto change = [](QSettings& store) {
        store.setValue(QStringLiteral("Camera/user"), QStringLiteral("operator"));
        store.setValue(QStringLiteral("list"), QStringList {QStringLiteral("a b"), QStringLiteral("c,d")});
        store.setValue(QStringLiteral("iterations"), 120000);
    };
    const QString expected = folder.filePath(QStringLiteral("expected.ini"));
    const QString written = folder.filePath(QStringLiteral("written.ini"));
    // Both start as kBefore, so any difference can only come from how the change is applied.
    for (const QString& path : {expected, written})
        ASSERT_TRUE(AtomicFile::save(path, kBefore));
    {
        // The block ends the store, whose destructor writes the change, before the files are read.
        QSettings store(expected, QSettings::IniFormat);
        change(store);
    }
    ASSERT_TRUE(IniFileWriter::write(written, change));
    QFile expectedFile(expected);
    QFile writtenFile(written);
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(writtenFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(writtenFile.readAll(), expectedFile.readAll());
    // Two entries, hidden ones counted: the writer left no copy of the store behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

} // namespace
