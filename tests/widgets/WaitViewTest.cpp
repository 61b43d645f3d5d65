#include "ColourMatch.h"
#include "TestTime.h"
#include "widgets/ScreenScale.h"
#include "widgets/WaitView.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
bool IsGreen(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + 100;
}

bool RowsHaveGreen(const QImage& image, int firstRow, int lastRow)
{
    for (int y = firstRow; y <= lastRow; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsGreen(image.pixel(x, y)))
                return true;
    return false;
}

QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
} // namespace

// The layout checks below are written for 96 dots per inch.
class WaitViewOverPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitScreenScale();
        m_saved = g_dScreenScale;
        g_dScreenScale = 1.0;
        m_page.resize(1000, 800);
    }
    void TearDown() override { g_dScreenScale = m_saved; }

    QWidget m_page;
    double m_saved = 1.0;
};

struct PlacementCase
{
    bool desktop;
    int mode;
    QRect (*expected)(const QSize& page);
};

class WaitViewPlacement : public WaitViewOverPage, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(WaitViewPlacement, CoversThePageAndFollowsItsResize)
{
    auto* view = new WaitView(&m_page, GetParam().desktop, GetParam().mode);
    EXPECT_FALSE(view->isWindow());
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(view->geometry(), GetParam().expected(m_page.size()));
    // The user resizes the window while the work runs.
    m_page.show();
    for (const QSize& size : {QSize(1400, 1000), QSize(700, 500)}) {
        m_page.resize(size);
        EXPECT_EQ(view->geometry(), GetParam().expected(size)) << size.width() << "x" << size.height();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WaitViewPlacement,
    ::testing::Values(PlacementCase {false, 0, [](const QSize& page) { return QRect(QPoint(0, 0), page); }},
                      PlacementCase {false, 2, [](const QSize& page) { return QRect(QPoint(0, 0), page); }},
                      // The dots view leaves the page's top strip visible.
                      PlacementCase {false, 1,
                                     [](const QSize& page) { return QRect(0, 60, page.width(), page.height() - 60); }},
                      PlacementCase {true, 0,
                                     [](const QSize&) {
                                         return QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->virtualSize());
                                     }}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        return (info.param.desktop ? "Desktop" : "Page") + std::to_string(info.param.mode);
    });

TEST_F(WaitViewOverPage, DotsViewOnALowPageCoversItWhole)
{
    m_page.resize(300, 50);
    auto* view = new WaitView(&m_page, false, 1);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 300, 50));
}

TEST_F(WaitViewOverPage, RingSitsInTheUpperPartOfTheBoxWithTheTitleBelow)
{
    auto* view = new WaitView(&m_page, false, 0);
    view->setTitle(QStringLiteral("Exporting"));
    const QImage image = Render(view);

    // The box is (270, 275, 460, 250); the ring's square of side 125 is
    // centred on the box and raised by 60: (437, 277, 125, 125). At phase 0
    // the ring is green just counter-clockwise of three o'clock.
    const QPointF ringCentre(499.5, 339.5);
    const int radius = 125 / 3;
    const QPointF onRing = ringCentre + QPointF(radius * 0.866, -radius * 0.5);
    EXPECT_TRUE(IsGreen(image.pixel(onRing.toPoint())));
    EXPECT_FALSE(IsGreen(image.pixel(ringCentre.toPoint())));
    // Where the ring would be were it centred on the box.
    EXPECT_FALSE(IsGreen(image.pixel((onRing + QPointF(0, 60)).toPoint())));

    // The title starts 5 pixels below the ring's square (bottom row 401).
    EXPECT_FALSE(RowsHaveGreen(image, 395, 405));
    EXPECT_TRUE(RowsHaveGreen(image, 406, 455));
}

