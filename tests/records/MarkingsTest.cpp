/*
 * Checks how CDefectItem writes and reads its vector marks under a VectorGrapth root, with one
 * child element per mark named after its kind. Helpers write marks as one program and read them as
 * another through ScopedProgramProfile, so each direction is exercised. The report program writes
 * ten-decimal numbers and a LocalMachine attribute, while acquisition writes fewer digits and no
 * attribute. A path keeps every polygon point as numbered X/Y pairs. Types without an element are
 * dropped on write, and unknown elements are skipped on read.
 */
#include "LogCapture.h"
#include "ProgramProfile.h"
#include "records/CDefectItem.h"

#include <QDomDocument>
#include <QVector>
#include <gtest/gtest.h>

namespace {

using Program = ProgramProfile::Program;

// Builds a mark with only its type set; every other field keeps the VectorGraphItem defaults.
VectorGraphItem item(int type)
{
    VectorGraphItem v;
    v.nType = type;
    return v;
}

// One of every kind of mark the acquisition program draws, and a five-point
// free path.
QVector<VectorGraphItem> drawnMarks()
{
    QVector<VectorGraphItem> marks;
    VectorGraphItem line = item(VectorGraphItem::Line);
    line.pt1 = {1.5, 2.5};
    line.pt2 = {30, 40};
    marks << line;
    VectorGraphItem rect = item(VectorGraphItem::Rect);
    rect.rect = QRectF(10, 20, 30.25, 40.5);
    marks << rect;
    VectorGraphItem ellipse = item(VectorGraphItem::Ellipse);
    ellipse.rect = QRectF(5, 6, 7, 8);
    marks << ellipse;
    VectorGraphItem path = item(VectorGraphItem::Path);
    // Five points, more than the three point fields can hold, so a path must be written from its
    // polygon.
    path.polygon = QPolygonF({{1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}});
    marks << path;
    VectorGraphItem text = item(VectorGraphItem::Text);
    text.pt1 = {100, 200};
    // Mixed Chinese and Latin text checks that non-ASCII characters survive the write and the
    // read.
    text.strText = QStringLiteral("裂缝 crack");
    marks << text;
    VectorGraphItem arrow = item(VectorGraphItem::Arrow);
    arrow.pt1 = {7, 8};
    arrow.pt2 = {9, 10};
    marks << arrow;
    VectorGraphItem angle = item(VectorGraphItem::Angle);
    angle.pt1 = {0, 0};
    angle.pt2 = {10, 0};
    angle.pt3 = {10, 10};
    marks << angle;
    VectorGraphItem ruler = item(VectorGraphItem::Ruler);
    ruler.pt1 = {0, 50};
    ruler.pt2 = {100, 50};
    ruler.fPixelToLen = 0.25f;
    marks << ruler;
    return marks;
}

QString marksText(Program program, const QVector<VectorGraphItem>& marks)
{
    // The profile scope ends on return, so only the toXMLString call runs under the given program.
    ScopedProgramProfile profile(program);
    CDefectItem defect;
    defect.m_VectorGrapth = marks;
    return defect.toXMLString();
}

QVector<VectorGraphItem> readMarks(Program program, const QString& text)
{
    ScopedProgramProfile profile(program);
    CDefectItem defect;
    // EXPECT rather than ASSERT, because this helper returns a value.
    EXPECT_TRUE(defect.fromXMLString(text));
    return defect.m_VectorGrapth;
}

QStringList rootChildNames(const QString& text)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(text));
    QStringList names;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

