/*
 * Runs the kvt-report tool as a separate process on inputs it must refuse, and checks how it
 * refuses them. An input is refused when a record of five.hqv is spoilt by an SQL update, when a
 * file is corrupt, missing or a folder, or when a hostile template is given. Each RefusalCase
 * gives the files, an optional spoiling statement, an optional template name, the expected exit
 * code and phrases that must appear on the error output. The single test spoils the fixture first,
 * then builds the command line and waits for the tool. It then checks the exit status and code,
 * the phrases, that file names use the paths the user gave, and what is left in the output folder.
 * Every case runs once under the "report" profile and once under "acquisition".
 */
#include "HostileTemplates.h"
#include "HostileXml.h"
#include "InspectionFixtures.h"
#include "TestTime.h"
#include "report/CModelReport.h"
#include "system/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// five.hqv's section record: wells W20 and W21, 1000 mm, 55 m.
const QString kSection = QStringLiteral("UPDATE PipelineParam SET strParam = %1");
// The %1 takes an SQL expression, not a quoted value. It picks the defect row whose nTimeIndex is
// 3, which the HalfDefectRecord case expects to be reported as "row 3".
const QString kThirdDefect = QStringLiteral("UPDATE DefectsFound SET strDefectParam = %1 WHERE nTimeIndex = 3");

// The report tool over inspection files (made from the report fixtures),
// one of them spoilt by an SQL statement, or over a hostile template: what
// it says on its error output, its exit code and whether a report exists.
struct RefusalCase
{
    // Becomes the first half of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* szName;
    // Names inside the fixture folder, resolved through m_files.Path and passed to the tool in
    // this order; the first one fills "%1" in the expected phrases.
    QStringList files;
    // Spoils five.hqv; empty for none.
    QString spoil;
    // The hostile template the tool is given; null for the shipped ones.
    const char* szTemplate;
    // Also decides the output check: on 0 the output folder must hold exactly report.docx,
    // otherwise it must be empty.
    int nExitCode;
    // Each must stand on the error output; "%1" is the first file's path.
    QStringList said;
};

// The phrases are matched as substrings, so a phrase ending in "line " accepts any line number.
// HalfRecordBesideASoundFile expects exit code 0 because one.hqv still gives the tool something to
// report on.
const RefusalCase kCases[] = {
    {"HalfSectionRecord",
     {"five.hqv"},
     kSection.arg("substr(strParam, 1, length(strParam) / 2)"),
     nullptr,
     1,
     {"cannot read %1: strParam of PipelineParam refused: line ", "none of the files could be read"}},
    {"HalfDefectRecord",
     {"five.hqv"},
     kThirdDefect.arg("substr(strDefectParam, 1, 60)"),
     nullptr,
     1,
     {"cannot read %1: strDefectParam of DefectsFound row 3 refused: line "}},
    {"DeepSectionRecord",
     {"five.hqv"},
     kSection.arg(QString("'%1'").arg(HostileXml::Nested("KVT_CONFIG", HostileXml::kDeep))),
     nullptr,
     1,
     {"cannot read %1: strParam of PipelineParam refused: line 1: elements nest deeper than 256 levels"}},
    {"NoReadableInput",
     {"corrupt.hqv", "notable.hqv", "absent.hqv"},
     QString(),
     nullptr,
     1,
     {"cannot read %1: ", "absent.hqv: there is no such file", "none of the files could be read"}},
    // The fixtures' folder itself, named as a file.
    {"AFolder", {"."}, QString(), nullptr, 1, {"cannot read %1: it is a folder", "none of the files could be read"}},
    {"HalfRecordBesideASoundFile",
     {"five.hqv", "one.hqv"},
     kSection.arg("substr(strParam, 1, length(strParam) / 2)"),
     nullptr,
     0,
     {"cannot read %1: strParam of PipelineParam refused: line "}},
    {"ChartPartWithEntities",
     {"five.hqv"},
     QString(),
     "ChartEntities",
     1,
     {"word/charts/chart1.xml cannot be read", "the report was not written"}},
    {"DeepChartPart",
     {"five.hqv"},
     QString(),
     "DeepChart",
     1,
     {"word/charts/chart1.xml cannot be read", "elements nest deeper than 256 levels"}},
    {"ControlCharacterReferenceInTheDocumentPart",
     {"five.hqv"},
     QString(),
     "ControlCharacterReference",
     1,
     {"word/document.xml cannot be read (line 1: it holds a character XML does not allow, U+0001)",
      "the report was not written"}},
    {"UndeclaredEntityInTheStyles",
     {"five.hqv"},
     QString(),
     "UndeclaredEntity",
     1,
     {"word/styles.xml cannot be read (line 1: it refers to an entity it does not declare)",
      "the report was not written"}},
};

