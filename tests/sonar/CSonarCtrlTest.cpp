/*
 * Drives a CSonarCtrl link against a SimSonarPart head on a loopback port. The tests check that
 * the link connects before it sends its request, that echo packets reach the sink in beam order,
 * and that each injected transport fault costs at most the one damaged packet. They also cover a
 * silent peer, an empty address, repeated starts, detaching the sink mid-call and stopping while a
 * connect hangs. The SonarLink fixture sets up the head, short timings and the sink, so each test
 * only sets a request and calls Start. Its destructor stops the link and waits for its thread.
 * Sinks run on the link thread and lock their state, while signals are counted on the test thread.
 */
#include "ScopedEnvironmentVariable.h"
#include "SimSonarPart.h"
#include "TestTime.h"
#include "model/WireBytes.h"
#include "sonar/model/CSonarCtrl.h"
#include "sonar/model/SonarEndpoints.h"
#include "sonar/model/SonarPacketSink.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <memory>
#include <thread>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Limit in milliseconds handed to TestTime::waitFor for every condition below, so a link that
// stalls fails its assertion instead of hanging the run.
constexpr int kWaitMs = 5000;

bool waitFor(const std::function<bool()>& done)
{
    return TestTime::waitFor(done, kWaitMs);
}

// Takes every packet on the link thread and keeps the beam indices.
class CountingSink : public SonarPacketSink
{
public:
    bool SonarStateChanged(const QByteArray& packet) override
    {
        QMutexLocker lock(&m_lock);
        // The beam index is the 32-bit field at byte 32. The 16-bit field at byte 6 latches
        // m_reservedSeen the first time it is nonzero, and the fault tests expect no packet that
        // gets through to set it.
        m_beams.append(WireBytes::Int32(packet, 32));
        m_reservedSeen |= WireBytes::UInt16(packet, 6) != 0;
        return true;
    }
    QVector<int> Beams() const
    {
        QMutexLocker lock(&m_lock);
        // A copy of its own: with a shared one, the link thread's next append
        // would write in place once the caller had let go, ordered after the
        // caller's reads only by Qt's relaxed count.
        return QVector<int>(m_beams.cbegin(), m_beams.cend());
    }
    bool ReservedSeen() const
    {
        QMutexLocker lock(&m_lock);
        return m_reservedSeen;
    }

private:
    // Mutable so that the const readers Beams and ReservedSeen can still lock against the link
    // thread's writes.
    mutable QMutex m_lock;
    QVector<int> m_beams;
    bool m_reservedSeen = false;
};

// Counts a signal on the test thread, where it arrives queued.
class SignalCount : public QObject
{
public:
    // With this object as context, the lambda runs on this object's thread and is disconnected
    // when the counter is destroyed. The count only grows while the test thread handles events, as
    // it does inside the waits.
    template <class Sender, class Signal> SignalCount(Sender* sender, Signal signal)
    {
        connect(sender, signal, this, [this] { ++count; });
    }
    int count = 0;
};

class SonarLink : public ::testing::Test
{
protected:
    SonarLink()
        : head(nullptr)
    {
        // The head's port is read back with head.Port() below, so no test depends on a fixed port.
        EXPECT_TRUE(head.Listen(0));
        timing.periodMs = 50;
        // Long enough for the first burst to arrive in a sanitized build, so
        // that no check re-links while the head is answering.
        timing.linkCheckMs = TestTime::scaled(1000);
        timing.connectWaitMs = TestTime::scaled(500);
        timing.pauseStepMs = 20;
        timing.stopCheckMs = 20;
        link.SetTiming(timing);
        link.SetLinkParam(CSonarCtrl::kSonarLink, QStringLiteral("127.0.0.1"), head.Port());
        link.SetPacketSink(&sink);
    }
    ~SonarLink() override
    {
        // The link thread must have ended before the members it points at are destroyed, so Stop
        // is followed by a blocking wait.
        link.Stop();
        link.wait();
    }

