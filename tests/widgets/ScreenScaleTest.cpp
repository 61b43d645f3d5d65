/*
 * Tests the screen scale helpers. ScreenScaleForDpi snaps a DPI to a scale step. InitScreenScale
 * sets the process-wide g_dScreenScale from the first screen. ScaleSize multiplies by that factor
 * and truncates. CenterWidget sizes a widget by fractions of the desktop and centres it. The
 * ScaledSizes fixture saves the computed factor and restores it after each test, because every
 * test in the process shares that global.
 */
#include "ParamName.h"
#include "widgets/ScreenScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

struct DpiCase
{
    double dpi;
    double scale;
};

class ScreenScaleForDpiTest : public ::testing::TestWithParam<DpiCase>
{
};

TEST_P(ScreenScaleForDpiTest, SnapsToTheNextStep)
{
    // Steps go by a quarter from 1.0 to 2.0. 105 still gives 1.0 while 106 gives 1.25, and 172.7
    // stays at 1.75 while 172.8 reaches 2.0. Any DPI from 192 up is capped at 2.0, so 288 also
    // gives 2.0.
    EXPECT_DOUBLE_EQ(ScreenScaleForDpi(GetParam().dpi), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Steps, ScreenScaleForDpiTest,
                         ::testing::Values(DpiCase {72, 1.0}, DpiCase {96, 1.0}, DpiCase {105, 1.0},
                                           DpiCase {106, 1.25}, DpiCase {120, 1.25}, DpiCase {144, 1.5},
                                           DpiCase {168, 1.75}, DpiCase {172.7, 1.75}, DpiCase {172.8, 2.0},
                                           DpiCase {192, 2.0}, DpiCase {288, 2.0}),
                         [](const ::testing::TestParamInfo<DpiCase>& info) {
                             return ParamName("Dpi" + QString::number(info.param.dpi));
                         });

// Sets the process-wide factor for one test and puts the computed one back.
class ScaledSizes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitScreenScale();
        // The factor is read after InitScreenScale, so TearDown restores the computed value and
        // not one left by an earlier test.
        m_saved = g_dScreenScale;
    }
    void TearDown() override { g_dScreenScale = m_saved; }

    double m_saved = 1.0;
};

TEST_F(ScaledSizes, FollowTheFirstScreen)
{
    const QScreen* screen = QGuiApplication::screens().first();
    EXPECT_DOUBLE_EQ(g_dScreenScale, ScreenScaleForDpi(screen->logicalDotsPerInch()));
}

struct SizeCase
{
    double scale;
    int value;
    int scaled;
};

TEST_F(ScaledSizes, AreTruncated)
{
    // Results are truncated, not rounded: 1.25 times 35 is 43.75, giving 43, and 1.75 times 46 is
    // 80.5, giving 80.
    const SizeCase cases[] = {{1.0, 460, 460}, {1.0, 250, 250}, {1.5, 460, 690},
                              {1.5, 250, 375}, {1.25, 35, 43},  {1.75, 46, 80}};
    for (const SizeCase& c : cases) {
        g_dScreenScale = c.scale;
        EXPECT_EQ(ScaleSize(c.value), c.scaled) << c.scale << " x " << c.value;
    }
}

TEST(CenterWidget, SizesByFractionsOfTheDesktopAndCentres)
{
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    QWidget widget;
    CenterWidget(&widget, 0.5f, 0.1f);
    const QRect geometry = widget.geometry();
    // Width and height are the desktop's size times the fractions, truncated to int.
    EXPECT_EQ(geometry.width(), static_cast<int>(desktop.width() * 0.5f));
    EXPECT_EQ(geometry.height(), static_cast<int>(desktop.height() * 0.1f));
    // The widget is centred on the virtual desktop's size placed at the origin.
    EXPECT_EQ(geometry.center(), QRect(QPoint(0, 0), desktop).center());
}
