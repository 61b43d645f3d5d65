#pragma once

#include "model/FrameSplitter.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

class QTcpSocket;
class QTextStream;

// One simulated device: a TCP server on 127.0.0.1 that cuts the received
// bytes into command frames, answers each with the reply its subclass builds
// from the shared world, and misbehaves on request the way real links do.
class SimDevicePart : public QObject
{
    Q_OBJECT

public:
    enum Fault {
        kNormal, // one reply per command
        kSilent, // receive, never answer
        kClose, // drop every client now, then carry on normally
        kGarbage, // answer with random bytes of a reply's length
        kSplit, // every reply in two writes, a moment apart
        kMerge, // replies held back and written two at a time
    };

    // `name` labels what the part prints; `log` may be null.
    SimDevicePart(const QString& name, const QByteArray& startMarks, const QVector<int>& frameLengths, QTextStream* log,
                  QObject* parent = nullptr);
    ~SimDevicePart() override;

    // Listens on 127.0.0.1; port 0 picks a free one. False, printed, when
    // the port is taken.
    bool Listen(quint16 port);
    quint16 Port() const { return m_server.serverPort(); }
    const QString& Name() const { return m_name; }

    void SetFault(Fault fault);
    static bool ParseFault(const QString& text, Fault& fault);

signals:
    void ClientConnected();
    void FrameReceived(const QByteArray& frame);

protected:
    // The reply to one command frame; empty for none.
    virtual QByteArray Answer(const QByteArray& frame) = 0;
    // One line describing a frame for the printout.
    virtual QString Describe(const QByteArray& frame) const = 0;

private:
    struct Client
    {
        QPointer<QTcpSocket> socket;
        FrameSplitter splitter;
        QByteArray heldReply;
    };

    void Accept();
    void Receive(Client* client);
    void Send(Client* client, const QByteArray& reply);
    void Print(const QString& line);

    QString m_name;
    QByteArray m_startMarks;
    QVector<int> m_frameLengths;
    QTextStream* m_log;
    QTcpServer m_server;
    QList<Client*> m_clients;
    Fault m_fault = kNormal;
    QString m_lastDescription;
    int m_repeats = 0;
};
