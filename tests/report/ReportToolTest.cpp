/*
 * Runs the installed kvt-report tool as a process and checks its results from outside. Over all
 * the report fixtures it must write a report that passes OoxmlCheck, name the unreadable files and
 * leave the fixture folder byte for byte as it was. FolderContent takes hash snapshots of the
 * folder before and after each run. Over five.hqv with records built by each HostileXml attack at
 * the node bound, it must exit 1 and write nothing. Over records holding control characters, or
 * with a template re-encoded in UTF-16, it must still write a sound report; ReportText reads that
 * report back. A command line with only a profile must give exit code 2.
 */
#include "HostileXml.h"
#include "InspectionFixtures.h"
#include "OoxmlCheck.h"
#include "TestTime.h"
#include "office/OfficePackage.h"
#include "office/OfficeXml.h"
#include "records/XmlDocumentHelper.h"
#include "report/CModelReport.h"
#include "system/AppPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCodec>
#include <gtest/gtest.h>

namespace {

// The two strings are passed as --profile and --language.
struct ToolRun
{
    const char* szProfile;
    const char* szLanguage;
};

// Every file under a folder, hidden ones too, with a hash of its bytes.
QMap<QString, QByteArray> FolderContent(const QString& strFolder)
{
    QMap<QString, QByteArray> content;
    // The walk covers subfolders and hidden entries, folders included. An entry that cannot be
    // opened maps to an empty array, so it still counts through its path.
    QDirIterator it(strFolder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strPath = it.next();
        QFile file(strPath);
        // SHA-1 serves only to compare contents before and after a run.
        content.insert(strPath, file.open(QIODevice::ReadOnly)
                                    ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                                    : QByteArray());
    }
    return content;
}

class ReportToolTest : public testing::TestWithParam<ToolRun>
{
protected:
    InspectionFixtures m_files {QStringLiteral("make-report-fixtures.sh")};
    QTemporaryDir m_out;
};

TEST_P(ReportToolTest, WritesASoundReportLeavingItsInputsAndNamesTheUnreadableFiles)
{
    ASSERT_TRUE(m_files.IsReady());
    // The snapshot is taken before the run, so any file the tool adds, removes or changes in the
    // input folder shows up below.
    const QMap<QString, QByteArray> inputs = FolderContent(m_files.Folder());
    QStringList arguments = {"--profile",           GetParam().szProfile, "--language",
                             GetParam().szLanguage, "--output",           m_out.filePath("report.docx")};
    // Every .hqv in the fixture folder is passed, sorted by name, corrupt and unreadable ones
    // included.
    for (const QString& strName : QDir(m_files.Folder()).entryList({"*.hqv"}, QDir::Files, QDir::Name))
        arguments << m_files.Path(strName);
    QProcess tool;
    tool.start(AppPaths::installDir() + "/kvt-report", arguments);
    ASSERT_TRUE(tool.waitForFinished(TestTime::scaled(60000)));
    const QString strErrors = QString::fromLocal8Bit(tool.readAllStandardError());
    // Unreadable files beside readable ones do not fail the run.
    EXPECT_EQ(tool.exitCode(), 0) << strErrors.toStdString();
    EXPECT_TRUE(strErrors.contains("cannot read " + m_files.Path("corrupt.hqv")));
    EXPECT_TRUE(strErrors.contains("cannot read " + m_files.Path("notable.hqv")));
    // five.hqv is the readable fixture, so it must not be named as unreadable.
    EXPECT_FALSE(strErrors.contains("cannot read " + m_files.Path("five.hqv")));
    // An empty list means OoxmlCheck found no problem in the written package.
    EXPECT_EQ(OoxmlCheck::problems(m_out.filePath("report.docx"), OoxmlCheck::kWordDocument), QStringList());
    const QMap<QString, QByteArray> after = FolderContent(m_files.Folder());
    // The keys are compared on their own first so that an added or removed file gives a readable
    // difference. The next line also compares the hashes.
    EXPECT_EQ(QStringList(after.keys()), QStringList(inputs.keys()));
    EXPECT_TRUE(after == inputs);
}

// Each profile runs with both languages, four runs in all.
INSTANTIATE_TEST_SUITE_P(BothProgramsAndLanguages, ReportToolTest,
                         testing::Values(ToolRun {"report", "zh"}, ToolRun {"report", "en"},
                                         ToolRun {"acquisition", "zh"}, ToolRun {"acquisition", "en"}),
                         [](const testing::TestParamInfo<ToolRun>& info) {
                             return std::string(info.param.szProfile) + "_" + info.param.szLanguage;
                         });

// Parameterised on a tool run and one HostileXml attack.
class ReportToolBoundsTest : public testing::TestWithParam<std::tuple<ToolRun, HostileXml::Attack>>
{
protected:
    InspectionFixtures m_files {QStringLiteral("make-report-fixtures.sh")};
    QTemporaryDir m_out;
};

// Records past the bounds are refused at once with the file and the reason
// named; a file holding one is left out, so with no other input nothing is
// written, and the file is left as it was.
TEST_P(ReportToolBoundsTest, RefusesHostileRecordsAndWritesNothing)
{
    const ToolRun& run = std::get<0>(GetParam());
    const HostileXml::Attack& attack = std::get<1>(GetParam());
    // Every attack document is sized against the node bound the record reader enforces.
    const qint64 nodeBound = RecordTextBounds().maxNodes;
    ASSERT_TRUE(m_files.IsReady());
    const QString strFile = m_files.Path("five.hqv");
    // The section record and the defect record with the lowest rowid are both replaced. Only the
    // section's refusal is checked below.
    for (const QString& strUpdate :
         {QString("UPDATE PipelineParam SET strParam = '%1'").arg(attack.Document("KVT_CONFIG", nodeBound)),
          QString("UPDATE DefectsFound SET strDefectParam = '%1' WHERE rowid = (SELECT min(rowid) FROM DefectsFound)")
              .arg(attack.Document("DefectParam", nodeBound))})
        ASSERT_TRUE(InspectionFixtures::Exec(strFile, strUpdate));
    // Taken after the spoiling, so the check at the end shows that the tool left the spoilt file
    // untouched.
    const QMap<QString, QByteArray> inputs = FolderContent(m_files.Folder());
    QProcess tool;
    tool.start(AppPaths::installDir() + "/kvt-report", {"--profile", run.szProfile, "--language", run.szLanguage,
                                                        "--output", m_out.filePath("report.docx"), strFile});
    ASSERT_TRUE(tool.waitForFinished(TestTime::scaled(60000)));
    const QString strErrors = QString::fromLocal8Bit(tool.readAllStandardError());
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    // The only input is refused, so the tool has nothing to report and must exit with 1.
    EXPECT_EQ(tool.exitCode(), 1) << strErrors.toStdString();
    EXPECT_TRUE(strErrors.contains(QString("cannot read %1: strParam of PipelineParam refused: line 1: %2")
                                       .arg(strFile, attack.Reason(nodeBound))))
        << strErrors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_out.filePath("report.docx")));
    EXPECT_TRUE(FolderContent(m_files.Folder()) == inputs);
}

