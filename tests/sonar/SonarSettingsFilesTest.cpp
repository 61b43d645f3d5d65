/*
 * Checks how the sonar model document saves and loads its two XML settings files in a temporary
 * program folder named by KVT_HOME. Saving writes a detection-parameter file and a configuration
 * file in GBK, under a GB2312 declaration and with a fixed indent. Loading must restore the saved
 * values, and a second save must reproduce the same bytes. Unreadable, malformed or wrongly rooted
 * files leave the defaults and log why, and a missing record keeps its current values. A file
 * blocked by a folder, or inside a read-only directory, stays unchanged while the save reports 0.
 */
#include "LogCapture.h"
#include "ScopedEnvironmentVariable.h"
#include "sonar/model/CSonarModelDoc.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <gtest/gtest.h>

namespace {

// Names of the two files the document keeps in the program folder; the tests read, write and
// remove them there directly.
const QString kDectionParamName = QStringLiteral("Echosill_DectionParam.INI");
const QString kConfigName = QStringLiteral("ECHOPOD_CONFIG.INI");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which the callers treat as failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The tag names of the root's children, in file order.
QStringList recordNames(const QByteArray& bytes)
{
    QDomDocument doc;
    // Fails the current test if the bytes are not XML, yet still returns whatever names were
    // found.
    EXPECT_TRUE(doc.setContent(bytes));
    QStringList names;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

// Every settings file is made in a program folder of the test's own.
class SonarSettingsFilesTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // Declared after dir, so the folder exists before KVT_HOME is pointed at it for the fixture's
    // lifetime.
    ScopedEnvironmentVariable home {"KVT_HOME", dir.path()};
};

TEST_F(SonarSettingsFilesTest, FirstSaveWritesBothFilesAsGbkUnderTheGb2312Declaration)
{
    {
        CSonarModelDoc doc;
        doc.m_ProjectParam.strTester = QString::fromUtf8("张三");
        doc.m_SysConfigParam.strVideoPath = QString::fromUtf8("/数据/声纳/");
        EXPECT_EQ(doc.SaveINIFile(), 1);
    }
    const struct
    {
        QString name;
        const char* root;
        QStringList records;
        QString chinese;
    } files[] = {
        {kDectionParamName, "KVT_DectionParam", {"ProjectParam", "PipelineParam"}, QString::fromUtf8("张三")},
        {kConfigName,
         "KVT_CONFIG",
         {"SonarSysConfigParam", "SonarControlParam", "ColorMapParam", "SonarVideoParam"},
         QString::fromUtf8("/数据/声纳/")},
    };
    for (const auto& f : files) {
        const QByteArray bytes = readAll(path(f.name));
        ASSERT_FALSE(bytes.isEmpty()) << qPrintable(f.name);
        QTextCodec::ConverterState state;
        // Decoding the whole file as GBK must meet no invalid characters, and the Chinese text
        // must appear in its GBK bytes rather than UTF-8, although the declaration names GB2312.
        QTextCodec::codecForName("GBK")->toUnicode(bytes.constData(), bytes.size(), &state);
        EXPECT_EQ(state.invalidChars, 0) << qPrintable(f.name);
        EXPECT_TRUE(bytes.contains(QTextCodec::codecForName("GBK")->fromUnicode(f.chinese))) << qPrintable(f.name);
        EXPECT_FALSE(bytes.contains(f.chinese.toUtf8())) << qPrintable(f.name);

        // The declaration, then the root three blanks in, its records six and
        // their values nine.
        const QByteArrayList lines = bytes.split('\n');
        ASSERT_GE(lines.size(), 4) << qPrintable(f.name);
        EXPECT_EQ(lines[0], QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\" ?>"));
        EXPECT_EQ(lines[1], "   <" + QByteArray(f.root) + ">");
        EXPECT_EQ(lines[2], "      <" + f.records.first().toLatin1() + ">");
        EXPECT_TRUE(lines[3].startsWith("         <") && lines[3].endsWith(">")) << lines[3].toStdString();
        EXPECT_EQ(recordNames(bytes), f.records) << qPrintable(f.name);
    }
}

