/*
 * Tests two widgets by rendering them into images and measuring the pixels. QOutlineLabel is
 * checked for text size, baseline and alignment, for matching a reference outline drawn straight
 * with QPainterPath, and for rebuilding its cached OutlineImage only when text, size, alignment,
 * style or palette change. CEyeShotPosView is checked for clamping positions to its range, for
 * skipping repaints of tiny moves, and for the arc, tick and label geometry it reports through
 * CurrentMarks. Paint sets pure green fill over blue border, so fill rows can be told apart from
 * outline rows.
 */
#include "ReviewImages.h"
#include "TestTime.h"
#include "video/CEyeShotPosView.h"
#include "video/QOutlineLabel.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QColor kFore(0, 255, 0);
const QColor kBorder(0, 0, 255);

// Columns and rows where the label painted anything, and rows of the pure
// fill colour.
struct Ink
{
    // The start values are replaced by the first inked pixel, and right stays -1 when nothing was
    // painted, which the alignment test asserts against.
    int left = INT_MAX, right = -1;
    int fillTop = INT_MAX, fillBottom = -1;
};

Ink Paint(QOutlineLabel& label)
{
    SubtitleStyle style;
    style.subtitleForeClr = kFore;
    style.subtitleBorderClr = kBorder;
    label.SetSubtitleStyle(style);
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            // Near-pure green only: antialiased edges and the blue border are left out, so the
            // fill rows bound the glyph body alone.
            if (pixel.green() > 230 && pixel.red() < 30 && pixel.blue() < 30) {
                ink.fillTop = std::min(ink.fillTop, y);
                ink.fillBottom = std::max(ink.fillBottom, y);
            }
        }
    }
    return ink;
}

TEST(QOutlineLabel, TextSizeAndBaselineFollowTheLabelHeight)
{
    QOutlineLabel label;
    label.resize(200, 41);
    label.setText(QStringLiteral("H"));
    const Ink ink = Paint(label);

    // A label 41 high gives a pixel size of 20, half its height, and a baseline at (41 - 1) / 2 +
    // 3 = 23; glyph.top() is negative, so the fill starts that far above the baseline.
    QFont font = SubtitleStyle().subtitleFont;
    font.setPixelSize(20);
    const QRectF glyph = QFontMetricsF(font).tightBoundingRect(QStringLiteral("H"));
    // The fill ends on the row above the baseline at 23.
    EXPECT_NEAR(ink.fillBottom, 22, 1);
    EXPECT_NEAR(ink.fillTop, 23 + glyph.top(), 1);
}

TEST(QOutlineLabel, AlignmentFlagsAloneDecideWhereTheTextGoes)
{
    struct Row
    {
        Qt::Alignment alignment;
        Qt::LayoutDirection direction;
        int expectedLeft, expectedRight; // -1 where not checked
    };
    constexpr int width = 300;
    // Right alignment must stay right under RightToLeft and left must stay left, so layout
    // direction never mirrors the text. The slack of 3 and 4 pixels allows for the outline pen
    // reaching past the glyphs.
    const Row rows[] = {
        {Qt::AlignRight | Qt::AlignVCenter, Qt::LeftToRight, -1, width - 1},
        {Qt::AlignRight | Qt::AlignVCenter, Qt::RightToLeft, -1, width - 1},
        {Qt::AlignLeft | Qt::AlignVCenter, Qt::RightToLeft, 0, -1},
        {Qt::AlignLeft | Qt::AlignVCenter, Qt::LeftToRight, 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.alignment) << " " << row.direction);
        QOutlineLabel label;
        label.resize(width, 40);
        label.setText(QStringLiteral("ABC"));
        label.setAlignment(row.alignment);
        label.setLayoutDirection(row.direction);
        const Ink ink = Paint(label);
        ASSERT_GE(ink.right, 0);
        if (row.expectedLeft >= 0) {
            EXPECT_LE(ink.left, row.expectedLeft + 3);
            EXPECT_LT(ink.right, width / 2);
        }
        if (row.expectedRight >= 0) {
            EXPECT_GE(ink.right, row.expectedRight - 4);
            EXPECT_GT(ink.left, width / 2);
        }
    }
}

TEST(QOutlineLabel, CentredTextSitsInTheMiddle)
{
    QOutlineLabel label;
    label.resize(300, 40);
    label.setText(QStringLiteral("D:12.35m"));
    label.setAlignment(Qt::AlignCenter);
    const Ink ink = Paint(label);
    // The ink's middle column must lie within 4 pixels of 150, half the width.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 150, 4);
}

