/*
 * Tests the gauge instruments: the heading and attitude views built on QcGaugeWidget, the widget's
 * layout of its dial and tilt scale, and the items it holds. Items are reached through the
 * widget's Items list with FindItem. Values go in through the view setters and are read back from
 * the needle or indicator. Some tests grab the painted widget and sample pixel colours, saving
 * review images through ReviewPath. Clamping, range errors and moving items between widgets are
 * checked on bare widgets.
 */
#include "ReviewImages.h"
#include "instruments/CAttitudeMeterView.h"
#include "instruments/CGaugeView.h"
#include "instruments/QcAttitudeMeter.h"
#include "instruments/QcBackgroundItem.h"
#include "instruments/QcDegreesItem.h"
#include "instruments/QcGaugeWidget.h"
#include "instruments/QcGlassItem.h"
#include "instruments/QcLabelItem.h"
#include "instruments/QcNeedleItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSlider>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

template <class Item> Item* FindItem(const QcGaugeWidget* gauge)
{
    // Returns the first item in list order that casts to Item, or null when none does.
    for (QcItem* item : gauge->Items())
        if (auto* found = qobject_cast<Item*>(item))
            return found;
    return nullptr;
}

} // namespace

TEST(GaugeViewTest, HeadingTurnsIntoNeedleValue)
{
    const struct
    {
        int heading;
        float needle;
    } cases[] = {{630, 0}, {270, 0}, {-90, 0}, {720, 270}, {0, 270}, {90, 180}, {180, 90}};
    CGaugeView view;
    QcNeedleItem* needle = FindItem<QcNeedleItem>(view.findChild<QcGaugeWidget*>());
    ASSERT_NE(needle, nullptr);
    for (const auto& c : cases) {
        view.SetValue(c.heading, 90);
        EXPECT_FLOAT_EQ(needle->CurrentValue(), c.needle) << "heading " << c.heading;
    }
}

TEST(GaugeViewTest, FormAndStartingNeedle)
{
    CGaugeView view;
    EXPECT_EQ(view.objectName(), "CGaugeView");
    EXPECT_EQ(view.size(), QSize(219, 217));
    auto* slider = view.findChild<QSlider*>("horizontalSlider");
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->isHidden());
    // The hidden slider drives the needle directly: setting 33 shows 33, with no heading
    // conversion. The needle starts at 180.
    EXPECT_EQ(slider->maximum(), 360);
    QcNeedleItem* needle = FindItem<QcNeedleItem>(view.findChild<QcGaugeWidget*>());
    EXPECT_FLOAT_EQ(needle->CurrentValue(), 180);
    slider->setValue(33);
    EXPECT_FLOAT_EQ(needle->CurrentValue(), 33);
}

TEST(GaugeViewTest, HeadingNinetyPointsRedNeedleAtThree)
{
    CGaugeView view;
    view.resize(219, 217);
    view.SetValue(90, 90);
    const QImage image = view.grab().toImage();
    // The saved image is only for people to look at. The check samples a quarter of the dial's
    // smaller side to the right and left of the centre: by the 270 − heading rule the needle reads
    // 180, and only the right-hand point should be red.
    image.save(ReviewPath("gauge-heading-90.png"));

    const auto* gauge = view.findChild<QcGaugeWidget*>();
    const QPoint centre = gauge->mapTo(&view, gauge->rect().center());
    const int reach = std::min(gauge->width(), gauge->height()) / 4;
    EXPECT_TRUE(IsRed(image.pixelColor(centre + QPoint(reach, 0)))) << "the \"3\" side";
    EXPECT_FALSE(IsRed(image.pixelColor(centre - QPoint(reach, 0)))) << "the \"9\" side";
}

