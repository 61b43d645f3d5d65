/*
 * Tests CRobotStateItem, a QObject that holds one sample of robot state and reads and writes it as
 * XML text. Writing gives a declaration, a VectorGrapth root and a ControlParam element holding
 * fourteen named values in a fixed order. Reading accepts only that root, keeps fields whose
 * elements are missing or empty, and refuses bad text without changing anything. The tests also
 * cover copying and assignment, which take every field but not the QObject parent, and the Report
 * program profile, which drops the last stored value.
 */
#include "ProgramProfile.h"
#include "records/CRobotStateItem.h"
#include "LogCapture.h"

#include <QVector>
#include <gtest/gtest.h>

namespace {

// The fourteen values in the order toXMLString writes them. nTimeIndex, m_CurTime and fQiYa3 are
// not among them, so they are never stored.
const QString kStoredNames[] = {"nRunningState", "fRunningSpeed", "fGrade",       "fDistance",     "nPanHeight",
                                "fTiltF2B",      "fTiltL2R",      "fCameraVTilt", "fCameraHTilt",  "fQiYa1",
                                "fQiYa2",        "nTLYyaw",       "nLPhead",      "nLaserLightLen"};

// The exact text of a default item: each value is 0, indented two spaces inside a
// one-space-indented ControlParam.
QString newRecordText()
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n<VectorGrapth>\n <ControlParam>\n");
    for (const QString& name : kStoredNames)
        text += QStringLiteral("  <%1>0</%1>\n").arg(name);
    return text + QStringLiteral(" </ControlParam>\n</VectorGrapth>\n");
}

// The text of a sample whose only value is `fGrade`.
QString gradeText(float grade)
{
    CRobotStateItem item;
    item.fGrade = grade;
    return item.toXMLString();
}

// Returns the text of the first element with this tag. If the tag is absent, the result is an
// empty string.
QString elementText(const QString& xml, const QString& tag)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(xml));
    return doc.elementsByTagName(tag).item(0).toElement().text();
}

// Every field gets a distinct non-zero value so that a field left out of a copy would show. The
// floats are exact in binary and short in decimal, so they survive the text round trip unchanged.
CRobotStateItem sampleWithEveryValue()
{
    CRobotStateItem item;
    item.nTimeIndex = 42;
    item.SetCurTime(QStringLiteral("08:15:30"));
    item.nRunningState = 2;
    item.fRunningSpeed = 12.5f;
    item.fGrade = -3.25f;
    item.fDistance = 17.75f;
    item.nPanHeight = 310;
    item.fTiltF2B = 4.5f;
    item.fTiltL2R = -1.5f;
    item.fCameraVTilt = 30;
    item.fCameraHTilt = -15;
    item.fQiYa1 = 1.25f;
    item.fQiYa2 = 1.375f;
    item.fQiYa3 = 0.75f;
    item.nTLYyaw = -90;
    item.nLPhead = 270;
    item.nLaserLightLen = -1234;
    return item;
}

TEST(CRobotStateItem, NewRecordHasNoIndexAndTheCurrentTime)
{
    const CRobotStateItem item;
    EXPECT_EQ(item.nTimeIndex, -1);
    // Either side of midnight the two times are still a moment apart.
    const int apart = qAbs(item.m_CurTime.msecsTo(QTime::currentTime()));
    // msecsTo wraps within one day, so two times a moment apart across midnight differ by almost
    // 86400000. Anything above 86399000 therefore means less than a second apart.
    EXPECT_TRUE(apart < 1000 || apart > 86399000) << apart;
}

TEST(CRobotStateItem, NewRecordTextIsTheDeclarationRootAndFourteenZeroValues)
{
    EXPECT_EQ(CRobotStateItem().toXMLString(), newRecordText());
}

