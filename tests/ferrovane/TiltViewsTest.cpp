/*
 * Checks the pan-tilt and camera-tilt instrument widgets by painting them. Grabbed pictures are
 * compared with each other or sampled at chosen pixels, paint events are counted to see when a
 * change repaints, and the blink state is read after each value. PanTiltView takes a height and an
 * angle, and the height picks one of the pictures loaded from a folder; CameraTiltView takes one
 * angle and compares it with an alarm angle. UpdateTime advances the blink, so the frame can be
 * seen turning red and back.
 */
#include "LogCapture.h"
#include "ReviewImages.h"
#include "instruments/CameraTiltView.h"
#include "instruments/PanTiltView.h"
#include "PaintCounter.h"
#include "QuietDocument.h"
#include "instruments/TiltViewPainting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows the widget and waits for its first paint, then counts from zero.
void ShowSettled(QWidget& widget, PaintCounter& counter)
{
    widget.resize(160, 120);
    widget.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // Lets the first paint land before the counter is reset, so later counts reflect only the
    // test's own changes.
    QCoreApplication::processEvents();
    counter.count = 0;
}

QColor FrameColour(QWidget& widget)
{
    // Samples the pixel at x = 6, half-way down, which lies on the frame that the alarm paints
    // red.
    return widget.grab().toImage().pixelColor(6, widget.height() / 2);
}

// How many of the read-out's glyph pixels in the view's picture are not
// white: the read-out is drawn again alone, where the view writes it.
int CoveredReadOutPixels(PanTiltView& view, const QString& readOut)
{
    const QImage picture = view.grab().toImage();
    QImage glyphs(view.size(), QImage::Format_ARGB32);
    glyphs.fill(Qt::transparent);
    QPainter painter(&glyphs);
    painter.setPen(Qt::white);
    painter.setFont(TiltViewPainting::TextFont());
    // Uses the same pen, font and position as the view's read-out; for a 160 pixel wide view the
    // text starts at x = 74 with its baseline at 22.
    painter.drawText(QPoint((view.width() - 12) / 2, 22), readOut);
    painter.end();
    int covered = 0;
    int glyphPixels = 0;
    for (int y = 0; y < glyphs.height(); ++y) {
        for (int x = 0; x < glyphs.width(); ++x) {
            // Only fully opaque glyph pixels count, which leaves out antialiased edges.
            if (qAlpha(glyphs.pixel(x, y)) < 255)
                continue;
            ++glyphPixels;
            const QColor shown = picture.pixelColor(x, y);
            // A glyph pixel counts as covered when any channel falls below 230, so only near-white
            // is taken as the read-out showing through.
            if (std::min({shown.red(), shown.green(), shown.blue()}) < 230)
                ++covered;
        }
    }
    EXPECT_GT(glyphPixels, 20) << "no read-out drawn";
    return covered;
}

} // namespace

// Robot type 0 puts the height into the read-out and type 1 leaves it out; in both cases no glyph
// pixel may be painted over by the robot picture.
TEST(PanTiltViewTest, ReadOutStaysOnTopOfTheRobot)
{
    const struct
    {
        int robotType;
        int height;
        const char* readOut;
        const char* review;
    } cases[] = {{0, 404, "H:404mm 1°", "pan-tilt-raised.png"}, {1, 404, "H: 1°", "pan-tilt-all-terrain.png"}};
    for (const auto& c : cases) {
        QuietDocument doc;
        doc->m_SysConfigParam.nRobotType = c.robotType;
        PanTiltView view;
        view.resize(160, 120);
        view.SetValue(c.height, 1);
        view.grab().save(ReviewPath(c.review));
        EXPECT_EQ(CoveredReadOutPixels(view, QString::fromUtf8(c.readOut)), 0) << c.readOut;
    }
}

// An angle beyond 40 degrees either way blinks and 40 itself does not; 319 blinks, as -41 does.
TEST(PanTiltViewTest, TiltBeyondFortyBlinks)
{
    const struct
    {
        int angle;
        bool blinking;
    } steps[] = {{41, true}, {40, false}, {-41, true}, {0, false}, {319, true}, {-40, false}};
    PanTiltView view;
    for (const auto& step : steps) {
        view.SetValue(200, step.angle);
        EXPECT_EQ(view.IsBlinking(), step.blinking) << step.angle;
    }
}

// The step is the height above 150 counted in units of 25 mm, rounded and limited to 0 through 10.
// 163 gives 13 / 25 = 0.52, which is step 1; 387 gives 9.48, step 9; 388 gives 9.52, step 10. 1000
// stays at 10, and 137 or -500 stay at 0.
TEST(PanTiltViewTest, HeightSteps)
{
    const struct
    {
        int height;
        int step;
    } cases[] = {{137, 0}, {150, 0}, {163, 1}, {387, 9}, {388, 10}, {1000, 10}, {-500, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PanTiltView::HeightStep(c.height), c.step) << c.height;
}

// Setting the same pair again must not cause a paint; changing only the angle does.
TEST(PanTiltViewTest, SameValuesTwiceRepaintOnce)
{
    PanTiltView view;
    PaintCounter counter(&view);
    ShowSettled(view, counter);
    view.SetValue(250, 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.count == 1; }));
    view.SetValue(250, 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.count, 1);
    view.SetValue(250, 6);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.count == 2; }));
}

