#include "inspection/CFileHQV.h"
#include "records/XmlDocumentHelper.h"

#include "HostileXml.h"
#include "InspectionFixtures.h"
#include "LogCapture.h"
#include "ProgramProfile.h"
#include "ReadOnlyFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kTrackRows = 60;
constexpr int kDefects = 8;
constexpr int kPageSize = 4096;

// A whole inspection file of a recording: tables, both rows, a track log
// and defects with pictures large enough to fill several pages.
bool MakeRecording(const QString& strPath, const QString& strPicture)
{
    CFileHQV file;
    if (!file.OpenFile(strPath, 16) || !file.CreateTable() || !file.UpdateProjectParam() || !file.UpdatePipelineParam())
        return false;
    for (int i = 1; i <= kTrackRows; ++i) {
        CRobotStateItem sample;
        sample.nTimeIndex = i;
        sample.fDistance = float(i) / 10;
        if (!file.InsertTrackLog(sample))
            return false;
    }
    for (int i = 1; i <= kDefects; ++i) {
        CDefectItem defect;
        defect.nTimeIndex = i * 5;
        defect.SetCurTime("10:00:00");
        defect.m_strOrgImgPath = strPicture;
        defect.m_strDefectImgPath = strPicture;
        if (!file.WriteDefectRow(defect))
            return false;
    }
    return true;
}

// A picture that does not compress to nothing.
QString NoisyPicture(const QString& strPath)
{
    QImage image(40, 40, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, seed >> 8);
        }
    }
    return image.save(strPath, "PNG") ? strPath : QString();
}

struct DamageCase
{
    const char* name;
    ProgramProfile::Program profile;
    // Bytes cut off the end; 0 means half the file.
    qint64 cut;
    // The defects before the damage: one byte short damages the last
    // defect's picture, a page short the table itself.
    int defectsRead;
};

class CFileHQVDamageTest : public testing::TestWithParam<DamageCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_fixtures.IsReady()); }

    ScopedProgramProfile m_profile {GetParam().profile};
    InspectionFixtures m_fixtures;
};

// A file cut short is reported as damaged, with the rows before the damage
// kept; never as a complete read with rows missing.
TEST_P(CFileHQVDamageTest, AFileCutShortIsReportedAsDamagedWithWhatWasRead)
{
    const QString strWhole = m_fixtures.Path("whole.hqv");
    const QString strPicture = NoisyPicture(m_fixtures.Path("noise.png"));
    ASSERT_TRUE(MakeRecording(strWhole, strPicture));
    const QString strCut = m_fixtures.Path("cut.hqv");
    ASSERT_TRUE(QFile::copy(strWhole, strCut));
    QFile cut(strCut);
    const qint64 size = cut.size();
    ASSERT_GT(size, 8 * kPageSize);
    ASSERT_TRUE(cut.resize(GetParam().cut == 0 ? size / 2 : size - GetParam().cut));

    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strCut));
    EXPECT_FALSE(file.TraversalFile());
    EXPECT_TRUE(file.m_strLastError.contains("damaged") || file.m_strLastError.contains("malformed"))
        << qPrintable(file.m_strLastError);
    EXPECT_EQ(file.m_listDefects.size(), GetParam().defectsRead);

    // The loaders of the acquisition program's report tell the same.
    CFileHQV loader;
    ASSERT_TRUE(loader.OpenFile(strCut));
    EXPECT_FALSE(loader.LoadDefectsFound());
    EXPECT_EQ(loader.m_listDefects.size(), GetParam().defectsRead);
}

INSTANTIATE_TEST_SUITE_P(Cuts, CFileHQVDamageTest,
                         testing::Values(DamageCase {"acquisition_one_byte", ProgramProfile::Acquisition, 1, 7},
                                         DamageCase {"acquisition_last_page", ProgramProfile::Acquisition, kPageSize,
                                                     0},
                                         DamageCase {"acquisition_half", ProgramProfile::Acquisition, 0, 0},
                                         DamageCase {"report_one_byte", ProgramProfile::Report, 1, 7},
                                         DamageCase {"report_last_page", ProgramProfile::Report, kPageSize, 0},
                                         DamageCase {"report_half", ProgramProfile::Report, 0, 0}),
                         [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

class CFileHQVPictureTest : public testing::TestWithParam<ProgramProfile::Program>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_fixtures.IsReady()); }

    ScopedProgramProfile m_profile {GetParam()};
    InspectionFixtures m_fixtures;
};

