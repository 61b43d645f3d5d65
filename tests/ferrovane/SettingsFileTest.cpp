/*
 * Tests SettingsFile's loading and saving of the four settings records as one XML file in GBK
 * encoding under the root KVT_CONFIG, using a fixture file and files written into a temporary
 * folder. Records bundles the four records so each test can load or save them in one call, and a
 * fresh Records carries the defaults that a refused file must leave in place. The tests cover
 * reading the fixture, a byte-exact round trip, element order, files that cannot be read, and
 * files that are refused and kept. A refused path makes Save fail without touching the file until
 * the file is removed.
 */
#include "model/SettingsFile.h"
#include "HostileXml.h"
#include "LogCapture.h"
#include "ProgramProfile.h"
#include "records/ControlParam.h"
#include "records/PipelineParam.h"
#include "records/ProjectParam.h"
#include "records/SysConfigParam.h"
#include "settings/SettingsFileReader.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <gtest/gtest.h>

namespace {

// KVT_FIXTURES_DIR is a string literal from the build, joined to the relative path by literal
// concatenation.
const QString kFixture = QStringLiteral(KVT_FIXTURES_DIR "/ferrovane/FERROPOD_CONFIG.INI");

// Default-constructed members hold the values the failure tests expect to survive, such as
// nSpeedMax 950 and nRobotType 0.
struct Records
{
    ProjectParam project;
    PipelineParam pipeline;
    SysConfigParam system;
    ControlParam control;

