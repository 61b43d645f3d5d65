/*
 * Tests LogCapture against messages from several threads at once, threads still logging after a
 * capture ends, and nested captures.
 */
#include "LogCapture.h"
#include "TestTime.h"

#include <QDebug>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr int kThreads = 4;
constexpr int kMessagesEach = 2000;

void LogMany(const char* who)
{
    for (int i = 0; i < kMessagesEach; ++i)
        qDebug() << who << i;
}

std::vector<std::unique_ptr<QThread>> StartLoggers()
{
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back(QThread::create([] { LogMany("worker"); }));
        threads.back()->start();
    }
    return threads;
}

TEST(LogCapture, KeepsEveryMessageOfEveryThread)
{
    LogCapture log;
    std::vector<std::unique_ptr<QThread>> threads = StartLoggers();
    LogMany("main");
    for (const std::unique_ptr<QThread>& thread : threads)
        ASSERT_TRUE(thread->wait(TestTime::scaled(60000)));

    const QStringList messages = log.messages();
    // Four workers and the main thread each log 2000 lines, 10,000 in all; the count shows that no
    // line is lost between threads.
    EXPECT_EQ(messages.size(), (kThreads + 1) * kMessagesEach);
    // "worker" lines do not contain "main", so this counts only the main thread's lines.
    EXPECT_EQ(messages.filter(QStringLiteral("main")).size(), kMessagesEach);
}

TEST(LogCapture, ThreadsMayGoOnLoggingAfterTheCaptureEnds)
{
    // The outer capture only keeps the threads' late lines out of the output.
    LogCapture outer;
    std::vector<std::unique_ptr<QThread>> threads;
    {
        LogCapture log;
        threads = StartLoggers();
        // Waiting for a first message makes sure the threads are logging when the inner capture
        // ends.
        EXPECT_TRUE(TestTime::waitFor([&] { return !log.messages().isEmpty(); }, 60000));
    }
    // The threads log on into the outer capture; joining them shows the ended capture is never
    // reached.
    for (const std::unique_ptr<QThread>& thread : threads)
        ASSERT_TRUE(thread->wait(TestTime::scaled(60000)));
}

TEST(LogCapture, AnInnerCaptureHandsTheMessagesBackToTheOuterOne)
{
    LogCapture outer;
    {
        LogCapture inner;
        qDebug() << "inner";
        // The inner capture takes the message, and the outer one never sees it.
        EXPECT_EQ(inner.messages(), QStringList {"inner"});
    }
    qDebug() << "outer";
    // Only the line logged after the inner capture ended reaches the outer one.
    EXPECT_EQ(outer.messages(), QStringList {"outer"});
}

} // namespace
