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
// showing a view down the pipe with the robot's distance and a running clock.
// Every client gets a stream of its own from the next key frame.
class SimCameraPart : public QObject
{
    Q_OBJECT

public:
    // `name` labels what the part prints; `log` may be null.
    SimCameraPart(const QString& name, const SimWorld& world, QTextStream* log, QObject* parent = nullptr);
    ~SimCameraPart() override;

    // Width and height even; a key frame at least every half second.
    bool SetPicture(int width, int height, int rate);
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
    QImage DrawPicture() const;
    void Drop(Client* client);
    void Print(const QString& line);

    QString m_name;
    const SimWorld& m_world;
    QTextStream* m_log;
    QTcpServer m_server;
    QTimer m_ticker;
    QElapsedTimer m_clock;
    SimCameraEncoder m_encoder;
    QList<Client*> m_clients;
    int m_width = 320;
    int m_height = 180;
    int m_rate = 10;
    bool m_silent = false;
};