TEST(GaugeWidgetTest, TiltScaleEnds)
{
    const struct
    {
        int tiltValue;
        bool atBottom;
        QString text;
    } cases[] = {{0, true, "-90°"}, {180, false, "90°"}};
    for (const auto& c : cases) {
        // The label is the tilt value minus 90: tilt 0 puts the indicator at the bottom as −90°,
        // and tilt 180 puts it at the top as 90°.
        const QcGaugeWidget::TiltScale scale = QcGaugeWidget::TiltScaleFor(QSize(200, 200), c.tiltValue);
        // The indicator spans the scale's length, so its top end lies on the
        // scale's last pixel or just above it.
        EXPECT_NEAR(scale.indicatorY, c.atBottom ? scale.bottom : scale.top, 1) << c.tiltValue;
        EXPECT_EQ(scale.text, c.text);
    }
}

TEST(GaugeWidgetTest, TiltIndicatorIsDrawnGreenAtTheBottom)
{
    QcGaugeWidget gauge;
    gauge.resize(200, 200);
    gauge.SetTiltValue(0);
    const QImage image = gauge.grab().toImage();
    const QcGaugeWidget::TiltScale scale = QcGaugeWidget::TiltScaleFor(gauge.size(), 0);
    // Six pixels right of the scale's x on its bottom row lies on the indicator at tilt 0, which
    // must be mostly green.
    const QColor indicator = image.pixelColor(scale.x + 6, scale.bottom);
    EXPECT_GT(indicator.green(), 200);
    EXPECT_LT(indicator.red(), 60);
}

TEST(GaugeWidgetTest, WideWidgetCentresDialWithHeightAsDiameter)
{
    QcGaugeWidget gauge;
    gauge.resize(300, 150);
    QcBackgroundItem* item = gauge.AddBackground(100);
    // In a 300×150 widget the dial takes the height, 150, as its side and is centred at x 150. The
    // tilt scale spans 130 pixels on the same centre line.
    const QRectF square = item->ResetRect();
    EXPECT_DOUBLE_EQ(square.width(), 150);
    EXPECT_DOUBLE_EQ(square.height(), 150);
    EXPECT_NEAR(square.center().x(), 150, 1);
    const QcGaugeWidget::TiltScale scale = QcGaugeWidget::TiltScaleFor(gauge.size(), 90);
    EXPECT_EQ(scale.bottom - scale.top + 1, 130);
    EXPECT_NEAR(scale.x, 150, 1);
}

TEST(GaugeWidgetTest, PositionsAreClamped)
{
    QcGaugeWidget gauge;
    const struct
    {
        float given;
        float kept;
    } cases[] = {{120, 100}, {-5, 0}, {42, 42}};
    for (const auto& c : cases) {
        // Values over 100 become 100 and values under 0 become 0, whether given to AddGlass or set
        // later on a label. Each pass adds a new glass and a new label.
        EXPECT_FLOAT_EQ(gauge.AddGlass(c.given)->Position(), c.kept);
        QcLabelItem* label = gauge.AddLabel(50);
        label->SetPosition(c.given);
        EXPECT_FLOAT_EQ(label->Position(), c.kept);
    }
}

TEST(GaugeWidgetTest, AddedItemDrawsInItsNewWidget)
{
    QcGaugeWidget first;
    first.resize(100, 100);
    QcGaugeWidget second;
    second.resize(300, 200);
    QcLabelItem* label = first.AddLabel(50);
    // AddItem moves the label to the second widget, and the label's rect now follows that widget's
    // size, not the first widget's 100×100.
    second.AddItem(label, 50);
    EXPECT_EQ(label->parent(), &second);
    EXPECT_DOUBLE_EQ(label->ResetRect().width(), 200);
}

TEST(GaugeWidgetTest, RemovedItemStaysAliveWithItsWidget)
{
    QcGaugeWidget gauge;
    QcLabelItem* label = gauge.AddLabel(50);
    gauge.AddItem(label, 60);
    // RemoveItem only drops the item from the list; the widget stays its parent, so the item is
    // destroyed with it.
    gauge.RemoveItem(label);
    EXPECT_TRUE(gauge.Items().isEmpty());
    EXPECT_EQ(label->parent(), &gauge);
}