// Two runs times every attack in HostileXml::kAttacks.
INSTANTIATE_TEST_SUITE_P(BothPrograms, ReportToolBoundsTest,
                         testing::Combine(testing::Values(ToolRun {"report", "en"}, ToolRun {"acquisition", "zh"}),
                                          testing::ValuesIn(HostileXml::kAttacks)),
                         [](const testing::TestParamInfo<std::tuple<ToolRun, HostileXml::Attack>>& info) {
                             const ToolRun& run = std::get<0>(info.param);
                             return std::string(run.szProfile) + "_" + run.szLanguage + "_" +
                                    HostileXml::AttackName(std::get<1>(info.param));
                         });

// The text of a report's main part; empty when it cannot be read.
QString ReportText(const QString& strReport)
{
    OfficePackage package;
    QDomDocument main;
    // Empty when the package cannot be read or its word/document.xml cannot be parsed.
    if (!package.read(strReport) || !OfficeXml::parse(package.part("word/document.xml"), &main))
        return QString();
    // text() joins all descendant text, so a word split across several runs still matches a
    // contains() check.
    return main.documentElement().text();
}

class ReportToolInputTest : public testing::TestWithParam<ToolRun>
{
protected:
    // Runs the tool over five.hqv, with the templates of strTemplates when
    // given; the error output, with the exit code in nExitCode.
    QString RunTool(const QString& strTemplates, int* nExitCode)
    {
        QStringList arguments = {"--profile",           GetParam().szProfile, "--language",
                                 GetParam().szLanguage, "--output",           m_out.filePath("report.docx")};
        // Without a templates folder the tool is left to its shipped templates.
        if (!strTemplates.isEmpty())
            arguments << "--templates" << strTemplates;
        QProcess tool;
        // The file path is appended last, after all options.
        tool.start(AppPaths::installDir() + "/kvt-report", arguments << m_files.Path("five.hqv"));
        // On a timeout *nExitCode is left as the caller set it, which is -1 in both tests, so the
        // exit-code check fails alongside this message.
        if (!tool.waitForFinished(TestTime::scaled(60000)))
            return QStringLiteral("the tool did not finish");
        *nExitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
        return QString::fromLocal8Bit(tool.readAllStandardError());
    }

    InspectionFixtures m_files {QStringLiteral("make-report-fixtures.sh")};
    QTemporaryDir m_out;
};

