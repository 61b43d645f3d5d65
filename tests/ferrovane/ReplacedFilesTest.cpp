/*
 * Checks that each writer the program uses to replace a file fails without harm on a full disk.
 * Each FileCase pairs the old bytes with a writer. FullDiskWrite::Run puts those bytes at
 * kept.file, runs the writer on that path and reports four things: whether the writer answered
 * true, the file's bytes afterwards, any stray files left, and a reason to skip. A case passes
 * when the writer answered false, the old bytes are unchanged and no strays remain.
 */
#include "FullDiskWrite.h"
#include "ParamName.h"
#include "instruments/MaintenancePassword.h"
#include "model/DefectRecoveryFile.h"
#include "model/XmlSettingsFile.h"
#include "video/CFileSSA.h"
#include "video/PictureFile.h"

#include <QDomDocument>
#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

const QByteArray kSettings("[General]\nkept=old\n");

QByteArray Track()
{
    // Fifty CRLF lines, seconds 0 to 49. For second 7 the line runs from 00:00:07.00 to
    // 00:00:08.00 and ends "state 07", because the first arg fills both %1 places.
    QByteArray track = "[Events]\r\n";
    for (int second = 0; second < 50; ++second)
        track += QStringLiteral("Dialogue: Marked=0,00:00:%1.00,00:00:%2.00,Default,,0000,0000,0000,,state %1\r\n")
                     .arg(second, 2, 10, QLatin1Char('0'))
                     .arg(second + 1, 2, 10, QLatin1Char('0'))
                     .toUtf8();
    return track;
}

QImage Noise()
{
    // Seed 3 gives the same pixels every run, and random pixels leave PNG little to compress, so
    // the new picture is not small.
    QImage picture(64, 64, QImage::Format_RGB32);
    QRandomGenerator generator(3);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, generator.generate());
    return picture;
}

struct FileCase
{
    const char* name;
    QByteArray before;
    // Called with two strings; these cases use only the second, the path to write.
    FullDiskWrite::Writer write;
};

class ReplacedOnFullDiskTest : public ::testing::TestWithParam<FileCase>
{
};

// Each file the acquisition program replaces keeps what it held when the
// disk takes none of the new one, and the writer says it failed.
TEST_P(ReplacedOnFullDiskTest, KeepsTheOldFileAndSaysSo)
{
    const FullDiskWrite run = FullDiskWrite::Run(QStringLiteral("kept.file"), GetParam().before, GetParam().write);
    if (!run.skipReason.empty())
        GTEST_SKIP() << run.skipReason;
    EXPECT_FALSE(run.answered);
    EXPECT_EQ(run.after, GetParam().before);
    EXPECT_TRUE(run.strays.isEmpty()) << run.strays.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplacedOnFullDiskTest,
    ::testing::Values(FileCase {"settings_file", "<?xml version=\"1.0\"?>\n<KVT_CONFIG/>\n",
                                [](const QString&, const QString& path) {
                                    QDomDocument doc;
                                    QDomElement root = doc.createElement(QStringLiteral("KVT_CONFIG"));
                                    // A 2500-character attribute makes the new file much longer
                                    // than the old one; the defect case does the same with its
                                    // image path.
                                    root.setAttribute(QStringLiteral("name"), QString(2500, QLatin1Char('n')));
                                    doc.appendChild(root);
                                    return XmlSettingsFile::Write(path, root);
                                }},
                      FileCase {"defect_recovery", "<UnsavedDefects/>\n",
                                [](const QString&, const QString& path) {
                                    CDefectItem defect;
                                    defect.m_strOrgImgPath = QString(2500, QLatin1Char('p'));
                                    return DefectRecoveryFile::Write(path, QStringLiteral("section.hqv"), {defect});
                                }},
                      FileCase {"subtitle_trim", Track(),
                                [](const QString&, const QString& path) {
                                    QString error;
                                    const bool ended = CFileSSA::EndAt(path, 45000, &error);
                                    // Counts as success when EndAt ended the track or failed
                                    // without setting an error, so only a failure with error text
                                    // is taken as the writer saying it failed.
                                    return ended || error.isEmpty();
                                }},
                      FileCase {
                          "picture", "old picture",
                          [](const QString&, const QString& path) { return PictureFile::Save(Noise(), path, "PNG"); }},
                      FileCase {"maintenance_password", kSettings,
                                [](const QString&, const QString& path) {
                                    // The password file starts out holding the kSettings text.
                                    return MaintenancePassword::FromPassword(QStringLiteral("secret"),
                                                                             QByteArray(16, 's'), 1000)
                                        .Save(path);
                                }}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return ParamName(QString::fromLatin1(info.param.name)); });

} // namespace
