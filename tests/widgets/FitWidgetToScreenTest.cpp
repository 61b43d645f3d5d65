/*
 * Checks FitWidgetToArea against worked sizes and a null widget, and checks FitWidgetToScreen
 * against the primary screen's available area.
 */
#include "widgets/FitWidgetToScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

struct FitCase
{
    QRect area;
    QSize wanted;
    QRect geometry;
};

TEST(FitWidgetToArea, CutsToNinetyFivePercentAndCentres)
{
    // Each side is cut to 95% of the area and the result is centred. A height of 570 in 500
    // becomes 475, with top (500 - 475) / 2 = 12 after truncation, and a width of 802 leaves left
    // at 99. An area starting at x = 60 adds 60 to the left edge: 300 becomes 360.
    const FitCase cases[] = {
        // Fits in width, cut in height.
        {QRect(0, 0, 1000, 500), QSize(802, 570), QRect(99, 12, 802, 475)},
        // Cut both ways.
        {QRect(0, 0, 1000, 500), QSize(1203, 855), QRect(25, 12, 950, 475)},
        // Fits whole.
        {QRect(0, 0, 1000, 500), QSize(400, 355), QRect(300, 72, 400, 355)},
        // An area that does not start at the origin (a task bar on the left).
        {QRect(60, 0, 1000, 500), QSize(400, 355), QRect(360, 72, 400, 355)},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "area at " << c.area.left() << " wanting " << c.wanted.width() << " x "
                                        << c.wanted.height());
        // A fresh widget for each case, so that no geometry carries over from the one before.
        QWidget widget;
        EXPECT_EQ(FitWidgetToArea(&widget, c.wanted, c.area), c.geometry.size());
        EXPECT_EQ(widget.geometry(), c.geometry);
    }
}

TEST(FitWidgetToArea, IgnoresANullWidget)
{
    EXPECT_EQ(FitWidgetToArea(nullptr, QSize(10, 10), QRect(0, 0, 100, 100)), QSize());
}

TEST(FitWidgetToScreen, UsesTheDefaultScreensAvailableArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize tooLarge(area.width() * 2, area.height() * 2);
    QWidget widget;
    const QSize size = FitWidgetToScreen(&widget, tooLarge);
    // Doubling the area forces both cuts; the expected size truncates 95% of each side to a whole
    // pixel.
    EXPECT_EQ(size, QSize(static_cast<int>(area.width() * 0.95), static_cast<int>(area.height() * 0.95)));
    EXPECT_EQ(widget.geometry().center(), area.center());
}
