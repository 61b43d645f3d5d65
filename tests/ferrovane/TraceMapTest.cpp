/*
 * Tests the slope graph, the path diagram, the east-north trace graph and the dialog that holds
 * the first two. The graph views are fed directly, either through their public vectors or through
 * AddPoint, and then UpdateGraph or a grab. Their axis ranges, points, scale and pixels are then
 * checked. The dialog tests add robot states to the document's model and check that open dialogs
 * follow them and that new dialogs rebuild from them.
 */
#include "QuietDocument.h"
#include "ReviewImages.h"
#include "mainwindow/CGradeGraphView.h"
#include "mainwindow/CMapGraphView.h"
#include "mainwindow/CTraceGraphView.h"
#include "mainwindow/TraceMapDlg.h"

#include <QGroupBox>
#include <QImage>
#include <QLayout>
#include <QTranslator>
#include <gtest/gtest.h>
#include <qcustomplot.h>

namespace {

struct TrackPoint
{
    double distance;
    double height;
    double pitch;
};

class SlopeGraph : public ::testing::Test
{
protected:
    // Replaces all three vectors with the given points before one UpdateGraph, so each call
    // redraws from these points alone; only state the view keeps across updates carries over.
    void Show(std::initializer_list<TrackPoint> points)
    {
        view.ClearData();
        for (const TrackPoint& p : points) {
            view.m_vecDistance.append(p.distance);
            view.m_vecHeight.append(p.height);
            view.m_vecAngle.append(p.pitch);
        }
        view.UpdateGraph();
    }
    QCPRange Range(QCPAxis* axis) const { return axis->range(); }
    // Gives null if the view has no child named GraphView, which the first test asserts against.
    QCustomPlot* Plot() const { return view.findChild<QCustomPlot*>(QStringLiteral("GraphView")); }