TEST(CRobotStateItem, FloatsKeepSixSignificantDigits)
{
    const struct
    {
        float value;
        const char* text;
    } cases[] = {{123.4567f, "123.457"}, {0.5f, "0.5"}, {-2.25f, "-2.25"}, {1.5e6f, "1.5e+06"}, {999999.f, "999999"}};
    for (const auto& c : cases)
        EXPECT_EQ(elementText(gradeText(c.value), "fGrade"), QString::fromLatin1(c.text)) << c.text;
}

TEST(CRobotStateItem, CopyAndAssignmentTakeEveryFieldButNotTheParent)
{
    QObject owner;
    CRobotStateItem source = sampleWithEveryValue();
    source.setParent(&owner);

    // Both the copy and the assigned item must come out with no parent, even though the source has
    // one.
    const CRobotStateItem copy(source);
    CRobotStateItem assigned;
    assigned = source;
    const CRobotStateItem* results[] = {&copy, &assigned};
    for (const CRobotStateItem* item : results) {
        EXPECT_EQ(item->parent(), nullptr);
        EXPECT_EQ(item->nTimeIndex, 42);
        EXPECT_EQ(item->m_CurTime, QTime(8, 15, 30));
        EXPECT_FLOAT_EQ(item->fCameraVTilt, 30);
        EXPECT_FLOAT_EQ(item->fCameraHTilt, -15);
        EXPECT_FLOAT_EQ(item->fQiYa3, 0.75f);
        EXPECT_EQ(item->nTLYyaw, -90);
        EXPECT_EQ(item->nLPhead, 270);
        EXPECT_EQ(item->toXMLString(), source.toXMLString());
    }
    source.setParent(nullptr);
}

TEST(CRobotStateItem, SelfAssignmentChangesNothing)
{
    CRobotStateItem item = sampleWithEveryValue();
    CRobotStateItem& alias = item;
    // Assigning through a reference makes the item its own source.
    item = alias;
    EXPECT_EQ(item.toXMLString(), sampleWithEveryValue().toXMLString());
}

TEST(CRobotStateItem, SamplesLiveInVectorsByValue)
{
    QVector<CRobotStateItem> samples;
    samples.append(sampleWithEveryValue());
    // QVector default-constructs the two new entries, which therefore carry the -1 index of a new
    // record.
    samples.resize(3);
    EXPECT_EQ(samples[0].nLPhead, 270);
    EXPECT_EQ(samples[2].nTimeIndex, -1);
}

TEST(CRobotStateItem, TextReadsBackEveryStoredValue)
{
    const CRobotStateItem source = sampleWithEveryValue();
    CRobotStateItem read;
    ASSERT_TRUE(read.fromXMLString(source.toXMLString()));
    EXPECT_EQ(read.nRunningState, 2);
    EXPECT_FLOAT_EQ(read.fRunningSpeed, 12.5f);
    EXPECT_FLOAT_EQ(read.fGrade, -3.25f);
    EXPECT_FLOAT_EQ(read.fDistance, 17.75f);
    EXPECT_EQ(read.nPanHeight, 310);
    EXPECT_FLOAT_EQ(read.fTiltF2B, 4.5f);
    EXPECT_FLOAT_EQ(read.fTiltL2R, -1.5f);
    EXPECT_FLOAT_EQ(read.fQiYa1, 1.25f);
    EXPECT_FLOAT_EQ(read.fQiYa2, 1.375f);
    EXPECT_FLOAT_EQ(read.fQiYa3, 0) << "the third pressure is never stored";
    EXPECT_EQ(read.nLaserLightLen, -1234);
    // The text read back must equal the source's text with fQiYa3 zeroed, since fQiYa3 is never
    // written.
    EXPECT_EQ(read.toXMLString(), [&] {
        CRobotStateItem expected = source;
        expected.fQiYa3 = 0;
        return expected.toXMLString();
    }());
}

