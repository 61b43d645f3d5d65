#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <functional>

// The device simulator with its main camera at 2592x1520, 20 pictures a
// second, and a small auxiliary camera, every device on an ephemeral
// loopback port. It runs on the processors this process has when Start is
// called. Main thread only; the event loop runs while it waits, and its
// printout is read as it comes, so that it never blocks on a full pipe.
class BenchSimulator
{
public:
    BenchSimulator();
    ~BenchSimulator();
    BenchSimulator(const BenchSimulator&) = delete;
    BenchSimulator& operator=(const BenchSimulator&) = delete;

    // As the demonstration lets the cable pay out, in metres a second.
    static constexpr double kDemonstrationPayOutSpeed = 0.05;

    // The robot's cable pays out at this many metres a second from the
    // start on; 0 (standing still) unless set before Start.
    void SetPayOutSpeed(double metresPerSecond) { m_payOutSpeed = metresPerSecond; }
    // Starts it and waits for its robot, winch, sonar and cameras; false, said on
    // standard error, when they do not come.
    bool Start();
    // Starts it on the third of the processors this process may use and
    // keeps this process, and what it starts later, to the first two.
    // False, said on standard output, with fewer than three processors.
    bool StartBesideTwoProcessors();
    // The port of a part by its name in the printout ("robot", "winch",
    // "sonar", "camera", "auxcamera"); 0 for one not listening.
    quint16 Port(const QString& part) const { return m_ports.value(part); }
    quint16 CameraPort() const { return Port(QStringLiteral("camera")); }
    void Quit();

    // The run's length in seconds from the first argument, `fallback`
    // without one; 0, with the usage said, for a bad one.
    static int Seconds(int argc, char** argv, int fallback);
    // Runs the event loop until `done` or `ms` passed.
    static bool WaitFor(const std::function<bool()>& done, int ms);

private:
    // Takes the ports from the start of the printout; the rest is dropped.
    void Read();

    QProcess m_process;
    QByteArray m_printout;
    QMap<QString, quint16> m_ports;
    double m_payOutSpeed = 0;
};