    CGradeGraphView view;
};

void ExpectRange(const QCPRange& range, double lower, double upper, const char* axis)
{
    EXPECT_NEAR(range.lower, lower, 1e-9) << axis;
    EXPECT_NEAR(range.upper, upper, 1e-9) << axis;
}

TEST_F(SlopeGraph, ScalesFollowTheTrack)
{
    QCustomPlot* plot = Plot();
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(plot->graphCount(), 3);
    ExpectRange(plot->xAxis->range(), 0, 5, "distance before any point");

    view.m_fDesignGrade = 1.5f;
    Show({{12.3, 0.05, 2}});
    ExpectRange(plot->xAxis->range(), 0, 66, "distance");
    ExpectRange(plot->xAxis2->range(), 0, 66, "top");
    ExpectRange(plot->yAxis->range(), -1.1, 1.1, "height");
    ExpectRange(plot->yAxis2->range(), -30, 30, "pitch");
    const QCPGraphDataContainer& design = *plot->graph(1)->data();
    ASSERT_EQ(design.size(), 2);
    EXPECT_DOUBLE_EQ(design.at(0)->value, 0);
    EXPECT_DOUBLE_EQ(design.at(1)->key, 12.3);
    EXPECT_NEAR(design.at(1)->value, 12.3 * 1.5 / 100, 1e-6);

    Show({{1, 0, 5}, {2, 0, -28}});
    ExpectRange(plot->yAxis2->range(), -33.6, 33.6, "pitch widened");
    Show({{1, -1, 0}, {2, -2.5, 0}});
    ExpectRange(plot->yAxis->range(), -2.75, 2.75, "height widened");
    ExpectRange(plot->yAxis2->range(), -30, 30, "pitch back to its least range");

    Show({{50, 0, 0}, {100, 0, 0}});
    ExpectRange(plot->xAxis->range(), 0, 110, "distance widened");
    Show({{20, 0, 0}});
    ExpectRange(plot->xAxis->range(), 0, 110, "the distance scale never shrinks");
}

// A grade of -2 percent over 50 m ends the design line at 50 × -2 / 100 = -1.
TEST_F(SlopeGraph, NegativeDesignSlopeRunsDownwards)
{
    view.m_fDesignGrade = -2;
    Show({{50, 0, 0}});
    EXPECT_NEAR(Plot()->graph(1)->data()->at(1)->value, -1, 1e-9);
}

// UpdateGraph with no points leaves graphs 0 and 2 holding the two earlier points.
TEST_F(SlopeGraph, AnEmptyListKeepsTheOldCurves)
{
    Show({{10, 0.1, 1}, {20, 0.2, 2}});
    view.ClearData();
    view.UpdateGraph();
    EXPECT_EQ(Plot()->graph(0)->dataCount(), 2);
    EXPECT_EQ(Plot()->graph(2)->dataCount(), 2);
}

// Each AddPoint moves from the previous point by the distance gained, along the heading taken
// modulo 360, with north as -y and east as +x; so 450 acts as 90. A heading of -90, or a step back
// to 38, adds a point without moving. The next step then counts from 38, so 45 at 180 moves 7
// south to y = -3. m_dDistance shows the latest distance after each call, and each of the seven
// calls adds one point.
TEST(PathDiagram, DeadReckoningByCompassBearing)
{
    CMapGraphView view;
    const struct
    {
        double distance;
        int heading;
        QPointF point;
    } steps[] = {
        {10, 450, {10, 0}},   {20, 360, {10, -10}}, {30, 90, {20, -10}}, {40, -90, {20, -10}},
        {38, 180, {20, -10}}, {45, 180, {20, -3}},  {50, 270, {15, -3}},
    };
    for (const auto& s : steps) {
        view.AddPoint(s.distance, s.heading);
        EXPECT_NEAR(view.m_vecPoints.last().x(), s.point.x(), 1e-5) << s.distance;
        EXPECT_NEAR(view.m_vecPoints.last().y(), s.point.y(), 1e-5) << s.distance;
        EXPECT_DOUBLE_EQ(view.m_dDistance, s.distance) << "a step back lowers the distance shown";
    }
    EXPECT_EQ(view.m_vecPoints.size(), 7);
}

// The first sample moves from the origin by its full distance and is stored as the only point,
// with no extra point at the origin.
TEST(PathDiagram, AFirstSampleAwayFromTheStartDrawsFromTheOrigin)
{
    CMapGraphView view;
    view.AddPoint(5.2, 180);
    ASSERT_EQ(view.m_vecPoints.size(), 1);
    EXPECT_NEAR(view.m_vecPoints.first().x(), 0, 1e-5);
    EXPECT_NEAR(view.m_vecPoints.first().y(), 5.2, 1e-5);
}

// With a 400 by 300 view, the plot rectangle spans 380 by 280 pixels inside 10 pixel margins.
// Extents have a floor of 40, and the scale is the smaller of 0.5 × 380 / maxX and 0.5 × 280 /
// maxY. For 30 m north, 4.75 against 3.5 gives 3.5; for 100 m west, 1.9 against 3.5 gives 1.9.
TEST(PathDiagram, TheScaleFitsTheLongerExtent)
{
    const struct
    {
        int heading;
        double distance;
        double maxX, maxY, scale;
    } cases[] = {
        {270, 100, 100, 40, 0.5 * 380 / 100.0},
        {0, 30, 40, 40, 0.5 * 280 / 40.0},
        {180, 200, 40, 200, 0.5 * 280 / 200.0},
    };
    for (const auto& c : cases) {
        CMapGraphView view;
        view.resize(400, 300);
        view.AddPoint(c.distance, c.heading);
        view.grab();
        EXPECT_NEAR(view.m_dMaxX, c.maxX, 1e-5) << c.heading;
        EXPECT_NEAR(view.m_dMaxY, c.maxY, 1e-5) << c.heading;
        EXPECT_NEAR(view.m_dScale, c.scale, 1e-9) << c.heading;
        EXPECT_EQ(view.m_rcPlot, QRect(QPoint(10, 10), QPoint(389, 289)));
    }
}

// 725 reduces to the current heading of 5 and is ignored, while 6 is taken; neither call adds a
// point.
TEST(PathDiagram, SetAngleTurnsOnlyToAnotherHeading)
{
    CMapGraphView view;
    view.AddPoint(1, 5);
    view.SetAngle(725);
    EXPECT_DOUBLE_EQ(view.m_dAngle, 5);
    view.SetAngle(6);
    EXPECT_DOUBLE_EQ(view.m_dAngle, 6);
    EXPECT_EQ(view.m_vecPoints.size(), 1);
}

// With no points, the corner shows the background colour and a red marker appears within 15 pixels
// of the centre at (200, 150).
TEST(PathDiagram, EmptyDiagramShowsTheMarkerAtTheCentre)
{
    CMapGraphView view;
    view.resize(400, 300);
    const QImage picture = view.grab().toImage();
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(20, 59, 123));
    bool redNearCentre = false;
    for (int x = 185; x < 215; ++x)
        for (int y = 135; y < 165; ++y)
            redNearCentre = redNearCentre || IsRed(picture.pixelColor(x, y));
    EXPECT_TRUE(redNearCentre);
}

