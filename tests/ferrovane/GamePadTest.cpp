/*
 * Tests the gamepad poller and the document's use of it, with a scripted pad standing where a
 * device would be polled. ScriptedPad gives CGamePad a source lambda that copies the current
 * sample under a mutex, or times and fails the poll while unplugged. PollOnce runs one poll on the
 * test's thread, while Start, Pause, Resume and Stop run the loop on the poller's own thread. The
 * suites check which sample changes raise StateChanged, how connect signals and poll spacing
 * behave on the thread, and how the document turns a fed sample into running, lift and camera
 * commands and the robot frame.
 */
#include "ProgramProfile.h"
#include "TestTime.h"
#include "model/CGamePad.h"
#include "QuietDocument.h"
#include "model/CModelDoc.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The thresholds in the cases below sit at fixed distances from this centre: 12000 is 20767 below
// it and 53535 is 20768 above it.
constexpr quint32 kCentre = 32767;

JOYINFOEX Resting()
{
    // All six axes start at kCentre and the hat starts centred, so each test changes only the
    // fields it means to change.
    JOYINFOEX info;
    info.dwXpos = info.dwYpos = info.dwZpos = info.dwRpos = info.dwUpos = info.dwVpos = kCentre;
    info.dwPOV = JOYINFOEX::kPovCentered;
    return info;
}

// A gamepad the test plugs in, moves and pulls out; safe to poll from the
// poller thread. Remembers when it was polled.
class ScriptedPad
{
public:
    // Calling this again while plugged just swaps the sample, and that is how the tests move the
    // sticks.
    void Plug(const JOYINFOEX& sample)
    {
        QMutexLocker lock(&m_lock);
        m_plugged = true;
        m_sample = sample;
    }
    void Unplug()
    {
        // The last sample is kept but no longer read; every poll from now on fails and its time is
        // recorded.
        QMutexLocker lock(&m_lock);
        m_plugged = false;
    }
    QVector<qint64> FailedPolls() const
    {
        // Hands back a copy taken under the lock, so the test thread can read it while the poller
        // thread appends.
        QMutexLocker lock(&m_lock);
        return m_failedPolls;
    }
    CGamePad::Source Source()
    {
        // Failed-poll times are counted from this call. The lambda captures this, so the pad must
        // outlive any poller holding it; both fixtures declare the pad first, so it is destroyed
        // last.
        m_clock.start();
        return [this](JOYINFOEX& info) {
            QMutexLocker lock(&m_lock);
            if (!m_plugged) {
                m_failedPolls.append(m_clock.elapsed());
                return false;
            }
            // The caller's dwSize and dwFlags survive the copy, so only the reading fields come
            // from the scripted sample.
            const quint32 size = info.dwSize;
            const quint32 flags = info.dwFlags;
            info = m_sample;
            info.dwSize = size;
            info.dwFlags = flags;
            return true;
        };
    }

private:
    // Mutable so that the const FailedPolls can lock it.
    mutable QMutex m_lock;
    bool m_plugged = false;
    JOYINFOEX m_sample;
    QVector<qint64> m_failedPolls;
    QElapsedTimer m_clock;
};

// What a changed sample does, polled on the test's thread.
struct ChangeCase
{
    // The name becomes the test's suffix; change edits a resting sample; signalled says whether
    // exactly one StateChanged is expected.
    const char* name;
    std::function<void(JOYINFOEX&)> change;
    bool signalled;
};

class GamePadChangeRule : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(GamePadChangeRule, SignalsOnlyChangesThatMatter)
{
    // The first poll stores a resting baseline before the spy exists, so only the changed poll is
    // counted.
    ScriptedPad pad;
    CGamePad poller;
    poller.SetSource(pad.Source());
    pad.Plug(Resting());
    poller.PollOnce();

    QSignalSpy changed(&poller, &CGamePad::StateChanged);
    JOYINFOEX sample = Resting();
    GetParam().change(sample);
    pad.Plug(sample);
    poller.PollOnce();
    EXPECT_EQ(changed.count(), GetParam().signalled ? 1 : 0);
    // The sample is stored even when the change is too small to signal, so the next comparison
    // starts from it.
    EXPECT_TRUE(poller.GetJoyInfo() == sample) << "every differing sample is stored";
}

