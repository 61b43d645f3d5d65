/*
 * Tests the segmented selector by painting it with grab and reading pixel colours, and by clicking
 * it with QTest. The fixture sizes it 304x40 with three segments and no selection. The tests cover
 * separators, how a selection is drawn, when currentChanged is emitted, index range checks and the
 * disabled look. Clicks reach a segment only after a paint, since painting lays out the hit
 * rectangles.
 */
#include "mainwindow/QSegment.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The colour of the frame, the separators and the selected segment while enabled; kDisabled takes
// its place while disabled.
const QColor kNormal(72, 169, 192);
const QColor kDisabled(Qt::darkGray);

class QSegmentTest : public ::testing::Test
{
protected:
    QSegmentTest()
    {
        segment.resize(304, 40);
        // Passing -1 leaves the selector with no current segment.
        segment.addItems({QStringLiteral("标清"), QStringLiteral("高清"), QStringLiteral("超清")}, -1);
    }

    // A grab paints the selector, which also lays out the hit rectangles.
    QImage Paint() { return segment.grab().toImage(); }
    static QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
    // y 20 is the middle of the 40-pixel height.
    void Click(int x) { QTest::mouseClick(&segment, Qt::LeftButton, {}, QPoint(x, 20)); }

    QSegment segment;
};

// With width 304 and three segments, the frame and separators fall at x 2, 102, 202 and 302, 100
// pixels apart. The pixels beside them and the middle of a segment are not in the line colour.
TEST_F(QSegmentTest, SeparatorsDivideTheWidthEqually)
{
    const QImage image = Paint();
    // The row near the top edge of the frame holds no text.
    const int y = 6;
    EXPECT_EQ(At(image, 2, y), kNormal);
    EXPECT_EQ(At(image, 102, y), kNormal);
    EXPECT_EQ(At(image, 202, y), kNormal);
    EXPECT_EQ(At(image, 302, y), kNormal);
    EXPECT_NE(At(image, 101, y), kNormal);
    EXPECT_NE(At(image, 152, y), kNormal);
    EXPECT_NE(At(image, 203, y), kNormal);
}

// An unselected segment is not filled. setCurrentIndex(1, false) fills only segment 1, around x
// 150, and emits no currentChanged.
TEST_F(QSegmentTest, NoSelectionUntilAnIndexIsSet)
{
    QSignalSpy changed(&segment, &QSegment::currentChanged);
    EXPECT_EQ(segment.currentIndex(), -1);
    EXPECT_NE(At(Paint(), 150, 6), kNormal);

    segment.setCurrentIndex(1, false);
    EXPECT_EQ(segment.currentIndex(), 1);
    const QImage image = Paint();
    EXPECT_EQ(At(image, 150, 6), kNormal);
    EXPECT_NE(At(image, 50, 6), kNormal);
    EXPECT_EQ(changed.count(), 0);
}

// An empty list gives -1 and no items. An index of 3, beyond the one text added, changes no
// selection, yet the call returns 2 with the count now 3.
TEST_F(QSegmentTest, AddItemsSelectsWithinTheGivenTexts)
{
    QSegment other;
    EXPECT_EQ(other.addItems({}, 0), -1);
    EXPECT_EQ(other.count(), 0);
    EXPECT_EQ(other.addItems({QStringLiteral("室外"), QStringLiteral("室内")}, 1), 1);
    EXPECT_EQ(other.currentIndex(), 1);
    EXPECT_EQ(other.addItems({QStringLiteral("中文")}, 3), 2);
    EXPECT_EQ(other.currentIndex(), 1);
    EXPECT_EQ(other.count(), 3);
}

// -1, count() (one past the last segment) and the current 2 each leave the index at 2 and emit
// nothing, even with signalling asked for.
TEST_F(QSegmentTest, IndexesOutsideTheSegmentsChangeNothing)
{
    segment.setCurrentIndex(2, false);
    for (int index : {-1, segment.count(), 2}) {
        QSignalSpy changed(&segment, &QSegment::currentChanged);
        segment.setCurrentIndex(index, true);
        EXPECT_EQ(segment.currentIndex(), 2) << index;
        EXPECT_EQ(changed.count(), 0) << index;
    }
}

// An unknown text leaves the current segment as it was.
TEST_F(QSegmentTest, SetCurrentTextMatchesExactly)
{
    segment.setCurrentText(QStringLiteral("高清"));
    EXPECT_EQ(segment.currentIndex(), 1);
    segment.setCurrentText(QStringLiteral("无"));
    EXPECT_EQ(segment.currentIndex(), 1);
}

// x 160 falls in segment 1, which is already current, so no signal. x 1 lies outside every hit
// rectangle, and the right button is ignored.
TEST_F(QSegmentTest, ClicksSignalOnlyAChange)
{
    QSignalSpy changed(&segment, &QSegment::currentChanged);
    Click(150);
    EXPECT_EQ(changed.count(), 0) << "nothing can be hit before the first paint";

    Paint();
    Click(150);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toInt(), 1);
    Click(160);
    EXPECT_EQ(changed.count(), 0);
    Click(250);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toInt(), 2);
    Click(1);
    QTest::mouseClick(&segment, Qt::RightButton, {}, QPoint(50, 20));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(segment.currentIndex(), 2);
}

// Clicking at x 150 while disabled does nothing. After enabling, the same click moves the
// selection from 0 to 1 and emits once.
TEST_F(QSegmentTest, DisabledDrawsGreyAndTakesNoClicks)
{
    segment.setCurrentIndex(0, false);
    segment.setEnabled(false);
    QImage image = Paint();
    EXPECT_EQ(At(image, 50, 6), kDisabled);
    EXPECT_EQ(At(image, 202, 6), kDisabled);

    QSignalSpy changed(&segment, &QSegment::currentChanged);
    Click(150);
    EXPECT_EQ(changed.count(), 0);

    segment.setEnabled(true);
    image = Paint();
    EXPECT_EQ(At(image, 202, 6), kNormal);
    Click(150);
    EXPECT_EQ(changed.count(), 1);
}

// With no items only the frame, at x 2 and x 98, is drawn; the middle stays free of the line
// colour.
TEST_F(QSegmentTest, EmptySelectorDrawsOnlyItsFrame)
{
    QSegment empty;
    empty.resize(100, 30);
    const QImage image = empty.grab().toImage();
    EXPECT_EQ(At(image, 2, 15), kNormal);
    EXPECT_EQ(At(image, 98, 15), kNormal);
    EXPECT_NE(At(image, 50, 15), kNormal);
}

} // namespace
