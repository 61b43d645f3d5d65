#include "sonar/model/CSonarFrame.h"
#include "sonar/model/CSonarWaveBeam.h"
#include "sonar/model/ColorMapParam.h"
#include "sonar/view/CSonarVideoView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtMath>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A 400 x 400 view: image radius R = 195 px, image centre (200, 200),
// overlay centre (199, 199). With a scan radius of 800, R stands for 400 mm.
constexpr int kSize = 400;
constexpr float kRadius = 195.0f;
const QPointF kOverlayCentre(199, 199);
constexpr int kScanRadius = 800;
const QColor kDisc(0, 0, 72);

// `beams` beams of `samples` samples; sample j of beam i is value(i, j).
void FillFrame(CSonarFrame& frame, int beams, int samples, const std::function<qint16(int, int)>& value)
{
    frame.Clear();
    std::vector<qint16> data(static_cast<size_t>(samples));
    for (int i = 0; i < beams; ++i) {
        for (int j = 0; j < samples; ++j)
            data[size_t(j)] = value(i, j);
        auto* beam = new CSonarWaveBeam(samples, data.data());
        beam->nWaveBeamIndex = i;
        frame.AddWaveBeam(beam);
    }
    frame.nAdjustScanLen = 0;
}

// The widget point at `radius` px from the overlay centre, in the middle of
// beam position `beam` of `beams` (no rotation).
QPointF BeamPoint(int beam, int beams, double radius)
{
    const double degrees = (beam + 0.5) * 360.0 / beams - 90.0;
    return kOverlayCentre +
           QPointF(radius * qCos(qDegreesToRadians(degrees)), radius * qSin(qDegreesToRadians(degrees)));
}

bool Near(const QColor& a, const QColor& b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

bool IsRed(const QColor& c)
{
    return c.red() > 150 && c.green() < 100 && c.blue() < 100;
}

bool IsWhite(const QColor& c)
{
    return c.red() > 150 && c.green() > 150 && c.blue() > 150;
}

// Half a pixel of an antialiased white line or more.
bool IsBright(const QColor& c)
{
    return c.red() > 90 && c.green() > 90;
}

bool BrightNear(const QImage& image, const QPoint& point)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (IsBright(image.pixelColor(point + QPoint(dx, dy))))
                return true;
    return false;
}

// On the pipe circle of 97.5 px around the overlay centre.
const QPoint kOnPipeCircle(296, 199);
// On the rotation dial's circle (radius 19 around (23, 374)) of a 400 x 400
// view, whose dials are g = 48 px wide.
const QPoint kOnDial(4, 374);

class SonarView : public ::testing::Test
{
protected:
    SonarView()
    {
        // A child widget starts small, as in a form: its ring radius then
        // lies under 10 px until the first paint.
        view = new CSonarVideoView(&host);
        host.resize(kSize, kSize);
        view->setGeometry(0, 0, kSize, kSize);
        param.nScanRadius = kScanRadius;
        param.bShowProbeStateInfo = false;
        param.bCorrectImageFromCorner = false;
        param.nClearWallContourD = 0;
        view->SetVideoParam(param, false);
        host.show();
    }

    void Apply() { view->SetVideoParam(param, true); }

    QImage Render() { return view->grab().toImage(); }

    QColor Pixel(const QPointF& point) { return Render().pixelColor(point.toPoint()); }