// A path is compared by its polygon, plus its pt3 against the third polygon point. Other kinds
// compare all three points and the rect, and a ruler also compares its scale.
void expectSameMarks(const QVector<VectorGraphItem>& read, const QVector<VectorGraphItem>& drawn)
{
    ASSERT_EQ(read.size(), drawn.size());
    for (int i = 0; i < drawn.size(); ++i) {
        const VectorGraphItem& r = read.at(i);
        const VectorGraphItem& d = drawn.at(i);
        EXPECT_EQ(r.nType, d.nType) << i;
        EXPECT_EQ(r.strText, d.strText) << i;
        if (d.nType == VectorGraphItem::Path) {
            EXPECT_EQ(r.polygon, d.polygon);
            EXPECT_EQ(r.pt3, d.polygon.at(2)) << "the first three points stay where three-point readers look";
            continue;
        }
        EXPECT_EQ(r.pt1, d.pt1) << i;
        EXPECT_EQ(r.pt2, d.pt2) << i;
        EXPECT_EQ(r.pt3, d.pt3) << i;
        EXPECT_EQ(r.rect, d.rect) << i;
        if (d.nType == VectorGraphItem::Ruler) {
            EXPECT_FLOAT_EQ(r.fPixelToLen, d.fPixelToLen);
        }
    }
}

struct Direction
{
    const char* name;
    Program writer;
    Program reader;
};

// gtest calls PrintTo when it shows a parameter, so output names the direction instead of dumping
// raw bytes.
void PrintTo(const Direction& d, std::ostream* os)
{
    *os << d.name;
}

class MarkingsRoundTrip : public ::testing::TestWithParam<Direction>
{
};

TEST_P(MarkingsRoundTrip, EveryMarkAndEveryPathPointSurvives)
{
    const QVector<VectorGraphItem> drawn = drawnMarks();
    const QString text = marksText(GetParam().writer, drawn);
    // Elements follow the order of the marks; the ruler alone is written in upper case as RULER.
    EXPECT_EQ(rootChildNames(text),
              QStringList({"Line", "Rect", "Ellipse", "Path", "Text", "Arrow", "Angle", "RULER"}));
    expectSameMarks(readMarks(GetParam().reader, text), drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, MarkingsRoundTrip,
    ::testing::Values(Direction {"AcquisitionToReport", ProgramProfile::Acquisition, ProgramProfile::Report},
                      Direction {"ReportToAcquisition", ProgramProfile::Report, ProgramProfile::Acquisition},
                      Direction {"ReportToReport", ProgramProfile::Report, ProgramProfile::Report}));

TEST(Markings, AFivePointPathSurvivesEditingInTheReportProgram)
{
    VectorGraphItem path = item(VectorGraphItem::Path);
    path.polygon = QPolygonF({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}});
    // Acquisition draws the five-point path, and the report program then reads it and writes it
    // again.
    const QString drawn = marksText(ProgramProfile::Acquisition, {path});

    ScopedProgramProfile profile(ProgramProfile::Report);
    CDefectItem defect;
    ASSERT_TRUE(defect.fromXMLString(drawn));
    // The rewrite must keep all five points in ten-decimal form and mark the element with
    // LocalMachine.
    const QString stored = defect.toXMLString();
    EXPECT_TRUE(stored.contains(QStringLiteral("<X5>9.0000000000</X5>"))) << qPrintable(stored);
    EXPECT_TRUE(stored.contains(QStringLiteral("<Y5>10.0000000000</Y5>")));
    EXPECT_TRUE(stored.contains(QStringLiteral("<Path LocalMachine=\"1\">")));

    CDefectItem reread;
    ASSERT_TRUE(reread.fromXMLString(stored));
    ASSERT_EQ(reread.m_VectorGrapth.size(), 1);
    EXPECT_EQ(reread.m_VectorGrapth.first().polygon, path.polygon);
}