TEST_F(SonarSettingsFilesTest, SavedSettingsReadBackAtTheNextStart)
{
    {
        CSonarModelDoc doc;
        doc.m_ProjectParam.strProjectName = QString::fromUtf8("雨水管网普查");
        doc.m_PipelineParam.nPipeDiameter = 800;
        doc.m_PipelineParam.strOwnUnit = QString::fromUtf8("市政公司");
        doc.m_SysConfigParam.strVideoPath = dir.path() + QStringLiteral("/records/");
        doc.m_SysConfigParam.nStepDistanceToRecord = 250;
        // The scan radius of 1500 checked after loading follows from this index alone.
        doc.m_ControlParam.SetScanRadiusIndex(5);
        doc.m_ControlParam.nSignalGain = 120;
        doc.m_ColorMapParam.nImagePalette = 2;
        doc.m_VideoParam.nAdjustScanLen = 20;
        ASSERT_EQ(doc.SaveINIFile(), 1);
    }
    CSonarModelDoc doc;
    LogCapture log;
    EXPECT_EQ(doc.OpenINIFile(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("app path: \"%1\"").arg(dir.path())))
        << qPrintable(log.messages().join('|'));
    EXPECT_EQ(doc.m_ProjectParam.strProjectName, QString::fromUtf8("雨水管网普查"));
    EXPECT_EQ(doc.m_PipelineParam.nPipeDiameter, 800);
    EXPECT_EQ(doc.m_PipelineParam.strOwnUnit, QString::fromUtf8("市政公司"));
    EXPECT_EQ(doc.m_SysConfigParam.nStepDistanceToRecord, 250);
    EXPECT_EQ(doc.m_ControlParam.nScanRadiusIndex, 5);
    EXPECT_EQ(doc.m_ControlParam.nScanRadius, 1500);
    EXPECT_EQ(doc.m_ControlParam.nSignalGain, 120);
    EXPECT_EQ(doc.m_ColorMapParam.nImagePalette, 2);
    EXPECT_EQ(doc.m_VideoParam.nAdjustScanLen, 20);
    // Loading also copies the video path into m_strVideoPathName.
    EXPECT_EQ(doc.m_strVideoPathName, dir.path() + QStringLiteral("/records/"));

    // Saving what was read gives the same files again.
    const QByteArray dectionParam = readAll(path(kDectionParamName));
    const QByteArray config = readAll(path(kConfigName));
    // Saving unchanged settings must reproduce both files byte for byte.
    ASSERT_EQ(doc.SaveINIFile(), 1);
    EXPECT_EQ(readAll(path(kDectionParamName)), dectionParam);
    EXPECT_EQ(readAll(path(kConfigName)), config);
}

TEST_F(SonarSettingsFilesTest, UnusableFilesLeaveTheDefaults)
{
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n";
    const QByteArray dectionRoot = declaration +
                                   "<KVT_DectionParam><ProjectParam><strTester>Ann</strTester></ProjectParam>"
                                   "<SonarControlParam><nSignalGain>7</nSignalGain></SonarControlParam>"
                                   "</KVT_DectionParam>\n";
    const QByteArray configRoot = declaration + "<KVT_CONFIG><ProjectParam><strTester>Ann</strTester></ProjectParam>"
                                                "<SonarControlParam><nSignalGain>7</nSignalGain></SonarControlParam>"
                                                "</KVT_CONFIG>\n";
    // Each case leaves no files, non-XML text, or each file wrapped in the other's root. Both open
    // calls must return 0 and, between them, log the case's message three times.
    const struct
    {
        const char* what;
        QByteArray dectionParam, config; // null: no file
        int result;
        const char* message;
    } cases[] = {
        {"no files", QByteArray(), QByteArray(), 0, "open ini failed"},
        {"not XML", "<KVT_DectionParam><ProjectParam>", "<KVT_CONFIG><SonarControlParam>", 0, "set content failed"},
        // Each file carries the other's root.
        {"roots swapped", configRoot, dectionRoot, 0, "no tag KVT_CONFIG"},
    };
    for (const auto& c : cases) {
        QFile::remove(path(kDectionParamName));
        QFile::remove(path(kConfigName));
        if (!c.dectionParam.isNull()) {
            ASSERT_TRUE(writeAll(path(kDectionParamName), c.dectionParam));
        }
        if (!c.config.isNull()) {
            ASSERT_TRUE(writeAll(path(kConfigName), c.config));
        }

        CSonarModelDoc doc;
        const QString videoPath = doc.m_SysConfigParam.strVideoPath;
        LogCapture log;
        EXPECT_EQ(doc.OpenDectionParamINIFile(QString()), c.result) << c.what;
        EXPECT_EQ(doc.OpenINIFile(), c.result) << c.what;
        EXPECT_EQ(log.messages().filter(QLatin1String(c.message)).size(), 3)
            << c.what << ": " << qPrintable(log.messages().join('|'));
        // Failure keeps the defaults: tester "Tester", signal gain 210, the constructor's video
        // path, and an empty video path name.
        EXPECT_EQ(doc.m_ProjectParam.strTester, QStringLiteral("Tester")) << c.what;
        EXPECT_EQ(doc.m_ControlParam.nSignalGain, 210) << c.what;
        EXPECT_EQ(doc.m_SysConfigParam.strVideoPath, videoPath) << c.what;
        EXPECT_TRUE(doc.m_strVideoPathName.isEmpty()) << c.what;
    }
}

