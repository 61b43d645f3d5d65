#include "TestReplies.h"
#include "TestTime.h"
#include "model/CRobotCtrl.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

namespace {

QByteArray pipeReply(int lift)
{
    TestReplies::Pipe values;
    values.lift = lift;
    return TestReplies::PipeBytes(values);
}

// The stored form of `raw` as a link of `mode` that received nothing else
// keeps it; an empty `raw` stands for nothing kept.
QByteArray storedForm(int mode, const QByteArray& raw)
{
    PipeRobotReply pipe;
    AllTerrainReply allTerrain;
    WinchReply winch;
    switch (mode) {
    case kAllTerrainLink:
        allTerrain.Accept(raw);
        return allTerrain.Bytes();
    case kWinchLink:
        winch.Accept(raw);
        return winch.Bytes();
    default:
        pipe.Accept(raw);
        return pipe.Bytes();
    }
}

QByteArray kept(const CRobotCtrl& link, int mode)
{
    switch (mode) {
    case kAllTerrainLink:
        return link.AllTerrainStatus().Bytes();
    case kWinchLink:
        return link.WinchStatus().Bytes();
    default:
        return link.PipeRobotStatus().Bytes();
    }
}

// Reads handed to a link that was never started, as its socket would hand
// them: one StateChanged for each read that completed a valid reply, none for
// any other read, and only valid replies kept.
TEST(LinkRead, OneSignalForEachReadThatCompletesAValidReply)
{
    const QByteArray older = pipeReply(300);
    const QByteArray newer = pipeReply(400);
    QByteArray wrongStart = newer;
    wrongStart[0] = 'F';
    QByteArray wrongLength = newer;
    wrongLength[1] = 65;
    QByteArray wrongEnd = newer;
    wrongEnd[65] = 'X';
    const struct
    {
        const char* what;
        int mode;
        QList<QByteArray> reads;
        QList<bool> signalled;
        QByteArray keptRaw;
    } cases[] = {
        {"a reply", kPipeRobotLink, {older}, {true}, older},
        {"two replies in one read", kPipeRobotLink, {older + newer}, {true}, newer},
        {"a reply over two reads", kPipeRobotLink, {newer.left(30), newer.mid(30)}, {false, true}, newer},
        {"garbage, a reply and a half, the rest",
         kPipeRobotLink,
         {"xyzG" + older + newer.left(10), newer.mid(10)},
         {true, true},
         newer},
        {"65 bytes", kPipeRobotLink, {newer.left(65)}, {false}, {}},
        {"start mark F", kPipeRobotLink, {wrongStart}, {false}, {}},
        {"length 65", kPipeRobotLink, {wrongLength}, {false}, {}},
        {"no end mark", kPipeRobotLink, {wrongEnd}, {false}, {}},
        {"an empty read", kPipeRobotLink, {QByteArray()}, {false}, {}},
        {"an all-terrain reply",
         kAllTerrainLink,
         {TestReplies::AllTerrainBytes()},
         {true},
         TestReplies::AllTerrainBytes()},
        {"a winch reply", kWinchLink, {TestReplies::WinchBytes()}, {true}, TestReplies::WinchBytes()},
        {"a pipe-robot reply on the winch link", kWinchLink, {older}, {false}, {}},
    };
    for (const auto& c : cases) {
        CRobotCtrl link;
        link.SetLinkParam(c.mode, QString(), 0);
        QSignalSpy changes(&link, &CRobotCtrl::StateChanged);
        for (int i = 0; i < c.reads.size(); ++i) {
            const int before = changes.count();
            EXPECT_EQ(link.TakeRead(c.reads[i]), c.signalled[i]) << c.what << ", read " << i;
            EXPECT_EQ(changes.count() - before, c.signalled[i] ? 1 : 0) << c.what << ", read " << i;
        }
        EXPECT_EQ(kept(link, c.mode), storedForm(c.mode, c.keptRaw)) << c.what;
    }
}

// A peer that answers faster than the GUI thread takes the notices: the
// link thread stores every reply, but the GUI thread finds one notice
// waiting, not one a reply, and reads the newest state when it takes it.
TEST(LinkRead, AFloodingPeerLeavesOneNoticeWaitingForTheBusyGuiThread)
{
    const int kReads = 1000;
    const struct
    {
        const char* what;
        int mode;
        QByteArray (*reply)(int);
    } cases[] = {
        {"pipe robot", kPipeRobotLink, [](int i) { return pipeReply(100 + i % 400); }},
        {"all-terrain robot", kAllTerrainLink, [](int i) { return TestReplies::AllTerrainBytes(float(i)); }},
        {"winch", kWinchLink, [](int i) { return TestReplies::WinchBytes(float(i)); }},
    };
    for (const auto& c : cases) {
        CRobotCtrl link;
        link.SetLinkParam(c.mode, QString(), 0);
        QObject gui;
        int notices = 0;
        QByteArray seen;
        QObject::connect(&link, &CRobotCtrl::StateChanged, &gui, [&] {
            ++notices;
            seen = kept(link, c.mode);
        });
        // The link thread's reads, while the GUI thread is busy elsewhere.
        const auto flood = [&](int first, int count) {
            std::thread linkThread([&] {
                for (int i = first; i < first + count; ++i)
                    EXPECT_TRUE(link.TakeRead(c.reply(i))) << c.what << ", read " << i;
            });
            linkThread.join();
        };
        flood(0, kReads);
        EXPECT_EQ(notices, 0) << c.what;
        QCoreApplication::processEvents();
        EXPECT_EQ(notices, 1) << c.what;
        // The newest state: what the link holds after its last read.
        EXPECT_EQ(seen, kept(link, c.mode)) << c.what;
        EXPECT_FALSE(seen.isEmpty()) << c.what;

        // Once taken, the next reply is told again.
        flood(kReads, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(notices, 2) << c.what;
        EXPECT_EQ(seen, kept(link, c.mode)) << c.what;
    }
}

// A peer on the loopback that sends far more than the link's read buffer
// holds, replies and junk as fast as the network takes them: the link reads
// it all in turn and keeps the flood's last reply.
TEST(LinkRead, AFloodingPeerIsReadToItsLastReply)
{
    QByteArray flood;
    for (int i = 0; flood.size() < 64 * CRobotCtrl::kReadBufferBytes; ++i)
        flood += QByteArrayLiteral("junk G") + pipeReply(100 + i % 400);
    const QByteArray last = pipeReply(777);
    flood += last;

    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost));
    QObject::connect(&peer, &QTcpServer::newConnection, &peer, [&] {
        while (QTcpSocket* socket = peer.nextPendingConnection())
            socket->write(flood);
    });
    CRobotCtrl link;
    link.SetLinkParam(kPipeRobotLink, QStringLiteral("127.0.0.1"), peer.serverPort());
    link.Start();
    EXPECT_TRUE(TestTime::waitFor([&] { return kept(link, kPipeRobotLink) == storedForm(kPipeRobotLink, last); }));
    link.Stop();
    link.wait();
}

// The link stays with the thread that made it: timers and queued calls aimed
// at it run there while its loop runs on its own thread.
TEST(LinkThread, QueuedCallsReachTheRunningLink)
{
    CRobotCtrl link;
    link.SetLinkParam(kPipeRobotLink, QString(), 0);
    link.Start();
    EXPECT_EQ(link.thread(), QThread::currentThread());
    bool ran = false;
    QTimer::singleShot(0, &link, [&] { ran = true; });
    EXPECT_TRUE(TestTime::waitFor([&] { return ran; }, 5000));
}

} // namespace