// The outline as it was drawn straight on the panel at every paint before
// it was cached: the reference the cached label is held to.
QImage DrawnStraight(const QOutlineLabel& label, const SubtitleStyle& style, const QColor& background)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = style.subtitleFont;
    // The pixel size is half the label height but at least 1; for a 30 pixel label that is 15,
    // with the baseline at (30 - 1) / 2 + 3 = 17.
    font.setPixelSize(qMax(1, label.height() / 2));
    const int textWidth = QFontMetrics(font).horizontalAdvance(label.text());
    int x = 0;
    // Right-aligned text ends one pixel inside the right edge, centred text starts at half the
    // spare width, and any other alignment starts at 0.
    if (label.alignment() & Qt::AlignRight)
        x = label.width() - 1 - textWidth;
    else if (label.alignment() & Qt::AlignHCenter)
        x = (label.width() - textWidth) / 2;
    QPainterPath path;
    path.addText(x, (label.height() - 1) / 2 + 3, font, label.text());
    // The border is stroked first with a 3 pixel pen, then the outline is drawn in the palette's
    // text colour and filled last, so the fill covers the inner half of the stroke.
    painter.strokePath(path, QPen(style.subtitleBorderClr, 3));
    painter.setPen(label.palette().color(label.foregroundRole()));
    painter.drawPath(path);
    painter.fillPath(path, QBrush(style.subtitleForeClr));
    return image;
}

TEST(QOutlineLabel, TheCachedOutlineLooksAsTheOutlineDrawnStraightOnThePicture)
{
    struct Row
    {
        const char* text;
        QSize size;
        Qt::Alignment alignment;
    };
    const Row rows[] = {
        {"M:1.25bar", QSize(180, 30), Qt::AlignLeft | Qt::AlignVCenter},
        {"D:12.50m", QSize(240, 41), Qt::AlignCenter},
        {"2026/12/15 20:15:41", QSize(300, 36), Qt::AlignRight | Qt::AlignVCenter},
        {"\xe5\xb7\xa5\xe7\xa8\x8b:Harbour St", QSize(260, 33), Qt::AlignLeft | Qt::AlignVCenter},
    };
    SubtitleStyle style;
    style.subtitleForeClr = QColor(255, 255, 0);
    style.subtitleBorderClr = QColor(20, 20, 160);
    const QColor background(90, 120, 60);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        QOutlineLabel label;
        label.setStyleSheet(QStringLiteral("QLabel{color:#F0F0F0;background-color:transparent;}"));
        // Polishing applies the style sheet now, so the palette read by DrawnStraight holds the
        // same text colour the label paints with.
        label.ensurePolished();
        label.resize(row.size);
        label.setText(QString::fromUtf8(row.text));
        label.setAlignment(row.alignment);
        label.SetSubtitleStyle(style);
        QImage shown(row.size, QImage::Format_ARGB32_Premultiplied);
        shown.fill(background);
        label.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
        const QImage expected = DrawnStraight(label, style, background);
        int worst = 0, inked = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
                // Pixels that differ from the background in the reference are counted, so a label
                // that painted nothing cannot pass.
                inked += b != background.rgba() ? 1 : 0;
            }
        EXPECT_GT(inked, 50);
        // Antialiased edges blended twice may round one or two steps apart.
        EXPECT_LE(worst, 3);
    }
}

TEST(QOutlineLabel, TheOutlineIsDrawnAgainOnlyWhenWhatItShowsChanges)
{
    QOutlineLabel label;
    label.resize(200, 40);
    label.setText(QStringLiteral("D:12.50m"));
    SubtitleStyle yellow;
    yellow.subtitleForeClr = QColor(255, 255, 0);
    // Each change leaves the label as it is for the next one, so every row starts from the state
    // the rows above left behind.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"text", [&] { label.setText(QStringLiteral("D:12.51m")); }},
        {"width", [&] { label.resize(220, 40); }},
        {"height", [&] { label.resize(220, 44); }},
        {"alignment", [&] { label.setAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
        {"style", [&] { label.SetSubtitleStyle(yellow); }},
        {"text colour", [&] { label.setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);")); }},
    };
    QImage target(300, 60, QImage::Format_ARGB32_Premultiplied);
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const qint64 before = label.OutlineImage().cacheKey();
        // Paints of an unchanged label copy the image they have.
        label.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
        label.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
        EXPECT_EQ(label.OutlineImage().cacheKey(), before);
        change();
        EXPECT_NE(label.OutlineImage().cacheKey(), before);
    }
}

TEST(CEyeShotPosView, PositionsBeyondTheRangeSitOnTheRimAndABadRangeIsIgnored)
{
    struct Row
    {
        float x, y, range;
        double expectedX, expectedY;
        float expectedRange;
    };
    // The range 3000 clamps each axis on its own, so (5000, -5000) becomes (3000, -3000). A range
    // of 0 or -5 is ignored and the range stays 3000. With a range of 500, y = 900 becomes 500, y
    // = -900 becomes -500, and y = 250 is kept.
    const Row rows[] = {
        {5000, -5000, 3000, 3000, -3000, 3000}, {100, 200, 0, 100, 200, 3000},
        {100, 200, -5, 100, 200, 3000},         {0, 900, 500, 0, 500, 500},
        {0, -900, 500, 0, -500, 500},           {0, 250, 500, 0, 250, 500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << ", " << row.y << ", " << row.range);
        CEyeShotPosView view;
        view.SetPos(row.x, row.y, row.range);
        EXPECT_DOUBLE_EQ(view.PosX(), row.expectedX);
        EXPECT_DOUBLE_EQ(view.PosY(), row.expectedY);
        EXPECT_FLOAT_EQ(view.Range(), row.expectedRange);
    }
}

// Counts what the widget really paints.
class PaintCounter : public CEyeShotPosView
{
public:
    int paints = 0;

protected:
    // It counts the paint and then hands the event on, so the widget paints as usual.
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        CEyeShotPosView::paintEvent(event);
    }
};

