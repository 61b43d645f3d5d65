/*
 * Renders a QTextSplitter with a horizontal line into a transparent 500 by 40 image and reads
 * which columns of the row just above the middle hold light pixels, turning them into half-open
 * segments. Parameterised cases check where the line runs for each caption location when the
 * caption is empty. Further tests check that a caption splits the line and shows black in the gap,
 * or sits at one side a margin of 10 from the edge. They also check that a shape value of 1 paints
 * nothing, and that setPreferImage(true) gives the same segments as the empty centred case.
 */
#include "widgets/QTextSplitter.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
const int kWidth = 500; // margin m = 10
const int kHeight = 40; // the band's lower rows lie just above the middle

QImage Render(QWidget* widget)
{
    // The transparent fill gives every unpainted pixel alpha 0, which the line and shape checks
    // use to tell painted pixels from empty ones.
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Only DrawChildren is passed, without DrawWindowBackground, so the widget's background is not
    // filled and only what it paints reaches the image.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The columns of the row just above the middle that the line covers.
QVector<bool> LineColumns(QTextSplitter* splitter)
{
    const QImage image = Render(splitter);
    QVector<bool> covered(image.width());
    // Light pixels only: the black caption may cross the row.
    for (int x = 0; x < image.width(); ++x) {
        // With kHeight 40 this reads row 19.
        const QRgb pixel = image.pixel(x, kHeight / 2 - 1);
        // Red above 200 with nonzero alpha marks the light line, and the black caption's pixels
        // fail the red test.
        covered[x] = qAlpha(pixel) > 0 && qRed(pixel) > 200;
    }
    return covered;
}

// The stretches [from, to) in which the line is drawn.
QVector<QPair<int, int>> Segments(const QVector<bool>& covered)
{
    QVector<QPair<int, int>> segments;
    for (int x = 0; x < covered.size(); ++x) {
        if (!covered[x])
            continue;
        const int start = x;
        // The loop leaves x on the first uncovered column, or on the size, so the end is
        // exclusive; the outer ++x then skips a column already known to be uncovered. For example,
        // columns 10 to 239 covered give {10, 240}.
        while (x < covered.size() && covered[x])
            ++x;
        segments.append({start, x});
    }
    return segments;
}
} // namespace

struct SegmentCase
{
    const char* name;
    QTextSplitter::TextLocation location;
    QVector<QPair<int, int>> segments;
};

class EmptyCaptionLine : public ::testing::TestWithParam<SegmentCase>
{
};

TEST_P(EmptyCaptionLine, SegmentsByLocation)
{
    QTextSplitter splitter(QString(), QTextSplitter::HorizontalLine);
    splitter.resize(kWidth, kHeight);
    splitter.setTextLocation(GetParam().location);
    // QVector equality compares count, order and values, so an extra, missing or shifted segment
    // fails.
    EXPECT_EQ(Segments(LineColumns(&splitter)), GetParam().segments);
}

INSTANTIATE_TEST_SUITE_P(Locations, EmptyCaptionLine,
                         ::testing::Values(
                             // Centred: a gap of 2m in the middle.
                             SegmentCase {"Centre", QTextSplitter::TextCenter, {{10, 240}, {260, 490}}},
                             SegmentCase {"Left", QTextSplitter::TextLeft, {{20, 490}}},
                             SegmentCase {"Right", QTextSplitter::TextRight, {{10, 480}}}),
                         [](const ::testing::TestParamInfo<SegmentCase>& info) {
                             // The name becomes the test's suffix, so each case needs a distinct
                             // name.
                             return std::string(info.param.name);
                         });

TEST(TextSplitter, CaptionInTheGap)
{
    QTextSplitter splitter(QStringLiteral("Output"), QTextSplitter::HorizontalLine);
    splitter.resize(kWidth, kHeight);
    const QVector<QPair<int, int>> segments = Segments(LineColumns(&splitter));
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments[0].first, 10);
    EXPECT_EQ(segments[1].second, 490);
    const int gap = segments[1].first - segments[0].second;
    // A gap wider than 20 shows that the caption widened the gap an empty caption leaves.
    EXPECT_GT(gap, 20);

    // The caption is black and lies in the gap.
    const QImage image = Render(&splitter);
    bool dark = false;
    for (int y = 0; y < kHeight; ++y)
        for (int x = segments[0].second; x < segments[1].first; ++x)
            dark = dark || (qAlpha(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) < 60);
    EXPECT_TRUE(dark);
}

struct CaptionCase
{
    const char* name;
    QTextSplitter::TextLocation location;
};

class CaptionBesideLine : public ::testing::TestWithParam<CaptionCase>
{
};

// With the caption at one side the line is one segment on the other side,
// the caption a margin (10) from the widget's edge.
TEST_P(CaptionBesideLine, CaptionAtItsSide)
{
    QTextSplitter splitter(QStringLiteral("Output"), QTextSplitter::HorizontalLine);
    splitter.resize(kWidth, kHeight);
    splitter.setTextLocation(GetParam().location);
    const QVector<QPair<int, int>> segments = Segments(LineColumns(&splitter));
    ASSERT_EQ(segments.size(), 1);

    const QImage image = Render(&splitter);
    // Starting left at the width and right at -1 makes the ASSERT_GE below fail when no dark pixel
    // is found.
    int left = kWidth;
    int right = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (qAlpha(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) < 60) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    ASSERT_GE(right, left);
    if (GetParam().location == QTextSplitter::TextLeft) {
        EXPECT_EQ(segments[0].second, 490);
        EXPECT_GE(left, 10);
        // The caption's leftmost dark column may be 10, 11 or 12.
        EXPECT_LE(left, 12);
        // The line starts a margin after the caption.
        EXPECT_NEAR(segments[0].first - right, 10, 3);
    } else {
        EXPECT_EQ(segments[0].first, 10);
        EXPECT_LE(right, 489);
        EXPECT_GE(right, 486);
        EXPECT_NEAR(left - segments[0].second, 10, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, CaptionBesideLine,
                         ::testing::Values(CaptionCase {"Left", QTextSplitter::TextLeft},
                                           CaptionCase {"Right", QTextSplitter::TextRight}),
                         [](const ::testing::TestParamInfo<CaptionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TextSplitter, OtherShapesShowNothing)
{
    // A shape value of 1 must leave every pixel at the fill's alpha 0.
    QTextSplitter splitter(QStringLiteral("Output"), static_cast<QTextSplitter::LineShape>(1));
    splitter.resize(kWidth, kHeight);
    const QImage image = Render(&splitter);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
}

TEST(TextSplitter, PreferredImageBufferShowsNothingEither)
{
    QTextSplitter splitter(QString(), QTextSplitter::HorizontalLine);
    splitter.setPreferImage(true);
    splitter.resize(kWidth, kHeight);
    // The extra parentheses keep the brace list's commas from splitting the macro's arguments.
    EXPECT_EQ(Segments(LineColumns(&splitter)), (QVector<QPair<int, int>> {{10, 240}, {260, 490}}));
}