// Stick moves of 3000 from centre stay quiet. On X, 11999 signals but 12000 does not, so the band
// edge counts as rest. The speed axis Z is quiet from 20000 to 45408 and signals at 19999 or
// 45409.
INSTANTIATE_TEST_SUITE_P(
    Samples, GamePadChangeRule,
    ::testing::Values(ChangeCase {"Same", [](JOYINFOEX&) {}, false},
                      ChangeCase {"SmallLeftStickMove", [](JOYINFOEX& s) { s.dwXpos += 3000; }, false},
                      ChangeCase {"SmallRightStickMove", [](JOYINFOEX& s) { s.dwRpos -= 3000; }, false},
                      ChangeCase {"LeftStickLeft", [](JOYINFOEX& s) { s.dwXpos = 11999; }, true},
                      ChangeCase {"LeftStickAtDeadBand", [](JOYINFOEX& s) { s.dwXpos = 12000; }, false},
                      ChangeCase {"LeftStickDown", [](JOYINFOEX& s) { s.dwYpos = 53536; }, true},
                      ChangeCase {"RightStickLeft", [](JOYINFOEX& s) { s.dwUpos = 0; }, true},
                      ChangeCase {"RightStickUp", [](JOYINFOEX& s) { s.dwRpos = 0; }, true},
                      ChangeCase {"Button", [](JOYINFOEX& s) { s.dwButtons = 1u << 4; }, true},
                      ChangeCase {"Hat", [](JOYINFOEX& s) { s.dwPOV = 9000; }, true},
                      ChangeCase {"SpeedAxisLowEdgeOfBand", [](JOYINFOEX& s) { s.dwZpos = 20000; }, false},
                      ChangeCase {"SpeedAxisHighEdgeOfBand", [](JOYINFOEX& s) { s.dwZpos = 45408; }, false},
                      ChangeCase {"SpeedAxisBelowBand", [](JOYINFOEX& s) { s.dwZpos = 19999; }, true},
                      ChangeCase {"SpeedAxisAboveBand", [](JOYINFOEX& s) { s.dwZpos = 45409; }, true},
                      ChangeCase {"SmallMoveWhileSpeedAxisHeld",
                                  [](JOYINFOEX& s) {
                                      // With Z at 0, outside its band, even a move of 10 on X
                                      // signals.
                                      s.dwZpos = 0;
                                      s.dwXpos += 10;
                                  },
                                  true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(GamePad, SpeedAxisHeldSignalsEveryDifferingSample)
{
    // Once the speed axis is held out of its band, repeating the same sample signals nothing, but
    // a change of one step on X signals.
    ScriptedPad pad;
    CGamePad poller;
    poller.SetSource(pad.Source());
    JOYINFOEX sample = Resting();
    sample.dwZpos = 0;
    pad.Plug(sample);
    poller.PollOnce();

    QSignalSpy changed(&poller, &CGamePad::StateChanged);
    poller.PollOnce(); // the same sample again
    EXPECT_EQ(changed.count(), 0);
    sample.dwXpos += 1;
    pad.Plug(sample);
    poller.PollOnce();
    EXPECT_EQ(changed.count(), 1);
}

TEST(GamePad, ZoneOfAPairOfAxes)
{
    // Zone gives 1 when the first axis is low, 2 when it is high, 3 when the second is low, 4 when
    // the second is high and 0 inside the band. When both axes leave the band, the first axis
    // wins: (11999, 0) gives 1. With the three-argument form, 100 reads as low and 65400 as high.
    EXPECT_EQ(CGamePad::Zone(11999, 0), 1) << "the first axis wins";
    EXPECT_EQ(CGamePad::Zone(53536, 0), 2);
    EXPECT_EQ(CGamePad::Zone(12000, 11999), 3);
    EXPECT_EQ(CGamePad::Zone(53535, 53536), 4);
    EXPECT_EQ(CGamePad::Zone(12000, 53535), 0);
    EXPECT_EQ(CGamePad::Zone(100, 32767, 200), 1);
    EXPECT_EQ(CGamePad::Zone(32767, 65400, 200), 4);
}

// The poller on its own thread; signals arrive queued on the test's thread.
class GamePadThread : public ::testing::Test
{
protected:
    GamePadThread()
    {
        poller.SetSource(pad.Source());
        // Records each connect-state flip in order and counts state changes, so the tests can wait
        // on them.
        QObject::connect(&poller, &CGamePad::ConnectStateChanged, &receiver,
                         [this](bool connected) { connects.append(connected); });
        QObject::connect(&poller, &CGamePad::StateChanged, &receiver, [this] { ++stateChanges; });
    }
    ~GamePadThread() override
    {
        // Stops and joins the thread before the members go, because the thread calls into the
        // pad's source and emits to these connections.
        poller.Stop();
        poller.wait();
    }

    ScriptedPad pad;
    CGamePad poller;
    QObject receiver;
    QVector<bool> connects;
    int stateChanges = 0;
};

TEST_F(GamePadThread, PluggingInConnectsAndSignalsTheFirstSample)
{
    // The first successful poll reports connected once and also signals its sample as a state
    // change.
    pad.Plug(Resting());
    poller.Start();
    EXPECT_TRUE(TestTime::waitFor([&] { return stateChanges == 1; }));
    EXPECT_EQ(connects, QVector<bool>({true}));
    EXPECT_TRUE(poller.IsConnected());
}

TEST_F(GamePadThread, UnpluggingDisconnectsOnceThenPollsEverySecond)
{
    pad.Plug(Resting());
    poller.Start();
    ASSERT_TRUE(TestTime::waitFor([&] { return connects.size() == 1; }));
    // After unplugging, false is reported once and not once per failed poll. The failed polls then
    // come at least absentPollMs apart.
    pad.Unplug();
    ASSERT_TRUE(TestTime::waitFor([&] { return pad.FailedPolls().size() >= 3; }, 5000));
    EXPECT_EQ(connects, QVector<bool>({true, false}));
    const QVector<qint64> polls = pad.FailedPolls();
    for (int i = 1; i < polls.size(); ++i)
        EXPECT_GE(polls[i] - polls[i - 1], CGamePad::Timing().absentPollMs);
}

TEST_F(GamePadThread, StopEndsASlowPollAtOnce)
{
    // With nothing plugged, the loop waits out the absent interval after its first failed poll.
    // Stop must wake it from that wait, or the scaled 300 ms join below would time out.
    poller.Start();
    ASSERT_TRUE(TestTime::waitFor([&] { return pad.FailedPolls().size() == 1; }));
    poller.Stop();
    // Far less than the one-second wait the loop is in.
    EXPECT_TRUE(poller.wait(TestTime::scaled(300)));
    EXPECT_EQ(poller.State(), CGamePad::kStopped);
}

TEST_F(GamePadThread, PauseAndResume)
{
    // Short intervals make polls come quickly. The count taken once kPaused is reached must grow
    // after Resume, which shows the polling started again.
    CGamePad::Timing fast;
    fast.absentPollMs = 5;
    fast.pauseStepMs = 5;
    poller.SetTiming(fast);
    poller.Start();
    ASSERT_TRUE(TestTime::waitFor([&] { return pad.FailedPolls().size() >= 2; }));
    poller.Pause();
    ASSERT_TRUE(TestTime::waitFor([&] { return poller.State() == CGamePad::kPaused; }));
    const int polled = pad.FailedPolls().size();
    poller.Resume();
    EXPECT_TRUE(TestTime::waitFor([&] { return pad.FailedPolls().size() > polled; }));
}

// The document's mapping of the sample onto the drive, lift and camera
// commands.
class GamePadMapping : public ::testing::Test
{
protected:
    GamePadMapping()
    {
        // Only the samples a test hands in reach the document.
        doc->m_GamePad.SetSource(pad.Source());
    }

    // Polls once so m_GamePad stores the sample and counts as connected, then runs the document's
    // handler on that sample directly, with no thread or event loop involved.
    void Feed(const JOYINFOEX& sample)
    {
        pad.Plug(sample);
        doc->m_GamePad.PollOnce();
        doc->GamePadIOCtrlChanged();
    }

    // The document is declared after the pad, so it is destroyed before the pad that its poller's
    // source points into.
    ScopedProgramProfile profile {ProgramProfile::Acquisition};
    ScriptedPad pad;
    QuietDocument doc;
};

TEST_F(GamePadMapping, SticksAndHatGiveTheCommands)
{
    struct Case
    {
        quint32 x, y, u, r, pov;
        int running, lift, camera;
    };
    const quint32 c = kCentre;
    const quint32 none = JOYINFOEX::kPovCentered;
    // Left stick: X 11999 gives running 3 and 53536 gives 4, Y 0 gives 1 and 60000 gives 2, and at
    // (0, 0) X wins with 3. Hat: 0 gives lift 1, 18000 gives 2, and the diagonal 4500 gives 0.
    // Right stick: R 100 gives camera 1, R 60000 gives 2, U 60000 gives 4, and at (0, 0) the
    // result is 3. The band edges 12000 and 53535 read as rest.
    const Case cases[] = {
        {11999, 32767, c, c, none, 3, 0, 0}, {12000, 32767, c, c, none, 0, 0, 0},
        {53535, 32767, c, c, none, 0, 0, 0}, {53536, 32767, c, c, none, 4, 0, 0},
        {0, 0, c, c, none, 3, 0, 0},         {32767, 0, c, c, none, 1, 0, 0},
        {32767, 60000, c, c, none, 2, 0, 0}, {c, c, c, c, 0, 0, 1, 0},
        {c, c, c, c, 18000, 0, 2, 0},        {c, c, c, c, 4500, 0, 0, 0},
        {c, c, 32767, 60000, none, 0, 0, 2}, {c, c, 0, 0, none, 0, 0, 3},
        {c, c, 60000, c, none, 0, 0, 4},     {c, c, c, 100, none, 0, 0, 1},
    };
    for (const Case& k : cases) {
        // Every case starts from rest, so axes set by the previous case don't carry over.
        JOYINFOEX sample = Resting();
        sample.dwXpos = k.x;
        sample.dwYpos = k.y;
        sample.dwUpos = k.u;
        sample.dwRpos = k.r;
        sample.dwPOV = k.pov;
        Feed(sample);
        const ControlParam& control = doc->m_ControlParam;
        EXPECT_EQ(control.nRunningState, k.running) << k.x << "," << k.y;
        EXPECT_EQ(control.nPanUpDownState, k.lift) << "hat " << k.pov;
        EXPECT_EQ(control.nCameraMoveState, k.camera) << k.u << "," << k.r;
    }
}

TEST_F(GamePadMapping, FrameIsRebuiltOnlyWhenACommandChanged)
{
    // The frame is rebuilt only when a command changes. A move inside the dead band leaves its
    // bytes as they were, even with nMainLed changed. Moving Y to 0 changes the running command,
    // so the rebuilt frame takes in the new light level as well. RobotIOCtrlChanged then produces
    // the same bytes.
    Feed(Resting());
    const QByteArray before = doc->m_RobotCtrl.Frames().PipeRobot();
    // A light level the frame has not taken in yet shows whether it was
    // rebuilt.
    doc->m_ControlParam.nMainLed = 77;

    JOYINFOEX sample = Resting();
    sample.dwXpos += 3000;
    Feed(sample);
    EXPECT_EQ(doc->m_RobotCtrl.Frames().PipeRobot(), before);

    sample.dwYpos = 0;
    Feed(sample);
    const QByteArray after = doc->m_RobotCtrl.Frames().PipeRobot();
    EXPECT_NE(after, before);
    doc->RobotIOCtrlChanged();
    EXPECT_EQ(doc->m_RobotCtrl.Frames().PipeRobot(), after) << "the rebuilt frame holds the whole control state";
}

TEST_F(GamePadMapping, NothingHappensWhileNotConnected)
{
    JOYINFOEX sample = Resting();
    sample.dwXpos = 0;
    Feed(sample);
    ASSERT_EQ(doc->m_ControlParam.nRunningState, 3);
    // Once unplugged, the handler leaves the commands alone even though the stored sample still
    // has X at 0. nRunningState is reset by hand so that any write would show.
    pad.Unplug();
    doc->m_GamePad.PollOnce();
    ASSERT_FALSE(doc->m_GamePad.IsConnected());
    doc->m_ControlParam.nRunningState = 0;
    doc->GamePadIOCtrlChanged();
    EXPECT_EQ(doc->m_ControlParam.nRunningState, 0) << "the stale sample is ignored";
}

TEST_F(GamePadMapping, StartRoutineStartsThePollerEvenInDemonstrationMode)
{
    // bDEBUG set still lets StartAPP start the poller, and StopAPP leaves it in kStopped.
    doc->m_SysConfigParam.bDEBUG = true;
    doc->StartAPP();
    EXPECT_EQ(doc->m_GamePad.State(), CGamePad::kRunning);
    doc->StopAPP();
    EXPECT_EQ(doc->m_GamePad.State(), CGamePad::kStopped);
}

} // namespace
