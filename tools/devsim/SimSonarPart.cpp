/*
 * Simulates the sonar head as a loopback TCP server. Accept keeps only the newest socket. Receive
 * buffers its bytes and slides over them until a valid request lines up. TakeRequest records each
 * request and asks SendBurst for packets, which Packet builds from SimSonarPipe samples while the
 * beam index and head rotation advance. FaultyWrites damages a burst once for the armed fault, and
 * a split write parks everything after it in m_heldBack until a timer sends it, so the byte order
 * is kept. SetSettings replaces the pipe and restarts the revolution.
 */
#include "SimSonarPart.h"

#include "model/WireBytes.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>
#include <cmath>
#include <utility>

namespace {
// Long enough for the peer to read the first part on its own.
constexpr int kSplitDelayMs = 20;
// Number of noise bytes the kNoise fault puts in front of the first packet.
constexpr int kNoiseLength = 10;
// A packet is this many bytes plus its samples: the samples start at byte 44 and one framing byte
// follows them.
constexpr int kFramingBytes = 45;
constexpr int kSampleOffset = 44;

// The order must match the Fault enum, because SetFault indexes this table by the enum value.
const struct
{
    const char* name;
    SimSonarPart::Fault fault;
} kFaultNames[] = {
    {"normal", SimSonarPart::kNormal},
    {"noise", SimSonarPart::kNoise},
    {"split", SimSonarPart::kSplit},
    {"two-in-one", SimSonarPart::kTwoInOne},
    {"reserved", SimSonarPart::kReserved},
    {"beams128", SimSonarPart::kBeams128},
    {"tail1070", SimSonarPart::kTail1070},
    {"length2000", SimSonarPart::kLength2000},
    {"overlong-count", SimSonarPart::kOverlongCount},
    {"garbage", SimSonarPart::kGarbage},
    {"silent", SimSonarPart::kSilent},
    {"close", SimSonarPart::kClose},
};

// A request must be exactly kSonarLength bytes, start with 'S', carry its own length in the 32-bit
// word at offset 1, have zeros at offsets 5 to 7 and 15, and end with 'E' at offset 16.
bool isValidRequest(const QByteArray& frame)
{
    return frame.size() == SonarRequest::kSonarLength && frame.at(0) == 'S' &&
           WireBytes::Int32(frame, 1) == SonarRequest::kSonarLength && frame.at(5) == 0 && frame.at(6) == 0 &&
           frame.at(7) == 0 && frame.at(15) == 0 && frame.at(16) == 'E';
}

quint16 rawAngle(double degrees)
{
    // The inner fmod keeps the sign of a negative input, so 360 is added before wrapping again;
    // for example -90 becomes 270.
    const double turned = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    // Maps 180 degrees to 32768, so 270 gives 49152; an angle just under 360 rounds to 65536,
    // which the mask turns into 0.
    return quint16(std::lround(turned * 32768.0 / 180.0) & 0xFFFF);
}

// A start mark and a length field, the beginning of a packet that never
// comes.
QByteArray bareStart(qint32 length)
{
    QByteArray bytes(5, '\0');
    bytes[0] = 'G';
    WireBytes::PutInt32(bytes, 1, length);
    return bytes;
}

// Each byte is redrawn until it differs from `avoid`, so noise made with 'G' never contains that
// byte.
QByteArray randomBytes(int length, char avoid)
{
    QByteArray bytes(length, '\0');
    for (char& byte : bytes) {
        do
            byte = char(QRandomGenerator::global()->bounded(256));
        while (byte == avoid);
    }
    return bytes;
}
} // namespace

SimSonarPart::SimSonarPart(QTextStream* log, QObject* parent)
    : QObject(parent)
    , m_log(log)
{
    connect(&m_server, &QTcpServer::newConnection, this, &SimSonarPart::Accept);
}

// On a rejected range or shape the previous settings stay in force; on success the pipe is
// rebuilt, the rotation is reset and the revolution restarts at beam 0.
bool SimSonarPart::SetSettings(const Settings& settings)
{
    if (settings.beamCount < 129 || settings.beamCount > 1023 || settings.sampleCount < 212 ||
        settings.sampleCount > 1024 || settings.packetsPerRequest < 0) {
        Print(QStringLiteral("beams must lie in 129..1023 and samples in 212..1024"));
        return false;
    }
    if (!SimSonarPipe::Fits(settings.pipe)) {
        Print(QStringLiteral("the head must lie inside the pipe and above its sediment"));
        return false;
    }
    m_settings = settings;
    m_pipe = SimSonarPipe(settings.pipe);
    m_rotation = settings.rotationDegrees;
    m_nextBeam = 0;
    return true;
}