// Pictures that cannot be written out are named; the defects are read.
TEST_P(CFileHQVPictureTest, PicturesThatCannotBeWrittenAreNamed)
{
    const QString strPath = m_fixtures.Path("pictures.hqv");
    ASSERT_TRUE(MakeRecording(strPath, NoisyPicture(m_fixtures.Path("noise.png"))));
    const QString strFolder = CFileHQV::PictureFolderFor(strPath);
    ASSERT_TRUE(QDir().mkpath(strFolder));
    ReadOnlyFolder readOnly(strFolder);
    if (readOnly.isWritable())
        GTEST_SKIP() << "the picture folder cannot be made read-only here";

    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath));
    EXPECT_TRUE(file.TraversalFile());
    EXPECT_EQ(file.m_listDefects.size(), kDefects);
    ASSERT_EQ(file.UnwrittenPictures().size(), 2 * kDefects);
    EXPECT_EQ(file.UnwrittenPictures().first(), strFolder + "/5_org.png");
    EXPECT_TRUE(file.m_strLastError.startsWith(QString("%1 defect pictures not written").arg(2 * kDefects)));
}

INSTANTIATE_TEST_SUITE_P(Programs, CFileHQVPictureTest,
                         testing::Values(ProgramProfile::Acquisition, ProgramProfile::Report));

// A file the report program makes must have its tables, or it is no file.
TEST(CFileHQVCreateTest, ANewFileWhoseTablesCannotBeMadeIsNotOpen)
{
    ScopedProgramProfile profile {ProgramProfile::Report};
    InspectionFixtures fixtures;
    ASSERT_TRUE(fixtures.IsReady());
    const QString strFolder = fixtures.Path("locked");
    ASSERT_TRUE(QDir().mkpath(strFolder));
    ReadOnlyFolder readOnly(strFolder);
    if (readOnly.isWritable())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    CFileHQV file;
    EXPECT_FALSE(file.OpenFile(strFolder + "/new.hqv", 16));
    EXPECT_FALSE(file.m_db.isOpen());
}

// The row whose record is made hostile: a track sample and a defect.
constexpr int kHostileTime = 10;

struct RecordCase
{
    const char* name;
    ProgramProfile::Program profile;
    const char* table;
    const char* column;
    const char* root;
    // The row, by its time index; the pipe-section table has one row.
    bool byTimeIndex;
};

// A record of each kind that holds a text, read by each program.
const RecordCase kRecordCases[] = {
    {"acquisition_section", ProgramProfile::Acquisition, "PipelineParam", "strParam", "KVT_CONFIG", false},
    {"acquisition_track", ProgramProfile::Acquisition, "RobotTrackLog", "strRobotState", "VectorGrapth", true},
    {"acquisition_defect", ProgramProfile::Acquisition, "DefectsFound", "strDefectParam", "DefectParam", true},
    {"report_section", ProgramProfile::Report, "PipelineParam", "strParam", "KVT_CONFIG", false},
    {"report_track", ProgramProfile::Report, "RobotTrackLog", "strRobotState", "VectorGrapth", true},
    {"report_defect", ProgramProfile::Report, "DefectsFound", "strDefectParam", "DefectParam", true},
    {"report_markings", ProgramProfile::Report, "DefectsFound", "strVectorGraph", "VectorGrapth", true},
};

std::string RecordCaseName(const testing::TestParamInfo<RecordCase>& info)
{
    return info.param.name;
}

// What a record's text is spoilt with, and the reason its refusal gives;
// no reason for a text that is no refusal.
struct SpoiltText
{
    std::string name;
    std::function<QString(const QString& root)> text;
    std::optional<QString> reason;
};