TEST_F(SonarSettingsFilesTest, MissingRecordKeepsItsValuesAndSaysSo)
{
    ASSERT_TRUE(writeAll(path(kConfigName), "<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n"
                                            "<KVT_CONFIG><SonarSysConfigParam><nStepDistanceToRecord>300"
                                            "</nStepDistanceToRecord></SonarSysConfigParam>"
                                            "<ColorMapParam><nImageGain>200</nImageGain></ColorMapParam>"
                                            "</KVT_CONFIG>\n"));
    CSonarModelDoc doc;
    // Set before loading so the test can see that the absent SonarControlParam record leaves 99 in
    // place rather than a default.
    doc.m_ControlParam.nSignalGain = 99;
    LogCapture log;
    EXPECT_EQ(doc.OpenINIFile(), 1);
    EXPECT_EQ(doc.m_SysConfigParam.nStepDistanceToRecord, 300);
    EXPECT_EQ(doc.m_ColorMapParam.nImageGain, 200);
    EXPECT_EQ(doc.m_ControlParam.nSignalGain, 99);
    EXPECT_TRUE(log.contains(QStringLiteral("no tag SonarControlParam"))) << qPrintable(log.messages().join('|'));
    EXPECT_TRUE(log.contains(QStringLiteral("no tag SonarVideoParam"))) << qPrintable(log.messages().join('|'));
}

TEST_F(SonarSettingsFilesTest, TemplateCopiedOverTheDefaultFileIsReadAtTheNextLoad)
{
    const QString templatePath = path(QStringLiteral("section-template.xml"));
    {
        CSonarModelDoc doc;
        doc.m_PipelineParam.strPipeMaterial = QString::fromUtf8("混凝土管");
        // Saving under an explicit path writes only there, as the following check on the default
        // file confirms.
        ASSERT_EQ(doc.SaveDectionParamINIFile(templatePath), 1);
    }
    EXPECT_FALSE(QFile::exists(path(kDectionParamName)));
    ASSERT_TRUE(QFile::copy(templatePath, path(kDectionParamName)));

    CSonarModelDoc doc;
    // An empty path reads the default file in the program folder.
    EXPECT_EQ(doc.OpenDectionParamINIFile(QString()), 1);
    EXPECT_EQ(doc.m_PipelineParam.strPipeMaterial, QString::fromUtf8("混凝土管"));
}

TEST_F(SonarSettingsFilesTest, FileThatCannotBeReplacedKeepsItsContent)
{
    // A folder standing where the file belongs can be replaced by no one.
    ASSERT_TRUE(QDir(dir.path()).mkpath(kDectionParamName + QStringLiteral("/kept")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(kConfigName + QStringLiteral("/kept")));
    {
        CSonarModelDoc doc;
        // Both saves report 0, and the folders with their contents remain.
        EXPECT_EQ(doc.SaveDectionParamINIFile(QString()), 0);
        EXPECT_EQ(doc.SaveINIFile(), 0);
    }
    EXPECT_TRUE(QDir(path(kDectionParamName + QStringLiteral("/kept"))).exists());
    EXPECT_TRUE(QDir(path(kConfigName + QStringLiteral("/kept"))).exists());
}

TEST_F(SonarSettingsFilesTest, ReadOnlyFolderKeepsTheOldFiles)
{
    {
        CSonarModelDoc doc;
        ASSERT_EQ(doc.SaveINIFile(), 1);
    }
    const QByteArray dectionParam = readAll(path(kDectionParamName));
    const QByteArray config = readAll(path(kConfigName));
    QFile folder(dir.path());
    const QFile::Permissions writable = folder.permissions();
    // Owner read and execute only, so the folder can be listed but not written.
    ASSERT_TRUE(folder.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    // An administrator writes into any folder; only an ordinary user is held.
    const bool held = !QFile(path(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
    if (held) {
        CSonarModelDoc doc;
        doc.m_ProjectParam.strTester = QStringLiteral("Someone else");
        doc.m_ControlParam.nSignalGain = 1;
        // The changed tester and gain must not reach either file.
        EXPECT_EQ(doc.SaveDectionParamINIFile(QString()), 0);
        EXPECT_EQ(doc.SaveINIFile(), 0);
    }
    // Permissions are restored before any skip, so the temporary folder is writable again when it
    // is removed.
    folder.setPermissions(writable);
    if (!held)
        GTEST_SKIP() << "this user writes into read-only folders";
    EXPECT_EQ(readAll(path(kDectionParamName)), dectionParam);
    EXPECT_EQ(readAll(path(kConfigName)), config);
}

} // namespace