// Matches the exact, case-sensitive names; on no match `fault` is left untouched.
bool SimSonarPart::ParseFault(const QString& text, Fault& fault)
{
    for (const auto& entry : kFaultNames) {
        if (text == QLatin1String(entry.name)) {
            fault = entry.fault;
            return true;
        }
    }
    return false;
}

bool SimSonarPart::Listen(quint16 port)
{
    // Loopback only: the simulator must never be reachable from elsewhere.
    if (!m_server.listen(QHostAddress::LocalHost, port)) {
        Print(QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(m_server.errorString()));
        return false;
    }
    // Prints the bound port, so a request for port 0 shows the port actually chosen.
    Print(QStringLiteral("listening on 127.0.0.1:%1").arg(m_server.serverPort()));
    return true;
}

void SimSonarPart::SetFault(Fault fault)
{
    Print(QStringLiteral("fault %1").arg(QLatin1String(kFaultNames[fault].name)));
    // kClose is never stored: it aborts the current client at once and leaves the part normal.
    if (fault == kClose) {
        if (m_client)
            m_client->abort();
        fault = kNormal;
    }
    m_fault = fault;
}

void SimSonarPart::Accept()
{
    // Drains every pending connection, so when several arrive together only the last one stays.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // The head serves one client: the newest.
        if (m_client) {
            Print(QStringLiteral("client replaced"));
            m_client->abort();
            m_client->deleteLater();
        }
        m_client = socket;
        // Leftover request bytes and held-back writes of the previous client must not leak into
        // the new stream.
        m_pending.clear();
        m_heldBack.clear();
        socket->setParent(this);
        Print(QStringLiteral("client %1:%2 connected").arg(socket->peerAddress().toString()).arg(socket->peerPort()));
        connect(socket, &QTcpSocket::readyRead, this, &SimSonarPart::Receive);
        // Once the socket is deleted, the QPointer m_client reads null, which SendBurst's timer
        // checks.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        emit ClientConnected();
    }
}

void SimSonarPart::Receive()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    // Sockets already replaced may still deliver data; it is ignored.
    if (socket != m_client)
        return;
    m_pending.append(socket->readAll());
    int dropped = 0;
    // Resynchronises one byte at a time: three stray bytes before a good request give dropped = 3,
    // and then the request is taken. Fewer bytes than a request wait in m_pending for the next
    // read.
    while (m_pending.size() >= SonarRequest::kSonarLength) {
        const QByteArray frame = m_pending.left(SonarRequest::kSonarLength);
        if (!isValidRequest(frame)) {
            m_pending.remove(0, 1);
            ++dropped;
            continue;
        }
        m_pending.remove(0, SonarRequest::kSonarLength);
        TakeRequest(frame);
    }
    if (dropped > 0) {
        m_malformedBytes += dropped;
        Print(QStringLiteral("dropped %1 malformed bytes").arg(dropped));
    }
}

void SimSonarPart::TakeRequest(const QByteArray& frame)
{
    SonarRequest request;
    // Scan flag at offset 8, radius as a 32-bit word at 9, pulse width at 13 and gain at 14.
    request.scan = frame.at(8) != 0;
    request.scanRadius = WireBytes::Int32(frame, 9);
    request.pulseWidth = WireBytes::Byte(frame, 13);
    request.gain = WireBytes::Byte(frame, 14);
    const bool changed = !m_haveRequest || request.scan != m_request.scan ||
                         request.scanRadius != m_request.scanRadius || request.pulseWidth != m_request.pulseWidth ||
                         request.gain != m_request.gain;
    m_request = request;
    m_haveRequest = true;
    ++m_requestCount;
    // Every request is counted, but only the first and any that differs from the last are logged.
    if (changed)
        Print(QStringLiteral("<- scan %1 radius %2 pulse width %3 gain %4")
                  .arg(int(request.scan))
                  .arg(request.scanRadius)
                  .arg(request.pulseWidth)
                  .arg(request.gain));
    emit RequestReceived(frame);

    // In silence the request is still recorded and signalled, but nothing is sent.
    if (m_fault == kSilent || !m_client)
        return;
    if (request.scan)
        SendBurst(m_settings.packetsPerRequest > 0 ? m_settings.packetsPerRequest : m_settings.beamCount / 2);
    else if (m_settings.keepAlive)
        SendBurst(1);
}