TEST(CRobotStateItem, UnreadableTextsAreRefusedAndChangeNothing)
{
    // An empty text, one that is not XML, and well-formed XML with some other root.
    const QString texts[] = {
        QString(), QStringLiteral("not xml at all"),
        QStringLiteral("<KVT_CONFIG><ControlParam><nLPhead>5</nLPhead></ControlParam></KVT_CONFIG>")};
    for (const QString& text : texts) {
        CRobotStateItem item = sampleWithEveryValue();
        LogCapture log;
        EXPECT_FALSE(item.fromXMLString(text)) << qPrintable(text);
        // The file that holds the record names it; a record is no settings
        // file and says nothing of a settings root.
        EXPECT_TRUE(log.messages().isEmpty()) << qPrintable(log.messages().join('|'));
        EXPECT_EQ(item.toXMLString(), sampleWithEveryValue().toXMLString());
    }
}

TEST(CRobotStateItem, RootWithoutValuesIsAcceptedAndChangesNothing)
{
    CRobotStateItem item = sampleWithEveryValue();
    LogCapture log;
    // A bare VectorGrapth root counts as success. The missing ControlParam is only logged, and
    // every field is kept.
    EXPECT_TRUE(item.fromXMLString(QStringLiteral("<VectorGrapth/>")));
    EXPECT_TRUE(log.contains(QStringLiteral("no tag ControlParam"))) << qPrintable(log.messages().join('|'));
    EXPECT_EQ(item.toXMLString(), sampleWithEveryValue().toXMLString());
}

TEST(CRobotStateItem, MissingOrEmptyValuesKeepTheFieldAndNonNumbersStoreZero)
{
    CRobotStateItem item = sampleWithEveryValue();
    // nPanHeight is present but empty and keeps 310. fTiltF2B is not a number and becomes 0.
    // nLPhead is absent and keeps 270.
    ASSERT_TRUE(item.fromXMLString(QStringLiteral(
        "<VectorGrapth><ControlParam><nPanHeight/><fTiltF2B>abc</fTiltF2B></ControlParam></VectorGrapth>")));
    EXPECT_EQ(item.nPanHeight, 310);
    EXPECT_FLOAT_EQ(item.fTiltF2B, 0);
    EXPECT_EQ(item.nLPhead, 270);
}

TEST(CRobotStateItem, SetCurTimeTakesOnlyHoursMinutesSeconds)
{
    CRobotStateItem item;
    item.SetCurTime(QStringLiteral("23:59:07"));
    EXPECT_EQ(item.m_CurTime, QTime(23, 59, 7));
    // Without seconds the text does not parse, and the earlier valid time is replaced by an
    // invalid one.
    item.SetCurTime(QStringLiteral("23:59"));
    EXPECT_FALSE(item.m_CurTime.isValid());
}

TEST(CRobotStateItem, ReportProgramReadsThirteenValuesAndIgnoresTheLaserDistance)
{
    const QString written = sampleWithEveryValue().toXMLString();
    // While this object lives, the program runs as the Report profile.
    ScopedProgramProfile report(ProgramProfile::Report);
    CRobotStateItem read;
    ASSERT_TRUE(read.fromXMLString(written));
    // nLaserLightLen was in the text but is not read, so the new item's 0 stays.
    EXPECT_EQ(read.nLaserLightLen, 0);
    EXPECT_EQ(read.nLPhead, 270);
    EXPECT_EQ(read.nTLYyaw, -90);
    EXPECT_FLOAT_EQ(read.fQiYa2, 1.375f);

    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(read.toXMLString()));
    const QDomElement record = doc.documentElement().firstChildElement(QStringLiteral("ControlParam"));
    QStringList names;
    for (QDomElement e = record.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    // The Report profile writes the stored names without the last one, nLaserLightLen, in the same
    // order.
    QStringList expected(std::begin(kStoredNames), std::end(kStoredNames));
    expected.removeLast();
    EXPECT_EQ(names, expected);
}

} // namespace
