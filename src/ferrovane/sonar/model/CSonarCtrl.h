#pragma once

#include "SonarEchoPacket.h"
#include "SonarPacketScanner.h"
#include "SonarRequest.h"
#include "model/LatestStateNotice.h"
#include "model/LinkThread.h"
#include "model/WinchReply.h"

#include <QMutex>
#include <QString>
#include <atomic>

class QTcpSocket;
class SonarPacketSink;

// TCP client of the sonar module on a thread of its own: the link to the
// sonar head (type 2), which polls the head with the scan request and hands
// each echo packet to its sink, or a winch link (type 1), which polls a
// winch and keeps its last status reply. Every link-check interval it
// reports whether any byte arrived and reconnects when none did.
//
// The head's protocol has no handshake: whatever answers at its address is
// believed, so the link logs the peer of every connection it makes.
//
// Only run() and what it calls execute on the link thread, which makes and
// destroys the socket. Waits on the network are cut into short slices that
// look at the stop request, so that a stop ends the thread promptly even
// while no peer answers.
class CSonarCtrl : public LinkThread
{
    Q_OBJECT

public:
    enum LinkType { kWinchLink = 1, kSonarLink = 2 };

    // Waits of the polling loop. The defaults are what the devices expect;
    // tests shorten them to stay fast.
    struct Timing
    {
        int periodMs = 500;
        int linkCheckMs = 5000;
        int connectWaitMs = 5000;
        int writeWaitMs = 300;
        int pauseStepMs = 100;
        // The longest a wait goes without looking at the stop request.
        int stopCheckMs = 50;
    };

    CSonarCtrl();
    ~CSonarCtrl() override;

    // Used from the next re-link on.
    void SetLinkParam(int type, const QString& ip, int port);
    int LinkType() const;
    QString Address() const;
    int Port() const;
    void SetTiming(const Timing& timing);
    // Not owned; called on the link thread. May be null. Returns once no
    // call to the sink it replaces is under way, so the old sink may then
    // go even while the link still runs.
    void SetPacketSink(SonarPacketSink* sink);

    // The link's view of the connection after the last link check.
    bool IsConnected() const { return m_bConnected; }

    // The scan request sent from the next cycle on.
    void SetSonarRequest(const SonarRequest& request);
    SonarRequest Request() const;
    // The bytes the next cycle sends for the current link type; empty for
    // an unknown type.
    QByteArray RequestFrame() const;

    // The last accepted echo packet; link thread only, for the sink.
    const SonarEchoPacket& SonarPacket() const { return m_SonarPacket; }
    WinchReply WinchStatus() const;
    // A winch link that is never started keeps a reply taken elsewhere.
    void SetWinchStatus(const WinchReply& reply);

    // Everything the link does with the bytes of one socket read. The
    // socket's read slot feeds every read through here.
    void TakeRead(const QByteArray& bytes);
    // Bytes of the sonar stream dropped because they kept the receive
    // buffer past its few packets' worth; the first drop is logged.
    qint64 DroppedBytes() const { return m_nDroppedBytes; }

signals:
    // Sonar link: the sink reported a completed revolution; winch link: a
    // valid reply was kept. On the thread that made the link, at most one
    // waiting while that thread is busy.
    void StateChanged();
    // After every link check, from the link thread.
    void ConnectStateChanged();

protected:
    void run() override;

private slots:
    // Connected directly to the socket, on the link thread.
    void readyReadSlot();

private:
    void TakeWinchRead(const QByteArray& bytes);
    void TakeSonarRead(const QByteArray& bytes);
    // The sink's answer to the packet; false without a sink.
    bool DeliverToSink(const QByteArray& packet);
    bool SendRequest();
    void ReLink();
    void CheckLink();
    // Sleeps for `ms`, reading what arrives, until a stop is asked for.
    void WaitForReplies(int ms);
    bool WaitForConnection(int ms);
    Timing CurrentTiming() const;

    std::atomic<bool> m_bConnected {false};
    std::atomic<bool> m_bReLink {true};
    std::atomic<int> m_nRecvBytes {0};
    std::atomic<qint64> m_nDroppedBytes {0};

    mutable QMutex m_paramLock;
    int m_nLinkType = kSonarLink;
    QString m_strIP;
    int m_nPort = 9125;
    Timing m_timing;
    SonarRequest m_SonarRequest;

    // Held through each call to the sink.
    QMutex m_sinkLock;
    SonarPacketSink* m_sink = nullptr;

    // Link thread only.
    SonarPacketScanner m_RecvBuf;
    SonarEchoPacket m_SonarPacket;
    QTcpSocket* m_pTcpSocket = nullptr;

    mutable QMutex m_replyLock;
    WinchReply m_WinchReply;
    LatestStateNotice m_stateNotice;
};