// Every attack on the readers' bounds, sized past a record's node bound,
// texts whose characters XML forbids, once left out, leave a reference to
// one or end a comment early, texts that break no bound but do not parse,
// and an empty record.
std::vector<SpoiltText> SpoiltTexts()
{
    const qint64 nodeBound = RecordTextBounds().maxNodes;
    std::vector<SpoiltText> texts;
    for (const HostileXml::Attack& attack : HostileXml::kAttacks)
        texts.push_back({HostileXml::AttackName(attack),
                         [attack, nodeBound](const QString& root) { return attack.Document(root, nodeBound); },
                         QStringLiteral("line 1: ") + attack.Reason(nodeBound)});
    texts.push_back({"ReferenceJoined",
                     [](const QString& root) { return QString("<?xml version=\"1.0\"?><%1>W&#&#1;1;</%1>").arg(root); },
                     QStringLiteral("line 1: it holds a character XML does not allow, U+0001")});
    const int depth = RecordTextBounds().maxDepth;
    texts.push_back({"CommentEndedEarly",
                     [depth](const QString& root) {
                         return QString("<?xml version=\"1.0\"?><%1><!-- -\u0001-> %2%3 --></%1>")
                             .arg(root, QString("<a>").repeated(depth), QString("</a>").repeated(depth));
                     },
                     QString("line 1: elements nest deeper than %1 levels").arg(depth)});
    texts.push_back({"Half",
                     [](const QString& root) {
                         return QString("<?xml version=\"1.0\"?><%1><a>1</a><b>2</b></%1>").arg(root).left(40);
                     },
                     QStringLiteral("line 1: ")});
    texts.push_back({"OtherRecord", [](const QString&) { return QString("<Other/>"); },
                     QStringLiteral("its root element is <Other>")});
    texts.push_back({"Empty", [](const QString&) { return QString(); }, std::nullopt});
    return texts;
}

class CFileHQVBoundsTest : public testing::TestWithParam<std::tuple<RecordCase, SpoiltText>>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_fixtures.IsReady()); }

    const RecordCase& Record() const { return std::get<0>(GetParam()); }
    const SpoiltText& Spoilt() const { return std::get<1>(GetParam()); }
    QString Where() const
    {
        return Record().byTimeIndex ? QString(" WHERE nTimeIndex = %1").arg(kHostileTime) : QString();
    }

    QString MakeHostileFile()
    {
        const QString strPath = m_fixtures.Path("hostile.hqv");
        if (!MakeRecording(strPath, NoisyPicture(m_fixtures.Path("noise.png"))))
            return QString();
        const RecordCase& c = Record();
        const QString strText = Spoilt().text(c.root);
        if (!InspectionFixtures::Exec(strPath,
                                      QString("UPDATE %1 SET %2 = '%3'%4").arg(c.table, c.column, strText, Where())))
            return QString();
        return strPath;
    }

    ScopedProgramProfile m_profile {Record().profile};
    InspectionFixtures m_fixtures;
};