// An angle of 120 draws the same picture as 90 below the 30 pixel text line; only the read-out
// differs.
TEST(PanTiltViewTest, PictureTurnsNoMoreThanNinety)
{
    PanTiltView view;
    view.resize(160, 120);
    view.SetValue(300, 90);
    const QImage atNinety = view.grab().toImage();
    view.SetValue(300, 120);
    const QImage beyond = view.grab().toImage();
    beyond.save(ReviewPath("pan-tilt-120.png"));
    // Below the text line the two are the same picture, turned by 90.
    const QRect pictureArea(0, 30, view.width(), view.height() - 30);
    EXPECT_EQ(atNinety.copy(pictureArea), beyond.copy(pictureArea));
    EXPECT_NE(atNinety.copy(0, 0, view.width(), 30), beyond.copy(0, 0, view.width(), 30));
}

// Entering the alarm shows red at once, and each UpdateTime flips it, first off and then on.
TEST(PanTiltViewTest, RedFrameOnEvenBlinkTicks)
{
    PanTiltView view;
    view.resize(160, 120);
    view.SetValue(300, 0);
    view.grab().toImage().save(ReviewPath("pan-tilt-level.png"));
    view.SetValue(300, 45);
    EXPECT_TRUE(IsRed(FrameColour(view)));
    view.grab().toImage().save(ReviewPath("pan-tilt-alarm.png"));
    view.UpdateTime();
    EXPECT_FALSE(IsRed(FrameColour(view)));
    view.UpdateTime();
    EXPECT_TRUE(IsRed(FrameColour(view)));
}

// Pictures 1 to 3 and 5 are copied but 4 is not, so loading fails and logs the failure. Step k
// uses picture k + 1 at height 150 + 25k. Step 3, with its picture missing, paints nothing, and
// step 4 matches it, so picture 5 was never loaded; step 2 still shows picture 3.
TEST(PanTiltViewTest, MissingPictureStopsTheLaterOnes)
{
    QTemporaryDir folder;
    for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/Controller/Main/PanTiltViewImg/PanHeight-(%1).png").arg(k),
                                folder.filePath(QStringLiteral("PanHeight-(%1).png").arg(k))));
    // Picture 4 is missing; 5 is there but must not be loaded.
    ASSERT_TRUE(
        QFile::copy(":/Controller/Main/PanTiltViewImg/PanHeight-(5).png", folder.filePath("PanHeight-(5).png")));

    PanTiltView view;
    view.resize(160, 120);
    LogCapture log;
    EXPECT_FALSE(view.LoadImg(folder.path()));
    EXPECT_TRUE(log.contains("load img failed"));

    const auto pictureArea = [&](int height) {
        view.SetValue(height, 0);
        return view.grab().toImage().copy(0, 30, view.width(), view.height() - 30);
    };
    const QImage blank = pictureArea(150 + 3 * 25);
    EXPECT_EQ(pictureArea(150 + 4 * 25), blank) << "step 4, picture 5";
    EXPECT_NE(pictureArea(150 + 2 * 25), blank) << "step 2, picture 3";
}

// A change of 1.5 degrees from 0 neither repaints nor updates Angle(); a change of 2.5 does both.
TEST(CameraTiltViewTest, SmallChangesDoNotRepaint)
{
    CameraTiltView view;
    PaintCounter counter(&view);
    ShowSettled(view, counter);
    view.SetAngle(1.5f);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.count, 0);
    EXPECT_FLOAT_EQ(view.Angle(), 0);
    view.SetAngle(2.5f);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.count == 1; }));
    EXPECT_FLOAT_EQ(view.Angle(), 2.5f);
}

// Blinking starts only above the limit, and once on it holds at the limit itself and stops just
// below it. With a limit of 40, 41 starts it, 40 keeps it and 39 ends it. With a limit of 20, 340
// stays quiet and 339 blinks.
TEST(CameraTiltViewTest, BlinkingFollowsTheAlarmAngle)
{
    const struct
    {
        float limit;
        float angle;
        bool blinking;
    } steps[] = {{40, 40, false}, {40, 41, true},   {40, 40, true},   {40, 39, false}, {20, 30, true},
                 {20, 20, true},  {20, -19, false}, {20, 340, false}, {20, 339, true}};
    CameraTiltView view;
    for (const auto& step : steps) {
        view.m_fAlarmAngle = step.limit;
        view.SetAngle(step.angle);
        EXPECT_EQ(view.IsBlinking(), step.blinking) << step.limit << " " << step.angle;
    }
}

TEST(CameraTiltViewTest, RedFrameOnEvenBlinkTicks)
{
    CameraTiltView view;
    view.resize(160, 120);
    view.SetAngle(-25);
    view.grab().toImage().save(ReviewPath("camera-tilt-25.png"));
    view.SetAngle(50);
    EXPECT_TRUE(IsRed(FrameColour(view)));
    view.UpdateTime();
    EXPECT_FALSE(IsRed(FrameColour(view)));
}

TEST(CameraTiltViewTest, MissingPictureIsReported)
{
    CameraTiltView view;
    view.resize(160, 120);
    // A resource path with no picture makes the next paint report the failure in the log.
    view.m_strImgPath = ":/Controller/Main/CameraTiltViewImg/none.png";
    LogCapture log;
    view.grab();
    EXPECT_TRUE(log.contains("load img failed"));
}