    void Mouse(QEvent::Type type, Qt::MouseButton button, const QPointF& point)
    {
        // A move carries the held button in its button state only.
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, point, changed, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    QWidget host;
    CSonarVideoView* view;
    SonarVideoParam param;
    ColorMapParam colours;
};

TEST_F(SonarView, EmptyFrameShowsTheDarkDiscAndTheSwitchedOnOverlays)
{
    const QColor outside = Pixel(QPointF(2, 200));
    EXPECT_FALSE(Near(outside, kDisc));
    EXPECT_TRUE(Near(Pixel(QPointF(250, 120)), kDisc));

    // The pipe circles around a hand-placed centre, the overlay centre at
    // first: rp = 195 x 400 / 800 = 97.5 px.
    param.bShowWallContour = true;
    param.bAutoSetCenter = false;
    param.nPipeDiameter = 400;
    Apply();
    const QColor circle = Pixel(kOnPipeCircle);
    EXPECT_GT(circle.green(), 150) << circle.name().toStdString();
    EXPECT_GT(circle.blue(), 150) << circle.name().toStdString();

    param.bAutoSetCenter = true;
    Apply();
    EXPECT_TRUE(Near(Pixel(kOnPipeCircle), kDisc));
}

TEST_F(SonarView, WithoutAColourTableEverySampleIsWhite)
{
    FillFrame(view->m_SonarFrame, 200, 100, [](int, int) { return 50; });
    view->SetFrame(&view->m_SonarFrame, true);
    EXPECT_TRUE(IsWhite(Pixel(QPointF(200, 150))));
    view->m_pColorMapParam = &colours;
    view->update();
    EXPECT_TRUE(Near(Pixel(QPointF(200, 150)), QColor(colours.ColorOf(50)), 2));
}

TEST_F(SonarView, SampleAtAKnownRadiusHasItsTableColourAndTurnsWithTheProbe)
{
    view->m_pColorMapParam = &colours;
    CSonarFrame frame;
    // Beam 0 echoes 200 all along, every other beam 20.
    FillFrame(frame, 400, 100, [](int beam, int) { return beam == 0 ? 200 : 20; });
    frame.fProbeCorner = 90;
    view->SetFrame(&frame, true);
    const QPointF up(200, 50);
    const QPointF right(350, 200);
    EXPECT_TRUE(Near(Pixel(up), QColor(colours.ColorOf(200)), 2));
    EXPECT_TRUE(Near(Pixel(right), QColor(colours.ColorOf(20)), 2));

    param.bCorrectImageFromCorner = true;
    Apply();
    EXPECT_TRUE(Near(Pixel(right), QColor(colours.ColorOf(200)), 2));
    EXPECT_TRUE(Near(Pixel(up), QColor(colours.ColorOf(20)), 2));
}

TEST_F(SonarView, LeavesOutSamplesInsideTheClearanceAndBeyondTheImage)
{
    CSonarFrame frame;
    // Ten samples: 19.5 px each. An offset of 12 mm is 5.85 px, so sample 9
    // lies at 181.35 px and is drawn out to 200.85 px.
    FillFrame(frame, 200, 10, [](int, int) { return 50; });
    frame.nAdjustScanLen = 12;
    view->SetFrame(&frame, true);
    EXPECT_TRUE(IsWhite(Pixel(QPointF(200, 200 - 190))));
    EXPECT_TRUE(Near(Pixel(QPointF(200, 200 - 3)), kDisc));

    // Twenty-four samples: 8.125 px each; with 60 mm (29.25 px) of offset
    // sample 20 lies at 191.75 px and is drawn out to 199.875 px; sample 21
    // lies beyond R and is not drawn. Along the diagonal: 194.5 and 200.1 px.
    FillFrame(frame, 200, 24, [](int, int) { return 50; });
    frame.nAdjustScanLen = 60;
    view->SetFrame(&frame, true);
    EXPECT_TRUE(IsWhite(Pixel(QPointF(62, 62))));
    EXPECT_FALSE(IsWhite(Pixel(QPointF(58, 58))));

    // A clearance of 300 mm is 146.25 px.
    param.nClearWallContourD = 300;
    Apply();
    EXPECT_TRUE(Near(Pixel(QPointF(200, 80)), kDisc));
    EXPECT_TRUE(IsWhite(Pixel(QPointF(200, 30))));

    param.bShowWallContour = true;
    param.bEditWallContourEnabled = true;
    Apply();
    EXPECT_TRUE(Near(Pixel(QPointF(200, 80)), Qt::black));
}

TEST_F(SonarView, RingAndRulerStartAtTheCentre)
{
    param.bShowMeasureRing = true;
    Apply();
    // Reset at paint to R/2 = 97.5 around the overlay centre.
    EXPECT_TRUE(IsWhite(Render().pixelColor(199, 296)));

    // Dragging with the right button sets the radius beyond 20 px only.
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, kOverlayCentre);
    Mouse(QEvent::MouseMove, Qt::RightButton, kOverlayCentre + QPointF(60, 0));
    Mouse(QEvent::MouseMove, Qt::RightButton, kOverlayCentre + QPointF(15, 0));
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, kOverlayCentre);
    EXPECT_TRUE(BrightNear(Render(), QPoint(199, 259)));
    EXPECT_FALSE(IsBright(Render().pixelColor(199, 296)));

    param.bShowMeasureRing = false;
    param.bShowMeasureRuler = true;
    Apply();
    // The first paint puts both ends at the centre.
    EXPECT_FALSE(BrightNear(Render(), QPoint(249, 149)));
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPointF(299, 99));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(299, 99));
    EXPECT_TRUE(BrightNear(Render(), QPoint(249, 149)));
}

