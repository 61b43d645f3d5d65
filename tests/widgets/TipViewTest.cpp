#include "widgets/TipView.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

TEST(TipView, StartsWithItsOwnNameAsText)
{
    TipView tip(800, nullptr);
    EXPECT_EQ(tip.m_strText, QStringLiteral("TipView"));
    EXPECT_TRUE(tip.isWindow());
    EXPECT_TRUE(tip.windowFlags() & Qt::FramelessWindowHint);
}

TEST(TipView, IsABandAcrossTheMiddleOfTheDesktop)
{
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    TipView tip(800, nullptr);
    EXPECT_EQ(tip.size(), QSize(static_cast<int>(desktop.width() * 0.5f),
                                static_cast<int>(desktop.height() * 0.1f)));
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
    QObject::connect(&watchdog, &QTimer::timeout, &tip, &QDialog::reject);
    watchdog.start(5000);

    EXPECT_EQ(tip.exec(), QDialog::Accepted);
    EXPECT_GE(clock.elapsed(), interval - 10);
    EXPECT_FALSE(tip.isVisible());
}

TEST(TipView, ClosesByItselfWhenShown)
{
    TipView tip(100, nullptr);
    QSignalSpy accepted(&tip, &QDialog::accepted);
    tip.show();
    EXPECT_TRUE(accepted.wait(3000));
    EXPECT_FALSE(tip.isVisible());
}
