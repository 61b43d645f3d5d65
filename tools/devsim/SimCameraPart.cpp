/*
 * Serves a simulated camera stream over loopback TCP. A precise timer calls SendPicture once per
 * picture, and NextPackets takes either the next packet of a pre-encoded loop or a freshly encoded
 * live picture. Each client's own SimTsWriter wraps the packets for its socket. PrepareContent
 * rebuilds the encoder and loop and resets every writer; it runs from Listen and, once listening,
 * from SetPicture and SetLiveContent. Faults only pause sending or drop clients, and clients that
 * fall behind are dropped.
 */
#include "SimCameraPart.h"

#include "SimTsWriter.h"
#include "SimWorld.h"

#include <QHostAddress>
#include <QPainter>
#include <QRadialGradient>
#include <QTcpSocket>
#include <QTextStream>
#include <QTime>
#include <cmath>

namespace {
// A client that cannot keep up is dropped rather than buffered without end.
constexpr qint64 kMaxPendingBytes = 32 * 1024 * 1024;
// Key frames per second; the loop holds whole key-frame intervals.
constexpr int kKeysPerSecond = 2;
} // namespace

SimCameraPart::SimCameraPart(const QString& name, const SimWorld& world, QTextStream* log, QObject* parent)
    : QObject(parent)
    , m_name(name)
    , m_world(world)
    , m_log(log)
{
    connect(&m_server, &QTcpServer::newConnection, this, &SimCameraPart::Accept);
    m_ticker.setTimerType(Qt::PreciseTimer);
    connect(&m_ticker, &QTimer::timeout, this, &SimCameraPart::SendPicture);
}

SimCameraPart::~SimCameraPart()
{
    qDeleteAll(m_clients);
}

bool SimCameraPart::SetPicture(int width, int height, int rate)
{
    if (width <= 0 || height <= 0 || width % 2 || height % 2 || rate <= 0) {
        Print(QStringLiteral("picture size must be even and the rate positive"));
        return false;
    }
    m_width = width;
    m_height = height;
    m_rate = rate;
    if (!m_server.isListening())
        return true;
    // Integer milliseconds: 30 pictures a second give 33 ms, a little faster than asked.
    m_ticker.setInterval(1000 / m_rate);
    return PrepareContent();
}

bool SimCameraPart::SetLiveContent(bool live)
{
    m_live = live;
    return !m_server.isListening() || PrepareContent();
}

bool SimCameraPart::PrepareContent()
{
    // A key frame every half second at most: clients join quickly.
    const int keyInterval = qMax(1, m_rate / kKeysPerSecond);
    // m_nextStamp is not reset here, so replayed stamps keep rising across a rebuild.
    m_encoder = std::make_unique<SimCameraEncoder>();
    m_loop.clear();
    m_loopIndex = 0;
    // A new stream: each client starts over at a key frame.
    for (Client* client : qAsConst(m_clients))
        client->writer.reset();
    if (!m_encoder->Open(m_width, m_height, m_rate, keyInterval)) {
        Print(QStringLiteral("cannot open the H.264 encoder"));
        m_encoder.reset();
        return false;
    }
    if (m_live)
        return true;
    // The loop is a whole number of key intervals: rate 10 gives interval 5 and a 10-picture loop,
    // rate 25 gives 12 and 24 pictures, and rate 1 gives 1 and 2.
    const int frames = keyInterval * kKeysPerSecond;
    for (int i = 0; i < frames; ++i)
        m_loop += m_encoder->Encode(DrawPicture(double(i) / frames, m_name));
    // Replaying needs no encoder; in live mode the encoder stays for NextPackets.
    m_encoder.reset();
    // Without delay, each picture gives one packet, the first a key frame.
    if (m_loop.size() != frames || !m_loop.first().key) {
        Print(QStringLiteral("cannot encode the picture loop"));
        m_loop.clear();
        return false;
    }
    return true;
}

bool SimCameraPart::Listen(quint16 port)
{
    // Content is prepared before the port opens, so a failed encoder leaves nothing listening.
    if (!PrepareContent())
        return false;
    // Loopback only: the simulator must never be reachable from elsewhere.
    if (!m_server.listen(QHostAddress::LocalHost, port)) {
        Print(QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(m_server.errorString()));
        return false;
    }
    Print(QStringLiteral("listening on 127.0.0.1:%1, %2 x %3 at %4 pictures a second")
              .arg(m_server.serverPort())
              .arg(m_width)
              .arg(m_height)
              .arg(m_rate));
    m_clock.start();
    m_ticker.start(1000 / m_rate);
    return true;
}

bool SimCameraPart::SetFault(SimDevicePart::Fault fault)
{
    switch (fault) {
    case SimDevicePart::kNormal:
    case SimDevicePart::kSilent:
        Print(fault == SimDevicePart::kSilent ? QStringLiteral("fault silent") : QStringLiteral("fault normal"));
        if (m_silent && fault == SimDevicePart::kNormal) {
            // Pictures were skipped: each client starts over at a key frame.
            for (Client* client : qAsConst(m_clients))
                client->writer.reset();
        }
        m_silent = fault == SimDevicePart::kSilent;
        return true;
    case SimDevicePart::kClose: {
        Print(QStringLiteral("fault close"));
        // Drop removes clients from m_clients, so walk a copy.
        const QList<Client*> clients = m_clients;
        for (Client* client : clients)
            Drop(client);
        m_silent = false;
        return true;
    }
    default:
        Print(QStringLiteral("a camera only goes silent or closes"));
        return false;
    }
}