// A record past the bounds, cut short or holding what XML cannot carry is
// refused with the file, the table, the row and the reason named;
// every other row of the file still reads, and the record stays in the
// file. An empty record was never written and is no refusal.
TEST_P(CFileHQVBoundsTest, AnUnreadableRecordIsRefusedAndTheRestOfTheFileReads)
{
    const RecordCase& c = Record();
    const QString strPath = MakeHostileFile();
    ASSERT_FALSE(strPath.isEmpty());
    const QString strRecord = c.byTimeIndex ? QString("%1 of %2 row %3").arg(c.column, c.table).arg(kHostileTime)
                                            : QString("%1 of %2").arg(c.column, c.table);

    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath));
    EXPECT_TRUE(file.TraversalFile()) << qPrintable(file.m_strLastError);
    EXPECT_EQ(file.m_listTrackLog.size(), kTrackRows);
    EXPECT_EQ(file.m_listDefects.size(), kDefects);
    if (Spoilt().reason) {
        EXPECT_TRUE(
            file.m_strLastError.startsWith(QString("%1 of %2 refused: %3").arg(strRecord, strPath, *Spoilt().reason)))
            << qPrintable(file.m_strLastError);
        ASSERT_EQ(file.RefusedRecords().size(), 1);
        EXPECT_TRUE(
            file.RefusedRecords().first().startsWith(QString("%1 refused: %2").arg(strRecord, *Spoilt().reason)))
            << qPrintable(file.RefusedRecords().first());
    } else {
        EXPECT_EQ(file.RefusedRecords(), QStringList());
    }
    file.CloseFile();

    // The acquisition program's report reads through the loaders.
    CFileHQV loader;
    ASSERT_TRUE(loader.OpenFile(strPath));
    EXPECT_TRUE(loader.LoadPipelineParam());
    EXPECT_TRUE(loader.LoadDefectsFound());
    EXPECT_EQ(loader.m_listDefects.size(), kDefects);
    EXPECT_EQ(loader.RefusedRecords().size(), Spoilt().reason && QString(c.table) != "RobotTrackLog" ? 1 : 0);
    loader.CloseFile();

    EXPECT_EQ(
        InspectionFixtures::Value(strPath, QString("SELECT %1 FROM %2%3").arg(c.column, c.table, Where())).toString(),
        Spoilt().text(c.root));
}

INSTANTIATE_TEST_SUITE_P(Records, CFileHQVBoundsTest,
                         testing::Combine(testing::ValuesIn(kRecordCases), testing::ValuesIn(SpoiltTexts())),
                         [](const testing::TestParamInfo<std::tuple<RecordCase, SpoiltText>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class CFileHQVTypedTest : public testing::TestWithParam<RecordCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_fixtures.IsReady()); }

    ScopedProgramProfile m_profile {GetParam().profile};
    InspectionFixtures m_fixtures;
};

// Writers of earlier versions stored what was typed into a record's field,
// control characters and all. The characters XML does not allow, standing
// as they are or as references, are left out; the rest of each record reads
// as written, and the log names the file once, however many records hold
// them.
TEST_P(CFileHQVTypedTest, CharactersXmlForbidsAreLeftOutAndTheFileNamedOnce)
{
    const RecordCase& c = GetParam();
    const QString strPath = m_fixtures.Path("typed.hqv");
    ASSERT_TRUE(MakeRecording(strPath, NoisyPicture(m_fixtures.Path("noise.png"))));
    // Into the section's start well, and into the record of the case.
    ASSERT_TRUE(InspectionFixtures::Exec(strPath,
                                         "UPDATE PipelineParam SET strParam = replace(strParam, '>Well_1<', "
                                         "'>We' || char(1) || 'll&#x1F;_&#0;1&#xFFFE;&#xD800;' || char(27) || '<')"));
    const QString strWhere = c.byTimeIndex ? QString(" WHERE nTimeIndex = %1").arg(kHostileTime) : QString();
    ASSERT_TRUE(
        InspectionFixtures::Exec(strPath, QString("UPDATE %1 SET %2 = replace(replace(%2, '<%3/>', '<%3></%3>'), "
                                                  "'</%3>', '<typed v=\"&#2;' || char(2) || '\">' || "
                                                  "char(8) || '&#x10FFFF0;</typed></%3>')%4")
                                              .arg(c.table, c.column, c.root, strWhere)));
    ASSERT_TRUE(InspectionFixtures::Value(strPath, QString("SELECT %1 FROM %2%3").arg(c.column, c.table, strWhere))
                    .toString()
                    .contains("<typed"));
    const QString strNamed = QString("Records of %1 hold characters XML does not allow").arg(strPath);
    const auto timesNamed = [&strNamed](const LogCapture& log) {
        const QStringList messages = log.messages();
        return std::count_if(messages.cbegin(), messages.cend(),
                             [&strNamed](const QString& message) { return message.startsWith(strNamed); });
    };

    {
        LogCapture log;
        CFileHQV file;
        ASSERT_TRUE(file.OpenFile(strPath));
        EXPECT_TRUE(file.TraversalFile()) << qPrintable(file.m_strLastError);
        EXPECT_EQ(file.RefusedRecords(), QStringList());
        EXPECT_EQ(file.m_PipelineParam.strStartWellID, "Well_1");
        EXPECT_EQ(file.m_listTrackLog.size(), kTrackRows);
        EXPECT_EQ(file.m_listDefects.size(), kDefects);
        EXPECT_EQ(timesNamed(log), 1) << qPrintable(log.messages().join('|'));
    }

    // The acquisition program's report reads through the loaders.
    LogCapture log;
    CFileHQV loader;
    ASSERT_TRUE(loader.OpenFile(strPath));
    EXPECT_TRUE(loader.LoadPipelineParam());
    EXPECT_TRUE(loader.LoadDefectsFound());
    EXPECT_EQ(loader.RefusedRecords(), QStringList());
    EXPECT_EQ(loader.m_PipelineParam.strStartWellID, "Well_1");
    EXPECT_EQ(loader.m_listDefects.size(), kDefects);
    EXPECT_EQ(timesNamed(log), 1) << qPrintable(log.messages().join('|'));
}

