#pragma once

#include <atomic>

class QThread;

// Qt 5 starts its threads detached: QThread::wait() returns once run() and
// the finished signal are done, while the system thread still has its last
// steps to take (its thread-local objects, then the release of Qt's data of
// the thread). A program that ends meanwhile ends Qt first, and those last
// steps never release that data. The watch notes the system thread each time
// the QThread starts; its owner calls WaitForExit() after QThread::wait(),
// before the QThread goes. The start is noted on the started thread, the
// wait runs on the owner's.
class ThreadExitWatch
{
public:
    explicit ThreadExitWatch(QThread& thread);
    ThreadExitWatch(const ThreadExitWatch&) = delete;
    ThreadExitWatch& operator=(const ThreadExitWatch&) = delete;

    // Returns when the system thread of the last start has ended, at once
    // when the thread never started. Bounded: a thread that has not ended
    // after several seconds is logged and left.
    void WaitForExit() const;

private:
    std::atomic<long> m_systemThread {0};
};
