#pragma once

#include "SimCameraEncoder.h"
#include "SimDevicePart.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <memory>

class QTcpSocket;
class QTextStream;
class SimTsWriter;
class SimWorld;

// A simulated network camera: H.264 in MPEG-TS over TCP on 127.0.0.1,
// showing a view down the pipe. Every client gets a stream of its own from
// the next key frame.
//
// By default the part encodes one second of pictures (joints drifting by,
// no caption that changes) once when it starts listening or its size changes,
// and replays that loop with fresh time stamps: full camera size at full rate
// costs one core a little. Live content encodes every picture as it is drawn,
// with the robot's distance and a running clock in its caption.
class SimCameraPart : public QObject
{
    Q_OBJECT

public:
    // `name` labels what the part prints; `log` may be null.
    SimCameraPart(const QString& name, const SimWorld& world, QTextStream* log, QObject* parent = nullptr);
    ~SimCameraPart() override;

    // Width and height even; a key frame at least every half second. While
    // listening, the loop is encoded again and every client starts over at
    // its first key frame.
    bool SetPicture(int width, int height, int rate);
    // Live pictures with a running caption, or the replayed loop.
    bool SetLiveContent(bool live);
    // Listens on 127.0.0.1; port 0 picks a free one. False, printed, when
    // the port is taken or the encoder cannot be opened.
    bool Listen(quint16 port);
    quint16 Port() const { return m_server.serverPort(); }
    const QString& Name() const { return m_name; }
    int ClientCount() const { return m_clients.size(); }

    // Silent keeps the connections and sends nothing; close drops every
    // client and carries on. Other faults of the device parts do not apply
    // to a camera and are refused.
    bool SetFault(SimDevicePart::Fault fault);

signals:
    void ClientConnected();

private:
    struct Client
    {
        QPointer<QTcpSocket> socket;
        std::unique_ptr<SimTsWriter> writer; // null until the next key frame
    };

    void Accept();
    void SendPicture();
    // The next picture's packets, live or from the loop.
    QList<SimCameraEncoder::Packet> NextPackets();
    bool PrepareContent();
    // The view with its joints at `phase` (0 to 1 of a joint's spacing), with
    // `caption` at the bottom.
    QImage DrawPicture(double phase, const QString& caption) const;
    QImage DrawLivePicture() const;
    void Drop(Client* client);
    void Print(const QString& line);

    QString m_name;
    const SimWorld& m_world;
    QTextStream* m_log;
    QTcpServer m_server;
    QTimer m_ticker;
    QElapsedTimer m_clock;
    std::unique_ptr<SimCameraEncoder> m_encoder;
    bool m_live = false;
    QList<SimCameraEncoder::Packet> m_loop;
    int m_loopIndex = 0;
    qint64 m_nextStamp = 0;
    QList<Client*> m_clients;
    int m_width = 320;
    int m_height = 180;
    int m_rate = 10;
    bool m_silent = false;
};