INSTANTIATE_TEST_SUITE_P(Records, CFileHQVTypedTest, testing::ValuesIn(kRecordCases), RecordCaseName);

// A file of many refused rows is read in one go: every refusal is listed,
// in the order of the rows, and the read says so in one line of the log.
class CFileHQVManyRefusalsTest : public testing::TestWithParam<ProgramProfile::Program>
{
protected:
    ScopedProgramProfile m_profile {GetParam()};
    InspectionFixtures m_fixtures;
};

TEST_P(CFileHQVManyRefusalsTest, EveryRefusalIsListedInOrderAndTheReadLogsOneLine)
{
    ASSERT_TRUE(m_fixtures.IsReady());
    const QString strPath = m_fixtures.Path("refused.hqv");
    ASSERT_TRUE(MakeRecording(strPath, NoisyPicture(m_fixtures.Path("noise.png"))));
    ASSERT_TRUE(InspectionFixtures::Exec(strPath, "UPDATE RobotTrackLog SET strRobotState = '<Other/>'"));
    ASSERT_TRUE(InspectionFixtures::Exec(strPath, "UPDATE DefectsFound SET strDefectParam = '<Other/>'"));
    QStringList expected;
    for (int i = 1; i <= kTrackRows; ++i)
        expected << QString("strRobotState of RobotTrackLog row %1 refused: its root element is <Other>").arg(i);
    for (int i = 1; i <= kDefects; ++i)
        expected << QString("strDefectParam of DefectsFound row %1 refused: its root element is <Other>").arg(i * 5);

    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath));
    LogCapture log;
    EXPECT_TRUE(file.TraversalFile()) << qPrintable(file.m_strLastError);

    EXPECT_EQ(file.RefusedRecords(), expected);
    const QStringList lines = log.messages().filter("refused");
    ASSERT_EQ(lines.size(), 1) << qPrintable(lines.join('\n'));
    const QString strFirst = QString("strRobotState of RobotTrackLog row 1 of %1 refused: its root element is <Other>; "
                                     "and %2 more records refused")
                                 .arg(strPath)
                                 .arg(kTrackRows + kDefects - 1);
    EXPECT_TRUE(lines.first().contains(strFirst)) << qPrintable(lines.first());
    EXPECT_EQ(file.m_strLastError, strFirst);
    file.CloseFile();
}

INSTANTIATE_TEST_SUITE_P(Programs, CFileHQVManyRefusalsTest,
                         testing::Values(ProgramProfile::Acquisition, ProgramProfile::Report),
                         [](const testing::TestParamInfo<ProgramProfile::Program>& info) {
                             return info.param == ProgramProfile::Report ? "ReportProgram" : "AcquisitionProgram";
                         });

} // namespace