// The plot at a given size: the form's margins taken away.
QCustomPlot* PlotOfSize(CTraceGraphView& view, const QSize& size)
{
    view.layout()->setContentsMargins(0, 0, 0, 0);
    view.resize(size);
    view.layout()->activate();
    return view.findChild<QCustomPlot*>(QStringLiteral("GraphView"));
}

// In each case the key half-range is the value half-range times 270 / 200, with a floor of 60 on
// the key side. For 90 m north, the value half is 90 and the key half is 90 × 270 / 200 = 121.5.
TEST(EastNorthGraph, BothAxesKeepOneScale)
{
    const struct
    {
        const char* name;
        double north;
        double keyHalf, valueHalf;
    } cases[] = {
        {"NoPoints", 0, 60, 60 * 200 / 270.0},
        {"ThirtyMetresNorth", 30, 60, 60 * 200 / 270.0},
        {"NinetyMetresNorth", 90, 121.5, 90},
    };
    for (const auto& c : cases) {
        CTraceGraphView view;
        QCustomPlot* plot = PlotOfSize(view, QSize(400, 300));
        ASSERT_EQ(plot->size(), QSize(400, 300));
        if (c.north > 0)
            view.AddPoint(c.north, 0);
        view.UpdateGraph();
        ExpectRange(plot->xAxis->range(), -c.keyHalf, c.keyHalf, c.name);
        ExpectRange(plot->xAxis2->range(), -c.keyHalf, c.keyHalf, c.name);
        ExpectRange(plot->yAxis->range(), -c.valueHalf, c.valueHalf, c.name);
        ExpectRange(plot->yAxis2->range(), -c.valueHalf, c.valueHalf, c.name);
    }
}

// Here east is +x and north is +y. 10 m at 90 goes to (10, 0), 10 more at 0 goes to (10, 10) and
// 20 more at 270 goes to (-10, 10); -45 adds a point that does not move. The curve keeps this
// order rather than sorting by x.
TEST(EastNorthGraph, PointsAreJoinedInTheOrderOfTravel)
{
    CTraceGraphView view;
    QCustomPlot* plot = PlotOfSize(view, QSize(400, 300));
    view.AddPoint(10, 90);
    view.AddPoint(20, 0);
    view.AddPoint(40, 270);
    view.AddPoint(50, -45);
    view.UpdateGraph();
    const QVector<QPointF> expected = {{10, 0}, {10, 10}, {-10, 10}, {-10, 10}};
    ASSERT_EQ(view.m_vecEast.size(), expected.size());
    const auto* curve = qobject_cast<QCPCurve*>(plot->plottable(0));
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->dataCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(curve->data()->at(i)->key, expected[i].x(), 1e-5) << i;
        EXPECT_NEAR(curve->data()->at(i)->value, expected[i].y(), 1e-5) << i;
    }
}

// A plot resized below its layout's size, with no room for its axes, still gets ±60 on both axes
// for a point 30 m north.
TEST(EastNorthGraph, APlotWithoutRoomForItsAxesStillGetsFiniteRanges)
{
    CTraceGraphView view;
    // Smaller than its layout lets it be: set on the plot itself.
    QCustomPlot* plot = view.findChild<QCustomPlot*>(QStringLiteral("GraphView"));
    plot->resize(100, 80);
    view.AddPoint(30, 0);
    view.UpdateGraph();
    ExpectRange(plot->xAxis->range(), -60, 60, "east-west");
    ExpectRange(plot->yAxis->range(), -60, 60, "north-south");
}

class TraceMap : public ::testing::Test
{
protected:
    // Adds one robot state to the document's model, which is how every dialog test feeds the
    // views.
    void Sample(float distance, float pitch, int heading)
    {
        CRobotStateItem state;
        state.fDistance = distance;
        state.fTiltF2B = pitch;
        state.nLPhead = heading;
        doc->m_ModelData.AddRobotState(state);
    }
    static CGradeGraphView* Slope(const TraceMapDlg& dialog)
    {
        return dialog.findChild<CGradeGraphView*>(QStringLiteral("GradeGraphView"));
    }
    static CMapGraphView* Path(const TraceMapDlg& dialog)
    {
        return dialog.findChild<CMapGraphView*>(QStringLiteral("TraceGraphView"));
    }

    QuietDocument doc;
};

// With an empty model, both views start with no samples and the dialog still paints.
TEST_F(TraceMap, OpensEmptyBeforeAnyTracePoint)
{
    TraceMapDlg dialog;
    EXPECT_EQ(dialog.size(), QSize(881, 685));
    EXPECT_TRUE(Slope(dialog)->m_vecDistance.isEmpty());
    EXPECT_TRUE(Path(dialog)->m_vecPoints.isEmpty());
    EXPECT_FALSE(dialog.grab().isNull());
}

