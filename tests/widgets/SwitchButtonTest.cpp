/*
 * Tests QSwitchButton, a toggle drawn as a track with a sliding knob whose look depends on the
 * program profile. Most checks render the button into a transparent image and search it for known
 * colours. KnobLeft finds the knob's left edge on the middle row, and the button's QTimer child
 * shows whether a slide is running. A click flips the state and emits checkedChanged at once, and
 * the timer then moves the knob. setChecked and resizing put the knob at its end directly. Tables
 * cover the ticks per style, the tick and cross marks, disabled colours, text placement and fonts
 * by program.
 */
#include "ProgramProfile.h"
#include "TestTime.h"
#include "widgets/QSwitchButton.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// The flat fill colours of the block knob when off and when on, as KnobLeft searches for them.
const QColor kKnobOff(100, 100, 100);
const QColor kKnobOn(100, 184, 255);

QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The left edge of the flat block knob on the middle row, -1 when not found.
int KnobLeft(QSwitchButton* button)
{
    const QImage image = Render(button);
    // Only the knob colour of the current state is searched, so text and track pixels of other
    // colours do not match.
    const QRgb knob = (button->isChecked() ? kKnobOn : kKnobOff).rgb();
    const int row = image.height() / 2;
    // The first matching pixel from the left is the knob's left edge.
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, row) == knob)
            return x;
    return -1;
}

QTimer* SlideTimer(QSwitchButton* button)
{
    // The tests take the first QTimer child as the slide timer.
    return button->findChild<QTimer*>();
}
} // namespace

// A 200 x 50 block switch as the report program draws it.
class SwitchButtonTest : public ::testing::Test
{
protected:
    SwitchButtonTest()
        : m_profile(ProgramProfile::Report)
    {
        m_button.resize(200, 50);
        m_button.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_button));
    }

    ScopedProgramProfile m_profile;
    QSwitchButton m_button;
};

TEST_F(SwitchButtonTest, StartsOffWithItsDefaults)
{
    EXPECT_FALSE(m_button.isChecked());
    // When off, the knob starts 2 pixels in from the left. The slide timer ticks every 5 ms and is
    // idle before any click.
    EXPECT_EQ(KnobLeft(&m_button), 2);
    EXPECT_EQ(SlideTimer(&m_button)->interval(), 5);
    EXPECT_FALSE(SlideTimer(&m_button)->isActive());
}

TEST_F(SwitchButtonTest, SetCheckedToItsOwnStateEmitsNothing)
{
    QSignalSpy spy(&m_button, &QSwitchButton::checkedChanged);
    m_button.setChecked(false);
    EXPECT_EQ(spy.count(), 0);
    m_button.setChecked(true);
    m_button.setChecked(true);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
}

TEST_F(SwitchButtonTest, SetCheckedPutsTheKnobAtItsEndAtOnce)
{
    m_button.setChecked(true);
    EXPECT_FALSE(SlideTimer(&m_button)->isActive());
    // On a 200-pixel button the knob moves from 2 to 102, a travel of half the width.
    EXPECT_EQ(KnobLeft(&m_button), 102);

    QSignalSpy spy(&m_button, &QSwitchButton::checkedChanged);
    m_button.setChecked(false);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    EXPECT_EQ(KnobLeft(&m_button), 2);
}

