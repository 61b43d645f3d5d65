/*
 * Tests TipView, a frameless top-level dialog built with a time in milliseconds. They check its
 * starting text and its size: half the desktop width and a tenth of its height, centred on the
 * virtual desktop. They also check that it closes itself with Accepted after that time, both under
 * exec and when shown, and that it paints a dark translucent band with green text only when the
 * text is non-empty.
 */
#include "ColourMatch.h"
#include "widgets/TipView.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

TEST(TipView, StartsWithItsOwnNameAsText)
{
    TipView tip(800, nullptr);
    // The text member is read and written directly by these tests.
    EXPECT_EQ(tip.m_strText, QStringLiteral("TipView"));
    EXPECT_TRUE(tip.isWindow());
    EXPECT_TRUE(tip.windowFlags() & Qt::FramelessWindowHint);
}

TEST(TipView, IsABandAcrossTheMiddleOfTheDesktop)
{
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    TipView tip(800, nullptr);
    // The expected size truncates both products; a 1920 by 1080 desktop gives 960 by 108.
    EXPECT_EQ(tip.size(), QSize(static_cast<int>(desktop.width() * 0.5f), static_cast<int>(desktop.height() * 0.1f)));
    EXPECT_EQ(tip.geometry().center(), QRect(QPoint(0, 0), desktop).center());
}

TEST(TipView, ExecReturnsAcceptedAfterItsTime)
{
    const int interval = 150;
    QElapsedTimer clock;
    clock.start();
    TipView tip(interval, nullptr);
    tip.m_strText = QStringLiteral("Saved");
    // Should the tip never close itself, this ends the test instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // A watchdog reject makes exec return Rejected after 5000 ms, so a tip that never closes shows
    // up as a failed comparison rather than a hang.
    QObject::connect(&watchdog, &QTimer::timeout, &tip, &QDialog::reject);
    watchdog.start(5000);

    EXPECT_EQ(tip.exec(), QDialog::Accepted);
    // Ten milliseconds of slack allow for timer imprecision.
    EXPECT_GE(clock.elapsed(), interval - 10);
    EXPECT_FALSE(tip.isVisible());
    // The close timer keeps repeating while the tip exists.
    EXPECT_TRUE(tip.findChild<QTimer*>()->isActive());
}

struct TipTextCase
{
    const char* name;
    QString text;
    bool greenText;
};

class TipViewText : public ::testing::TestWithParam<TipTextCase>
{
};

TEST_P(TipViewText, GreyBandWithGreenText)
{
    TipView tip(800, nullptr);
    tip.m_strText = GetParam().text;
    QImage image(tip.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    tip.render(&image);

    const QRgb band = QColor(60, 60, 60, 210).rgba();
    bool green = false;
    bool bandOnly = true;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Green means the green channel exceeds red by more than 100, which the band colour
            // (60, 60, 60) never does.
            green = green || qGreen(pixel) > qRed(pixel) + 100;
            bandOnly = bandOnly && SameColour(pixel, band);
        }
    EXPECT_EQ(green, GetParam().greenText);
    EXPECT_EQ(bandOnly, !GetParam().greenText);
    // The top-left corner shows the band colour in both cases.
    EXPECT_TRUE(SameColour(image.pixel(0, 0), band));
}

INSTANTIATE_TEST_SUITE_P(Texts, TipViewText,
                         ::testing::Values(TipTextCase {"Text", QStringLiteral("Saved"), true},
                                           TipTextCase {"Empty", QString(), false}),
                         [](const ::testing::TestParamInfo<TipTextCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TipView, ClosesByItselfWhenShown)
{
    TipView tip(100, nullptr);
    QSignalSpy accepted(&tip, &QDialog::accepted);
    tip.show();
    // wait runs the event loop for up to 3000 ms and returns true once accepted is emitted.
    EXPECT_TRUE(accepted.wait(3000));
    EXPECT_FALSE(tip.isVisible());
}