TEST(GaugeItemTest, NeedleLabelShowsSixSignificantDigits)
{
    QcGaugeWidget gauge;
    QcNeedleItem* needle = gauge.AddNeedle(60);
    QcLabelItem* label = gauge.AddLabel(40);
    needle->SetLabel(label);
    // The label shows six significant digits, so 12.345678 becomes 12.3457. 250 is held to 100 and
    // shown as "100", with no trailing zeros.
    needle->SetCurrentValue(12.345678f);
    EXPECT_EQ(label->Text(), "12.3457");
    needle->SetCurrentValue(250);
    EXPECT_FLOAT_EQ(needle->CurrentValue(), 100);
    EXPECT_EQ(label->Text(), "100");
}

TEST(GaugeItemTest, TickRingCoversTheWholeScale)
{
    QcGaugeWidget gauge;
    QcDegreesItem* ticks = gauge.AddDegrees(70);
    ticks->SetStep(5);
    // Step 5 yields 21 values, which include both ends of the range: the first maps to MinDegree
    // and the last to MaxDegree.
    const QVector<float> values = ticks->StepValues(ticks->Step());
    ASSERT_EQ(values.size(), 21);
    EXPECT_FLOAT_EQ(ticks->GetDegFromValue(values.first()), ticks->MinDegree());
    EXPECT_FLOAT_EQ(ticks->GetDegFromValue(values.last()), ticks->MaxDegree());
}

TEST(GaugeItemTest, BadRangesThrowAndKeepTheOldRange)
{
    QcGaugeWidget gauge;
    QcNeedleItem* needle = gauge.AddNeedle(60);
    needle->SetValueRange(10, 20);
    needle->SetDegreeRange(0, 90);
    const struct
    {
        const char* what;
        std::function<void()> call;
        QcItem::Error error;
    } cases[] = {
        {"reversed values", [&] { needle->SetValueRange(20, 10); }, QcItem::ValueRangeError},
        {"empty values", [&] { needle->SetValueRange(5, 5); }, QcItem::ValueRangeError},
        {"minimum above maximum", [&] { needle->SetMinValue(30); }, QcItem::ValueRangeError},
        {"maximum below minimum", [&] { needle->SetMaxValue(0); }, QcItem::ValueRangeError},
        {"reversed degrees", [&] { needle->SetDegreeRange(90, 0); }, QcItem::DegreeRangeError},
        {"empty degrees", [&] { needle->SetMaxDegree(0); }, QcItem::DegreeRangeError},
        {"minimum degree above", [&] { needle->SetMinDegree(100); }, QcItem::DegreeRangeError},
    };
    for (const auto& c : cases) {
        bool thrown = false;
        try {
            // Each bad call must throw a QcItem::Error, and the 10–20 values and 0–90 degrees must
            // stay as they were. Equal minimum and maximum count as bad too. Any other exception
            // type escapes this catch and fails the test.
            c.call();
        } catch (QcItem::Error error) {
            thrown = true;
            EXPECT_EQ(error, c.error) << c.what;
        }
        EXPECT_TRUE(thrown) << c.what;
        EXPECT_FLOAT_EQ(needle->MinValue(), 10) << c.what;
        EXPECT_FLOAT_EQ(needle->MaxValue(), 20) << c.what;
        EXPECT_FLOAT_EQ(needle->MinDegree(), 0) << c.what;
        EXPECT_FLOAT_EQ(needle->MaxDegree(), 90) << c.what;
    }
}

TEST(GaugeItemTest, BackgroundStopOutsideUnitIsIgnored)
{
    QcGaugeWidget gauge;
    QcBackgroundItem* background = gauge.AddBackground(90);
    // AddColor drops stops below 0 or above 1, so only the blue stop at 0.5 remains.
    background->ClearColors();
    background->AddColor(-0.1f, Qt::red);
    background->AddColor(1.5f, Qt::red);
    background->AddColor(0.5f, Qt::blue);
    ASSERT_EQ(background->Colors().size(), 1);
    EXPECT_EQ(background->Colors().first().second, QColor(Qt::blue));
}

