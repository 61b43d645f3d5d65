/*
 * Tests how the document names a recording's files and folders, using a fixed clock, a record root
 * under a temporary folder, and project, site and well fields set in the fixture. SetVideoPathName
 * builds the path from the naming rule, creates the project folder, and stores the path, the
 * folder and the test date and time in the document. GetDefectPicName builds on the folder
 * SetVideoPathName left. Parameterised suites cover how the rule is read, folders made from
 * project names, unsafe characters, and finding a free name when files already exist.
 */
#include "LogCapture.h"
#include "QuietDocument.h"
#include "model/FileNameRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returned by the document's clock, so every name is predictable: yyyyMMdd-HHmmss in file names,
// yyyy-MM-dd and HH:mm:ss in the project record.
const QDateTime kNow(QDate(2024, 3, 1), QTime(9, 30, 5));
// The rule stored back when the rule held is empty or has fewer than three entries.
const QString kDefaultRule = QStringLiteral("DateTime,TestSite,WellID");

// Opening for writing creates an empty file, or empties one, to occupy a name; returns false when
// it cannot be opened.
bool Touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

class RecordNamingTest : public ::testing::Test
{
protected:
    RecordNamingTest()
    {
        // Every name in these tests uses kNow.
        doc->SetClock([] { return kNow; });
        doc->m_SysConfigParam.strVideoPath = Root();
        doc->m_ProjectParam.strProjectName = QStringLiteral("P1");
        doc->m_ProjectParam.strTestSite = QStringLiteral("East Road");
        doc->m_PipelineParam.strStartWellID = QStringLiteral("Y1");
        doc->m_PipelineParam.strEndWellID = QStringLiteral("Y2");
    }

    // The record root as the settings keep it, ending in "/".
    QString Root() const { return m_dir.path() + QStringLiteral("/rec/"); }

    // Declared before doc, and members are destroyed in reverse order, so the temporary folder
    // outlives the document.
    QTemporaryDir m_dir;
    QuietDocument doc;
};

// The name joins moment, site and both wells with '-', under a folder named after the project. The
// folder is created, the date and time are written into the project record, and the path is
// logged.
TEST_F(RecordNamingTest, DefaultRuleNamesByMomentSiteAndWells)
{
    LogCapture log;
    const QString path = doc->SetVideoPathName();

    EXPECT_EQ(path, Root() + QStringLiteral("P1/20240301-093005-East Road-Y1-Y2.mp4"));
    EXPECT_EQ(doc->m_strVideoPathName, path);
    EXPECT_EQ(doc->m_strSavePath, Root() + QStringLiteral("P1/"));
    EXPECT_TRUE(QDir(doc->m_strSavePath).exists());
    EXPECT_EQ(doc->m_ProjectParam.strTestDate, QStringLiteral("2024-03-01"));
    EXPECT_EQ(doc->m_ProjectParam.strTestTime, QStringLiteral("09:30:05"));
    EXPECT_TRUE(log.contains(QStringLiteral("StartVideoRecord: \"%1\"").arg(path)));
}

struct RuleCase
{
    // ruleAfter is the rule left in the settings after naming, which shows whether the rule was
    // reset.
    const char* name;
    QString rule;
    QString fileName;
    QString ruleAfter;
};

class NamingRuleTest : public RecordNamingTest, public ::testing::WithParamInterface<RuleCase>
{
};

// Only the first three comma entries count. Two entries or none reset the rule to the default. An
// empty entry gives an empty part between dashes. A fourth entry is ignored but stays in the rule.
// The unknown lower-case key gives an empty part, and a repeated key repeats its part.
TEST_P(NamingRuleTest, BuildsTheNameFromTheFirstThreeEntries)
{
    doc->m_SysConfigParam.strSaveFileNameType = GetParam().rule;
    EXPECT_EQ(doc->SetVideoPathName(), Root() + QStringLiteral("P1/") + GetParam().fileName);
    EXPECT_EQ(doc->m_SysConfigParam.strSaveFileNameType, GetParam().ruleAfter);
}

const QString kDefaultName = QStringLiteral("20240301-093005-East Road-Y1-Y2.mp4");

