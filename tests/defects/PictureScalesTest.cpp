/*
 * Checks the position read-out of the MouseLabel singleton and the painting and value conversion
 * of the left depth scale and the top compass scale. Read-outs are compared as text for chosen
 * points and columns; the scales are painted with paintedOnWhite and probed pixel by pixel with
 * dark, and the left and top pictures are saved to artefactDir().
 */
#include "MarkingFixture.h"

#include "LogCapture.h"
#include "defects/GraphicsLeftScaleItem.h"
#include "defects/GraphicsTopScaleItem.h"
#include "defects/MouseLabel.h"

#include <QDir>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

// `item` painted on white over `size`, with the painter moved by `offset`.
QImage paintedOnWhite(QGraphicsItem* item, const QSize& size, const QPointF& offset = QPointF())
{
    // Painted through paint() directly, outside any scene, so the item's own coordinates map onto
    // the image shifted by offset.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(offset);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    return image;
}

bool dark(const QImage& image, int x, int y)
{
    // Dark means a gray level under 128, half of the 0 to 255 range.
    return qGray(image.pixel(x, y)) < 128;
}

struct ReadOutCase
{
    const char* name;
    QPoint pos;
    QStringList expectedTexts;
};

class PositionReadOut : public ::testing::TestWithParam<ReadOutCase>
{
};

} // namespace

// The picture starts right of the 300-pixel depth band, so x = 300 is the
// first column of a turn of 400 columns.
TEST_P(PositionReadOut, NamesDepthDirectionAndAngle)
{
    const ReadOutCase& readOut = GetParam();
    MouseLabel* label = MouseLabel::instance();
    // At (350, 500), 50 of 400 columns is 45 degrees, NE, and depth 500 reads 0.050; 12346 reads
    // 1.235. x = 699 gives 399 × 0.9 = 359.1, shown as 359; x = 700 gives 360 and N again; x = 299
    // and x = 701 lie outside the turn and get no direction.
    label->showPosition(QPoint(300, 0), 400);
    EXPECT_EQ(label->positionTexts(readOut.pos), readOut.expectedTexts);
}

INSTANTIATE_TEST_SUITE_P(Positions, PositionReadOut,
                         ::testing::Values(ReadOutCase {"North", {300, 0}, {"0.000", "N", "0"}},
                                           ReadOutCase {"NorthEast", {350, 500}, {"0.050", "NE", "45"}},
                                           ReadOutCase {"East", {400, 500}, {"0.050", "E", "90"}},
                                           ReadOutCase {"SouthEast", {450, 12346}, {"1.235", "SE", "135"}},
                                           ReadOutCase {"South", {500, 0}, {"0.000", "S", "180"}},
                                           ReadOutCase {"SouthWest", {550, 0}, {"0.000", "SW", "225"}},
                                           ReadOutCase {"West", {600, 0}, {"0.000", "W", "270"}},
                                           ReadOutCase {"NorthWest", {699, 0}, {"0.000", "NW", "359"}},
                                           ReadOutCase {"NorthAgain", {700, 0}, {"0.000", "N", "360"}},
                                           ReadOutCase {"AboveGround", {400, -20}, {"0.000", "E", "90"}},
                                           ReadOutCase {"LeftOfThePicture", {299, 0}, {"0.000", "", "0"}},
                                           ReadOutCase {"PastTheTurn", {701, 0}, {"0.000", "", "360"}}),
                         [](const ::testing::TestParamInfo<ReadOutCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(MouseLabelText, ShowsDepthAndDirectionForAPositionAndForAColumn)
{
    MouseLabel* label = MouseLabel::instance();
    EXPECT_EQ(label, MouseLabel::instance());

    // x = 390 is 90 columns into a 360-column turn: 90 degrees, East.
    label->showPosition(QPoint(390, 500), 360);
    EXPECT_EQ(label->columnsPerTurn(), 360);
    EXPECT_EQ(label->text(), QStringLiteral("depth 0.050  direct E90"));

    // A column read-out prints the depth as given, 500, and shows -7 as 0.
    label->showColumn(100, 400, 500);
    EXPECT_EQ(label->text(), QStringLiteral("depth 500  direct E 90"));
    label->showColumn(50, 400, -7);
    EXPECT_EQ(label->text(), QStringLiteral("depth 0  direct NE 45"));
    // The turn of the last position stays.
    EXPECT_EQ(label->columnsPerTurn(), 360);
}

TEST(MouseLabelText, APositionOutsideTheTurnOrAnEmptyTurnChangesNothing)
{
    MouseLabel* label = MouseLabel::instance();
    label->showPosition(QPoint(400, 500), 400);
    const QString shown = label->text();

    label->showColumn(-1, 400, 500);
    label->showColumn(401, 400, 500);
    EXPECT_EQ(label->text(), shown);

    LogCapture log;
    // A turn of 0 columns is refused with a log line that mentions columns, and the turn of 400
    // stays.
    label->showPosition(QPoint(400, 500), 0);
    label->showColumn(0, 0, 500);
    EXPECT_EQ(label->text(), shown);
    EXPECT_EQ(label->columnsPerTurn(), 400);
    EXPECT_TRUE(log.contains(QStringLiteral("columns")));
}

TEST(LeftScale, SpreadsItsStepsOverItsLineAndConvertsBothWays)
{
    GraphicsLeftScaleItem scale;
    EXPECT_EQ(scale.type(), 6);
    scale.setLine(QLineF(300, 0, 300, 500));
    scale.setStartValue(0);
    scale.setEndValue(10000);

    // 10 pixels per step over a 500-pixel line gives 50 steps of 200; one pixel is 20 units, so
    // position 55 reads 1100.
    EXPECT_DOUBLE_EQ(scale.pixelsPerStep(), 10);
    EXPECT_DOUBLE_EQ(scale.valueToPosition(500), 145);
    EXPECT_EQ(scale.positionToValue(55), 1100);
    // The bounds reach 40 above and below the line and left to x = 0.
    EXPECT_EQ(scale.boundingRect(), QRectF(0, -40, 300, 540));

    // From 2000 to 3000 only 5 steps fit, 100 pixels each, and one pixel is 2 units, so -33 reads
    // 2000 - 66 = 1934.
    scale.setStartValue(2000);
    scale.setEndValue(3000);
    EXPECT_DOUBLE_EQ(scale.pixelsPerStep(), 100);
    EXPECT_EQ(scale.positionToValue(-33), 1934);
}

TEST(LeftScale, PaintsATickEveryStepAndALongOneEveryFifth)
{
    GraphicsLeftScaleItem scale;
    scale.setLine(QLineF(300, 0, 300, 500));
    scale.setEndValue(10000);
    // Room above for the top label and below for the bottom ones.
    const QImage image = paintedOnWhite(&scale, QSize(320, 620), QPointF(0, 60));
    EXPECT_TRUE(image.save(QDir(artefactDir()).filePath(QStringLiteral("left-scale.png"))));

    // Below the first label, which reaches over the ticks, the labels end
    // left of the long ticks.
    for (int y = 100; y <= 500; y += 10) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(dark(image, 285, 60 + y));
        EXPECT_EQ(dark(image, 275, 60 + y), y % 50 == 0);
        EXPECT_FALSE(dark(image, 285, 60 + y - 5));
    }
    // The scale line one pixel left of the item's line.
    EXPECT_TRUE(dark(image, 299, 60 + 105));
    EXPECT_FALSE(dark(image, 300, 60 + 105));
}

// The steps reach the end of a line that starts lower down as well.
TEST(LeftScale, TicksReachTheEndOfALineThatStartsBelowTheTop)
{
    GraphicsLeftScaleItem scale;
    scale.setLine(QLineF(300, 150, 300, 650));
    scale.setEndValue(10000);
    const QImage image = paintedOnWhite(&scale, QSize(320, 720));
    for (int y = 150; y <= 650; y += 10) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(dark(image, 285, y));
    }
}