    static SonarRequest Scanning(int radius)
    {
        SonarRequest request;
        request.scan = true;
        request.scanRadius = radius;
        request.pulseWidth = 20;
        request.gain = 40;
        return request;
    }

    // The number of beams missing from the sink's sequence, which runs
    // round the revolution from beam 0.
    int MissingBeams(int beamCount = 200) const
    {
        // Each gap is counted modulo the revolution. With 200 beams, the run 198, 199, 0 adds
        // (199-198-1+200)%200 = 0 and (0-199-1+200)%200 = 0, and the run 5, 7 adds 1. A repeated
        // index such as 5, 5 adds 199.
        const QVector<int> beams = sink.Beams();
        int missing = 0;
        for (int i = 1; i < beams.size(); ++i)
            missing += (beams[i] - beams[i - 1] - 1 + beamCount) % beamCount;
        return missing;
    }

    SimSonarPart head;
    CSonarCtrl::Timing timing;
    CountingSink sink;
    // Declared last so it is destroyed first, before the sink and head it refers to.
    CSonarCtrl link;
};

TEST_F(SonarLink, ConnectsFirstThenSendsTheRequestAsSet)
{
    // Stays -1 unless the head reports a connection. Reading 0 there shows that no request went
    // out before the connection was made.
    int requestsAtConnection = -1;
    QObject context;
    QObject::connect(&head, &SimSonarPart::ClientConnected, &context,
                     [&] { requestsAtConnection = head.RequestCount(); });
    QByteArray firstFrame;
    QObject::connect(&head, &SimSonarPart::RequestReceived, &context, [&](const QByteArray& frame) {
        if (firstFrame.isEmpty())
            firstFrame = frame;
    });
    const SonarRequest request = Scanning(3000);
    link.SetSonarRequest(request);
    link.Start();

    ASSERT_TRUE(waitFor([&] { return !firstFrame.isEmpty(); }));
    EXPECT_EQ(requestsAtConnection, 0);
    // The first frame the head receives must be byte for byte the serialized request set before
    // Start.
    EXPECT_EQ(firstFrame, request.SonarFrame());
    EXPECT_EQ(head.LastRequest().scanRadius, 3000);
    EXPECT_EQ(head.LastRequest().pulseWidth, 20);
    EXPECT_EQ(head.LastRequest().gain, 40);

    SonarRequest changed = Scanning(1000);
    changed.scan = false;
    // Changing the request on a running link must reach the head without a restart. The wait
    // checks that both the switch and the radius arrived.
    link.SetSonarRequest(changed);
    EXPECT_TRUE(waitFor([&] { return !head.LastRequest().scan && head.LastRequest().scanRadius == 1000; }));
    EXPECT_EQ(head.MalformedBytes(), 0);
}

TEST_F(SonarLink, HandsEveryEchoPacketToItsSinkInOrder)
{
    SignalCount changed(&link, &CSonarCtrl::StateChanged);
    link.SetSonarRequest(Scanning(2000));
    link.Start();
    // 400 beams are two full revolutions of 200, so the gap count also covers the wrap from beam
    // 199 to beam 0.
    ASSERT_TRUE(waitFor([&] { return sink.Beams().size() >= 400; }));
    EXPECT_EQ(sink.Beams().first(), 0);
    EXPECT_EQ(MissingBeams(), 0);
    EXPECT_TRUE(waitFor([&] { return changed.count > 0; }));
}

struct FaultCase
{
    const char* name;
    SimSonarPart::Fault fault;
    int missingBeams;
};

class SonarLinkFault : public SonarLink, public ::testing::WithParamInterface<FaultCase>
{
};