TEST_F(SonarView, HitTestMissesNearTheAxesAndOffTheImage)
{
    FillFrame(view->m_SonarFrame, 400, 100, [](int, int) { return 0; });
    struct Case
    {
        QPointF point;
        QPoint hit;
    };
    const Case cases[] = {
        {kOverlayCentre + QPointF(4, -100), {-1, -1}},
        {kOverlayCentre + QPointF(100, 4.5), {-1, -1}},
        {kOverlayCentre + QPointF(-150, -150), {-1, -1}}, // 212 px out, beyond R
        {BeamPoint(10, 400, 100), {10, 51}},
        {BeamPoint(390, 400, 190), {390, 97}},
        {BeamPoint(150, 400, 100), {150, 51}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view->HitTest(c.point), c.hit) << c.point.x() << "," << c.point.y();
}

TEST_F(SonarView, ContourDragTakesTheShortWayAcrossBeamZero)
{
    CSonarFrame& frame = view->m_SonarFrame;
    FillFrame(frame, 400, 100, [](int, int) { return 0; });
    frame.m_WallContourParam.vecWallContour = QVector<int>(400, 10);
    param.bEditWallContourEnabled = true;
    Apply();

    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, BeamPoint(2, 400, 190));
    Mouse(QEvent::MouseMove, Qt::LeftButton, BeamPoint(397, 400, 190));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, BeamPoint(397, 400, 190));
    const QVector<int>& contour = frame.m_WallContourParam.vecWallContour;
    for (int beam = 0; beam < 400; ++beam) {
        const bool edited = beam <= 2 || beam >= 397;
        EXPECT_EQ(contour[beam], edited ? 97 : 10) << beam;
    }
}

TEST_F(SonarView, DragAfterAMissedPressEditsOneBeam)
{
    CSonarFrame& frame = view->m_SonarFrame;
    FillFrame(frame, 400, 100, [](int, int) { return 0; });
    frame.m_WallContourParam.vecWallContour = QVector<int>(400, 10);
    param.bEditWallContourEnabled = true;
    Apply();

    // A first press on the image leaves an anchor; a press off it must
    // replace that anchor.
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, BeamPoint(280, 400, 190));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, BeamPoint(280, 400, 190));
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPointF(1, 1));
    Mouse(QEvent::MouseMove, Qt::LeftButton, BeamPoint(50, 400, 100));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, BeamPoint(50, 400, 100));
    int edited = 0;
    for (int beam = 0; beam < 400; ++beam)
        edited += frame.m_WallContourParam.vecWallContour[beam] != 10 ? 1 : 0;
    EXPECT_EQ(edited, 2); // beam 280 by the first press, beam 50 by the drag
    EXPECT_EQ(frame.m_WallContourParam.vecWallContour[50], 51);
}

TEST(SonarViewAngles, ShowAboveHalfATurnAsNegative)
{
    const std::vector<std::pair<float, QString>> cases {{350.0f, QStringLiteral("-10.0")},
                                                        {10.0f, QStringLiteral("+10.0")},
                                                        {0.0f, QStringLiteral("0.0")},
                                                        {180.0f, QStringLiteral("+180.0")},
                                                        {180.5f, QStringLiteral("-179.5")}};
    for (const auto& [degrees, text] : cases)
        EXPECT_EQ(CSonarVideoView::ProbeAngleText(degrees), text) << degrees;
}

