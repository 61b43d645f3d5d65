#include "model/CGamePad.h"
#include "model/LinkThread.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// Marks the thread that touches it; its destructor runs among the thread's
// last steps, after QThread::wait() has returned, and takes its time there as
// a busy processor would.
std::atomic<bool> g_lastStepsDone {false};

struct LastSteps
{
    void Touch() { }
    ~LastSteps()
    {
        QThread::msleep(200);
        g_lastStepsDone = true;
    }
};

thread_local LastSteps t_lastSteps;

class TouchingLink : public LinkThread
{
public:
    ~TouchingLink() override
    {
        Stop();
        wait();
    }

protected:
    void run() override
    {
        t_lastSteps.Touch();
        while (!StopRequested())
            msleep(1);
        MarkStopped();
    }
};

struct ThreadOwnerCase
{
    const char* name;
    // Starts a thread that touches the marker; the owner goes with the result.
    std::function<std::shared_ptr<void>()> start;
};

class ThreadEnd : public testing::TestWithParam<ThreadOwnerCase>
{
};

// The program may end right after a device thread's owner goes: by then the
// system thread has ended too, its last steps done, or Qt ends first and
// leaves the thread's data unreleased.
TEST_P(ThreadEnd, TheSystemThreadHasEndedWhenItsOwnerGoes)
{
    g_lastStepsDone = false;
    {
        std::shared_ptr<void> owner = GetParam().start();
        ASSERT_TRUE(owner);
    }
    EXPECT_TRUE(g_lastStepsDone);
}

INSTANTIATE_TEST_SUITE_P(Owners, ThreadEnd,
                         testing::Values(ThreadOwnerCase {"link",
                                                          [] {
                                                              auto link = std::make_shared<TouchingLink>();
                                                              link->Start();
                                                              return std::shared_ptr<void>(link);
                                                          }},
                                         ThreadOwnerCase {"gamepad",
                                                          [] {
                                                              auto pad = std::make_shared<CGamePad>();
                                                              auto polled = std::make_shared<std::atomic<bool>>(false);
                                                              pad->SetSource([polled](JOYINFOEX&) {
                                                                  t_lastSteps.Touch();
                                                                  *polled = true;
                                                                  return false;
                                                              });
                                                              pad->Start();
                                                              const QDeadlineTimer bound(10000);
                                                              while (!*polled && !bound.hasExpired())
                                                                  QThread::msleep(1);
                                                              return *polled ? std::shared_ptr<void>(pad) : nullptr;
                                                          }}),
                         [](const testing::TestParamInfo<ThreadOwnerCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