// Parameterised on a pair: the refusal case and the profile name given to --profile.
class ReportToolRefusalTest : public testing::TestWithParam<std::tuple<RefusalCase, const char*>>
{
protected:
    const RefusalCase& Case() const { return std::get<0>(GetParam()); }
    const char* Profile() const { return std::get<1>(GetParam()); }

    // The hostile template's folder, empty when it cannot be made.
    QString HostileTemplateFolder()
    {
        const auto& all = HostileTemplates::All();
        // Looks the template up by name with qstrcmp. It is only reached when szTemplate is set.
        const auto hostile = std::find_if(all.cbegin(), all.cend(), [this](const HostileTemplate& t) {
            return qstrcmp(t.szName, Case().szTemplate) == 0;
        });
        const QString strFolder = m_out.filePath("templates");
        // The template is stored under the file name TemplateFileName(true) gives, the one the
        // ReportToolTest UTF-16 test uses for "zh", to match the "--language zh" the test passes.
        // An unknown name, a folder that cannot be made, or a failed write all give an empty
        // result, which the caller asserts against.
        if (hostile == all.cend() || !QDir().mkpath(strFolder) ||
            !HostileTemplates::Write(*hostile, strFolder + "/" + CModelReport::TemplateFileName(true)))
            return QString();
        return strFolder;
    }

    // gtest builds a new fixture object for every test, so each case gets its own
    // InspectionFixtures and output folder.
    InspectionFixtures m_files {QStringLiteral("make-report-fixtures.sh")};
    // Removed with its contents when the test ends. It holds both the templates folder and the
    // output folder.
    QTemporaryDir m_out;
};

TEST_P(ReportToolRefusalTest, TheRefusalIsNamedAndNothingFalseIsWritten)
{
    const RefusalCase& c = Case();
    ASSERT_TRUE(m_files.IsReady());
    // The spoiling runs before the tool starts, so the tool only ever sees the altered file.
    if (!c.spoil.isEmpty()) {
        ASSERT_TRUE(InspectionFixtures::Exec(m_files.Path("five.hqv"), c.spoil));
    }
    // The report goes to a subfolder "out", apart from "templates", so the listing at the end sees
    // only what the tool wrote.
    const QString strOutput = m_out.filePath("out/report.docx");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(strOutput).path()));
    QStringList arguments = {"--profile", Profile(), "--language", "zh", "--output", strOutput};
    if (c.szTemplate) {
        const QString strTemplates = HostileTemplateFolder();
        ASSERT_FALSE(strTemplates.isEmpty());
        arguments << "--templates" << strTemplates;
    }
    for (const QString& strName : c.files)
        arguments << m_files.Path(strName);

    QProcess tool;
    // The binary is taken from the install folder, so the tests run against the installed tool.
    tool.start(AppPaths::installDir() + "/kvt-report", arguments);
    // The 60 s limit is passed through TestTime::scaled. A tool that does not finish in time stops
    // the test here.
    ASSERT_TRUE(tool.waitForFinished(TestTime::scaled(60000)));
    const QString strErrors = QString::fromLocal8Bit(tool.readAllStandardError());

    // Rules out a crash, which could otherwise pass an exit-code check by chance.
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), c.nExitCode) << strErrors.toStdString();
    for (const QString& strSaid : c.said) {
        // Only the first file's path replaces %1. For AFolder this is the path m_files.Path gives
        // for ".".
        const QString strText = strSaid.contains("%1") ? strSaid.arg(m_files.Path(c.files.first())) : strSaid;
        EXPECT_TRUE(strErrors.contains(strText)) << strText.toStdString() << "\n" << strErrors.toStdString();
    }
    // The files are named as the user gave them, never as the copies the
    // tool reads.
    const QString strGiven = QFileInfo(m_files.Path("five.hqv")).path() + "/";
    // Each error line that mentions ".hqv" must contain the fixture folder followed by "/".
    for (const QString& strLine : strErrors.split('\n').filter(".hqv"))
        EXPECT_TRUE(strLine.contains(strGiven)) << strLine.toStdString();
    // Hidden files are listed too, so a stray temporary or partial report left by a refusing run
    // makes the comparison fail.
    const QStringList written = QDir(QFileInfo(strOutput).path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(written, c.nExitCode == 0 ? QStringList {"report.docx"} : QStringList());
}

// Ten cases times two profiles gives twenty tests.
INSTANTIATE_TEST_SUITE_P(BothPrograms, ReportToolRefusalTest,
                         testing::Combine(testing::ValuesIn(kCases), testing::Values("report", "acquisition")),
                         [](const testing::TestParamInfo<std::tuple<RefusalCase, const char*>>& info) {
                             // For example "AFolder_acquisition".
                             return std::string(std::get<0>(info.param).szName) + "_" + std::get<1>(info.param);
                         });

} // namespace