TEST_F(SonarView, DialsFlashRedOnlyBeyondAPositiveLimitInTheFlashingView)
{
    CSonarFrame frame;
    frame.fProbeCorner = 90;
    view->SetFrame(&frame, true);
    param.bShowProbeStateInfo = true;
    param.nAlarmAngle = 0;
    Apply();
    for (int i = 0; i < 2; ++i) {
        view->FlashAlarm();
        EXPECT_TRUE(IsWhite(Render().pixelColor(kOnDial)));
    }

    param.nAlarmAngle = 30;
    Apply();
    CSonarVideoView other;
    other.resize(kSize, kSize);
    other.SetVideoParam(param, false);
    other.SetFrame(&frame, true);
    int red = 0;
    for (int i = 0; i < 2; ++i) {
        view->FlashAlarm();
        red += IsRed(Render().pixelColor(kOnDial)) ? 1 : 0;
        EXPECT_TRUE(IsWhite(other.grab().toImage().pixelColor(kOnDial)));
    }
    EXPECT_EQ(red, 1);

    // Within the limit, and with the probe state off, nothing flashes.
    frame.fProbeCorner = 20;
    view->SetFrame(&frame, false);
    for (int i = 0; i < 2; ++i) {
        view->FlashAlarm();
        EXPECT_FALSE(IsRed(Render().pixelColor(kOnDial)));
    }
}

TEST_F(SonarView, MiniModeDrawsNoDistanceNorContourAndWideDials)
{
    CSonarFrame frame;
    frame.fProbeCorner = 90;
    view->SetFrame(&frame, true);
    param.bShowProbeStateInfo = true;
    param.bShowWallContour = true;
    param.bAutoSetCenter = false;
    param.nPipeDiameter = 400;
    const auto whiteInDistanceText = [this] {
        const QImage image = Render();
        int white = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 399 - 195; x < 400; ++x)
                white += IsWhite(image.pixelColor(x, y)) ? 1 : 0;
        return white;
    };
    Apply();
    EXPECT_GT(whiteInDistanceText(), 0);
    EXPECT_GT(Render().pixelColor(kOnPipeCircle).green(), 150);
    EXPECT_FALSE(IsWhite(Pixel(QPointF(78, 350))));

    view->m_bMiniMode = true;
    view->update();
    EXPECT_EQ(whiteInDistanceText(), 0);
    EXPECT_TRUE(Near(Render().pixelColor(kOnPipeCircle), kDisc));
    // Dials R/2 = 97 px wide: radius 43 around (48, 350).
    EXPECT_TRUE(IsWhite(Pixel(QPointF(48 + 30, 350))));
}

TEST_F(SonarView, SedimentValuesChangeOnlyInsideTheBand)
{
    CSonarFrame frame;
    FillFrame(frame, 400, 100, [](int, int) { return 0; });
    WallContourParam& wall = frame.m_WallContourParam;
    wall.vecWallContour = QVector<int>(400, 40);
    // Beam 200 points down; 40 samples of 1.95 px lie 78 px below the
    // centre, inside the band of radius 98.5 px.
    wall.nMudIndex = 200;
    wall.nMudDepth = 7;
    wall.nMudWidth = 9;
    param.bShowWallContour = true;
    param.bAutoSetCenter = false;
    param.nPipeDiameter = 400;
    view->SetVideoParam(param, false);
    view->SetFrame(&frame, true);
    Render();
    const WallContourParam& drawn = view->m_SonarFrame.m_WallContourParam;
    EXPECT_EQ(drawn.nMudDepth, int((98.5 - 78.0) * 400.0 / 195.0));
    EXPECT_EQ(drawn.nMudWidth, int(2 * std::sqrt(98.5 * 98.5 - 78.0 * 78.0) * 400.0 / 195.0));

    wall.vecWallContour[200] = 60; // 117 px: below the band
    view->SetFrame(&frame, true);
    Render();
    EXPECT_EQ(view->m_SonarFrame.m_WallContourParam.nMudDepth, 7);
    EXPECT_EQ(view->m_SonarFrame.m_WallContourParam.nMudWidth, 9);
}

} // namespace