INSTANTIATE_TEST_SUITE_P(
    Cases, NamingRuleTest,
    ::testing::Values(RuleCase {"TwoEntriesResetTheRule", QStringLiteral("WellID,DateTime"), kDefaultName,
                                kDefaultRule},
                      RuleCase {"EmptyRuleResetsTheRule", QString(), kDefaultName, kDefaultRule},
                      RuleCase {"EmptyMiddleEntry", QStringLiteral("TestSite,,WellID"),
                                QStringLiteral("East Road--Y1-Y2.mp4"), QStringLiteral("TestSite,,WellID")},
                      RuleCase {"FourEntries", QStringLiteral("DateTime,TestSite,WellID,DateTime"), kDefaultName,
                                QStringLiteral("DateTime,TestSite,WellID,DateTime")},
                      RuleCase {"UnknownKeyAndRepeatedKey", QStringLiteral("WellID,datetime,WellID"),
                                QStringLiteral("Y1-Y2--Y1-Y2.mp4"), QStringLiteral("WellID,datetime,WellID")}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

struct FolderCase
{
    const char* name;
    QString project;
    QString folder; // below the record root
};

class RecordFolderTest : public RecordNamingTest, public ::testing::WithParamInterface<FolderCase>
{
};

// Whatever the project name, the folder stays in the root. '/' becomes '_', a name of only dots
// becomes '_', "../x" keeps its dots as ".._x", and an empty name uses the root itself.
TEST_P(RecordFolderTest, StaysInsideTheRecordRoot)
{
    doc->m_ProjectParam.strProjectName = GetParam().project;
    const QString path = doc->SetVideoPathName();

    EXPECT_EQ(doc->m_strSavePath, Root() + GetParam().folder);
    EXPECT_TRUE(path.startsWith(doc->m_strSavePath));
    ASSERT_TRUE(QDir(doc->m_strSavePath).exists());
    // Canonical paths resolve '..' and links, so a folder outside the root fails the prefix test.
    // The '/' added to the prefix stops a sibling folder such as rec2 from passing.
    const QString canonicalRoot = QFileInfo(Root()).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(doc->m_strSavePath).canonicalFilePath();
    EXPECT_TRUE(canonicalFolder == canonicalRoot || canonicalFolder.startsWith(canonicalRoot + '/'))
        << canonicalFolder.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordFolderTest,
    ::testing::Values(FolderCase {"EmptyProject", QString(), QString()},
                      FolderCase {"ParentThenName", QStringLiteral("../x"), QStringLiteral(".._x/")},
                      FolderCase {"Slash", QStringLiteral("a/b"), QStringLiteral("a_b/")},
                      FolderCase {"Dot", QStringLiteral("."), QStringLiteral("_/")},
                      FolderCase {"DotDot", QStringLiteral(".."), QStringLiteral("_/")},
                      FolderCase {"Blanks", QStringLiteral("Ring Road 3"), QStringLiteral("Ring Road 3/")}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

TEST_F(RecordNamingTest, OperatorTextsBecomeSafeNameParts)
{
    doc->m_ProjectParam.strTestSite = QStringLiteral("A:B*C?\"<>|\\");
    doc->m_PipelineParam.strStartWellID = QStringLiteral("../1");
    doc->m_PipelineParam.strEndWellID = QStringLiteral("2\t3");
    EXPECT_EQ(QFileInfo(doc->SetVideoPathName()).fileName(),
              QStringLiteral("20240301-093005-A_B_C______-.._1-2_3.mp4"));
}

// Blanks, Chinese and dots pass unchanged; the control character 0x7f becomes '_'.
TEST(FileNameRules, SafePartKeepsBlanksAndChinese)
{
    EXPECT_EQ(FileNameRules::SafePart(QStringLiteral("东 路 1号")), QStringLiteral("东 路 1号"));
    EXPECT_EQ(FileNameRules::SafePart(QStringLiteral("...")), QStringLiteral("..."));
    EXPECT_EQ(FileNameRules::SafePart(QStringLiteral("a\x7f"
                                                     "b")),
              QStringLiteral("a_b"));
}

struct TakenCase
{
    const char* name;
    QStringList existing; // suffixes of files already in the record folder
    QString suffixAdded;
};

class TakenNameTest : public RecordNamingTest, public ::testing::WithParamInterface<TakenCase>
{
};

// A second name in the same second stays free only when no file with its base exists under any of
// .mp4, .hqv or .ssa-log. Otherwise -2 is appended, or -3 when -2 is taken under any suffix.
TEST_P(TakenNameTest, NewRecordingTakesAFreeName)
{
    const QString first = doc->SetVideoPathName();
    // Removing ".mp4" leaves the base shared by all of the recording's files.
    const QString base = first.chopped(4);
    for (const QString& existing : GetParam().existing)
        ASSERT_TRUE(Touch(base + existing));

    EXPECT_EQ(doc->SetVideoPathName(), base + GetParam().suffixAdded + QStringLiteral(".mp4"));
}

INSTANTIATE_TEST_SUITE_P(Cases, TakenNameTest,
                         ::testing::Values(TakenCase {"Free", {}, QString()},
                                           TakenCase {"SameSecond", {".mp4", ".hqv", ".ssa-log"}, QStringLiteral("-2")},
                                           TakenCase {"InspectionFileOnly", {".hqv"}, QStringLiteral("-2")},
                                           TakenCase {"SubtitleTrackOnly", {".ssa-log"}, QStringLiteral("-2")},
                                           TakenCase {"SecondAlsoTaken", {".mp4", "-2.hqv"}, QStringLiteral("-3")}),
                         [](const ::testing::TestParamInfo<TakenCase>& info) { return info.param.name; });

// The picture name uses the time alone plus a fixed tail, in a DefectPic folder created on demand.
// An existing file moves the next name to -2.
TEST_F(RecordNamingTest, TwoDefectPicturesInOneSecondKeepBoth)
{
    doc->SetVideoPathName();
    const QString first = doc->GetDefectPicName();
    EXPECT_EQ(first, doc->m_strSavePath + QStringLiteral("DefectPic/093005-FerrovaneDefectPic.png"));
    EXPECT_TRUE(QDir(doc->m_strSavePath + QStringLiteral("DefectPic")).exists());
    ASSERT_TRUE(Touch(first));

    EXPECT_EQ(doc->GetDefectPicName(),
              doc->m_strSavePath + QStringLiteral("DefectPic/093005-FerrovaneDefectPic-2.png"));
}

TEST_F(RecordNamingTest, RecordFolderThatCannotBeMadeIsLeftMissing)
{
    // A file stands where the record root's folder would go.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    ASSERT_TRUE(Touch(blocked));
    doc->m_SysConfigParam.strVideoPath = blocked + '/';
    LogCapture log;

    // Naming still returns when the folder cannot be made; the path is set, the folder stays
    // missing and the failure is logged.
    doc->SetVideoPathName();
    EXPECT_FALSE(QDir(doc->m_strSavePath).exists());
    EXPECT_TRUE(log.contains(QStringLiteral("Cannot create the record folder")));
}

} // namespace
