/*
 * Tests the on-screen joystick, slider and drive pad, and the icon font helper. It sends them
 * mouse events and checks their state codes, signals and drawn images. The press clock is replaced
 * by a time the fixture moves by hand, so double presses depend only on the Later and NextGesture
 * steps between presses. Each fixture's comment gives the pixel layout its test points rely on.
 * Grabbed images compare knob positions where no state tells where the knob is drawn.
 */
#include "instruments/CJoystickCtrl.h"
#include "instruments/CJoystickView.h"
#include "instruments/CSlideCtrl.h"
#include "instruments/PressTiming.h"
#include "mainwindow/IconHelper.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Presses are stamped by a clock the test moves, so that gestures meant to
// be separate never make a double press by accident.
class PressClockFixture : public ::testing::Test
{
protected:
    PressClockFixture()
    {
        // Every press reads this fixture's m_now through the captured this.
        PressTiming::SetClock([this] { return m_now; });
    }
    // Cleared so that no press after the test calls into a destroyed fixture.
    ~PressClockFixture() override { PressTiming::SetClock({}); }

    void Later(int ms) { m_now = m_now.addMSecs(ms); }
    // 1000 ms is well past the 300 ms double-press window that DoublePressTiming pins down, so the
    // next press starts afresh.
    void NextGesture() { Later(1000); }