void SimCameraPart::Accept()
{
    // Several connections may be pending for one signal.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto* client = new Client {socket, nullptr};
        socket->setParent(this);
        m_clients.append(client);
        Print(QStringLiteral("client %1:%2 connected").arg(socket->peerAddress().toString()).arg(socket->peerPort()));
        // A client already dropped has been deleted; the membership check keeps the handler off
        // it.
        connect(socket, &QTcpSocket::disconnected, this, [this, client] {
            if (m_clients.contains(client))
                Drop(client);
        });
        emit ClientConnected();
    }
}

void SimCameraPart::Drop(Client* client)
{
    Print(QStringLiteral("client disconnected"));
    // Removed before abort: abort can report the disconnection at once, and the handler then finds
    // the client gone and leaves it alone.
    m_clients.removeOne(client);
    if (client->socket) {
        client->socket->abort();
        // Deleted later, not now, as this may run inside the socket's own signal.
        client->socket->deleteLater();
    }
    delete client;
}

QList<SimCameraEncoder::Packet> SimCameraPart::NextPackets()
{
    if (m_live)
        return m_encoder ? m_encoder->Encode(DrawLivePicture()) : QList<SimCameraEncoder::Packet>();
    if (m_loop.isEmpty())
        return {};
    // A copy, so the loop keeps its stored stamps; with a 10-packet loop, packet 0 goes out with
    // stamps 0, 10, 20 and so on.
    SimCameraEncoder::Packet packet = m_loop.at(m_loopIndex);
    m_loopIndex = (m_loopIndex + 1) % m_loop.size();
    packet.pts = packet.dts = m_nextStamp++;
    return {packet};
}

void SimCameraPart::SendPicture()
{
    // Packets are taken even while silent, so the loop and stamps keep moving and clients resume
    // at the present picture.
    const QList<SimCameraEncoder::Packet> packets = NextPackets();
    if (m_silent)
        return;
    const QList<Client*> clients = m_clients;
    for (Client* client : clients) {
        // A vanished socket, or more than 32 MiB not yet sent, drops the client.
        if (!client->socket || client->socket->bytesToWrite() > kMaxPendingBytes) {
            Drop(client);
            continue;
        }
        for (const SimCameraEncoder::Packet& packet : packets) {
            if (!client->writer) {
                // Packets before a client's first key packet are skipped; if the writer cannot be
                // opened, it is tried again at the next key packet.
                if (!packet.key)
                    continue;
                client->writer = std::make_unique<SimTsWriter>();
                if (!client->writer->Open(m_width, m_height, m_rate)) {
                    client->writer.reset();
                    continue;
                }
            }
            client->socket->write(client->writer->Write(packet));
        }
    }
}

QImage SimCameraPart::DrawLivePicture() const
{
    // The joints are one metre apart: at 12.34 m the phase is 0.34.
    const double distance = m_world.WinchCounter() / SimWorld::kCountsPerMetre;
    return DrawPicture(distance - std::floor(distance),
                       QStringLiteral("%1  %2 m  %3")
                           .arg(m_name)
                           .arg(distance, 0, 'f', 2)
                           .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))));
}

QImage SimCameraPart::DrawPicture(double phase, const QString& caption) const
{
    QImage picture(m_width, m_height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(m_width / 2.0, m_height / 2.0);
    // Sixty percent of the longer side, 192 at 320 x 180, so the outer wall colour reaches past
    // the corners, which are about 184 from the centre.
    const double radius = qMax(m_width, m_height) * 0.6;
    // Looking down a pipe: a lit wall fading into the dark far end, with
    // joints that drift by as the robot moves.
    QRadialGradient wall(centre, radius);
    wall.setColorAt(0.0, QColor(10, 10, 10));
    wall.setColorAt(0.25, QColor(60, 50, 40));
    wall.setColorAt(1.0, QColor(170, 150, 120));
    painter.fillRect(picture.rect(), wall);
    painter.setPen(QPen(QColor(90, 80, 60), qMax(1, m_height / 90)));
    for (int joint = 0; joint < 4; ++joint) {
        // Each joint is half the size of the one before: at 320 x 180, joint 0 has radius 96 at
        // phase 0 and about 136 at phase 0.5.
        const double r = radius * std::pow(0.5, joint + 1 - phase);
        painter.drawEllipse(centre, r, r * 0.9);
    }
    QFont font = painter.font();
    // One twelfth of the height, 15 px at 180, never under 8.
    font.setPixelSize(qMax(8, m_height / 12));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect().adjusted(m_width / 40, 0, 0, -m_height / 40), Qt::AlignLeft | Qt::AlignBottom,
                     caption);
    return picture;
}

void SimCameraPart::Print(const QString& line)
{
    // A null log makes the part quiet.
    if (!m_log)
        return;
    *m_log << m_name << ": " << line << '\n';
    m_log->flush();
}