TEST_F(SwitchButtonTest, ClickSignalsTheNewStateBeforeTheKnobMoves)
{
    bool stateAtSignal = false;
    int knobAtSignal = -1;
    QObject::connect(&m_button, &QSwitchButton::checkedChanged, [&](bool checked) {
        // Records the state and the knob's place at the moment of the signal. The knob is still at
        // 2 then, so the signal comes before the slide starts.
        stateAtSignal = checked && m_button.isChecked();
        knobAtSignal = KnobLeft(&m_button);
    });
    QSignalSpy spy(&m_button, &QSwitchButton::checkedChanged);
    QTest::mouseClick(&m_button, Qt::LeftButton);

    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(stateAtSignal);
    EXPECT_EQ(knobAtSignal, 2);
    // The slide ends when the timer stops. The bound keeps a slide that never stops from hanging
    // the test.
    EXPECT_TRUE(TestTime::waitFor([&] { return !SlideTimer(&m_button)->isActive(); }, 3000));
    EXPECT_EQ(KnobLeft(&m_button), 102);
    // The slide itself emits no further signal.
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(SwitchButtonTest, SecondClickSlidesBack)
{
    QTest::mouseClick(&m_button, Qt::LeftButton);
    // The second click comes before the first slide has ended, yet the knob still settles at the
    // off end.
    QTest::mouseClick(&m_button, Qt::LeftButton);
    EXPECT_FALSE(m_button.isChecked());
    EXPECT_TRUE(TestTime::waitFor([&] { return !SlideTimer(&m_button)->isActive(); }, 3000));
    EXPECT_EQ(KnobLeft(&m_button), 2);
}

TEST_F(SwitchButtonTest, ReadOnlyIgnoresClicksButNotSetChecked)
{
    // Read-only blocks clicks only: setChecked still changes the state and signals.
    m_button.setOnlyRead(true);
    QSignalSpy spy(&m_button, &QSwitchButton::checkedChanged);
    QTest::mouseClick(&m_button, Qt::LeftButton);
    EXPECT_FALSE(m_button.isChecked());
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(SlideTimer(&m_button)->isActive());

    m_button.setChecked(true);
    EXPECT_TRUE(m_button.isChecked());
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(SwitchButtonTest, NarrowButtonStillArrives)
{
    // No texts: they would spill over so narrow a knob.
    m_button.setText(QString(), QString());
    m_button.resize(40, 20);
    QTest::mouseClick(&m_button, Qt::LeftButton);
    EXPECT_TRUE(TestTime::waitFor([&] { return !SlideTimer(&m_button)->isActive(); }, 3000));
    // On a 40-pixel button the knob travels 20 pixels, half the width, from 2 to 22.
    EXPECT_EQ(KnobLeft(&m_button), 22);
}

TEST_F(SwitchButtonTest, ResizePutsTheKnobAtItsEnd)
{
    m_button.setChecked(true);
    m_button.resize(300, 50);
    // After widening to 300 the on knob stands at 152, that is 2 plus half of 300.
    EXPECT_EQ(KnobLeft(&m_button), 152);
}

TEST_F(SwitchButtonTest, TextStandsWhereTheKnobIsNot)
{
    m_button.setTextColor(QColor(255, 0, 0), QColor(0, 0, 255));
    // Returns whether any pixel in columns from up to to, over all rows, matches the colour test.
    auto hasColour = [this](int from, int to, bool (*match)(QRgb)) {
        const QImage image = Render(&m_button);
        for (int y = 0; y < image.height(); ++y)
            for (int x = from; x < to; ++x)
                if (match(image.pixel(x, y)))
                    return true;
        return false;
    };
    auto reddish = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; };
    auto bluish = [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80; };
    // When off, the red text stands in the right half while the knob covers the left. When on, the
    // blue text moves to the left half.
    EXPECT_TRUE(hasColour(100, 200, reddish));
    EXPECT_FALSE(hasColour(0, 100, reddish));
    m_button.setChecked(true);
    EXPECT_TRUE(hasColour(0, 100, bluish));
    EXPECT_FALSE(hasColour(100, 200, bluish));
}

struct SlideCase
{
    const char* name;
    QSwitchButton::ButtonStyle style;
    QSize size;
    int space;
    int ticks; // timer ticks from one end to the other, the last one snapping
};

class SwitchSlide : public ::testing::TestWithParam<SlideCase>
{
};

// Drives the slide by hand, one tick at a time; the slide timer cannot fire
// meanwhile, as no events are processed.
TEST_P(SwitchSlide, ArrivesAfterItsTicksBothWays)
{
    // The profile is set before the button is built, as the fixture does, because this test uses
    // no fixture.
    ScopedProgramProfile profile(ProgramProfile::Report);
    QSwitchButton button;
    button.setButtonStyle(GetParam().style);
    button.setSpace(GetParam().space);
    button.resize(GetParam().size);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QTimer* timer = SlideTimer(&button);

    for (bool on : {true, false}) {
        // A press alone toggles the state and starts the slide timer.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &press);
        ASSERT_EQ(button.isChecked(), on);
        ASSERT_TRUE(timer->isActive());
        int ticks = 0;
        // updateValue is called in place of timer ticks. The cap of 1000 stops a slide that would
        // never end.
        while (timer->isActive() && ticks < 1000) {
            button.updateValue();
            ++ticks;
        }
        EXPECT_EQ(ticks, GetParam().ticks) << (on ? "on" : "off");
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, SwitchSlide,
                         ::testing::Values(
                             // Step 4 towards 100.
                             SlideCase {"Block", QSwitchButton::SwitchBlock, QSize(200, 50), 2, 26},
                             // Step 4 towards 150: 38 steps overshoot to 152, the 39th snaps.
                             SlideCase {"InsetKnob", QSwitchButton::SwitchInsetKnob, QSize(200, 50), 2, 39},
                             // Step 4 towards 158: the space moves the on end.
                             SlideCase {"OuterKnob", QSwitchButton::SwitchOuterKnob, QSize(200, 50), 8, 41},
                             // Narrower than 50 pixels: one pixel a tick towards 20.
                             SlideCase {"Narrow", QSwitchButton::SwitchBlock, QSize(40, 20), 2, 21}),
                         [](const ::testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.name); });

struct MarkCase
{
    const char* name;
    bool checked;
    bool marks;
    QPoint probe; // on the mark's stroke inside the knob
    bool trackColoured;
};

class SwitchMarks : public ::testing::TestWithParam<MarkCase>
{
};

// A tick on the on knob and a cross on the off knob, stroked in the track
// colour of the state.
TEST_P(SwitchMarks, DrawnInTheTrackColour)
{
    ScopedProgramProfile profile(ProgramProfile::Report);
    QSwitchButton button;
    button.setButtonStyle(QSwitchButton::SwitchInsetKnob);
    // The off track is red and the on track blue, so the expected mark colour is known for each
    // state.
    button.setBgColor(QColor(255, 0, 0), QColor(0, 0, 255));
    // Without texts, only the knob and its mark are drawn at the probe point.
    button.setText(QString(), QString());
    button.setTickCrossFlag(GetParam().marks);
    button.resize(200, 50);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    // setChecked puts the knob at its end at once, so no slide needs to finish before rendering.
    button.setChecked(GetParam().checked);

    const QRgb pixel = Render(&button).pixel(GetParam().probe);
    const QRgb track = GetParam().checked ? qRgb(0, 0, 255) : qRgb(255, 0, 0);
    // Each channel may differ by less than 40, which allows for antialiasing along the stroke.
    const bool close = qAbs(qRed(pixel) - qRed(track)) < 40 && qAbs(qGreen(pixel) - qGreen(track)) < 40 &&
                       qAbs(qBlue(pixel) - qBlue(track)) < 40;
    EXPECT_EQ(close, GetParam().trackColoured) << qRed(pixel) << "," << qGreen(pixel) << "," << qBlue(pixel);
}

INSTANTIATE_TEST_SUITE_P(States, SwitchMarks,
                         ::testing::Values(
                             // The off knob is the 46 pixel circle at (2, 2): the cross meets at its centre.
                             MarkCase {"CrossOff", false, true, QPoint(25, 25), true},
                             MarkCase {"NoCrossOff", false, false, QPoint(25, 25), false},
                             // The on knob stands at (152, 2): the tick's lowest corner is at (175, 36).
                             MarkCase {"TickOn", true, true, QPoint(175, 35), true},
                             MarkCase {"NoTickOn", true, false, QPoint(175, 35), false}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

struct DisabledCase
{
    ProgramProfile::Program program;
    bool greyTrack;
    QColor knob;
};

class DisabledSwitch : public ::testing::TestWithParam<DisabledCase>
{
};

TEST_P(DisabledSwitch, TrackColourByProgram)
{
    ScopedProgramProfile profile(GetParam().program);
    QSwitchButton button;
    button.resize(200, 50);
    button.setEnabled(false);
    // Below the knob, right of the text: only the track is drawn there.
    const QImage image = Render(&button);
    // The block knob is a flat fill; the text stands on the other half.
    EXPECT_EQ(image.pixel(50, 25), GetParam().knob.rgb());
    const QRgb pixel = image.pixel(10, 48);
    const bool flatOff = pixel == QColor(225, 225, 225).rgb();
    // The gradient may shift a channel by a step or two.
    const int spread =
        qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) - qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
    // Grey means channels within 3 of each other and darker than 200. The acquisition program
    // instead leaves the flat 225, 225, 225 there.
    const bool grey = spread <= 3 && qRed(pixel) < 200;
    EXPECT_EQ(grey, GetParam().greyTrack) << qRed(pixel) << "," << qGreen(pixel) << "," << qBlue(pixel);
    // Exactly one of the two looks holds for each program.
    EXPECT_EQ(flatOff, !GetParam().greyTrack);
}

INSTANTIATE_TEST_SUITE_P(Programs, DisabledSwitch,
                         ::testing::Values(DisabledCase {ProgramProfile::Report, true, QColor(Qt::gray).darker(120)},
                                           DisabledCase {ProgramProfile::Acquisition, false, kKnobOff}),
                         [](const ::testing::TestParamInfo<DisabledCase>& info) {
                             return info.param.program == ProgramProfile::Report ? "Report" : "Acquisition";
                         });

struct TextPlaceCase
{
    const char* name;
    ProgramProfile::Program program;
    bool checked;
    int centre; // horizontal centre of the text's rectangle
};

class SwitchTextPlace : public ::testing::TestWithParam<TextPlaceCase>
{
};

// A 200 x 50 switch with the round inset knob: the report program puts the
// text beside the 46 pixel knob, the acquisition program in fixed halves.
TEST_P(SwitchTextPlace, ByProgram)
{
    ScopedProgramProfile profile(GetParam().program);
    QSwitchButton button;
    button.setButtonStyle(QSwitchButton::SwitchInsetKnob);
    button.setTextColor(QColor(255, 0, 0), QColor(255, 0, 0));
    // Both states show the same red text, so the red pixels mark where the text rectangle lies.
    button.setText(QStringLiteral("II"), QStringLiteral("II"));
    button.resize(200, 50);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    button.setChecked(GetParam().checked);

    const QImage image = Render(&button);
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Red is the only strongly red colour drawn, so the leftmost and rightmost red pixels
            // bound the text.
            if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    ASSERT_GE(right, left);
    // The text must be centred within 4 pixels of the rectangle's centre. For report off that is
    // (46 + 200) / 2 = 123, and for acquisition on it is 104 / 2 = 52.
    EXPECT_NEAR((left + right) / 2.0, GetParam().centre, 4);
}

INSTANTIATE_TEST_SUITE_P(Places, SwitchTextPlace,
                         ::testing::Values(
                             // Off (46, 0, 154, 50), on (0, 0, 154, 50).
                             TextPlaceCase {"ReportOff", ProgramProfile::Report, false, 123},
                             TextPlaceCase {"ReportOn", ProgramProfile::Report, true, 77},
                             // Off (100, 0, 98, 50), on (0, 0, 104, 50).
                             TextPlaceCase {"AcquisitionOff", ProgramProfile::Acquisition, false, 149},
                             TextPlaceCase {"AcquisitionOn", ProgramProfile::Acquisition, true, 52}),
                         [](const ::testing::TestParamInfo<TextPlaceCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SwitchButtonFont, ByProgram)
{
    {
        ScopedProgramProfile profile(ProgramProfile::Acquisition);
        QSwitchButton button;
        // The acquisition program sets its own font family at 10 points.
        EXPECT_EQ(button.font().family(), QStringLiteral("Microsoft Yahei"));
        EXPECT_EQ(button.font().pointSize(), 10);
    }
    {
        ScopedProgramProfile profile(ProgramProfile::Report);
        QWidget parent;
        QFont parentFont(QStringLiteral("DejaVu Sans"), 8);
        parent.setFont(parentFont);
        // The parent owns the button and deletes it. Under the report program the button keeps the
        // parent's family but uses 12 points.
        auto* button = new QSwitchButton(&parent);
        EXPECT_EQ(button->font().family(), parentFont.family());
        EXPECT_EQ(button->font().pointSize(), 12);
    }
}

TEST(SwitchButtonPicture, ShowsThePictureOfTheState)
{
    ScopedProgramProfile profile(ProgramProfile::Report);
    QSwitchButton button;
    button.resize(100, 50);
    button.setButtonStyle(QSwitchButton::SwitchPicture);
    // The picture as it comes out when drawn on a transparent image.
    auto drawn = [](const char* path) {
        const QPixmap picture(QString::fromLatin1(path));
        QImage image(picture.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Drawing the pixmap onto a transparent ARGB image gives the same format Render produces,
        // so the two compare pixel for pixel.
        QPainter(&image).drawPixmap(0, 0, picture);
        return image;
    };
    const QImage on = drawn(":/image/btncheckon1.png");
    const QImage off = drawn(":/image/btncheckoff1.png");
    ASSERT_FALSE(on.isNull());
    ASSERT_NE(on, off);
    // The picture is centred using width minus 1 and height minus 1, so the copy starts where the
    // picture is drawn.
    const QPoint topLeft((button.width() - 1) / 2 - on.width() / 2, (button.height() - 1) / 2 - on.height() / 2);
    auto shown = [&] { return Render(&button).copy(QRect(topLeft, on.size())); };
    // When off, the off picture is shown, and after setChecked the on picture replaces it.
    EXPECT_EQ(shown(), off);
    button.setChecked(true);
    EXPECT_EQ(shown(), on);
}