TEST(Markings, ThreePointPathsOfTheReportProgramStillRead)
{
    // A path with only three numbered pairs; X1 in ten-decimal form and the others as plain
    // integers both parse.
    const QString text =
        QStringLiteral("<VectorGrapth><Path LocalMachine=\"1\"><X1>1.0000000000</X1><Y1>2</Y1><X2>3</X2><Y2>4</Y2>"
                       "<X3>5</X3><Y3>6</Y3></Path></VectorGrapth>");
    const QVector<VectorGraphItem> marks = readMarks(ProgramProfile::Report, text);
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].pt1, QPointF(1, 2));
    EXPECT_EQ(marks[0].pt3, QPointF(5, 6));
    EXPECT_EQ(marks[0].polygon, QPolygonF({{1, 2}, {3, 4}, {5, 6}}));
    // The LocalMachine attribute value 1 reads as true.
    EXPECT_TRUE(marks[0].bLocalMachine);
}

TEST(Markings, PathGivenOnlyThreePointsIsWrittenWithThem)
{
    // Only pt1 to pt3 are set and the polygon is left empty; the writer falls back to these
    // points, which read back as a three-point polygon.
    VectorGraphItem path = item(VectorGraphItem::Path);
    path.pt1 = {1, 2};
    path.pt2 = {3, 4};
    path.pt3 = {5, 6};
    const QVector<VectorGraphItem> marks = readMarks(ProgramProfile::Report, marksText(ProgramProfile::Report, {path}));
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].polygon, QPolygonF({{1, 2}, {3, 4}, {5, 6}}));
}

TEST(Markings, NumberFormatsAndMarkerFollowTheWriter)
{
    VectorGraphItem text = item(VectorGraphItem::Text);
    // One third shows the difference in digit count: ten decimals from the report program and
    // 0.333333 from acquisition.
    text.pt1 = {1.0 / 3.0, 2};
    text.strText = QStringLiteral("a");
    const struct
    {
        Program program;
        const char* x;
        bool marked;
    } cases[] = {
        {ProgramProfile::Report, "<X>0.3333333333</X>", true},
        {ProgramProfile::Acquisition, "<X>0.333333</X>", false},
    };
    for (const auto& c : cases) {
        const QString written = marksText(c.program, {text});
        EXPECT_TRUE(written.contains(QString::fromLatin1(c.x))) << qPrintable(written);
        EXPECT_EQ(written.contains(QStringLiteral("LocalMachine=\"1\"")), c.marked);
        // Both texts are read under the report profile, so bLocalMachine follows the writer's
        // attribute and not the reader.
        EXPECT_EQ(readMarks(ProgramProfile::Report, written).value(0).bLocalMachine, c.marked);
    }
}

TEST(Markings, TypesWithoutElementAreLeftOut)
{
    // Type values 7, 0, -1 and 31 have no element and are dropped. EditText is written by the
    // report program but dropped by acquisition. The Line written first shows the writer keeps
    // going past a dropped mark.
    const struct
    {
        Program program;
        int type;
        bool written;
    } cases[] = {
        {ProgramProfile::Report, 7, false},
        {ProgramProfile::Report, 0, false},
        {ProgramProfile::Report, -1, false},
        {ProgramProfile::Report, 31, false},
        {ProgramProfile::Report, VectorGraphItem::EditText, true},
        {ProgramProfile::Acquisition, VectorGraphItem::EditText, false},
    };
    for (const auto& c : cases) {
        const QString text = marksText(c.program, {item(VectorGraphItem::Line), item(c.type)});
        EXPECT_EQ(rootChildNames(text).size(), c.written ? 2 : 1) << c.type;
    }
}

TEST(Markings, UnknownElementsAreSkippedAndMissingValuesReadAsZero)
{
    // Circle is skipped as unknown. RULER with only X1 reads Y1 and the scale as zero, and without
    // the attribute bLocalMachine is false.
    const QString text = QStringLiteral("<VectorGrapth><Circle><X>1</X></Circle><RULER><X1>4</X1></RULER>"
                                        "<EditText><X>2</X><Y>3</Y><strText>t</strText></EditText></VectorGrapth>");
    const QVector<VectorGraphItem> marks = readMarks(ProgramProfile::Report, text);
    ASSERT_EQ(marks.size(), 2);
    EXPECT_EQ(marks[0].nType, VectorGraphItem::Ruler);
    EXPECT_EQ(marks[0].pt1, QPointF(4, 0));
    EXPECT_EQ(marks[0].fPixelToLen, 0.0f);
    EXPECT_FALSE(marks[0].bLocalMachine);
    EXPECT_EQ(marks[1].nType, VectorGraphItem::EditText);
    EXPECT_EQ(marks[1].strText, "t");
}