TEST(GaugeItemTest, DialAnglesAndPointsAgree)
{
    const QRectF square(0, 0, 100, 100);
    const struct
    {
        float degree;
        QPointF point;
    } cases[] = {{0, {0, 50}}, {90, {50, 0}}, {180, {100, 50}}, {270, {50, 100}}};
    for (const auto& c : cases) {
        // 0° lies at the left middle, 90° at the top, 180° at the right and 270° at the bottom,
        // turning clockwise on screen. GetAngle may return a negative angle, so adding 360 and
        // taking fmod brings it into 0–360.
        const QPointF point = QcItem::GetPoint(c.degree, square);
        EXPECT_NEAR(point.x(), c.point.x(), 1e-4) << c.degree;
        EXPECT_NEAR(point.y(), c.point.y(), 1e-4) << c.degree;
        const float back = QcItem::GetAngle(point, square);
        EXPECT_NEAR(std::fmod(back + 360, 360.0f), c.degree, 1e-3) << c.degree;
    }
}

TEST(AttitudeMeterViewTest, RollAndPitchReachTheIndicator)
{
    CAttitudeMeterView view;
    const auto* gauge = view.findChild<QcGaugeWidget*>();
    QcNeedleItem* needle = FindItem<QcNeedleItem>(gauge);
    QcAttitudeMeter* meter = FindItem<QcAttitudeMeter>(gauge);
    ASSERT_NE(needle, nullptr);
    ASSERT_NE(meter, nullptr);

    // A pitch of 120 is held to 90. Roll −30 leaves the needle at 0 and the indicator at −30. Roll
    // 400 reaches both as 40, and pitch −10 is stored as −10.
    view.SetValue(-30, 120);
    EXPECT_FLOAT_EQ(needle->CurrentValue(), 0);
    EXPECT_FLOAT_EQ(meter->CurrentRoll(), -30);
    // The indicator's pitch setter got -90 and stores it negated.
    EXPECT_FLOAT_EQ(meter->CurrentPitch(), 90);

    view.SetValue(400, -10);
    EXPECT_FLOAT_EQ(needle->CurrentValue(), 40);
    EXPECT_FLOAT_EQ(meter->CurrentRoll(), 40);
    EXPECT_FLOAT_EQ(meter->CurrentPitch(), -10);
}

TEST(AttitudeMeterViewTest, LevelHorizonHasSkyAboveGroundBelow)
{
    CAttitudeMeterView view;
    view.resize(240, 240);
    view.SetValue(20, 10);
    // Only this first grab is saved for review. At level, the point 50 above centre must be bluer
    // than it is red (sky), and the point 50 below must be redder than it is blue (ground).
    view.grab().toImage().save(ReviewPath("attitude-roll-20-pitch-10.png"));
    view.SetValue(0, 0);
    const QImage image = view.grab().toImage();
    const QPoint centre(120, 120);
    const QColor sky = image.pixelColor(centre + QPoint(30, -50));
    const QColor ground = image.pixelColor(centre + QPoint(30, 50));
    EXPECT_GT(sky.blue(), sky.red());
    EXPECT_GT(ground.red(), ground.blue());
}

TEST(AttitudeMeterViewTest, HorizonBeyondTheDialLeavesOneColour)
{
    const struct
    {
        int roll;
        int pitch;
        bool ground;
    } cases[] = {{0, 120, true}, {0, -120, false}, {90, 120, true}, {-60, -90, false}};
    CAttitudeMeterView view;
    view.resize(240, 240);
    for (const auto& c : cases) {
        view.SetValue(c.roll, c.pitch);
        const QImage image = view.grab().toImage();
        // Near the top and near the bottom of the indicator, clear of the
        // ladder in the middle.
        for (const QPoint& point : {QPoint(150, 40), QPoint(150, 200)}) {
            const QColor colour = image.pixelColor(point);
            EXPECT_EQ(colour.red() > colour.blue(), c.ground) << c.roll << " " << c.pitch << " at y " << point.y();
        }
    }
}
