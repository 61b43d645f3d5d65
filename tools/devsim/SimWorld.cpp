/*
 * Holds the simulated robot's state and moves it on a 50 ms timer. Each tick calls Advance with
 * 0.05 s of the last command. Advance pays out cable, drives or turns, and eases roll, lift and
 * camera toward targets at fixed rates through approach, which never overshoots. Device parts set
 * the command and read the state between ticks.
 */
#include "SimWorld.h"

#include <QtMath>

namespace {
// Drive speed level 1000 moves the robot half a metre a second.
constexpr double kMetresPerSecondPerLevel = 0.0005;
constexpr double kTurnDegreesPerSecond = 10;
constexpr double kLiftCountsPerSecond = 60;
constexpr double kLiftTop = 470;
constexpr double kLiftBottom = 158;
constexpr double kCameraDegreesPerSecond = 30;

// Moves by at most `step` and stops on the target: value 170, target 180 and step 1.5 give 171.5.
double approach(double value, double target, double step)
{
    if (value < target)
        return qMin(value + step, target);
    return qMax(value - step, target);
}
} // namespace

SimWorld::SimWorld(QObject* parent)
    : QObject(parent)
{
    m_clock.setInterval(kTickMs);
    connect(&m_clock, &QTimer::timeout, this, [this] { Advance(kTickMs / 1000.0); });
    m_clock.start();
}

double SimWorld::Pitch() const
{
    // The pipe rises and falls gently along its length.
    return 3.0 * qSin(m_distance / 8.0);
}

void SimWorld::Place(double distance, double lift, double cameraV, double cameraH)
{
    m_distance = distance;
    m_lift = lift;
    m_cameraV = cameraV;
    m_cameraH = cameraH;
}

void SimWorld::Advance(double seconds)
{
    // Speed 1000 over a 0.05 s tick gives 1000 * 0.0005 * 0.05 = 0.025 m.
    const double metres = m_command.speed * kMetresPerSecondPerLevel * seconds;
    const double turn = kTurnDegreesPerSecond * seconds;
    // Pay-out applies whatever the drive command is; this clamp and the one on backward drive keep
    // the distance from going negative.
    m_distance = qMax(0.0, m_distance + m_payOutSpeed * seconds);
    switch (m_command.running) {
    case 1:
        m_distance += metres;
        break;
    case 2:
        m_distance = qMax(0.0, m_distance - metres);
        break;
    case 3:
        // Adding 360 keeps fmod's argument positive, since a tick turns only 0.5 degrees.
        m_heading = std::fmod(m_heading - turn + 360.0, 360.0);
        m_roll = approach(m_roll, -2, turn);
        break;
    case 4:
        m_heading = std::fmod(m_heading + turn, 360.0);
        m_roll = approach(m_roll, 2, turn);
        break;
    default:
        break;
    }
    // While stopped or driving straight, the roll eases back to level at the turn rate.
    if (m_command.running < 3)
        m_roll = approach(m_roll, 0, turn);

    const double liftStep = kLiftCountsPerSecond * seconds;
    // Down and restore both lower the lift to the bottom, which is also its starting height. Each
    // tick moves it by 3 counts.
    switch (m_command.lift) {
    case 1:
        m_lift = approach(m_lift, kLiftTop, liftStep);
        break;
    case 2:
    case 3:
        m_lift = approach(m_lift, kLiftBottom, liftStep);
        break;
    default:
        break;
    }

    const double cameraStep = kCameraDegreesPerSecond * seconds;
    switch (m_command.camera) {
    case 1:
        m_cameraV = approach(m_cameraV, 180, cameraStep);
        break;
    case 2:
        m_cameraV = approach(m_cameraV, 0, cameraStep);
        break;
    case 3:
        m_cameraH = approach(m_cameraH, 0, cameraStep);
        break;
    case 4:
        // Heads for 360 itself, without wrapping round to 0.
        m_cameraH = approach(m_cameraH, 360, cameraStep);
        break;
    case 5:
        // Restore returns the camera to the angles it starts at.
        m_cameraV = approach(m_cameraV, 90, cameraStep);
        m_cameraH = approach(m_cameraH, 180, cameraStep);
        break;
    case 6:
        m_cameraV = approach(m_cameraV, m_command.resetAngleV, cameraStep);
        m_cameraH = approach(m_cameraH, m_command.resetAngleH, cameraStep);
        break;
    default:
        break;
    }
}
