#include "CRobotCtrl.h"

#include "network/DeviceAddress.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDebug>
#include <QMutexLocker>
#include <QTcpSocket>

CRobotCtrl::CRobotCtrl()
    : m_address(DeviceAddress::Resolve(QStringLiteral("192.168.0.25")))
    , m_splitter(QByteArrayLiteral("G"), ReplyLengths(kPipeRobotLink))
{
}

CRobotCtrl::~CRobotCtrl()
{
    // The document's stop routine waits only a bounded time; the object must
    // not go while its thread still runs.
    Stop();
    wait();
}

void CRobotCtrl::SetLinkParam(int mode, const QString& address, int port)
{
    QMutexLocker lock(&m_paramLock);
    if (address != m_address || port != m_port)
        m_relinkAtNextSend = true;
    m_mode = mode;
    m_address = address;
    m_port = port;
}

int CRobotCtrl::Mode() const
{
    QMutexLocker lock(&m_paramLock);
    return m_mode;
}

QString CRobotCtrl::Address() const
{
    QMutexLocker lock(&m_paramLock);
    return m_address;
}

int CRobotCtrl::Port() const
{
    QMutexLocker lock(&m_paramLock);
    return m_port;
}

void CRobotCtrl::SetTiming(const Timing& timing)
{
    QMutexLocker lock(&m_paramLock);
    m_timing = timing;
}

void CRobotCtrl::EditFrames(const std::function<void(CommandFrames&)>& edit)
{
    QMutexLocker lock(&m_frameLock);
    edit(m_frames);
}

CommandFrames CRobotCtrl::Frames() const
{
    QMutexLocker lock(&m_frameLock);
    return m_frames;
}

PipeRobotReply CRobotCtrl::PipeRobotStatus() const
{
    QMutexLocker lock(&m_replyLock);
    return m_pipeRobotReply;
}

AllTerrainReply CRobotCtrl::AllTerrainStatus() const
{
    QMutexLocker lock(&m_replyLock);
    return m_allTerrainReply;
}

WinchReply CRobotCtrl::WinchStatus() const
{
    QMutexLocker lock(&m_replyLock);
    return m_winchReply;
}

void CRobotCtrl::SetWinchCableCounter(float counts)
{
    QMutexLocker lock(&m_replyLock);
    m_winchReply.SetCableCounter(counts);
}

QVector<int> CRobotCtrl::ReplyLengths(int mode)
{
    switch (mode) {
    case kPipeRobotLink:
        return {PipeRobotReply::kLength};
    case kAllTerrainLink:
        return {AllTerrainReply::kLength};
    case kWinchLink:
        return {WinchReply::kLength};
    default:
        return {};
    }
}

void CRobotCtrl::run()
{
    // The loop runs no event loop: replies are read inside the socket's
    // waits, through the directly connected read slot.
    QTcpSocket socket;
    socket.setReadBufferSize(kReadBufferBytes);
    connect(&socket, &QTcpSocket::readyRead, this, &CRobotCtrl::readyReadSlot, Qt::DirectConnection);
    m_socket = &socket;
    m_relinkAtNextSend = true;
    QElapsedTimer sinceLinkCheck;
    sinceLinkCheck.start();

    while (!StopRequested()) {
        Timing timing;
        {
            QMutexLocker lock(&m_paramLock);
            timing = m_timing;
        }
        if (!WaitWhilePaused(timing.pauseStepMs))
            break;

        SendRequest();
        const int mode = Mode();
        WaitForReplies(mode == kAllTerrainLink ? timing.allTerrainPeriodMs : timing.periodMs);

        if (sinceLinkCheck.elapsed() > timing.linkCheckMs) {
            sinceLinkCheck.restart();
            CheckLink();
        }
    }
    // The next run connects afresh, with nothing of this connection's bytes.
    m_socket = nullptr;
    ClearPendingBytes();
    MarkStopped();
}

bool CRobotCtrl::SendRequest()
{
    if (m_relinkAtNextSend.exchange(false))
        ReLink();

    int mode;
    int writeWaitMs;
    {
        QMutexLocker lock(&m_paramLock);
        mode = m_mode;
        writeWaitMs = m_timing.writeWaitMs;
    }
    QByteArray frame;
    {
        QMutexLocker lock(&m_frameLock);
        frame = m_frames.FrameFor(mode, m_motorCalibration);
        // Bytes of its own: with shared bytes, whether the GUI thread's next
        // edit copies them first hangs on a share count that Qt reads
        // without ordering it after the socket's read.
        frame.detach();
    }
    if (frame.isEmpty())
        return false;
    if (!m_socket->isWritable() || m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    m_socket->write(frame);
    m_socket->waitForBytesWritten(writeWaitMs);
    return true;
}

void CRobotCtrl::ReLink()
{
    m_socket->abort();
    ClearPendingBytes();

    QString address;
    int port;
    int connectWaitMs;
    {
        QMutexLocker lock(&m_paramLock);
        address = m_address;
        port = m_port;
        connectWaitMs = m_timing.connectWaitMs;
    }
    if (address.isEmpty())
        return;
    m_socket->connectToHost(address, quint16(port), QIODevice::ReadWrite);
    m_socket->waitForConnected(connectWaitMs);
}

void CRobotCtrl::CheckLink()
{
    if (m_receivedBytes > 0) {
        m_bConnected = true;
    } else {
        m_bConnected = false;
        ReLink();
    }
    emit ConnectStateChanged();
    m_receivedBytes = 0;
}

void CRobotCtrl::WaitForReplies(int ms)
{
    // Every wait that reads empties the socket's bounded buffer through the
    // read slot, so waiting again until the period ends keeps up with a
    // peer that sends a full buffer at a time.
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && !StopRequested()) {
        const int left = int(deadline.remainingTime());
        if (m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->waitForReadyRead(left);
        else
            msleep(quint32(left));
    }
}

void CRobotCtrl::readyReadSlot()
{
    if (!m_socket->isReadable()) {
        qDebug() << "readyReadSlot E:isUnReadable";
        return;
    }
    TakeRead(m_socket->readAll());
}

bool CRobotCtrl::TakeRead(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        qDebug() << "readyReadSlot E:RecvBuf is NULL";
        return false;
    }
    m_receivedBytes += bytes.size();

    const int mode = Mode();
    bool stored;
    {
        QMutexLocker lock(&m_replyLock);
        m_splitter.SetLengths(ReplyLengths(mode));
        m_splitter.Append(bytes);
        stored = StoreReplies(mode, m_splitter.TakeFrames());
    }
    if (stored)
        m_stateNotice.Raise(this, [this] { emit StateChanged(); });
    return stored;
}

void CRobotCtrl::ClearPendingBytes()
{
    QMutexLocker lock(&m_replyLock);
    m_splitter.Clear();
}

bool CRobotCtrl::StoreReplies(int mode, const QList<QByteArray>& replies)
{
    bool stored = false;
    // Oldest first, so that the newest reply is the one kept and the lift
    // smoothing sees every reading in turn.
    for (const QByteArray& reply : replies) {
        switch (mode) {
        case kPipeRobotLink:
            stored |= m_pipeRobotReply.Accept(reply);
            break;
        case kAllTerrainLink:
            stored |= m_allTerrainReply.Accept(reply);
            break;
        case kWinchLink:
            stored |= m_winchReply.Accept(reply);
            break;
        default:
            break;
        }
    }
    return stored;
}
