#include "CRobotCtrl.h"

#include "network/DeviceAddress.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>
#include <QTcpSocket>

CRobotCtrl::CRobotCtrl()
    : m_address(DeviceAddress::Resolve(QStringLiteral("192.168.0.25")))
    , m_splitter(QByteArrayLiteral("G"), ReplyLengths(kPipeRobotLink))
{
    // The socket and the read slot belong to the link thread, which runs no
    // event loop: replies are read inside the socket's waits.
    moveToThread(this);
    m_sinceLinkCheck.start();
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

void CRobotCtrl::Start()
{
    switch (m_threadState.load()) {
    case kStopped:
        // The thread of a previous run may still be leaving.
        wait();
        m_pause = false;
        m_stop = false;
        m_threadState = kRunning;
        m_sinceLinkCheck.start();
        QThread::start();
        break;
    case kPaused:
        m_pause = false;
        break;
    case kRunning:
        break;
    }
}

void CRobotCtrl::Pause()
{
    m_pause = true;
}

void CRobotCtrl::Resume()
{
    m_pause = false;
}

void CRobotCtrl::Stop()
{
    m_pause = false;
    m_stop = true;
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
    while (!m_stop) {
        Timing timing;
        {
            QMutexLocker lock(&m_paramLock);
            timing = m_timing;
        }
        if (m_pause) {
            m_threadState = kPaused;
            while (m_pause && !m_stop)
                msleep(quint32(timing.pauseStepMs));
            if (m_stop)
                break;
            m_threadState = kRunning;
        }

        SendRequest();
        const int mode = Mode();
        WaitForReplies(mode == kAllTerrainLink ? timing.allTerrainPeriodMs : timing.periodMs);

        if (m_sinceLinkCheck.elapsed() > timing.linkCheckMs) {
            m_sinceLinkCheck.restart();
            CheckLink();
        }
    }
    // The socket was made on this thread; it goes with it, and the next
    // start connects afresh.
    delete m_socket;
    m_socket = nullptr;
    m_splitter.Clear();
    m_threadState = kStopped;
}

bool CRobotCtrl::SendRequest()
{
    if (!m_socket) {
        // The first send of a run connects, to the newest address.
        m_relinkAtNextSend = false;
        ReLink();
        return false;
    }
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
    if (!m_socket)
        m_socket = new QTcpSocket(this);
    m_socket->disconnect();
    m_socket->abort();
    m_splitter.Clear();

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
    connect(m_socket, &QTcpSocket::readyRead, this, &CRobotCtrl::readyReadSlot, Qt::DirectConnection);
    m_socket->connectToHost(address, quint16(port), QIODevice::ReadWrite);
    m_socket->waitForConnected(connectWaitMs);
}

void CRobotCtrl::CheckLink()
{
    if (m_receivedBytes > 0) {
        m_bConnected = true;
    } else {
        m_bConnected = false;
        if (m_socket)
            ReLink();
    }
    emit ConnectStateChanged();
    m_receivedBytes = 0;
}

void CRobotCtrl::WaitForReplies(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && !m_stop) {
        const int left = int(deadline.remainingTime());
        if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->waitForReadyRead(left);
        else
            msleep(quint32(left));
    }
}

void CRobotCtrl::readyReadSlot()
{
    if (!m_socket) {
        qDebug() << "readyReadSlot E:tcpSocket is NULL";
        return;
    }
    if (!m_socket->isReadable()) {
        qDebug() << "readyReadSlot E:isUnReadable";
        return;
    }
    const QByteArray received = m_socket->readAll();
    if (received.isEmpty()) {
        qDebug() << "readyReadSlot E:RecvBuf is NULL";
        return;
    }
    m_receivedBytes += received.size();

    m_splitter.SetLengths(ReplyLengths(Mode()));
    m_splitter.Append(received);
    if (TakeReplies(m_splitter.TakeFrames()))
        emit StateChanged();
}

bool CRobotCtrl::TakeReplies(const QList<QByteArray>& replies)
{
    const int mode = Mode();
    bool stored = false;
    QMutexLocker lock(&m_replyLock);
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