TEST_P(SonarLinkFault, DropsOnlyTheDamagedPacket)
{
    link.SetSonarRequest(Scanning(2000));
    link.Start();
    ASSERT_TRUE(waitFor([&] { return sink.Beams().size() >= 100; }));
    // The link asks on its own clock, so on a busy machine bursts sent
    // before the fault may still be on their way: wait for the burst after
    // the damaged one to arrive.
    const int sentBeforeFault = head.PacketsSent();
    head.SetFault(GetParam().fault);
    ASSERT_TRUE(waitFor([&] { return head.PacketsSent() > sentBeforeFault; }));
    const int sentThroughFault = head.PacketsSent();
    // The sink has caught up once its count plus the expected loss reaches what was sent through
    // the fault plus 100. For example, if sentThroughFault is 250 and one beam is lost, the wait
    // ends at 349 delivered beams.
    ASSERT_TRUE(waitFor([&] { return sink.Beams().size() + GetParam().missingBeams >= sentThroughFault + 100; }));
    EXPECT_EQ(MissingBeams(), GetParam().missingBeams);
    EXPECT_FALSE(sink.ReservedSeen());
}

INSTANTIATE_TEST_SUITE_P(Switches, SonarLinkFault,
                         ::testing::Values(FaultCase {"noise", SimSonarPart::kNoise, 0},
                                           FaultCase {"split", SimSonarPart::kSplit, 0},
                                           FaultCase {"two_in_one", SimSonarPart::kTwoInOne, 0},
                                           FaultCase {"tail_1070", SimSonarPart::kTail1070, 0},
                                           FaultCase {"length_2000", SimSonarPart::kLength2000, 0},
                                           FaultCase {"reserved", SimSonarPart::kReserved, 1},
                                           FaultCase {"beams_128", SimSonarPart::kBeams128, 1},
                                           FaultCase {"overlong_count", SimSonarPart::kOverlongCount, 1},
                                           FaultCase {"garbage", SimSonarPart::kGarbage, 1}),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Holds the link thread inside its first packet until let go.
class HoldingSink : public SonarPacketSink
{
public:
    bool SonarStateChanged(const QByteArray&) override
    {
        ++calls;
        // Set before the spin so the test can see that the link thread is held inside the call.
        // The atomics make these flags readable from both threads.
        inside = true;
        while (!release)
            QThread::msleep(5);
        inside = false;
        return true;
    }
    std::atomic<int> calls {0};
    std::atomic<bool> inside {false};
    std::atomic<bool> release {false};
};

TEST_F(SonarLink, DetachingTheSinkWaitsForTheCallUnderWay)
{
    HoldingSink holding;
    link.SetPacketSink(&holding);
    link.SetSonarRequest(Scanning(2000));
    link.Start();
    ASSERT_TRUE(waitFor([&] { return holding.inside.load(); }));

    std::thread releaser([&] {
        QThread::msleep(200);
        holding.release = true;
    });
    // Must block until the releaser frees the held call about 200 ms later, so by the time it
    // returns the old sink is no longer inside.
    link.SetPacketSink(nullptr);
    EXPECT_FALSE(holding.inside);
    releaser.join();
    const int calls = holding.calls;
    QTest::qWait(TestTime::scaled(200));
    // After detaching, no further packet reaches the old sink even though the head keeps sending.
    EXPECT_EQ(holding.calls, calls);
}

TEST_F(SonarLink, SilentPeerIsReportedLostAndLinkedAgain)
{
    SignalCount checks(&link, &CSonarCtrl::ConnectStateChanged);
    SignalCount connections(&head, &SimSonarPart::ClientConnected);
    // With scan off, the head sends nothing back. The link check must report the silence and then
    // connect a second time.
    link.Start(); // not scanning: the head says nothing
    ASSERT_TRUE(waitFor([&] { return checks.count >= 1; }));
    EXPECT_FALSE(link.IsConnected());
    EXPECT_TRUE(waitFor([&] { return connections.count >= 2; }));
}

TEST_F(SonarLink, EmptyAddressNeverConnects)
{
    SignalCount checks(&link, &CSonarCtrl::ConnectStateChanged);
    SignalCount connections(&head, &SimSonarPart::ClientConnected);
    link.SetLinkParam(CSonarCtrl::kSonarLink, QString(), head.Port());
    link.Start();
    // Two link checks pass with no connection reaching the head, so an empty host is not turned
    // into any address.
    ASSERT_TRUE(waitFor([&] { return checks.count >= 2; }));
    EXPECT_FALSE(link.IsConnected());
    EXPECT_EQ(connections.count, 0);
}

TEST_F(SonarLink, StartLeavesARunningLinkAloneAndResumesAPausedOne)
{
    SignalCount connections(&head, &SimSonarPart::ClientConnected);
    link.SetSonarRequest(Scanning(2000));
    link.Start();
    ASSERT_TRUE(waitFor([&] { return head.RequestCount() > 0; }));
    // A second Start on a running link must not reconnect, and the requests keep coming.
    link.Start();
    const int requests = head.RequestCount();
    ASSERT_TRUE(waitFor([&] { return head.RequestCount() > requests + 2; }));
    EXPECT_EQ(connections.count, 1);

    link.Pause();
    ASSERT_TRUE(waitFor([&] { return link.State() == CSonarCtrl::kPaused; }));
    // Start on a paused link resumes it on the same connection.
    link.Start();
    EXPECT_TRUE(waitFor([&] { return link.State() == CSonarCtrl::kRunning; }));
    EXPECT_EQ(connections.count, 1);
}

// A listener that never accepts and whose accept queue is full: a connect
// to it hangs until it times out.
class FullListener
{
public:
    FullListener()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // length is the input size for bind and an in/out size for getsockname. A zeroed sin_port
        // makes bind pick a free port, which getsockname then reads back.
        socklen_t length = sizeof(address);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_listener, 0);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        for (int& filler : m_fillers) {
            // Nonblocking so the constructor returns at once even if these connects stall as well.
            // Together they take up the backlog-0 accept queue.
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), length);
        }
    }
    ~FullListener()
    {
        for (int filler : m_fillers)
            ::close(filler);
        ::close(m_listener);
    }
    quint16 port = 0;

