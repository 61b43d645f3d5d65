/*
 * Tests the wall plan. WallPlanView paints one row per recorded frame, 100 pixels a metre
 * downward, and colours each row by the echo class read at its contour, with a bar at the current
 * frame. WallPlanDlg fits the view's range and its axes to the recording. AddFrame builds frames
 * straight into a CSonarModelDoc. Render fixes the view's size and range, so pixel positions can
 * be worked out from distances.
 */
#include "ParamName.h"
#include "sonar/model/CSonarModelDoc.h"
#include "sonar/model/CSonarWaveBeam.h"
#include "sonar/view/WallPlanDlg.h"
#include "sonar/view/WallPlanView.h"

#include <QImage>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <vector>

namespace {

// The colour every test expects wherever no row is painted, including outside the plot area.
const QColor kBackground(50, 50, 50);

// A frame at `distance` whose contour of `contourLength` entries lies on
// sample 4 of every beam, where the echo is `value`.
void AddFrame(CSonarModelDoc& doc, float distance, int value, int contourLength = 120)
{
    CSonarFrame frame;
    frame.fDistance = distance;
    qint16 samples[8] = {};
    samples[4] = qint16(value);
    // At least one beam is added even for an empty contour, so a frame with no contour still holds
    // samples.
    for (int b = 0; b < qMax(contourLength, 1); ++b)
        frame.AddWaveBeam(new CSonarWaveBeam(8, samples));
    // Every contour entry is 4, pointing each column at the sample that holds `value`.
    frame.m_WallContourParam.vecWallContour = QVector<int>(contourLength, 4);
    // The frames are changed only while the lock is held.
    const auto lock = doc.LockFrames();
    doc.m_SonarVideo.AddFrame(&frame, true);
}

// The plan view at 130 by 811 pixels: a plot area of 120 by 800, one pixel
// a column and 100 pixels a metre over 0..8 m.
QImage Render(WallPlanView& view)
{
    view.resize(130, 811);
    view.SetRange(0, 8);
    return view.grab().toImage();
}

struct RangeCase
{
    std::vector<float> distances;
    float minimum;
    float maximum;
};

class WallPlanRange : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(WallPlanRange, FitsTheRecording)
{
    CSonarModelDoc doc;
    for (float distance : GetParam().distances)
        AddFrame(doc, distance, 100);
    // UpdateRange reads the frames of the document made above; the panel is never shown.
    WallPlanDlg panel;
    panel.UpdateRange();
    const auto* view = panel.findChild<WallPlanView*>(QStringLiteral("widget_2"));
    EXPECT_FLOAT_EQ(view->RangeMin(), GetParam().minimum);
    EXPECT_FLOAT_EQ(view->RangeMax(), GetParam().maximum);
    const QCPRange axis = panel.findChild<QCustomPlot*>(QStringLiteral("YAxisView"))->yAxis->range();
    EXPECT_FLOAT_EQ(float(axis.lower), GetParam().minimum);
    EXPECT_FLOAT_EQ(float(axis.upper), GetParam().maximum);
}

// The recorded distances in order, "None" for an empty recording.
std::string RangeName(const ::testing::TestParamInfo<RangeCase>& info)
{
    QStringList distances;
    for (float distance : info.param.distances)
        distances << QString::number(distance);
    // googletest rejects an empty parameter name, so the empty recording gets a name of its own.
    return distances.isEmpty() ? "None" : ParamName(distances.join(QLatin1Char(' ')));
}

// The range stays 0..80 unless the recording leaves it. A distance of -1.5 lowers the lower end to
// -1.5, and 83.2 raises the upper end to 87, while 80 itself keeps 80.
INSTANTIATE_TEST_SUITE_P(Recordings, WallPlanRange,
                         ::testing::Values(RangeCase {{}, 0, 80}, RangeCase {{10, 83.2f}, 0, 87},
                                           RangeCase {{10, 80.0f}, 0, 80}, RangeCase {{-1.5f, 3}, -1.5f, 80}),
                         RangeName);

TEST(WallPlanView, ClassesSplitTheSampleRangeInEleven)
{
    // The pairs pin the class edges: 25 and 26 fall either side of the first step, and 254 and 255
    // either side of the last. Values past either end clamp to class 0 or 10.
    const std::pair<int, int> cases[] = {{255, 10}, {254, 9}, {26, 1}, {25, 0}, {0, 0}, {3000, 10}, {-5, 0}};
    for (const auto& [value, colorClass] : cases)
        EXPECT_EQ(WallPlanView::ColorClass(value), colorClass) << value;
}

TEST(WallPlanView, ColumnsSpreadOrSkipTheContourEntries)
{
    // The expectations match column × length / 120 over the 120 columns. With 60 entries two
    // columns share one entry, with 240 every other entry is skipped, and an empty contour gives
    // -1.
    EXPECT_EQ(WallPlanView::ContourIndex(1, 60), 0);
    EXPECT_EQ(WallPlanView::ContourIndex(2, 60), 1);
    EXPECT_EQ(WallPlanView::ContourIndex(1, 240), 2);
    EXPECT_EQ(WallPlanView::ContourIndex(119, 240), 238);
    EXPECT_EQ(WallPlanView::ContourIndex(5, 0), -1);
}

TEST(WallPlanView, AnEmptyRecordingShowsTheBackgroundOnly)
{
    CSonarModelDoc doc;
    WallPlanView view;
    const QImage image = Render(view);
    // A grid of every 7th row and every 3rd column covers the whole image.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 3)
            ASSERT_EQ(image.pixelColor(x, y), kBackground) << x << "," << y;
}

TEST(WallPlanView, RowsReachTheNextFrameAndTheLastIsATenthOfAMetre)
{
    WallPlanView view;
    Render(view);
    // The row top is 10 + 100 × distance, here 10 + 100 = 110. Its height is 100 × the gap to the
    // next frame plus half a pixel, so 0.1 m gives 10.5 and a zero gap gives 0.5.
    EXPECT_FLOAT_EQ(float(view.RowExtent(1.0f, 1.1f).top()), 110.0f);
    EXPECT_FLOAT_EQ(float(view.RowExtent(1.0f, 1.1f).height()), 10.5f);
    EXPECT_FLOAT_EQ(float(view.RowExtent(2.0f, 2.0f).height()), 0.5f);
}

TEST(WallPlanView, PaintsEachFrameInItsClassWithTheBarAtTheCurrentFrame)
{
    CSonarModelDoc doc;
    // At 100 pixels a metre the frames fill rows 110..210 and 210..310. The third frame has an
    // empty contour and gets only 0.1 m, rows 310..320.5.
    AddFrame(doc, 1.0f, 255);
    AddFrame(doc, 2.0f, 26, 60);
    AddFrame(doc, 3.0f, 200, 0);
    WallPlanView view;
    // Index 1 is the second frame, at 2 m, so the bar sits at the top of its row, near y = 210.
    doc.m_VideoParam.nCurFrameIndex = 1;
    const QImage image = Render(view);

    // 255 falls in class 10, and 26 in class 1 even though its contour of 60 entries is spread
    // over the 120 columns.
    EXPECT_EQ(image.pixelColor(60, 150), view.ClassColor(10));
    EXPECT_EQ(image.pixelColor(60, 250), view.ClassColor(1));
    // An empty contour reads as no echo; the last row is 0.1 m deep.
    EXPECT_EQ(image.pixelColor(60, 315), view.ClassColor(0));
    EXPECT_EQ(image.pixelColor(60, 325), kBackground);
    // Column 125 lies right of the 120-pixel plot area.
    EXPECT_EQ(image.pixelColor(125, 150), kBackground);

    // White at alpha 225 over the row of frame 1 (class 1, rgb(0, 74, 148)).
    const QColor bar = image.pixelColor(60, 212);
    // Blending white at alpha 225 over a channel c gives 225 + c × 30 / 255: red 0 stays 225,
    // green 74 becomes 233 and blue 148 becomes 242.
    EXPECT_NEAR(bar.red(), 225, 1);
    EXPECT_NEAR(bar.green(), 225 + 74 * 30 / 255, 1);
    EXPECT_NEAR(bar.blue(), 225 + 148 * 30 / 255, 1);
    // Four pixels lower the bar has ended and the row's own class shows.
    EXPECT_EQ(image.pixelColor(60, 216), view.ClassColor(1));
}

TEST(WallPlanView, NoBarForAnIndexPastTheRecording)
{
    CSonarModelDoc doc;
    AddFrame(doc, 1.0f, 0);
    doc.m_VideoParam.nCurFrameIndex = 1;
    WallPlanView view;
    const QImage image = Render(view);
    // y = 112 lies inside the only row, whose class 0 colour shows there with no bar over it.
    EXPECT_EQ(image.pixelColor(60, 112), view.ClassColor(0));
    // A red channel of 225 would be the bar's white blended over the row, so no pixel of the
    // column may have it.
    for (int y = 0; y < image.height(); ++y)
        ASSERT_NE(image.pixelColor(60, y).red(), 225) << y;
}

TEST(WallPlanDlg, AxesShowTheClockAndTheDistanceFromTheTop)
{
    CSonarModelDoc doc;
    WallPlanDlg panel;
    QCPAxis* clock = panel.findChild<QCustomPlot*>(QStringLiteral("XAxisView"))->xAxis;
    auto ticker = clock->ticker().dynamicCast<QCPAxisTickerText>();
    ASSERT_TRUE(ticker);
    // One tick every 20 columns, labelled as an hour on a clock face from 12 round to 12 at the
    // right end, column 120.
    const QMap<double, QString> expected = {{0, "12"}, {20, "2"},   {40, "4"},  {60, "6"},
                                            {80, "8"}, {100, "10"}, {120, "12"}};
    EXPECT_EQ(ticker->ticks(), expected);
    EXPECT_DOUBLE_EQ(clock->range().upper, 120);

    QCPAxis* distance = panel.findChild<QCustomPlot*>(QStringLiteral("YAxisView"))->yAxis;
    // Reversed so that the distance grows downward, as the rows do in the view.
    EXPECT_TRUE(distance->rangeReversed());
    EXPECT_DOUBLE_EQ(distance->range().lower, 0);
    auto fixed = distance->ticker().dynamicCast<QCPAxisTickerFixed>();
    ASSERT_TRUE(fixed);
    // One tick every 10 m.
    EXPECT_DOUBLE_EQ(fixed->tickStep(), 10);
    EXPECT_EQ(distance->label(), QStringLiteral("距离(m)"));
}

} // namespace
