#pragma once

#include <QObject>
#include <QTimer>

// The one simulated site every simulated device looks at: a robot in a pipe,
// paid out from a winch. Device parts feed it the commands they receive and
// describe it in their replies; it moves on its own clock.
class SimWorld : public QObject
{
    Q_OBJECT

public:
    // What the robot was last told to do.
    struct RobotCommand
    {
        int running = 0; // 0 stop, 1 forward, 2 backward, 3 left, 4 right
        int speed = 0; // drive speed level
        int lift = 0; // 0 none, 1 up, 2 down, 3 restore
        int camera = 0; // 0 none, 1 up, 2 down, 3 left, 4 right, 5 restore, 6 restore to set angles
        int resetAngleH = 0;
        int resetAngleV = 0;
    };

    // Cable counter counts per metre.
    static constexpr double kCountsPerMetre = 25000.0;
    static constexpr int kTickMs = 50;

    explicit SimWorld(QObject* parent = nullptr);

    void SetRobotCommand(const RobotCommand& command) { m_command = command; }
    const RobotCommand& Command() const { return m_command; }
    // Moves everything by `seconds` of the last command.
    void Advance(double seconds);

    double Pitch() const;
    double Roll() const { return m_roll; }
    double Heading() const { return m_heading; }
    int LiftHeight() const { return int(m_lift); }
    int CameraVTilt() const { return int(m_cameraV); }
    int CameraHTilt() const { return int(m_cameraH); }
    float FirstPressure() const { return 130000.0f; }
    float SecondPressure() const { return 125000.0f; }
    int LaserDistance() const { return 1500; }
    float BatteryLevel() const { return 87.0f; }
    float WinchCounter() const { return float(m_distance * kCountsPerMetre); }

    // Cable paid out on its own, in metres a second: the robot drifts along
    // the pipe without drive commands, so that a sonar recording moves.
    void SetPayOutSpeed(double metresPerSecond) { m_payOutSpeed = metresPerSecond; }

    // For tests: puts the robot somewhere without driving there.
    void Place(double distance, double lift, double cameraV, double cameraH);

private:
    QTimer m_clock;
    RobotCommand m_command;
    double m_distance = 0;
    double m_payOutSpeed = 0;
    double m_roll = 0;
    double m_heading = 90;
    double m_lift = 158;
    double m_cameraV = 90;
    double m_cameraH = 180;
};
