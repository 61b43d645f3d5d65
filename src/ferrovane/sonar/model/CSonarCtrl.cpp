#include "CSonarCtrl.h"

#include "SonarPacketSink.h"
#include "network/DeviceAddress.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpSocket>

CSonarCtrl::CSonarCtrl()
    : m_strIP(DeviceAddress::Resolve(QStringLiteral("192.168.0.25")))
{
}

CSonarCtrl::~CSonarCtrl()
{
    // Qt aborts when a running thread is destroyed: the owner's own wait is
    // bounded, this one is not, and the sliced waits keep it short.
    Stop();
    wait();
}

void CSonarCtrl::SetLinkParam(int type, const QString& ip, int port)
{
    QMutexLocker lock(&m_paramLock);
    m_nLinkType = type;
    m_strIP = ip;
    m_nPort = port;
}

int CSonarCtrl::LinkType() const
{
    QMutexLocker lock(&m_paramLock);
    return m_nLinkType;
}

QString CSonarCtrl::Address() const
{
    QMutexLocker lock(&m_paramLock);
    return m_strIP;
}

int CSonarCtrl::Port() const
{
    QMutexLocker lock(&m_paramLock);
    return m_nPort;
}

void CSonarCtrl::SetTiming(const Timing& timing)
{
    QMutexLocker lock(&m_paramLock);
    m_timing = timing;
}

CSonarCtrl::Timing CSonarCtrl::CurrentTiming() const
{
    QMutexLocker lock(&m_paramLock);
    return m_timing;
}

void CSonarCtrl::SetPacketSink(SonarPacketSink* sink)
{
    QMutexLocker lock(&m_sinkLock);
    m_sink = sink;
}

void CSonarCtrl::SetSonarRequest(const SonarRequest& request)
{
    QMutexLocker lock(&m_paramLock);
    m_SonarRequest = request;
}

SonarRequest CSonarCtrl::Request() const
{
    QMutexLocker lock(&m_paramLock);
    return m_SonarRequest;
}

QByteArray CSonarCtrl::RequestFrame() const
{
    QMutexLocker lock(&m_paramLock);
    switch (m_nLinkType) {
    case kSonarLink:
        return m_SonarRequest.SonarFrame();
    case kWinchLink:
        return SonarRequest::WinchFrame();
    default:
        return {};
    }
}

WinchReply CSonarCtrl::WinchStatus() const
{
    QMutexLocker lock(&m_replyLock);
    return m_WinchReply;
}

void CSonarCtrl::SetWinchStatus(const WinchReply& reply)
{
    QMutexLocker lock(&m_replyLock);
    m_WinchReply = reply;
}

void CSonarCtrl::run()
{
    // No event loop runs here: bytes are read inside the socket's waits,
    // through the directly connected read slot.
    QTcpSocket socket;
    // The socket holds no more than the scanner: a peer that sends faster
    // than the link reads waits in the network, not in memory.
    socket.setReadBufferSize(SonarPacketScanner::kCapacity);
    connect(&socket, &QTcpSocket::readyRead, this, &CSonarCtrl::readyReadSlot, Qt::DirectConnection);
    m_pTcpSocket = &socket;
    m_bReLink = true;
    QElapsedTimer sinceLinkCheck;
    sinceLinkCheck.start();

    while (!StopRequested()) {
        const Timing timing = CurrentTiming();
        if (!WaitWhilePaused(timing.pauseStepMs))
            break;

        SendRequest();
        WaitForReplies(timing.periodMs);

        if (!StopRequested() && sinceLinkCheck.elapsed() > timing.linkCheckMs) {
            sinceLinkCheck.restart();
            CheckLink();
        }
    }
    m_pTcpSocket = nullptr;
    m_RecvBuf.Clear();
    MarkStopped();
}

bool CSonarCtrl::SendRequest()
{
    // The first cycle of a run only connects.
    if (m_bReLink.exchange(false)) {
        ReLink();
        return false;
    }
    const QByteArray frame = RequestFrame();
    if (frame.isEmpty())
        return false;
    if (!m_pTcpSocket->isWritable() || m_pTcpSocket->state() != QAbstractSocket::ConnectedState)
        return false;
    m_pTcpSocket->write(frame);
    m_pTcpSocket->waitForBytesWritten(CurrentTiming().writeWaitMs);
    return true;
}

