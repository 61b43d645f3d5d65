/*
 * Drives MyTitleBar inside a shown basewindow by sending synthetic mouse events and clicking its
 * named buttons, then checks the window's geometry and which buttons are hidden. The fixture
 * places the window at (100, 120, 400, 300), waits until it is exposed and finds the bar. A
 * maximised window is expected to cover the primary screen's available area grown by 3 on each
 * side. Kinds 0 to 3 hide different buttons, and kinds 0 and 2 ignore double clicks while dragging
 * still moves the window. Further tests cover closing, appending style files, the minimise signal,
 * the rolling title and the title font.
 */
#include "TestTime.h"
#include "widgets/MyTitleBar.h"
#include "widgets/basewindow.h"
#include "LogCapture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons)
{
    // Move events carry no button, while presses, releases and double clicks report the left
    // button; buttons gives the state held after the event.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void DoubleClick(QWidget* target)
{
    SendMouse(target, QEvent::MouseButtonDblClick, QPoint(40, 10), Qt::LeftButton);
    // A release with nothing held follows the double click, as a real click sequence would.
    SendMouse(target, QEvent::MouseButtonRelease, QPoint(40, 10), Qt::NoButton);
}

// Presses at (40, 10) and drags by offset.
void Drag(QWidget* target, const QPoint& offset)
{
    const QPoint start(40, 10);
    const QPoint globalStart = target->mapToGlobal(start);
    // Press, one move and release share the same offset in local and global coordinates, so a drag
    // by (30, 20) should move the window by exactly (30, 20).
    QMouseEvent press(QEvent::MouseButtonPress, start, globalStart, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent move(QEvent::MouseMove, start + offset, globalStart + offset, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, start + offset, globalStart + offset, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

QPushButton* Button(MyTitleBar* bar, const char* name)
{
    return bar->findChild<QPushButton*>(QLatin1String(name));
}
} // namespace

// A shown frameless window; it deletes itself when closed, so the fixture
// only deletes what is left.
class TitleBarWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window is created with new because it deletes itself when closed; the QPointer then
        // becomes null and TearDown deletes nothing.
        m_window = new basewindow;
        m_window->setGeometry(100, 120, 400, 300);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
        m_bar = m_window->findChild<MyTitleBar*>();
        ASSERT_NE(m_bar, nullptr);
    }
    void TearDown() override { delete m_window.data(); }

    // For an available area of (0, 0, 1920, 1040) this gives (-3, -3, 1926, 1046).
    QRect Maximised() const { return QGuiApplication::primaryScreen()->availableGeometry().adjusted(-3, -3, 3, 3); }

    QPointer<basewindow> m_window;
    MyTitleBar* m_bar = nullptr;
};

TEST_F(TitleBarWindow, BuildsItsControls)
{
    EXPECT_EQ(m_bar->height(), 30);
    EXPECT_NE(m_bar->findChild<QLabel*>(QStringLiteral("TitleContent")), nullptr);
    for (const char* name : {"ButtonMin", "ButtonRestore", "ButtonMax", "ButtonClose"})
        EXPECT_EQ(Button(m_bar, name)->size(), QSize(30, 30)) << name;
    // No kind is chosen yet, so nothing is hidden.
    for (const char* name : {"ButtonMin", "ButtonRestore", "ButtonMax", "ButtonClose"})
        EXPECT_FALSE(Button(m_bar, name)->isHidden()) << name;
    // The bar's style sheet must contain the ButtonClose selector.
    EXPECT_TRUE(m_bar->styleSheet().contains(QStringLiteral("ButtonClose")));
}

TEST_F(TitleBarWindow, DoubleClickMaximisesAndRestores)
{
    const QRect normal = m_window->geometry();
    DoubleClick(m_bar);
    EXPECT_EQ(m_window->geometry(), Maximised());
    EXPECT_TRUE(Button(m_bar, "ButtonMax")->isHidden());
    EXPECT_FALSE(Button(m_bar, "ButtonRestore")->isHidden());

    DoubleClick(m_bar);
    // The second double click must bring back the geometry saved before maximising.
    EXPECT_EQ(m_window->geometry(), normal);
    EXPECT_FALSE(Button(m_bar, "ButtonMax")->isHidden());
    EXPECT_TRUE(Button(m_bar, "ButtonRestore")->isHidden());
}

TEST_F(TitleBarWindow, MaximiseAndRestoreButtonsKeepTheNormalGeometry)
{
    const QRect normal = m_window->geometry();
    Button(m_bar, "ButtonMax")->click();
    EXPECT_EQ(m_window->geometry(), Maximised());
    Button(m_bar, "ButtonRestore")->click();
    EXPECT_EQ(m_window->geometry(), normal);
}

TEST_F(TitleBarWindow, RestoreBeforeAnyMaximiseKeepsTheWindow)
{
    // No kind chosen: the restore button is there before anything was saved.
    const QRect normal = m_window->geometry();
    // Restoring when nothing was saved must leave the geometry unchanged.
    Button(m_bar, "ButtonRestore")->click();
    EXPECT_EQ(m_window->geometry(), normal);
}

TEST_F(TitleBarWindow, BarKeepsTheWindowWidthLessTheBorder)
{
    m_bar->SetBorderWidth(6);
    m_window->resize(360, 300);
    m_bar->repaint();
    // The bar's width is checked after a forced repaint: 360 less the border of 6 is 354.
    EXPECT_EQ(m_bar->width(), 354);
}

TEST_F(TitleBarWindow, DragMovesTheWindow)
{
    const QPoint before = m_window->pos();
    Drag(m_bar, QPoint(30, 20));
    EXPECT_EQ(m_window->pos(), before + QPoint(30, 20));
}

TEST_F(TitleBarWindow, MaximisedWindowDoesNotMoveOnDrag)
{
    Button(m_bar, "ButtonMax")->click();
    const QPoint before = m_window->pos();
    Drag(m_bar, QPoint(30, 20));
    // A maximised window keeps its position through a drag.
    EXPECT_EQ(m_window->pos(), before);
}

class TitleBarKind : public TitleBarWindow, public ::testing::WithParamInterface<int>
{
};

TEST_P(TitleBarKind, DoubleClickChangesNothingButDragWorks)
{
    m_bar->SetButtonKind(GetParam());
    QSignalSpy maxSpy(m_bar, &MyTitleBar::signalButtonMaxClicked);
    QSignalSpy restoreSpy(m_bar, &MyTitleBar::signalButtonRestoreClicked);
    const QRect normal = m_window->geometry();
    DoubleClick(m_bar);
    EXPECT_EQ(m_window->geometry(), normal);
    // Neither the maximise nor the restore signal may fire.
    EXPECT_EQ(maxSpy.count() + restoreSpy.count(), 0);

    Drag(m_bar, QPoint(-10, 15));
    EXPECT_EQ(m_window->pos(), normal.topLeft() + QPoint(-10, 15));
}

// Kinds 0 and 2 are the ones whose table rows hide the maximise button.
INSTANTIATE_TEST_SUITE_P(WithoutMaximise, TitleBarKind, ::testing::Values(0, 2));

struct KindCase
{
    int kind;
    bool minHidden;
    bool restoreHidden;
    bool maxHidden;
};

class TitleBarButtons : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(TitleBarButtons, KindHidesButtons)
{
    QWidget parent;
    // The bar is owned by the stack parent and deleted with it.
    auto* bar = new MyTitleBar(&parent);
    bar->SetButtonKind(GetParam().kind);
    EXPECT_EQ(Button(bar, "ButtonMin")->isHidden(), GetParam().minHidden);
    EXPECT_EQ(Button(bar, "ButtonRestore")->isHidden(), GetParam().restoreHidden);
    EXPECT_EQ(Button(bar, "ButtonMax")->isHidden(), GetParam().maxHidden);
    EXPECT_FALSE(Button(bar, "ButtonClose")->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Kinds, TitleBarButtons,
                         ::testing::Values(KindCase {0, false, true, true}, KindCase {1, false, true, false},
                                           KindCase {2, true, true, true}, KindCase {3, false, false, false}),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             // For example, kind 2 gives the name "Kind2".
                             return "Kind" + std::to_string(info.param.kind);
                         });

TEST(TitleBarWindowClose, CloseButtonClosesAndDeletesTheWindow)
{
    QPointer<basewindow> window = new basewindow;
    window->show();
    window->findChild<MyTitleBar*>()->findChild<QPushButton*>(QStringLiteral("ButtonClose"))->click();
    // Straight after the click the window must be either deleted already or hidden.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    // TestTime::waitFor polls for up to 2000 ms until deletion, which covers deletion that happens
    // later.
    EXPECT_TRUE(TestTime::waitFor([&] { return window.isNull(); }, 2000));
}

namespace {
// Re-exports AppendStyleFile as public so the test can call it.
class StyledWindow : public basewindow
{
public:
    using basewindow::AppendStyleFile;
};
} // namespace

TEST(TitleBarWindowStyle, MissingFileChangesNothingSilently)
{
    StyledWindow window;
    window.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
    LogCapture log;
    // A resource path that does not exist must leave the style sheet as it was and log nothing.
    window.AppendStyleFile(QStringLiteral(":/Resources/NoSuchStyle.css"));
    EXPECT_EQ(window.styleSheet(), QStringLiteral("QWidget { color: red; }"));
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join(QLatin1Char('\n')).toStdString();

    window.AppendStyleFile(QStringLiteral(":/Resources/MyTitle.css"));
    // Appending keeps the existing sheet as a prefix and adds the file's rules after it.
    EXPECT_TRUE(window.styleSheet().startsWith(QStringLiteral("QWidget { color: red; }")));
    EXPECT_TRUE(window.styleSheet().contains(QStringLiteral("ButtonClose")));
}

TEST(TitleBar, MinimiseReactsOnPress)
{
    QWidget parent;
    auto* bar = new MyTitleBar(&parent);
    QSignalSpy spy(bar, &MyTitleBar::signalButtonMinClicked);
    // The signal must be counted on the press, before any release.
    QTest::mousePress(Button(bar, "ButtonMin"), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    QTest::mouseRelease(Button(bar, "ButtonMin"), Qt::LeftButton);
}

TEST(TitleBar, RollingTitleShiftsAndStartsAgain)
{
    QWidget parent;
    auto* bar = new MyTitleBar(&parent);
    auto* label = bar->findChild<QLabel*>(QStringLiteral("TitleContent"));
    // The second argument is the title's point size, as TitleTextSetsFontSize checks.
    bar->SetTitleText(QStringLiteral("abc"), 10);
    // The position is shared by all bars; run until it starts again.
    int steps = 0;
    do {
        bar->onRollTitle();
    } while (label->text() != QLatin1String("abc") && ++steps < 8);
    ASSERT_EQ(label->text(), QStringLiteral("abc"));
    // Each step drops the first character until the text is empty, then the whole text comes back,
    // so "abc" cycles every four steps.
    const QStringList expected = {QStringLiteral("bc"), QStringLiteral("c"), QString(), QStringLiteral("abc"),
                                  QStringLiteral("bc")};
    for (const QString& text : expected) {
        bar->onRollTitle();
        EXPECT_EQ(label->text(), text);
    }
}

TEST(TitleBar, TitleTextSetsFontSize)
{
    QWidget parent;
    auto* bar = new MyTitleBar(&parent);
    bar->SetTitleText(QStringLiteral("Title"), 10);
    auto* label = bar->findChild<QLabel*>(QStringLiteral("TitleContent"));
    EXPECT_EQ(label->text(), QStringLiteral("Title"));
    EXPECT_EQ(label->font().pointSize(), 10);
}
