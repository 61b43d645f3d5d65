#pragma once

#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <functional>

// The device simulator of the dialog benchmark, every part on an ephemeral
// loopback port, on a processor of its own while this process keeps to the
// first two it may use. Its printout is read as it comes, on the thread that
// made it (the GUI thread), so that it never blocks on a full pipe. It is
// told to quit when it goes.
class DialogBenchSimulator
{
public:
    DialogBenchSimulator();
    ~DialogBenchSimulator();
    DialogBenchSimulator(const DialogBenchSimulator&) = delete;
    DialogBenchSimulator& operator=(const DialogBenchSimulator&) = delete;

    // Starts it on the third processor with `arguments`, keeps this process
    // to the first two and waits up to `ms` until every part in `parts`
    // ("camera", "robot", ...) listens. Says why on standard error when not.
    bool StartApart(const QStringList& arguments, const QStringList& parts, int ms);
    // The port a part listens on, 0 when it does not.
    int Port(const QString& part) const { return m_ports.value(part); }

    // Runs the event loop until `done` or `ms` passed; false on the timeout.
    static bool WaitFor(const std::function<bool()>& done, int ms);

private:
    void Read();

    QProcess m_process;
    QByteArray m_printout;
    QHash<QString, int> m_ports;
};