void CSonarCtrl::ReLink()
{
    m_pTcpSocket->abort();
    // A new connection starts a new stream.
    m_RecvBuf.Clear();

    const QString address = Address();
    const int port = Port();
    if (address.isEmpty())
        return;
    qDebug() << " [Sub]ReLink IP:" << address;
    m_pTcpSocket->connectToHost(address, quint16(port), QIODevice::ReadWrite);
    if (WaitForConnection(CurrentTiming().connectWaitMs))
        qInfo().noquote() << QStringLiteral("sonar module link %1 connected to peer %2:%3")
                                 .arg(LinkType())
                                 .arg(m_pTcpSocket->peerAddress().toString())
                                 .arg(m_pTcpSocket->peerPort());
}

bool CSonarCtrl::WaitForConnection(int ms)
{
    const int slice = CurrentTiming().stopCheckMs;
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && !StopRequested()) {
        if (m_pTcpSocket->waitForConnected(int(qMin<qint64>(slice, deadline.remainingTime()))))
            return true;
        // Refused or unreachable: no use waiting on.
        if (m_pTcpSocket->state() == QAbstractSocket::UnconnectedState)
            return false;
    }
    return false;
}

void CSonarCtrl::WaitForReplies(int ms)
{
    const int slice = CurrentTiming().stopCheckMs;
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && !StopRequested()) {
        const int wait = int(qMin<qint64>(slice, deadline.remainingTime()));
        if (m_pTcpSocket->state() == QAbstractSocket::ConnectedState)
            m_pTcpSocket->waitForReadyRead(wait);
        else
            msleep(quint32(wait));
    }
}

void CSonarCtrl::CheckLink()
{
    if (m_nRecvBytes > 0) {
        m_bConnected = true;
    } else {
        m_bConnected = false;
        ReLink();
    }
    emit ConnectStateChanged();
    m_nRecvBytes = 0;
}

void CSonarCtrl::readyReadSlot()
{
    if (!m_pTcpSocket) {
        qDebug() << "readyReadSlot E:tcpSocket is NULL";
        return;
    }
    if (!m_pTcpSocket->isReadable()) {
        qDebug() << "readyReadSlot E:isUnReadable";
        return;
    }
    if (m_pTcpSocket->bytesAvailable() <= 0)
        return;
    TakeRead(m_pTcpSocket->readAll());
}

void CSonarCtrl::TakeRead(const QByteArray& bytes)
{
    m_nRecvBytes += bytes.size();
    switch (LinkType()) {
    case kWinchLink:
        TakeWinchRead(bytes);
        break;
    case kSonarLink:
        TakeSonarRead(bytes);
        break;
    default:
        break;
    }
}

void CSonarCtrl::TakeWinchRead(const QByteArray& bytes)
{
    // A winch answers each request with one whole reply: a read is taken
    // alone, and only its first reply counts.
    if (bytes.size() < WinchReply::kLength)
        return;
    WinchReply reply;
    {
        QMutexLocker lock(&m_replyLock);
        if (!m_WinchReply.Accept(bytes.left(WinchReply::kLength)))
            return;
        reply = m_WinchReply;
    }
    qDebug().noquote() << QString(30, QLatin1Char('-'));
    qDebug().noquote() << "<WINCH> fDistance:" << reply.CableCounter() << " fWellLongitude:" << reply.WellLongitude()
                       << " fWellLatitude:" << reply.WellLatitude();
    m_stateNotice.Raise(this, [this] { emit StateChanged(); });
}

void CSonarCtrl::TakeSonarRead(const QByteArray& bytes)
{
    // A packet at a time at most, so that a long read of whole packets is
    // scanned as it goes and never fills the buffer; only bytes that the
    // scan cannot use keep it full.
    for (int offset = 0; offset < bytes.size(); offset += SonarPacketScanner::kMaxLength) {
        const int dropped = m_RecvBuf.Append(bytes.mid(offset, SonarPacketScanner::kMaxLength));
        if (dropped > 0 && m_nDroppedBytes.fetch_add(dropped) == 0)
            qWarning() << "sonar link: more than" << SonarPacketScanner::kCapacity
                       << "bytes held without a whole packet; the oldest are dropped and counted from now on";
        for (const QByteArray& packet : m_RecvBuf.TakePackets()) {
            m_SonarPacket.Keep(packet);
            if (DeliverToSink(m_SonarPacket.Bytes()))
                m_stateNotice.Raise(this, [this] { emit StateChanged(); });
        }
    }
}

bool CSonarCtrl::DeliverToSink(const QByteArray& packet)
{
    QMutexLocker lock(&m_sinkLock);
    return m_sink && m_sink->SonarStateChanged(packet);
}