TEST(Markings, NoMarksGiveAnEmptyRootAndReadBackEmpty)
{
    const QString text = marksText(ProgramProfile::Report, {});
    // Even with no marks, the text carries the GB2312 declaration.
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\" ?>")));
    EXPECT_TRUE(rootChildNames(text).isEmpty());
    ScopedProgramProfile profile(ProgramProfile::Report);
    CDefectItem defect;
    // Prefilled, so the read must replace the list rather than append to it.
    defect.m_VectorGrapth << item(VectorGraphItem::Line);
    EXPECT_TRUE(defect.fromXMLString(text));
    EXPECT_TRUE(defect.m_VectorGrapth.isEmpty());
}

TEST(Markings, AnotherRootIsRefusedAndKeepsTheMarks)
{
    CDefectItem defect;
    defect.m_VectorGrapth << item(VectorGraphItem::Line);
    // A DefectParam root and an empty string are both refused; the one existing mark stays and
    // nothing is logged.
    for (const QString& text : {QStringLiteral("<DefectParam><Line/></DefectParam>"), QString()}) {
        LogCapture log;
        EXPECT_FALSE(defect.fromXMLString(text));
        // The file that holds the record names it.
        EXPECT_TRUE(log.messages().isEmpty()) << qPrintable(log.messages().join('|'));
        EXPECT_EQ(defect.m_VectorGrapth.size(), 1);
    }
}

TEST(CDefectItem, CopiesCarryEverythingButTheParent)
{
    // Copies made by QVector and by assignment get no parent, but every other field comes along,
    // including the derived defect picture path.
    QObject owner;
    CDefectItem original(&owner);
    original.nTimeIndex = 42;
    original.SetCurTime(QStringLiteral("10:11:12"));
    original.SetOrgImgPath(QStringLiteral("/p/a.png"));
    original.m_DefectParam.DefectLevel = 2;
    original.m_VectorGrapth << item(VectorGraphItem::Arrow);

    QVector<CDefectItem> kept;
    kept << original;
    CDefectItem assigned;
    assigned = kept.first();
    for (const CDefectItem* copy : {&kept.first(), &assigned}) {
        EXPECT_EQ(copy->parent(), nullptr);
        EXPECT_EQ(copy->nTimeIndex, 42);
        EXPECT_EQ(copy->GetCurTime(), "10:11:12");
        EXPECT_EQ(copy->m_strOrgImgPath, "/p/a.png");
        EXPECT_EQ(copy->m_DefectParam.m_strDefectImgPath, "/p/a-Defect.png");
        EXPECT_EQ(copy->m_DefectParam.DefectLevel, 2);
        EXPECT_EQ(copy->m_VectorGrapth.size(), 1);
    }
    // Setting the copy's path must show up in that copy's own m_DefectParam and leave the original
    // untouched.
    assigned.m_strOrgImgPath = QStringLiteral("/q.png");
    EXPECT_EQ(assigned.m_DefectParam.m_strOrgImgPath, "/q.png") << "a copy's path names its own description";
    EXPECT_EQ(original.m_strOrgImgPath, "/p/a.png");
}

TEST(CDefectItem, UnreadableTimeGivesANullTime)
{
    CDefectItem defect;
    // 25:61 is not a valid time, so the stored QTime is null and the text getter returns an empty
    // string.
    defect.SetCurTime(QStringLiteral("25:61"));
    EXPECT_TRUE(defect.m_CurTime.isNull());
    EXPECT_TRUE(defect.GetCurTime().isEmpty());
}

} // namespace