TEST(LeftScale, AScaleWithoutStepsDrawsOnlyItsLineAndEnd)
{
    GraphicsLeftScaleItem scale;
    scale.setLine(QLineF(300, 0, 300, 500));
    // Start above end leaves no steps: no tick at the top, only the end mark at the bottom, image
    // row 560 for y = 500.
    scale.setStartValue(5000);
    scale.setEndValue(1000);
    const QImage image = paintedOnWhite(&scale, QSize(320, 620), QPointF(0, 60));
    EXPECT_FALSE(dark(image, 285, 60));
    EXPECT_TRUE(dark(image, 285, 560));

    // Never given a line, this scale reads 0 and paints nothing.
    GraphicsLeftScaleItem empty;
    empty.setEndValue(10000);
    EXPECT_EQ(empty.positionToValue(40), 0);
    QImage white(50, 50, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    EXPECT_EQ(paintedOnWhite(&empty, white.size()), white);
}

TEST(TopScale, PaintsFiveTicksNamedByTheCompass)
{
    GraphicsTopScaleItem scale(QLineF(20, 130, 820, 130));
    EXPECT_EQ(scale.type(), 6);
    // From x = 20 to 820 at y = 130; the bounds rise 120 above the line.
    EXPECT_EQ(scale.boundingRect(), QRectF(20, 10, 800, 120));
    const QImage image = paintedOnWhite(&scale, QSize(840, 150));
    EXPECT_TRUE(image.save(QDir(artefactDir()).filePath(QStringLiteral("top-scale.png"))));

    // Ticks reach y = 120 only every 200 pixels, at 20, 220, 420, 620 and 820, the five of the
    // test's name.
    for (int x = 20; x <= 820; x += 100) {
        SCOPED_TRACE(x);
        EXPECT_EQ(dark(image, x, 120), (x - 20) % 200 == 0);
    }
    EXPECT_TRUE(dark(image, 420, 129));
    EXPECT_FALSE(dark(image, 420, 131));
    // The names stand above the ticks.
    int inkAboveTicks = 0;
    for (int x = 20; x < 820; ++x)
        inkAboveTicks += dark(image, x, 80) ? 1 : 0;
    EXPECT_GT(inkAboveTicks, 0);
}