// The translator is removed right after construction, so the texts checked must have been set
// while the dialog was being built.
TEST_F(TraceMap, EnglishTexts)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/translations/Ferrovane_en.qm")));
    QCoreApplication::installTranslator(&english);
    TraceMapDlg dialog;
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tracer"));
    EXPECT_EQ(dialog.findChild<QGroupBox*>(QStringLiteral("groupBox"))->title(), QStringLiteral("Slope diagram"));
    EXPECT_EQ(dialog.findChild<QGroupBox*>(QStringLiteral("groupBox_2"))->title(),
              QStringLiteral("Pipeline path diagram"));
    const QCustomPlot* plot = Slope(dialog)->findChild<QCustomPlot*>();
    EXPECT_EQ(plot->xAxis->label(), QStringLiteral("Distance(m)"));
    EXPECT_EQ(plot->yAxis2->label(), QString::fromUtf8("Slope angle(°)"));
    EXPECT_EQ(plot->graph(1)->name(), QStringLiteral("Design slope"));
}

// The parent's centre at (700, 550), less half the 881 by 685 dialog (440 and 342 by integer
// division), gives (260, 208).
TEST_F(TraceMap, IsCentredOnItsParent)
{
    QWidget parent;
    parent.setGeometry(100, 100, 1200, 900);
    TraceMapDlg dialog(&parent);
    EXPECT_EQ(dialog.pos(), QPoint(100 + 600 - 440, 100 + 450 - 342));
}

// An open dialog picks up states added after it was built. A 1 m sample at a pitch of 5 gives a
// height of 0.087, a whole number of millimetres shown in metres, and a design grade of 0 keeps
// the design line at 0. A later state only 0.05 m further adds nothing to either view but turns
// the path marker to 180.
TEST_F(TraceMap, FollowsTheTrackModel)
{
    doc->m_PipelineParam.fDesignGrade = 0;
    TraceMapDlg dialog;
    Sample(0, 0, 90);
    Sample(1, 5, 90);
    CGradeGraphView* slope = Slope(dialog);
    CMapGraphView* path = Path(dialog);
    ASSERT_EQ(slope->m_vecDistance.size(), 2);
    EXPECT_NEAR(slope->m_vecHeight.at(1), 0.087, 1e-9) << "millimetres shown as metres";
    const QCPGraphDataContainer& design = *slope->findChild<QCustomPlot*>()->graph(1)->data();
    EXPECT_DOUBLE_EQ(design.at(1)->value, 0) << "a design slope of 0 runs flat";
    ASSERT_EQ(path->m_vecPoints.size(), 2);
    EXPECT_NEAR(path->m_vecPoints.last().x(), 1, 1e-5);

    // A new heading without travel turns only the marker.
    Sample(1.05f, 5, 180);
    EXPECT_EQ(slope->m_vecDistance.size(), 2);
    EXPECT_EQ(path->m_vecPoints.size(), 2);
    EXPECT_DOUBLE_EQ(path->m_dAngle, 180);
}

// A new dialog reads every stored state, including one added after an earlier dialog was closed.
TEST_F(TraceMap, ReopeningRebuildsFromTheTrackModel)
{
    for (int i = 0; i < 5; ++i)
        Sample(i, 1, 45);
    {
        TraceMapDlg first;
        EXPECT_EQ(Path(first)->m_vecPoints.size(), 5);
    }
    Sample(6, 1, 45);
    TraceMapDlg second;
    EXPECT_EQ(Path(second)->m_vecPoints.size(), 6);
    EXPECT_EQ(Slope(second)->m_vecDistance.size(), 6);
}

TEST_F(TraceMap, ScreenshotOfAScriptedTrackForReview)
{
    doc->m_PipelineParam.fDesignGrade = 1.5f;
    TraceMapDlg dialog;
    // Down a slope to the north-east, a bend to the east, then south-east.
    for (int i = 0; i <= 60; ++i) {
        // The heading holds 45 for samples 0 to 24, rises 3 degrees a sample to 87 at sample 39,
        // then jumps to 135. Pitch is -1.5 for the first 30 samples and 0.8 after, with samples
        // 0.5 m apart.
        const int heading = i < 25 ? 45 : i < 40 ? 45 + (i - 25) * 3 : 135;
        Sample(i * 0.5f, i < 30 ? -1.5f : 0.8f, heading);
    }
    const QImage picture = dialog.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(ReviewPath(QStringLiteral("TraceMapDlg.png"))));
}

} // namespace