TEST(CEyeShotPosView, ChangesOfAHundredthOrLessAreNotRepainted)
{
    PaintCounter view;
    view.resize(160, 160);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // A change that is painted, so that nothing of the start is pending.
    view.SetPos(0, 100, 3000);
    ASSERT_TRUE(TestTime::waitFor([&] { return view.paints > 0; }, 2000));
    // Any update still queued from the start runs now, so before counts every paint up to here.
    QCoreApplication::processEvents();
    const int before = view.paints;
    // Each value moves by at most 0.01 from the painted one: x from 0, y from 100 and the range
    // from 3000.
    view.SetPos(0.01f, 100.005f, 3000.005f);
    // Any repaint that SetPos asked for would run here, so an unchanged count shows none was asked
    // for.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.paints, before);
    // x is 0.02 from the painted 0, more than a hundredth, so a repaint must follow.
    view.SetPos(0.02f, 100, 3000);
    EXPECT_TRUE(TestTime::waitFor([&] { return view.paints > before; }, 2000));
}

TEST(CEyeShotPosView, TheArcAndLabelGrowFromTheTop)
{
    struct Row
    {
        float y;
        double spanDegrees;
        const char* label;
        bool labelAboveTick;
    };
    // With a range of 1000 the span is (y + 1000) / 2000 of 270 degrees and the label shows y +
    // 1000 in mm. For y = 500 that gives 202.5 degrees and 1500mm, and a start of (90 - 101.25) *
    // 16 = -180 sixteenths of a degree.
    const Row rows[] = {
        {-1000, 0, "0mm", false},
        {0, 135, "1000mm", false},
        {500, 202.5, "1500mm", true},
        {1000, 270, "2000mm", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.y);
        CEyeShotPosView view;
        view.resize(200, 160);
        view.show();
        view.SetPos(0, row.y, 1000);
        const CEyeShotPosView::Marks marks = view.CurrentMarks();
        EXPECT_EQ(marks.arcSpan, int(row.spanDegrees * 16));
        // Centred on twelve o'clock.
        EXPECT_EQ(marks.arcStart, int((90 - row.spanDegrees / 2) * 16));
        EXPECT_EQ(marks.label, QString::fromLatin1(row.label));
        // The circle is the square centred in the widget, 10 pixels in.
        EXPECT_EQ(marks.arcRect, QRectF(36, 16, 128, 128));
        // The tick runs along the vertical diameter, kept off the rim.
        EXPECT_EQ(marks.tick.x1() + marks.tick.x2(), 200);
        // The tick's first end stays within the circle's rows, 16 to 144.
        EXPECT_GE(marks.tick.y1(), 16);
        EXPECT_LE(marks.tick.y1(), 144);
        if (row.labelAboveTick)
            EXPECT_LE(marks.labelRect.bottom(), marks.tick.y1() - 4 + 0.5);
        else
            EXPECT_GE(marks.labelRect.top(), marks.tick.y1() + 4 - 0.5);
    }
}

TEST(CEyeShotPosView, RendersForReview)
{
    CEyeShotPosView view;
    view.resize(160, 160);
    view.SetPos(0, 600, 1000);
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(QColor(40, 60, 40));
    view.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // The picture is saved for someone to look at; the assertion below checks only one pixel.
    EXPECT_TRUE(image.save(ReviewPath("eyeshot-pos-1600mm.png")));
    // The arc is drawn at the top of the circle, the rim at its bottom.
    EXPECT_GT(QColor(image.pixel(80, 16)).lightness(), 150);
}

} // namespace