QByteArray SimSonarPart::Packet(int beam, int scanRadius) const
{
    const int sampleCount = m_settings.sampleCount;
    const int length = kFramingBytes + sampleCount;
    QByteArray packet = WireBytes::NewFrame('G', length);
    packet[9] = char(m_settings.firmwareYear);
    packet[10] = char(m_settings.firmwareMonth);
    packet[11] = char(m_settings.firmwareDay);
    WireBytes::PutUInt16(packet, 12, rawAngle(m_rotation));
    WireBytes::PutUInt16(packet, 16, rawAngle(m_settings.tiltDegrees));
    // The spacing of the samples in micrometres: a beam reaches half the
    // scan radius in millimetres.
    WireBytes::PutInt32(packet, 24, qint32(qint64(scanRadius) * 500 / sampleCount));
    WireBytes::PutInt32(packet, 28, 0);
    WireBytes::PutInt32(packet, 32, beam);
    WireBytes::PutInt32(packet, 36, m_settings.beamCount);
    WireBytes::PutInt32(packet, 40, sampleCount);
    const QVector<qint16> samples = m_pipe.BeamSamples(beam, m_settings.beamCount, sampleCount, scanRadius);
    for (int k = 0; k < sampleCount; ++k)
        packet[kSampleOffset + k] = char(quint8(samples[k]));
    return packet;
}

void SimSonarPart::SendBurst(int packets)
{
    QList<QByteArray> burst;
    for (int i = 0; i < packets; ++i) {
        burst.append(Packet(m_nextBeam, m_request.scanRadius));
        // Without scanning (keep-alive) only one packet is built, and the beam does not advance.
        if (!m_request.scan)
            break;
        // After the last beam the head starts a new revolution at beam 0, turned by
        // rotationStepDegrees.
        if (++m_nextBeam == m_settings.beamCount) {
            m_nextBeam = 0;
            m_rotation += m_settings.rotationStepDegrees;
        }
    }
    // Counts the packets built, before any fault joins, splits or replaces them.
    m_packetsSent += burst.size();
    const bool split = m_fault == kSplit;
    const QList<QByteArray> writes = FaultyWrites(burst);
    // A split write holds the rest of the burst back with it, and bursts
    // asked for meanwhile queue behind it, so that the stream keeps its order
    // however late the held-back write goes out.
    if (!m_heldBack.isEmpty()) {
        m_heldBack += writes;
        return;
    }
    // A split sends only its first piece now.
    const int now = split ? 1 : writes.size();
    for (int i = 0; i < now; ++i)
        m_client->write(writes.at(i));
    if (now < writes.size()) {
        // Flushed so that the first piece leaves the socket before the delayed rest.
        m_client->flush();
        m_heldBack = writes.mid(now);
        // Runs only while the part lives; a new client clears m_heldBack first, so nothing from
        // the old stream reaches it.
        QTimer::singleShot(kSplitDelayMs, this, [this] {
            const QList<QByteArray> later = std::exchange(m_heldBack, {});
            for (const QByteArray& bytes : later) {
                if (m_client)
                    m_client->write(bytes);
            }
        });
    }
}

QList<QByteArray> SimSonarPart::FaultyWrites(QList<QByteArray> packets)
{
    // Any fault but kSilent is consumed here, so it damages this one burst only. SendBurst always
    // passes at least one packet, which first() needs.
    const Fault fault = m_fault;
    if (fault != kSilent)
        m_fault = kNormal;
    QByteArray& first = packets.first();
    const int length = first.size();
    switch (fault) {
    case kNoise:
        first.prepend(randomBytes(kNoiseLength, 'G'));
        break;
    case kSplit: {
        // Halves the first packet into two list entries: a 445-byte packet becomes 222 and 223
        // bytes.
        const QByteArray rest = first.mid(length / 2);
        first.truncate(length / 2);
        packets.insert(1, rest);
        break;
    }
    case kTwoInOne:
        // A one-packet burst, as under keep-alive, consumes the fault without joining anything.
        if (packets.size() > 1) {
            // Taking an element moves the list's others: join after the take.
            const QByteArray second = packets.takeAt(1);
            packets.first().append(second);
        }
        break;
    case kReserved:
        WireBytes::PutUInt16(first, 6, 1);
        break;
    case kBeams128:
        WireBytes::PutInt32(first, 36, 128);
        break;
    case kTail1070:
        packets.last().append(bareStart(1070));
        break;
    case kLength2000:
        first.prepend(bareStart(2000));
        break;
    case kOverlongCount:
        // `length` is the packet's size before any prepend, so this is one more than its real
        // sample count: 401 for 400 samples.
        WireBytes::PutInt32(first, 40, length - kFramingBytes + 1);
        break;
    case kGarbage:
        // The replacement keeps the packet's length but contains no 'G'.
        first = randomBytes(length, 'G');
        break;
    case kNormal:
    case kSilent:
    case kClose:
        break;
    }
    return packets;
}

void SimSonarPart::Print(const QString& line)
{
    if (!m_log)
        return;
    *m_log << Name() << ": " << line << '\n';
    // Flushed so each line appears at once, even while the event loop is busy.
    m_log->flush();
}
