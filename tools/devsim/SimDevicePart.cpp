/*
 * Runs a simulated device's TCP server on loopback. Each accepted client gets its own frame
 * splitter built from the start marks and frame lengths. Receive feeds that splitter the socket's
 * bytes, then for each frame prints a description, emits FrameReceived and passes the subclass's
 * Answer to Send. Send shapes the reply according to the current fault. That fault is one setting
 * shared by all clients, as is the repeat count that keeps identical frames from filling the
 * printout.
 */
#include "SimDevicePart.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

namespace {
// Long enough for the peer to read the first half on its own.
constexpr int kSplitDelayMs = 20;

// Listed in the order of the Fault enum, because SetFault indexes this table by the fault's value.
// ParseFault compares names exactly, case included.
const struct
{
    const char* name;
    SimDevicePart::Fault fault;
} kFaultNames[] = {
    {"normal", SimDevicePart::kNormal},   {"silent", SimDevicePart::kSilent}, {"close", SimDevicePart::kClose},
    {"garbage", SimDevicePart::kGarbage}, {"split", SimDevicePart::kSplit},   {"merge", SimDevicePart::kMerge},
};
} // namespace

SimDevicePart::SimDevicePart(const QString& name, const QByteArray& startMarks, const QVector<int>& frameLengths,
                             QTextStream* log, QObject* parent)
    : QObject(parent)
    , m_name(name)
    , m_startMarks(startMarks)
    , m_frameLengths(frameLengths)
    , m_log(log)
{
    connect(&m_server, &QTcpServer::newConnection, this, &SimDevicePart::Accept);
}

SimDevicePart::~SimDevicePart()
{
    qDeleteAll(m_clients);
}

bool SimDevicePart::ParseFault(const QString& text, Fault& fault)
{
    for (const auto& entry : kFaultNames) {
        if (text == QLatin1String(entry.name)) {
            fault = entry.fault;
            return true;
        }
    }
    return false;
}

bool SimDevicePart::Listen(quint16 port)
{
    // Loopback only: the simulator must never be reachable from elsewhere.
    if (!m_server.listen(QHostAddress::LocalHost, port)) {
        Print(QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(m_server.errorString()));
        return false;
    }
    Print(QStringLiteral("listening on 127.0.0.1:%1").arg(m_server.serverPort()));
    return true;
}

void SimDevicePart::SetFault(Fault fault)
{
    Print(QStringLiteral("fault %1").arg(QLatin1String(kFaultNames[fault].name)));
    if (fault == kClose) {
        // Aborting a socket reports the disconnection at once, and that handler
        // takes the client out of the list: walk a copy.
        const QList<Client*> clients = m_clients;
        for (Client* client : clients) {
            if (client->socket)
                client->socket->abort();
        }
        // Close is an action, not a state: afterwards the part answers normally.
        fault = kNormal;
    }
    m_fault = fault;
}

void SimDevicePart::Accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // A splitter per client keeps one client's partial frame from mixing with another client's
        // bytes.
        auto* client = new Client {socket, FrameSplitter(m_startMarks, m_frameLengths), QByteArray()};
        m_clients.append(client);
        socket->setParent(this);
        Print(QStringLiteral("client %1:%2 connected").arg(socket->peerAddress().toString()).arg(socket->peerPort()));
        connect(socket, &QTcpSocket::readyRead, this, [this, client] { Receive(client); });
        connect(socket, &QTcpSocket::disconnected, this, [this, client] {
            Print(QStringLiteral("client disconnected"));
            m_clients.removeOne(client);
            if (client->socket)
                client->socket->deleteLater();
            delete client;
        });
        emit ClientConnected();
    }
}

void SimDevicePart::Receive(Client* client)
{
    client->splitter.Append(client->socket->readAll());
    for (const QByteArray& frame : client->splitter.TakeFrames()) {
        const QString description = Describe(frame);
        // Repeated descriptions are counted, not printed: three equal frames followed by a
        // different one print the first, then "2 more times", then the new one. The count is
        // shared across clients, and a trailing run is printed only when a different frame
        // arrives.
        if (description == m_lastDescription) {
            ++m_repeats;
        } else {
            if (m_repeats > 0)
                Print(QStringLiteral("  (same frame %1 more times)").arg(m_repeats));
            Print(QStringLiteral("<- ") + description);
            m_lastDescription = description;
            m_repeats = 0;
        }
        emit FrameReceived(frame);
        const QByteArray reply = Answer(frame);
        if (!reply.isEmpty())
            Send(client, reply);
    }
}

void SimDevicePart::Send(Client* client, const QByteArray& reply)
{
    QTcpSocket* socket = client->socket;
    switch (m_fault) {
    case kNormal:
    case kClose:
        socket->write(reply);
        break;
    case kSilent:
        break;
    case kGarbage: {
        // Same length as the reply, random content.
        QByteArray noise(reply.size(), '\0');
        for (char& byte : noise)
            byte = char(QRandomGenerator::global()->bounded(256));
        socket->write(noise);
        break;
    }
    case kSplit: {
        // A 7-byte reply goes out as 3 bytes now and 4 after the delay.
        const int half = reply.size() / 2;
        socket->write(reply.left(half));
        // Flushed so the first half leaves before the timer fires, rather than waiting for the
        // event loop.
        socket->flush();
        // The socket may be deleted within the delay; the guard then turns the second write into
        // nothing.
        QPointer<QTcpSocket> guarded(socket);
        const QByteArray rest = reply.mid(half);
        QTimer::singleShot(kSplitDelayMs, this, [guarded, rest] {
            if (guarded)
                guarded->write(rest);
        });
        break;
    }
    case kMerge:
        // Every second reply carries the held one with it. A reply held when the fault changes
        // waits until merge is chosen again and another reply comes.
        if (client->heldReply.isEmpty()) {
            client->heldReply = reply;
        } else {
            socket->write(client->heldReply + reply);
            client->heldReply.clear();
        }
        break;
    }
}

void SimDevicePart::Print(const QString& line)
{
    if (!m_log)
        return;
    *m_log << m_name << ": " << line << '\n';
    m_log->flush();
}
