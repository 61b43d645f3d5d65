#pragma once

#include "SimSonarPipe.h"
#include "sonar/model/SonarRequest.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;
class QTextStream;

// The sonar head: a TCP server on 127.0.0.1 that takes the 17-byte scan
// requests and, while the last one asks for scanning, answers each with a
// burst of echo packets of the synthetic pipe, beam after beam round the
// revolution. It serves its newest client only, as the head does, and
// misbehaves on request in the ways a scanner of its stream must survive.
class SimSonarPart : public QObject
{
    Q_OBJECT

public:
    // Every fault but silence applies once, to the next burst.
    enum Fault {
        kNormal,
        kNoise, // ten noise bytes before the first packet
        kSplit, // the first packet in two writes, a moment apart
        kTwoInOne, // the first two packets in one write
        kReserved, // reserved word 1 in the first packet
        kBeams128, // 128 beams per revolution in the first packet
        kTail1070, // a start mark with length 1070 after the last packet
        kLength2000, // a start mark with length 2000 before the first packet
        kOverlongCount, // a sample count one past the packet's end
        kGarbage, // the first packet replaced by random bytes
        kSilent, // take requests, answer nothing until normal again
        kClose, // drop the client now
    };

    struct Settings
    {
        int beamCount = 200; // 129 to 1023
        int sampleCount = 400; // 212 to 1024
        // 0: half a revolution a burst.
        int packetsPerRequest = 0;
        int firmwareYear = 21;
        int firmwareMonth = 5;
        int firmwareDay = 12;
        double rotationDegrees = 0;
        // The head turning slowly on its mount, per revolution.
        double rotationStepDegrees = 0;
        double tiltDegrees = 0;
        // One packet per request also while not scanning.
        bool keepAlive = false;
        // The pipe whose echoes the samples are.
        SimSonarPipe::Shape pipe;
    };

    explicit SimSonarPart(QTextStream* log, QObject* parent = nullptr);

    // False, printed, when the settings are out of range.
    bool SetSettings(const Settings& settings);
    // Listens on 127.0.0.1; port 0 picks a free one, printed.
    bool Listen(quint16 port);
    quint16 Port() const { return m_server.serverPort(); }
    QString Name() const { return QStringLiteral("sonar"); }

    void SetFault(Fault fault);
    static bool ParseFault(const QString& text, Fault& fault);

    // What the last valid request asked for.
    const SonarRequest& LastRequest() const { return m_request; }
    int RequestCount() const { return m_requestCount; }
    int MalformedBytes() const { return m_malformedBytes; }
    // Echo packets handed to the client so far, damaged ones included.
    int PacketsSent() const { return m_packetsSent; }

    // One echo packet of the current settings for `beam` at `scanRadius`.
    QByteArray Packet(int beam, int scanRadius) const;

signals:
    void ClientConnected();
    void RequestReceived(const QByteArray& frame);

private:
    void Accept();
    void Receive();
    void TakeRequest(const QByteArray& frame);
    void SendBurst(int packets);
    QList<QByteArray> FaultyWrites(QList<QByteArray> packets);
    void Print(const QString& line);

    QTextStream* m_log;
    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    QByteArray m_pending;
    // The rest of a split write and the bursts behind it, not yet sent.
    QList<QByteArray> m_heldBack;
    Settings m_settings;
    SimSonarPipe m_pipe;
    Fault m_fault = kNormal;
    SonarRequest m_request;
    bool m_haveRequest = false;
    int m_requestCount = 0;
    int m_malformedBytes = 0;
    int m_packetsSent = 0;
    int m_nextBeam = 0;
    double m_rotation = 0;
};