    static void Press(QWidget& w, QPoint p) { QTest::mousePress(&w, Qt::LeftButton, {}, p); }
    static void Release(QWidget& w, QPoint p) { QTest::mouseRelease(&w, Qt::LeftButton, {}, p); }
    static void Move(QWidget& w, QPoint p)
    {
        // A move with no button changing but the left one held, as during a drag.
        QMouseEvent event(QEvent::MouseMove, p, w.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    }
    // What the platform sends for the second press of a quick double click,
    // after that press itself.
    static void DoubleClickEvent(QWidget& w, QPoint p)
    {
        QMouseEvent event(QEvent::MouseButtonDblClick, p, w.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    }
    // Two clicks 100 ms apart.
    void DoublePress(QWidget& w, QPoint p)
    {
        Press(w, p);
        Release(w, p);
        // 100 ms lies inside the 300 ms window, so the second press makes a double press.
        Later(100);
        Press(w, p);
        Release(w, p);
    }
    static void Drag(QWidget& w, QPoint from, QPoint to)
    {
        // Leaves the button held; each test releases where it needs to.
        Press(w, from);
        Move(w, to);
    }

private:
    // Starts at noon; DoublePressAcrossMidnight moves it past midnight.
    QTime m_now {12, 0};
};

// A 220 x 220 joystick: circle 200 across centred at (109, 109), knob radius
// 40, rest square (69, 69)-(149, 149), knob travel 60.
class JoystickTest : public PressClockFixture
{
protected:
    JoystickTest()
    {
        // Shown, so that the resize reaches the layout at once.
        joystick.resize(220, 220);
        joystick.show();
    }
    // (109, 109) is the middle of the 220-pixel widget. The travel of 60 is the circle's radius,
    // 100, less the knob's radius, 40.
    static QPoint Centre() { return {109, 109}; }
    static QPoint At(int dx, int dy) { return Centre() + QPoint(dx, dy); }

    CJoystickCtrl joystick;
};

struct DirectionCase
{
    int mode;
    int dx;
    int dy;
    // The running state expected while the knob is held at (dx, dy) from the centre.
    int code;
};

class JoystickDirection : public JoystickTest, public ::testing::WithParamInterface<DirectionCase>
{
};

TEST_P(JoystickDirection, KnobPositionGivesTheCode)
{
    const DirectionCase c = GetParam();
    // Clutch off, so the knob position alone gives the code.
    joystick.SetClutchEnabled(false);
    joystick.SetDirectionMode(c.mode);
    QSignalSpy changed(&joystick, &CJoystickCtrl::RunningStateChanged);
    Drag(joystick, Centre(), At(c.dx, c.dy));
    EXPECT_EQ(joystick.GetRunningState(), c.code);
    // A code of 0 means the knob is still in the rest square, which raises no signal.
    EXPECT_EQ(changed.count(), c.code == 0 ? 0 : 1);
    Release(joystick, At(c.dx, c.dy));
    EXPECT_EQ(joystick.GetRunningState(), 0) << "the knob springs back";
}

// In four-way mode the larger offset wins: (30, -50) gives up, 1, and (50, -30) gives right, 4.
// Offsets (20, 25) and (0, 39) stay inside the 40-pixel rest square and give 0.
INSTANTIATE_TEST_SUITE_P(FourWay, JoystickDirection,
                         ::testing::Values(DirectionCase {4, 0, -50, 1}, DirectionCase {4, 0, 50, 2},
                                           DirectionCase {4, -50, 0, 3}, DirectionCase {4, 50, 0, 4},
                                           DirectionCase {4, 30, -50, 1}, DirectionCase {4, 50, -30, 4},
                                           DirectionCase {4, -45, 50, 2}, DirectionCase {4, -50, 45, 3},
                                           DirectionCase {4, -45, -50, 1}, DirectionCase {4, 50, 45, 4},
                                           DirectionCase {4, 20, 25, 0}, DirectionCase {4, 0, 39, 0}));
// Eight-way mode gives the diagonals 5 to 8 for equal offsets, while (10, -50) stays straight up,
// 1.
INSTANTIATE_TEST_SUITE_P(EightWay, JoystickDirection,
                         ::testing::Values(DirectionCase {8, 0, -50, 1}, DirectionCase {8, 0, 50, 2},
                                           DirectionCase {8, -50, 0, 3}, DirectionCase {8, 50, 0, 4},
                                           DirectionCase {8, -50, -50, 5}, DirectionCase {8, 50, -50, 6},
                                           DirectionCase {8, -50, 50, 7}, DirectionCase {8, 50, 50, 8},
                                           DirectionCase {8, 10, -50, 1}, DirectionCase {8, 20, 20, 0}));
// Mode 6 gives 0 even for a full push upward.
INSTANTIATE_TEST_SUITE_P(OtherMode, JoystickDirection, ::testing::Values(DirectionCase {6, 0, -50, 0}));

TEST_F(JoystickTest, CornerOfTheRestSquareGivesADirectionAtOnce)
{
    joystick.SetClutchEnabled(false);
    // (69, 69) is offset (-40, -40), the rest square's corner. A press there gives a direction
    // without any move, and in four-way mode this equal offset comes out as up.
    Press(joystick, {69, 69});
    EXPECT_EQ(joystick.GetRunningState(), 1);
    Release(joystick, {69, 69});
    NextGesture();
    joystick.SetDirectionMode(8);
    // (149, 69) is offset (40, -40), up and right in eight-way mode.
    Press(joystick, {149, 69});
    EXPECT_EQ(joystick.GetRunningState(), 6);
}

TEST_F(JoystickTest, PressOutsideTheKnobStartsNoDrag)
{
    joystick.SetClutchEnabled(false);
    // 79 pixels above the centre, outside the 40-pixel knob, so the move that follows drags
    // nothing.
    Press(joystick, {109, 30});
    Move(joystick, {109, 20});
    EXPECT_EQ(joystick.GetRunningState(), 0);
}

TEST_F(JoystickTest, KnobDraggedPastTheRimStopsOnIt)
{
    joystick.SetClutchEnabled(false);
    Drag(joystick, Centre(), At(60, 0));
    // 60 is the full travel, so this image shows the knob on the rim.
    const QImage onRim = joystick.grab().toImage();
    Release(joystick, At(60, 0));
    NextGesture();
    Drag(joystick, Centre(), At(300, 0));
    // Pushed to 300, the knob is drawn exactly as at 60.
    EXPECT_EQ(joystick.grab().toImage(), onRim);
    EXPECT_EQ(joystick.GetRunningState(), 4) << "the direction of the mouse is kept";
    Release(joystick, At(300, 0));
    NextGesture();
    Drag(joystick, Centre(), At(59, 0));
    // One pixel short of the rim draws differently, so the image compare can tell the positions
    // apart.
    EXPECT_NE(joystick.grab().toImage(), onRim);
}

TEST_F(JoystickTest, EngagedClutchKeepsDrivingAxially)
{
    QSignalSpy changed(&joystick, &CJoystickCtrl::RunningStateChanged);
    // Engage with a double press on the knob.
    DoublePress(joystick, Centre());
    // Engaging alone changes no state.
    EXPECT_EQ(changed.count(), 0);

    struct Step
    {
        QPoint to;
        int whileHeld;
        int afterRelease;
    };
    // Forward and back stay after release. Left drives only while held, then falls back to the
    // forward code 1.
    const Step steps[] = {{At(0, -50), 1, 1}, {At(-50, 0), 3, 1}, {At(0, 50), 2, 2}};
    for (const Step& step : steps) {
        NextGesture();
        Drag(joystick, Centre(), step.to);
        EXPECT_EQ(joystick.GetRunningState(), step.whileHeld);
        Release(joystick, step.to);
        EXPECT_EQ(joystick.GetRunningState(), step.afterRelease);
    }
    EXPECT_EQ(changed.count(), 4); // 1, 3, back to 1, 2

    // A double press disengages and stops.
    NextGesture();
    DoublePress(joystick, Centre());
    // The second double press both disengages and sets the state to 0.
    EXPECT_EQ(joystick.GetRunningState(), 0);
}

TEST_F(JoystickTest, DisengagedClutchMovesTheKnobButGivesNoCode)
{
    QSignalSpy changed(&joystick, &CJoystickCtrl::RunningStateChanged);
    const QImage atRest = joystick.grab().toImage();
    // The clutch is enabled but not engaged: the knob is drawn moved, yet no code or signal
    // follows.
    Drag(joystick, Centre(), At(0, -60));
    EXPECT_NE(joystick.grab().toImage(), atRest);
    EXPECT_EQ(joystick.GetRunningState(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(JoystickTest, DoublePressTiming)
{
    joystick.SetClutchEnabled(false);
    QSignalSpy doubles(&joystick, &CJoystickCtrl::DoubleClick);

    // Two presses within 300 ms; the platform's double-click event is
    // swallowed.
    Press(joystick, Centre());
    Release(joystick, Centre());
    // 299 ms is still inside the window.
    Later(299);
    Press(joystick, Centre());
    // Sent after the second press, this event must not make a second double click.
    DoubleClickEvent(joystick, Centre());
    Release(joystick, Centre());
    EXPECT_EQ(doubles.count(), 1);

    // A third press right after starts a new window.
    Later(50);
    Press(joystick, Centre());
    Release(joystick, Centre());
    // The pair that made the double click is spent, so this press opens a new window and the press
    // 50 ms later completes it.
    EXPECT_EQ(doubles.count(), 1);
    Later(50);
    Press(joystick, Centre());
    Release(joystick, Centre());
    EXPECT_EQ(doubles.count(), 2);

    // 300 ms is too slow.
    NextGesture();
    Press(joystick, Centre());
    Release(joystick, Centre());
    // Exactly 300 ms is outside the window.
    Later(300);
    Press(joystick, Centre());
    Release(joystick, Centre());
    EXPECT_EQ(doubles.count(), 2);

    // A press outside the knob arms the timing; a second one there does not
    // count as a double click on the knob.
    NextGesture();
    // (5, 5) lies outside the knob: a press there arms the timing, and a knob press 100 ms later
    // still counts, but a second press at (5, 5) does not.
    Press(joystick, {5, 5});
    Later(100);
    Press(joystick, Centre());
    Release(joystick, Centre());
    EXPECT_EQ(doubles.count(), 3);
    NextGesture();
    Press(joystick, {5, 5});
    Later(100);
    Press(joystick, {5, 5});
    EXPECT_EQ(doubles.count(), 3);
}

TEST_F(JoystickTest, DoublePressAcrossMidnight)
{
    joystick.SetClutchEnabled(false);
    QSignalSpy doubles(&joystick, &CJoystickCtrl::DoubleClick);
    // From 12:00 this reaches 23:59:59.900, and 200 ms later the clock reads 00:00:00.100. The
    // pair still counts, so the gap is measured across the wrap.
    Later(12 * 3600 * 1000 - 100);
    Press(joystick, Centre());
    Release(joystick, Centre());
    Later(200);
    Press(joystick, Centre());
    EXPECT_EQ(doubles.count(), 1);
}

TEST_F(JoystickTest, SettersFromOutside)
{
    QSignalSpy changed(&joystick, &CJoystickCtrl::RunningStateChanged);
    // Set changes the state without a signal. Notify signals only on a change, so 2 to 2 is silent
    // and 2 to 4 signals.
    joystick.SetRunningState(2);
    EXPECT_EQ(joystick.GetRunningState(), 2);
    EXPECT_EQ(changed.count(), 0);
    joystick.NotifyRunningState(2);
    EXPECT_EQ(changed.count(), 0);
    joystick.NotifyRunningState(4);
    EXPECT_EQ(changed.count(), 1);

    joystick.SetClutchEnabled(true); // unchanged: nothing
    EXPECT_EQ(changed.count(), 1);
    // Disabling the clutch drops the state from 4 to 0 and signals it.
    joystick.SetClutchEnabled(false);
    EXPECT_EQ(joystick.GetRunningState(), 0);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(JoystickTest, StopFromOutsideDisengagesTheClutch)
{
    // Engage, drive forward and release, so the state stays 1.
    DoublePress(joystick, Centre());
    NextGesture();
    Drag(joystick, Centre(), At(0, -50));
    Release(joystick, At(0, -50));
    ASSERT_EQ(joystick.GetRunningState(), 1);

    // A stop set from outside also drops the clutch, so the forward drag after it gives 0.
    joystick.SetRunningState(0);
    NextGesture();
    Drag(joystick, Centre(), At(0, -50));
    EXPECT_EQ(joystick.GetRunningState(), 0) << "disengaged until the next double press";
}

// A 60 x 240 slider uses its whole width as the track: knob radius 30 at
// (29, 119), top zone y 0..60, bottom zone y 179..239.
class SliderTest : public PressClockFixture
{
protected:
    SliderTest()
    {
        slider.resize(60, 240);
        slider.show();
    }
    // The middle of the 60 x 240 widget.
    static QPoint Centre() { return {29, 119}; }

    CSlideCtrl slider;
};

TEST_F(SliderTest, ZonesGiveTheStateAndReleaseStops)
{
    struct Case
    {
        int y;
        int state;
    };
    // Both zone edges count as in: 60 and 179 are in, 61 and 178 out. -100 and 500 lie past the
    // ends and still count.
    const Case cases[] = {{60, 1}, {61, 0}, {-100, 1}, {178, 0}, {179, 2}, {500, 2}, {100, 0}};
    for (const Case& c : cases) {
        NextGesture();
        // A fresh spy per case, so each count covers one drag.
        QSignalSpy changed(&slider, &CSlideCtrl::SlideStateChanged);
        Drag(slider, Centre(), {29, c.y});
        EXPECT_EQ(slider.GetSlideState(), c.state) << "y " << c.y;
        Release(slider, {29, c.y});
        EXPECT_EQ(slider.GetSlideState(), 0);
        EXPECT_EQ(changed.count(), c.state == 0 ? 0 : 2) << "one signal in, one back to 0";
    }
}

TEST_F(SliderTest, KnobStopsWithItsEdgeOnTheEndOfTheTrack)
{
    // A knob centre at y 30 equals the radius, which puts the knob's top edge on the end of the
    // track.
    Drag(slider, Centre(), {29, 30});
    const QImage atEnd = slider.grab().toImage();
    Release(slider, {29, 30});
    NextGesture();
    // Dragged past the end to -40, the knob is drawn where it was at 30.
    Drag(slider, Centre(), {29, -40});
    EXPECT_EQ(slider.grab().toImage(), atEnd);
}

TEST_F(SliderTest, PressOutsideTheKnobStartsNoDragButArms)
{
    QSignalSpy doubles(&slider, &CSlideCtrl::DoubleClick);
    // (29, 20) is 99 pixels above the centre, outside the 30-pixel knob.
    Press(slider, {29, 20});
    Move(slider, {29, 10});
    EXPECT_EQ(slider.GetSlideState(), 0);
    Release(slider, {29, 10});
    Later(100);
    // The outside press armed the timing, so a knob press 100 ms later makes a double click.
    Press(slider, Centre());
    EXPECT_EQ(doubles.count(), 1);
}

TEST_F(SliderTest, DoubleClickEventCountsAsOneMorePress)
{
    QSignalSpy doubles(&slider, &CSlideCtrl::DoubleClick);
    Press(slider, Centre());
    Release(slider, Centre());
    Later(100);
    Press(slider, Centre());
    // Unlike the joystick, the slider treats this event as one more press.
    DoubleClickEvent(slider, Centre());
    Release(slider, Centre());
    EXPECT_EQ(doubles.count(), 1);
    // The double-click event armed the timing again.
    Later(100);
    Press(slider, Centre());
    EXPECT_EQ(doubles.count(), 2);
}

TEST_F(SliderTest, NotifySlideStateSignalsChangesOnly)
{
    QSignalSpy changed(&slider, &CSlideCtrl::SlideStateChanged);
    // The slider starts at 0, so notifying 0 raises nothing; 2 then raises one signal.
    slider.NotifySlideState(0);
    slider.NotifySlideState(2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(slider.GetSlideState(), 2);
}

// Track grey against the light window around it, at a height clear of the
// labels and the knob.
bool IsTrack(const QImage& image, int x)
{
    // Samples row 70 of the grabbed image; a grey value under 180 counts as track.
    return qGray(image.pixel(x, 70)) < 180;
}

TEST(SliderLayout, WideSliderGetsACentredTrackAThirdOfItsHeightWide)
{
    CSlideCtrl slider;
    slider.resize(200, 240);
    const QImage image = slider.grab().toImage();
    // Track 80 wide from x 60 to 139.
    EXPECT_FALSE(IsTrack(image, 56));
    EXPECT_TRUE(IsTrack(image, 64));
    EXPECT_TRUE(IsTrack(image, 135));
    EXPECT_FALSE(IsTrack(image, 143));
}

TEST(SliderLayout, NarrowSliderUsesItsWholeWidth)
{
    CSlideCtrl slider;
    slider.resize(60, 240);
    const QImage image = slider.grab().toImage();
    // A third of 240 is 80, wider than 60, so the track takes the whole width and is found near
    // both sides.
    EXPECT_TRUE(IsTrack(image, 3));
    EXPECT_TRUE(IsTrack(image, 56));
}

class DrivePadTest : public ::testing::Test
{
protected:
    QPushButton* Button(const char* name) { return pad.findChild<QPushButton*>(QLatin1String(name)); }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    QColor TextColour(const char* name)
    {
        // The pad is grabbed, and so drawn, before the button's palette is read.
        pad.grab();
        return Button(name)->palette().color(QPalette::ButtonText);
    }

    CJoystickView pad;
};

TEST_F(DrivePadTest, ButtonsApplyTheirCodes)
{
    QSignalSpy changed(&pad, &CJoystickView::RunningStateChanged);
    // The pad starts at 0, so stop raises nothing.
    Click("StartStopBtn");
    EXPECT_EQ(changed.count(), 0) << "stop stops, it does not toggle";
    const std::pair<const char*, int> buttons[] = {{"GoBtn", 1},   {"GoBtn", 1},    {"BackBtn", 2},
                                                   {"LeftBtn", 3}, {"RightBtn", 4}, {"StartStopBtn", 0}};
    int expected = 0;
    int last = 0;
    for (const auto& [name, code] : buttons) {
        Click(name);
        // A signal is expected only when the code differs from the one before, so the repeated
        // GoBtn adds none: five signals in all.
        if (code != last)
            ++expected;
        last = code;
        EXPECT_EQ(pad.GetRunningState(), code) << name;
        EXPECT_EQ(changed.count(), expected) << name;
    }
}

TEST_F(DrivePadTest, CurrentCodeShowsRed)
{
    const char* const names[] = {"StartStopBtn", "GoBtn", "BackBtn", "LeftBtn", "RightBtn"};
    // At start only the stop button, the button for state 0, shows red.
    EXPECT_EQ(TextColour("StartStopBtn"), QColor(255, 0, 0));
    for (const char* name : names) {
        if (qstrcmp(name, "StartStopBtn") != 0) {
            EXPECT_EQ(TextColour(name), QColor(255, 255, 255)) << name;
        }
    }
    pad.SetRunningState(3);
    EXPECT_EQ(TextColour("LeftBtn"), QColor(255, 0, 0));
    EXPECT_EQ(TextColour("StartStopBtn"), QColor(255, 255, 255));
    pad.SetRunningState(9); // no button: the styles stay
    EXPECT_EQ(TextColour("LeftBtn"), QColor(255, 0, 0));
}

TEST_F(DrivePadTest, FormAndGlyphs)
{
    EXPECT_EQ(pad.objectName(), QStringLiteral("CJoystickView"));
    EXPECT_EQ(pad.size(), QSize(224, 224));
    EXPECT_EQ(Button("GoBtn")->text(), QString(QChar(0xE72B)));
    EXPECT_EQ(Button("StartStopBtn")->text(), QString(QChar(0xE648)));
    // The glyph buttons use the helper's icon font at 20 points.
    EXPECT_EQ(Button("GoBtn")->font().family(), IconHelper::Instance()->Font().family());
    EXPECT_EQ(Button("GoBtn")->font().pointSize(), 20);
}

TEST(IconHelperTest, OneInstanceOwnedByTheApplication)
{
    IconHelper* helper = IconHelper::Instance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(IconHelper::Instance(), helper);
    // Parented to the application, so it lives as long as qApp.
    EXPECT_EQ(helper->parent(), qApp);
    EXPECT_EQ(helper->Font().family(), QStringLiteral("Ferrovane Icons"));
}

TEST(IconHelperTest, EachWidgetKeepsTheSizeOfItsOwnCall)
{
    QLabel label;
    QPushButton push;
    QToolButton tool;
    IconHelper::Instance()->SetIcon(&label, QChar(0xE608), 12);
    IconHelper::Instance()->SetIcon(&push, QChar(0xE602), 30);
    // Each call sets its own size on its own widget, and the earlier sizes must survive the later
    // calls.
    IconHelper::Instance()->SetIcon(&tool, QChar(0xEA82), 18);
    EXPECT_EQ(label.font().pointSize(), 12);
    EXPECT_EQ(push.font().pointSize(), 30);
    EXPECT_EQ(tool.font().pointSize(), 18);
    EXPECT_EQ(label.text(), QString(QChar(0xE608)));
    EXPECT_EQ(push.text(), QString(QChar(0xE602)));
    EXPECT_EQ(tool.text(), QString(QChar(0xEA82)));
}

TEST(IconHelperTest, EveryListedCodePointHasAGlyph)
{
    IconHelper::Instance(); // registers the font's resource
    QFile fontFile(QStringLiteral(":/IconFont/QUtility/font_icon/iconfont.ttf"));
    ASSERT_TRUE(fontFile.open(QIODevice::ReadOnly));
    // Loaded straight from the resource at 32 pixels, apart from any font the helper set up.
    const QRawFont font(fontFile.readAll(), 32);
    ASSERT_TRUE(font.isValid());

    QFile table(QStringLiteral(KVT_FIXTURES_DIR "/../../resources/iconfont/glyphs.tsv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int listed = 0;
    while (!table.atEnd()) {
        // Blank lines and lines starting with # are skipped; the first tab-separated field is the
        // code point, read as hex.
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        bool ok = false;
        const uint code = line.section('\t', 0, 0).toUInt(&ok, 16);
        ASSERT_TRUE(ok) << line.toStdString();
        ++listed;
        EXPECT_TRUE(font.supportsCharacter(code)) << line.toStdString();
        const QVector<quint32> glyphs = font.glyphIndexesForString(QString(QChar(code)));
        ASSERT_EQ(glyphs.size(), 1);
        // A mapped code point must also have an outline, not an empty glyph.
        EXPECT_FALSE(font.pathForGlyph(glyphs[0]).isEmpty()) << line.toStdString();
    }
    // At least one entry is required, so an empty table cannot pass.
    EXPECT_GT(listed, 0);
    // A plain letter must not be mapped, showing that the font carries only icon code points.
    EXPECT_FALSE(font.supportsCharacter(uint('A'))) << "only the listed code points are mapped";
}

} // namespace

// Every label must fit within 60 pixels. The single-character pair and the empty pair keep 30
// pixels, while the longer Latin words must come out smaller than 30.
TEST(SliderLabels, EveryLabelFitsTheTrackAtTheKnobsHeightWhereItCan)
{
    const struct
    {
        QStringList labels;
        int pixelSize; // 0: smaller than the knob's radius
    } cases[] = {{{"升", "降"}, 30}, {{"Up", "Down"}, 0}, {{"Raise", "Lower"}, 0}, {{"", ""}, 30}};
    for (const auto& c : cases) {
        const QFont font = CSlideCtrl::ZoneLabelFont(30, 60, c.labels);
        for (const QString& label : c.labels)
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(label), 60) << label.toStdString();
        if (c.pixelSize != 0)
            EXPECT_EQ(font.pixelSize(), c.pixelSize) << c.labels.join(' ').toStdString();
        else
            EXPECT_LT(font.pixelSize(), 30) << c.labels.join(' ').toStdString();
    }
}
