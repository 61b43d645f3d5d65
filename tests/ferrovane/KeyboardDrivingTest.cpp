/*
 * Drives the main window with synthetic key events and checks the drive and camera codes it writes
 * into the document's control block. Each test sets the robot type in the document before Build,
 * so the new window is made for that type, then sends presses and releases straight to the window
 * and reads the result through Control() right after each event.
 */
#include "MainWindowFixture.h"

#include <QTest>

namespace {

class KeyboardDriving : public MainWindow
{
protected:
    ControlParam& Control() const { return (*doc)->m_ControlParam; }
    // Press and Release differ only in the event type. The auto-repeat flag lets a test imitate a
    // key held down, whose repeats come as release and press pairs.
    void Press(Qt::Key key, bool autoRepeat = false) { Send(QEvent::KeyPress, key, autoRepeat); }
    void Release(Qt::Key key, bool autoRepeat = false) { Send(QEvent::KeyRelease, key, autoRepeat); }
    void Send(QEvent::Type type, Qt::Key key, bool autoRepeat)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        // sendEvent returns the window's own event handling result, so a key the window ignores
        // fails the test here.
        EXPECT_TRUE(QCoreApplication::sendEvent(window.get(), &event));
    }
};

// Each row rebuilds the window. For example, type 0 with Q expects 0, while type 1 with Q expects
// 5, so one key can map to different codes.
TEST_F(KeyboardDriving, DriveKeysGiveTheirCodesAndTheReleaseStops)
{
    const struct
    {
        int robotType;
        Qt::Key key;
        int code;
    } keys[] = {
        {0, Qt::Key_W, 1}, {0, Qt::Key_S, 2}, {0, Qt::Key_A, 3}, {0, Qt::Key_D, 4}, {0, Qt::Key_Q, 0},
        {0, Qt::Key_E, 0}, {1, Qt::Key_W, 1}, {1, Qt::Key_D, 4}, {1, Qt::Key_Q, 5}, {1, Qt::Key_E, 6},
    };
    for (const auto& k : keys) {
        (*doc)->m_SysConfigParam.nRobotType = k.robotType;
        Build();
        Press(k.key);
        EXPECT_EQ(Control().nRunningState, k.code) << k.robotType << " " << k.key;
        // Held down, the key repeats its press; repeated releases stop nothing.
        Release(k.key, true);
        Press(k.key, true);
        // After the repeated release and press, the code must still be the key's own.
        EXPECT_EQ(Control().nRunningState, k.code) << k.robotType << " " << k.key;
        Release(k.key);
        // Only the real release, without the repeat flag, brings the state back to 0.
        EXPECT_EQ(Control().nRunningState, 0) << k.robotType << " " << k.key;
    }
}

TEST_F(KeyboardDriving, CameraKeysOnThePipeRobotFollowTheLastPress)
{
    Build();
    Press(Qt::Key_I);
    EXPECT_EQ(Control().nCameraMoveState, 1);
    Press(Qt::Key_K);
    EXPECT_EQ(Control().nCameraMoveState, 2);
    Release(Qt::Key_I);
    EXPECT_EQ(Control().nCameraMoveState, 0);
    Press(Qt::Key_L);
    EXPECT_EQ(Control().nCameraMoveState, 4);
    Release(Qt::Key_L);
    EXPECT_EQ(Control().nCameraMoveState, 0);
}

TEST_F(KeyboardDriving, CameraKeysOnTheAllTerrainRobotLeaveTheRobotCommandAlone)
{
    (*doc)->m_SysConfigParam.nRobotType = 1;
    Build();
    Press(Qt::Key_J);
    Release(Qt::Key_J);
    EXPECT_EQ(Control().nCameraMoveState, 0);
}

TEST_F(KeyboardDriving, EscapeAndEnterAreConsumedAndTheWindowStaysOpen)
{
    FerrovaneMainDlg& w = Build();
    w.show();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&w, key);
    EXPECT_TRUE(w.isVisible());
}

} // namespace