private:
    int m_listener = -1;
    int m_fillers[4] = {-1, -1, -1, -1};
};

TEST(SonarLinkStop, EndsTheThreadDuringAHangingConnectionWait)
{
    FullListener listener;
    // Default timing, so the connection wait here is the full one. Stop must cut it short rather
    // than wait it out.
    CSonarCtrl link; // the real waits: five seconds for a connection
    link.SetLinkParam(CSonarCtrl::kSonarLink, QStringLiteral("127.0.0.1"), listener.port);
    link.Start();
    // wait returning false means the thread is still inside its connection wait.
    ASSERT_FALSE(link.wait(TestTime::scaled(300))); // still waiting for the connection
    QElapsedTimer clock;
    clock.start();
    link.Stop();
    EXPECT_TRUE(link.wait(TestTime::scaled(1000)));
    // The whole stop must take well under the connection wait, and it is scaled for slower
    // sanitized builds.
    EXPECT_LT(clock.elapsed(), TestTime::scaled(500));
}

TEST(SonarEndpoints, DeviceHostOverrideKeepsBothSonarSideLinksOnThisMachine)
{
    ScopedEnvironmentVariable host("FERROVANE_DEVICE_HOST", "127.0.0.1");
    const SonarEndpoints endpoints = SonarEndpoints::Fixed();
    EXPECT_EQ(endpoints.sonarHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(endpoints.sonarPort, 2040);
    EXPECT_EQ(endpoints.winchHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(endpoints.winchPort, 2000);
    // A default-built link is expected to pick up the same host override for its address.
    EXPECT_EQ(CSonarCtrl().Address(), QStringLiteral("127.0.0.1"));
}

} // namespace