// Writers of earlier versions stored a well number as it was typed, control
// characters and all: the report is written with the well number less them,
// and the log names the file once.
TEST_P(ReportToolInputTest, RecordsTypedWithControlCharactersAreReadWithoutThem)
{
    ASSERT_TRUE(m_files.IsReady());
    const QString strFile = m_files.Path("five.hqv");
    // Puts a raw control character and a character reference into the well number W20. Once both
    // are dropped the text reads W20 again, which the last check relies on.
    ASSERT_TRUE(InspectionFixtures::Exec(
        strFile, "UPDATE PipelineParam SET strParam = replace(strParam, '>W20<', '>W' || char(1) || '2&#x1F;0<')"));
    // Having no WHERE clause, this adds a <typed> element with a raw control character and a
    // character reference to every defect record.
    ASSERT_TRUE(InspectionFixtures::Exec(strFile,
                                         "UPDATE DefectsFound SET strDefectParam = replace(strDefectParam, "
                                         "'</DefectParam>', '<typed>' || char(2) || '&#0;</typed></DefectParam>')"));
    int nExitCode = -1;
    const QString strErrors = RunTool(QString(), &nExitCode);
    // Such characters are a warning, not a refusal. Although both the section record and the
    // defect records hold them, the message below must appear exactly once for the file.
    EXPECT_EQ(nExitCode, 0) << strErrors.toStdString();
    // The tool reads a copy of the file, of the same name.
    EXPECT_EQ(strErrors.count("/five.hqv hold characters XML does not allow: they are read without them"), 1)
        << strErrors.toStdString();
    EXPECT_EQ(OoxmlCheck::problems(m_out.filePath("report.docx"), OoxmlCheck::kWordDocument), QStringList());
    // Shows that the stripped well number reached the report intact.
    EXPECT_TRUE(ReportText(m_out.filePath("report.docx")).contains("W20"));
}

// Every XML part of a template may be in UTF-16: each part the report
// writes back is written in UTF-8 and says so, and the report is sound.
TEST_P(ReportToolInputTest, ATemplateInUtf16GivesASoundReport)
{
    ASSERT_TRUE(m_files.IsReady());
    const bool bChinese = QLatin1String(GetParam().szLanguage) == QLatin1String("zh");
    OfficePackage shipped;
    // Reads the shipped template for the run's language, so the UTF-16 copy replaces the very file
    // the tool would use.
    ASSERT_TRUE(shipped.read(AppPaths::installDir() + "/Report-Modal/" + CModelReport::TemplateFileName(bChinese)));
    OfficePackage utf16;
    QTextCodec* codec = QTextCodec::codecForName("UTF-16");
    int nParts = 0;
    for (const QString& strName : shipped.partNames()) {
        QByteArray part = shipped.part(strName);
        // Only parts that start with an XML declaration are re-encoded; other parts are copied as
        // they are. The declaration is rewritten so that it agrees with the new bytes.
        if (part.startsWith("<?xml")) {
            part = codec->fromUnicode(QString::fromUtf8(part).replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\""));
            ++nParts;
        }
        utf16.setPart(strName, part);
    }
    // Requires more than five converted parts so the test cannot pass without exercising UTF-16
    // input.
    ASSERT_GT(nParts, 5);
    const QString strTemplates = m_out.filePath("templates");
    ASSERT_TRUE(QDir().mkpath(strTemplates));
    // Written under the same file name, so --templates makes the tool pick up this copy.
    ASSERT_TRUE(utf16.write(strTemplates + "/" + CModelReport::TemplateFileName(bChinese)));

    int nExitCode = -1;
    const QString strErrors = RunTool(strTemplates, &nExitCode);
    EXPECT_EQ(nExitCode, 0) << strErrors.toStdString();
    EXPECT_EQ(OoxmlCheck::problems(m_out.filePath("report.docx"), OoxmlCheck::kWordDocument), QStringList());
    EXPECT_TRUE(ReportText(m_out.filePath("report.docx")).contains("W20"));
}

INSTANTIATE_TEST_SUITE_P(BothProgramsAndLanguages, ReportToolInputTest,
                         testing::Values(ToolRun {"report", "en"}, ToolRun {"acquisition", "zh"}),
                         [](const testing::TestParamInfo<ToolRun>& info) {
                             return std::string(info.param.szProfile) + "_" + info.param.szLanguage;
                         });

TEST(ReportTool, RefusesAnIncompleteCommandLine)
{
    QProcess tool;
    // Only the profile is given: no language, output or input file.
    tool.start(AppPaths::installDir() + "/kvt-report", {"--profile", "report"});
    ASSERT_TRUE(tool.waitForFinished(TestTime::scaled(60000)));
    // Exit code 2 sets an incomplete command line apart from the refusals, which exit with 1.
    EXPECT_EQ(tool.exitCode(), 2);
}

} // namespace