TEST_F(WaitViewOverPage, RingStaysInTheMiddleOfAResizedPage)
{
    auto* view = new WaitView(&m_page, false, 0);
    m_page.show();
    m_page.resize(1400, 1000);
    const QImage image = Render(view);

    // The page grew by (400, 200): the ring's centre moves by half of it
    // from (499.5, 339.5).
    const QPointF ringCentre(699.5, 439.5);
    const int radius = 125 / 3;
    EXPECT_TRUE(IsGreen(image.pixel((ringCentre + QPointF(radius * 0.866, -radius * 0.5)).toPoint())));
    EXPECT_FALSE(IsGreen(image.pixel(ringCentre.toPoint())));
    // Where the ring was before.
    EXPECT_FALSE(IsGreen(image.pixel(QPointF(499.5 + radius * 0.866, 339.5 - radius * 0.5).toPoint())));
}

TEST_F(WaitViewOverPage, RingTurnsClockwiseOnceASecond)
{
    auto* view = new WaitView(&m_page, false, 0);
    // 30 degrees below three o'clock on the ring: at phase 0 the faded end of
    // the ring; a fifth of a turn later its green head has passed there.
    const QPointF ringCentre(499.5, 339.5);
    const int radius = 125 / 3;
    const QPoint probe = (ringCentre + QPointF(radius * 0.866, radius * 0.5)).toPoint();
    EXPECT_FALSE(IsGreen(Render(view).pixel(probe)));
    for (int tick = 0; tick < 5; ++tick)
        view->DoAnimate();
    EXPECT_TRUE(IsGreen(Render(view).pixel(probe)));
    // 25 ticks of 40 ms: the turn is complete.
    for (int tick = 0; tick < 20; ++tick)
        view->DoAnimate();
    EXPECT_FALSE(IsGreen(Render(view).pixel(probe)));
}

TEST_F(WaitViewOverPage, EmptyTitleDrawsTheRingAlone)
{
    auto* view = new WaitView(&m_page, false, 0);
    const QImage image = Render(view);
    EXPECT_TRUE(RowsHaveGreen(image, 277, 401));
    EXPECT_FALSE(RowsHaveGreen(image, 402, 799));
    EXPECT_TRUE(SameColour(image.pixel(10, 10), QColor(60, 60, 60, 210).rgba()));
}

// The width of the green text on the view.
int TitleWidth(WaitView* view)
{
    const QImage image = Render(view);
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsGreen(image.pixel(x, y))) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    return right - left;
}

TEST_F(WaitViewOverPage, DotsGrowEveryFifthOfASecondAndStartAgain)
{
    auto* view = new WaitView(&m_page, false, 1);
    view->setTitle(QStringLiteral("Adding"));
    QVector<int> widths;
    // Every fifth tick of 40 ms is 200 ms further.
    for (int step = 0; step <= 25; step += 5) {
        widths.append(TitleWidth(view));
        for (int tick = 0; tick < 5; ++tick)
            view->DoAnimate();
    }
    for (int dots = 1; dots <= 4; ++dots)
        EXPECT_GT(widths[dots], widths[dots - 1]) << dots << " dots";
    EXPECT_EQ(widths[5], widths[0]);
}

TEST_F(WaitViewOverPage, CloseStopsAndHides)
{
    auto* view = new WaitView(&m_page, false, 0);
    auto* timer = view->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 40);

    QSignalSpy accepted(view, &QDialog::accepted);
    view->Close();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(view->isHidden());

    view->setActive(true);
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(view->isHidden());
    view->setActive(false);
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(view->isHidden());
}

TEST_F(WaitViewOverPage, FinishedThreadSignalClosesTheView)
{
    auto* view = new WaitView(&m_page, false, 0);
    QTimer worker;
    worker.setSingleShot(true);
    QObject::connect(&worker, &QTimer::timeout, view, &WaitView::Close);
    worker.start(20);
    EXPECT_TRUE(TestTime::waitFor([&] { return view->isHidden(); }, 2000));
}

TEST(WaitViewWithoutParent, StaysHidden)
{
    WaitView view(nullptr, false, 0);
    EXPECT_TRUE(view.isHidden());
    view.setActive(true);
    EXPECT_TRUE(view.isHidden());
    view.DoAnimate();
    view.Close();
    EXPECT_TRUE(view.isHidden());
}
