#pragma once

#include "AllTerrainReply.h"
#include "CommandFrames.h"
#include "FrameSplitter.h"
#include "LinkMode.h"
#include "LatestStateNotice.h"
#include "LinkThread.h"
#include "PipeRobotReply.h"
#include "WinchReply.h"

#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>

class QTcpSocket;

// TCP client of one device, the robot controller or the cable winch, on a
// thread of its own. It sends the current command frame once per period,
// reads the status replies in between, keeps the last valid reply of its kind
// and signals StateChanged; every link-check interval it reports whether any
// byte arrived and reconnects when none did.
//
// The link only moves bytes: frames are built by the document (EditFrames,
// under this link's lock) and replies are checked and converted by the reply
// classes. The object stays on the thread that made it, so that queued calls
// and timers aimed at it run there; only run() and what it calls execute on
// the link thread, which owns the socket for the length of one run. The GUI
// thread calls SetLinkParam, Start, Stop, EditFrames and the reply getters.
class CRobotCtrl : public LinkThread
{
    Q_OBJECT

public:
    // Waits of the polling loop. The defaults are what the devices expect;
    // tests shorten them to stay fast.
    struct Timing
    {
        int periodMs = 50;
        int allTerrainPeriodMs = 100;
        int linkCheckMs = 5000;
        int connectWaitMs = 2000;
        int writeWaitMs = 300;
        int pauseStepMs = 100;
    };

    // The most bytes the link's socket holds unread: room for about a
    // thousand replies. A peer that sends faster than the link reads waits
    // in the network, not in this program's memory.
    static constexpr int kReadBufferBytes = 64 * 1024;

    CRobotCtrl();
    ~CRobotCtrl() override;

    // Takes effect at the next send; a new address or port reconnects there.
    void SetLinkParam(int mode, const QString& address, int port);
    int Mode() const;
    QString Address() const;
    int Port() const;
    void SetTiming(const Timing& timing);

    // Start, Pause, Resume and Stop are the link thread's; a loop asked to
    // stop finishes its turn, a connect wait at most.

    // The link's view of the connection after the last link check.
    bool IsConnected() const { return m_bConnected; }

    // Rebuilds frames under the link's lock, so that a send never sees half
    // a rebuild.
    void EditFrames(const std::function<void(CommandFrames&)>& edit);
    CommandFrames Frames() const;
    // While set, the pipe-robot link sends the motor calibration frame.
    void SetMotorCalibration(bool on) { m_motorCalibration = on; }

    // Everything the link does with the bytes of one socket read: counts
    // them for the link check, cuts them into replies of the current mode
    // together with what earlier reads left, keeps the valid ones (oldest
    // first, so the newest wins) and emits StateChanged once when any was
    // valid; true then. The socket's read feeds every read through here.
    bool TakeRead(const QByteArray& bytes);

    // Copies of the last valid replies, whole.
    PipeRobotReply PipeRobotStatus() const;
    AllTerrainReply AllTerrainStatus() const;
    WinchReply WinchStatus() const;
    // Stands in for the winch's counter where no winch answers.
    void SetWinchCableCounter(float counts);

signals:
    // After valid replies, on the thread that made the link: once for every
    // read that stored one, at most one waiting while that thread is busy.
    void StateChanged();
    // After every link check, from the link thread.
    void ConnectStateChanged();

protected:
    void run() override;

private slots:
    // Connected directly to the socket, on the link thread.
    void readyReadSlot();

private:
    // The caller holds m_replyLock.
    bool StoreReplies(int mode, const QList<QByteArray>& replies);
    bool SendRequest();
    void ReLink();
    void ClearPendingBytes();
    void CheckLink();
    // Sleeps for the period, reading replies as they come.
    void WaitForReplies(int ms);
    static QVector<int> ReplyLengths(int mode);

    std::atomic<bool> m_bConnected {false};
    // The next send connects afresh: set at the start of a run and by a new
    // address or port.
    std::atomic<bool> m_relinkAtNextSend {false};
    std::atomic<bool> m_motorCalibration {false};
    std::atomic<int> m_receivedBytes {0};

    mutable QMutex m_paramLock;
    int m_mode = kPipeRobotLink;
    // Until SetLinkParam: the link's default device, resolved like every
    // device address.
    QString m_address;
    int m_port = 9125;
    Timing m_timing;

    mutable QMutex m_frameLock;
    CommandFrames m_frames;

    // Bytes waiting to complete a reply, and the replies kept.
    mutable QMutex m_replyLock;
    FrameSplitter m_splitter;
    PipeRobotReply m_pipeRobotReply;
    AllTerrainReply m_allTerrainReply;
    WinchReply m_winchReply;
    LatestStateNotice m_stateNotice;

    // The socket of the running loop, which makes and destroys it; link
    // thread only.
    QTcpSocket* m_socket = nullptr;
};
