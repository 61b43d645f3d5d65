#include "InspectionFixtures.h"
#include "OoxmlCheck.h"
#include "TestTime.h"
#include "system/AppPaths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ToolRun
{
    const char* szProfile;
    const char* szLanguage;
};

class ReportToolTest : public testing::TestWithParam<ToolRun>
{
protected:
    InspectionFixtures m_files {QStringLiteral("make-report-fixtures.sh")};
    QTemporaryDir m_out;
};

TEST_P(ReportToolTest, WritesASoundReportAndNamesTheUnreadableFiles)
{
    ASSERT_TRUE(m_files.IsReady());
    QStringList arguments = {"--profile",           GetParam().szProfile, "--language",
                             GetParam().szLanguage, "--output",           m_out.filePath("report.docx")};
    for (const QString& strName : QDir(m_files.Folder()).entryList({"*.hqv"}, QDir::Files, QDir::Name))
        arguments << m_files.Path(strName);
    QProcess tool;
    tool.start(AppPaths::installDir() + "/kvt-report", arguments);
    ASSERT_TRUE(tool.waitForFinished(TestTime::scaled(60000)));
    const QString strErrors = QString::fromLocal8Bit(tool.readAllStandardError());
    EXPECT_EQ(tool.exitCode(), 0) << strErrors.toStdString();
    EXPECT_TRUE(strErrors.contains("cannot read " + m_files.Path("corrupt.hqv")));
    EXPECT_TRUE(strErrors.contains("cannot read " + m_files.Path("notable.hqv")));
    EXPECT_FALSE(strErrors.contains("cannot read " + m_files.Path("five.hqv")));
    EXPECT_EQ(OoxmlCheck::problems(m_out.filePath("report.docx"), OoxmlCheck::kWordDocument), QStringList());
}

INSTANTIATE_TEST_SUITE_P(BothProgramsAndLanguages, ReportToolTest,
                         testing::Values(ToolRun {"report", "zh"}, ToolRun {"report", "en"},
                                         ToolRun {"acquisition", "zh"}, ToolRun {"acquisition", "en"}),
                         [](const testing::TestParamInfo<ToolRun>& info) {
                             return std::string(info.param.szProfile) + "_" + info.param.szLanguage;
                         });

TEST(ReportTool, RefusesAnIncompleteCommandLine)
{
    QProcess tool;
    tool.start(AppPaths::installDir() + "/kvt-report", {"--profile", "report"});
    ASSERT_TRUE(tool.waitForFinished(TestTime::scaled(60000)));
    EXPECT_EQ(tool.exitCode(), 2);
}

} // namespace