    bool Load(const QString& path) { return SettingsFile::Load(path, project, pipeline, system, control); }
    bool Save(const QString& path) const { return SettingsFile::Save(path, project, pipeline, system, control); }
};

// Returns an empty array when the file cannot be opened, so a comparison against expected bytes
// fails instead of throwing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test runs under the Acquisition program profile, held by ScopedProgramProfile for the
// test's lifetime, and writes only into its own temporary folder.
class SettingsFileTest : public ::testing::Test
{
protected:
    ScopedProgramProfile profile {ProgramProfile::Acquisition};
    QTemporaryDir dir;
};

TEST_F(SettingsFileTest, ReadsTheGbkFileOfTheCrews)
{
    Records r;
    ASSERT_TRUE(r.Load(kFixture));
    EXPECT_EQ(r.project.strTester, QString::fromUtf8("张三"));
    EXPECT_EQ(r.project.strTestUnit, QString::fromUtf8("江城管道检测公司"));
    EXPECT_EQ(r.project.strTestSite, QString::fromUtf8("解放大道"));
    EXPECT_EQ(r.project.strProjectName, QString::fromUtf8("雨水管网普查"));
    EXPECT_EQ(r.project.strTestTime, QStringLiteral("09:30:00"));
    EXPECT_EQ(r.pipeline.strStartWellID, QStringLiteral("Y01"));
    EXPECT_EQ(r.pipeline.nPipeSectionDiameter, 800);
    EXPECT_EQ(r.pipeline.strOwnUnit, QString::fromUtf8("市政公司"));
    EXPECT_EQ(r.system.nRobotType, 1);
    EXPECT_EQ(r.system.strVideoPath, QString::fromUtf8("/数据/录像/"));
    EXPECT_EQ(r.system.fAlarmDistance, 75.0f);
    EXPECT_EQ(r.control.nSpeedMax, 800);
    EXPECT_EQ(r.control.nDemistUseTime, 60);
    EXPECT_EQ(r.control.nAutoPanMax, 420);
    // Fields the file does not hold keep their defaults.
    EXPECT_EQ(r.control.nWinchSpeedMax, 1500);
    EXPECT_EQ(r.system.nFps, 20);
}

// The fixture is loaded and saved, and the saved bytes are checked for the GB2312 declaration, for
// GBK text instead of UTF-8, for the absence of the live field, and for the four records in order
// under the root.
TEST_F(SettingsFileTest, SavedFileLoadsBackAsGbkDeclaredGb2312)
{
    Records saved;
    ASSERT_TRUE(saved.Load(kFixture));
    saved.control.nSpeedLevel = 300; // live state, never stored
    const QString path = dir.filePath("FERROPOD_CONFIG.INI");
    ASSERT_TRUE(saved.Save(path));

    const QByteArray bytes = readAll(path);
    // The root is saved as a node of its own, one level deep.
    EXPECT_TRUE(
        bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n   <KVT_CONFIG>\n      <ProjectParam>\n"))
        << bytes.left(120).toStdString();
    EXPECT_TRUE(
        bytes.contains(QTextCodec::codecForName("GBK")->fromUnicode(QString::fromUtf8("<strTester>张三</strTester>"))));
    // Had the text been written as UTF-8 these bytes would appear, because GBK encodes the same
    // characters with other bytes.
    EXPECT_FALSE(bytes.contains(QString::fromUtf8("张三").toUtf8()));
    EXPECT_FALSE(bytes.contains("nSpeedLevel"));
    QDomDocument written;
    ASSERT_TRUE(written.setContent(bytes));
    QStringList records;
    // Only the root's direct child elements are collected, so the nested fields do not appear in
    // the list.
    for (QDomElement e = written.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        records << e.tagName();
    EXPECT_EQ(records, QStringList({"ProjectParam", "PipelineParam", "SysConfigParam", "ControlParam"}));

    Records loaded;
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_EQ(loaded.project.strTester, saved.project.strTester);
    EXPECT_EQ(loaded.project.strProjectName, saved.project.strProjectName);
    // Comparing the whole serialised strings checks every pipeline field at once without listing
    // them.
    EXPECT_EQ(loaded.pipeline.toXMLString(), saved.pipeline.toXMLString());
    EXPECT_EQ(loaded.system.strVideoPath, saved.system.strVideoPath);
    EXPECT_EQ(loaded.system.nRobotType, 1);
    EXPECT_EQ(loaded.control.nSpeedMax, 800);
    // The value 300 set before saving was not stored, so the reloaded record holds its default of
    // zero.
    EXPECT_EQ(loaded.control.nSpeedLevel, 0);

    // Saving what was loaded gives the same file again.
    ASSERT_TRUE(loaded.Save(path));
    EXPECT_EQ(readAll(path), bytes);
}

// Saves default records and lists the opening tags found between <ProjectParam> and
// </ProjectParam>, in the order they appear in the bytes.
TEST_F(SettingsFileTest, ProjectElementHoldsTheSevenTextsInFileOrder)
{
    Records r;
    const QString path = dir.filePath("FERROPOD_CONFIG.INI");
    ASSERT_TRUE(r.Save(path));
    const QByteArray bytes = readAll(path);
    const int start = bytes.indexOf("<ProjectParam>");
    const int end = bytes.indexOf("</ProjectParam>");
    QByteArrayList tags;
    // The scan starts one past <ProjectParam> so that tag itself is skipped, and it stops at the
    // first '<' at or past the offset of the closing tag.
    for (int at = bytes.indexOf('<', start + 1); at >= 0 && at < end; at = bytes.indexOf('<', at + 1)) {
        // Closing tags are skipped, and for an empty element written as <strTester/> the removal
        // of the slash leaves the bare name.
        if (bytes.at(at + 1) != '/')
            tags << bytes.mid(at + 1, bytes.indexOf('>', at) - at - 1).replace("/", "");
    }
    EXPECT_EQ(tags, QByteArrayList({"strTester", "strTestUnit", "strTestDevice", "strTestSite", "strTestDate",
                                    "strTestTime", "strProjectName"}));
}

// Covers three unusable inputs: an XML document whose root is OTHER, XML cut off before its
// elements close, and a path that does not exist. Each Load must fail, log its own diagnostic and
// keep the defaults.
TEST_F(SettingsFileTest, UnusableFilesKeepEveryDefault)
{
    const QString wrongRoot = dir.filePath("wrong-root.INI");
    {
        QFile file(wrongRoot);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n"
                   "<OTHER><ControlParam><nSpeedMax>1</nSpeedMax></ControlParam></OTHER>\n");
    }
    const QString notXml = dir.filePath("not-xml.INI");
    {
        QFile file(notXml);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<KVT_CONFIG><ControlParam>");
    }
    const struct
    {
        QString path;
        const char* message;
    } cases[] = {
        {wrongRoot, "no tag KVT_CONFIG"},
        {notXml, "set content failed"},
        {dir.filePath("missing.INI"), "open ini failed"},
    };
    // A new Records and a new LogCapture for each case stop one case's values and messages from
    // leaking into the next.
    for (const auto& c : cases) {
        Records r;
        LogCapture log;
        EXPECT_FALSE(r.Load(c.path)) << c.message;
        EXPECT_TRUE(log.contains(QLatin1String(c.message))) << qPrintable(log.messages().join('|'));
        // The wrong-root file holds nSpeedMax 1, so a value of 950 here shows that nothing under a
        // foreign root was read.
        EXPECT_EQ(r.control.nSpeedMax, 950) << c.message;
        EXPECT_EQ(r.system.nRobotType, 0) << c.message;
    }
}

// The refusal test runs once for each entry of HostileXml::kAttacks, and each instance is named by
// AttackName.
class SettingsFileBoundsTest : public SettingsFileTest, public ::testing::WithParamInterface<HostileXml::Attack>
{
};

// A settings file past the bounds is refused before it is built: the
// program starts with its defaults, the log names the file and the reason,
// and no save of this run writes over it until it is mended.
TEST_P(SettingsFileBoundsTest, HostileFileIsRefusedAndKept)
{
    const QString path = dir.filePath("FERROPOD_CONFIG.INI");
    // The same kMaxNodes is passed to Document here and to Reason below, so the file and the
    // expected log reason are built against the reader's own limit.
    const QByteArray hostile = GetParam().Document("KVT_CONFIG", SettingsFileReader::kMaxNodes).toUtf8();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(hostile);
    }
    Records r;
    LogCapture log;
    EXPECT_FALSE(r.Load(path));
    EXPECT_EQ(r.control.nSpeedMax, 950);
    EXPECT_TRUE(log.contains(path + " refused")) << qPrintable(log.messages().join('|'));
    EXPECT_TRUE(log.contains(GetParam().Reason(SettingsFileReader::kMaxNodes))) << qPrintable(log.messages().join('|'));

    // Saving to a refused path fails, and the hostile bytes stay on disk byte for byte.
    EXPECT_FALSE(r.Save(path));
    EXPECT_EQ(readAll(path), hostile);

    // Mended by hand, it is the program's to write again.
    ASSERT_TRUE(QFile::remove(path));
    // Once the file is gone the path is no longer blocked, so the defaults save and load back.
    EXPECT_TRUE(r.Save(path));
    EXPECT_TRUE(r.Load(path));
}

INSTANTIATE_TEST_SUITE_P(Attacks, SettingsFileBoundsTest, ::testing::ValuesIn(HostileXml::kAttacks),
                         [](const ::testing::TestParamInfo<HostileXml::Attack>& info) {
                             return HostileXml::AttackName(info.param);
                         });

// The crews' file with bytes that are not GBK, which Qt's decoder reads as
// U+FFFD or drops without a word: refused with its line, kept, and the
// program starts with its defaults.
TEST_F(SettingsFileTest, FileWithBytesThatAreNotGbkIsRefusedNamedAndKept)
{
    // Both cases start from the fixture's bytes, so everything except the damaged spot is a valid
    // file.
    const QByteArray crews = readAll(kFixture);
    // The GBK bytes of the tester name mark the spot to damage, and ASSERT_GT rules out both a
    // failed search (-1) and a match at offset 0.
    const QByteArray tester = QTextCodec::codecForName("GBK")->fromUnicode(QString::fromUtf8("张三"));
    const int at = crews.indexOf(tester);
    ASSERT_GT(at, 0);
    const struct
    {
        const char* name;
        QByteArray content;
        int line;
    } cases[] = {
        {"lead_byte_alone", QByteArray(crews).replace(at, tester.size(), "\xd5"), int(crews.left(at).count('\n')) + 1},
        {"cut_short_at_the_end", crews + "\xd5", int(crews.count('\n')) + 1},
    };
    const QString path = dir.filePath("FERROPOD_CONFIG.INI");
    for (const auto& c : cases) {
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        Records r;
        LogCapture log;
        EXPECT_FALSE(r.Load(path)) << c.name;
        EXPECT_EQ(r.control.nSpeedMax, 950) << c.name;
        // The expected message joins the path, the outcome and the line in one string, so both the
        // wording and the computed line are checked.
        const QString said = QStringLiteral("%1 refused: read as missing and kept as it is: line %2: it holds bytes "
                                            "that are not GBK")
                                 .arg(path)
                                 .arg(c.line);
        EXPECT_TRUE(log.contains(said)) << qPrintable(said + '|' + log.messages().join('|'));
        // Save must fail and leave the damaged bytes as they were, for each case in turn.
        EXPECT_FALSE(r.Save(path)) << c.name;
        EXPECT_EQ(readAll(path), c.content) << c.name;
    }
}

// A settings file whose root has another name is refused as one past the
// bounds is, and said with its name, not only in the old diagnostic.
TEST_F(SettingsFileTest, FileWithAnotherRootIsRefusedNamedAndKept)
{
    const QString path = dir.filePath("FERROPOD_CONFIG.INI");
    QByteArray other = readAll(kFixture);
    ASSERT_TRUE(other.contains("<KVT_CONFIG>"));
    // Replacing "KVT_CONFIG>" renames both the opening and the closing tag, so the file stays well
    // formed and only the root's name differs.
    other.replace("KVT_CONFIG>", "KVT_SETTINGS>");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(other);
    }
    Records r;
    LogCapture log;
    EXPECT_FALSE(r.Load(path));
    // Both the older "no tag KVT_CONFIG" line and the refusal that names the root found must be
    // logged.
    EXPECT_TRUE(log.contains("no tag KVT_CONFIG")) << qPrintable(log.messages().join('|'));
    EXPECT_TRUE(log.contains(path + " refused: read as missing and kept as it is: its root element is <KVT_SETTINGS>, "
                                    "not <KVT_CONFIG>"))
        << qPrintable(log.messages().join('|'));
    EXPECT_FALSE(r.Save(path));
    EXPECT_EQ(readAll(path), other);
}

} // namespace
