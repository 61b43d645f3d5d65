/*
 * Turns robot command frames, told apart only by their length, into updates of the shared
 * SimWorld's robot command, and answers each with the reply of the matching edition. Describe
 * renders the same fields as a log line, followed by the whole frame in hex. The constructor hands
 * SimDevicePart the part's name, the bytes "SA" and the three frame lengths.
 */
#include "SimRobotPart.h"

#include "SimReplies.h"
#include "SimWorld.h"
#include "model/CommandFrames.h"
#include "model/WireBytes.h"

SimRobotPart::SimRobotPart(SimWorld& world, QTextStream* log, QObject* parent)
    : SimDevicePart(QStringLiteral("robot"), QByteArrayLiteral("SA"),
                    {CommandFrames::kPipeRobotLength, CommandFrames::kAllTerrainLength, CommandFrames::kMotorLength},
                    log, parent)
    , m_world(world)
{
}

QByteArray SimRobotPart::Answer(const QByteArray& frame)
{
    // Starting from the world's current command keeps the fields a frame lacks, so an all-terrain
    // frame leaves lift, camera and reset angles as they were.
    SimWorld::RobotCommand command = m_world.Command();
    switch (frame.size()) {
    case CommandFrames::kPipeRobotLength:
        // The pipe robot edition carries run and speed as 32-bit words at offsets 6 and 10; the
        // all-terrain one carries them as 16-bit words at 8 and 10.
        command.running = WireBytes::Int32(frame, 6);
        command.speed = WireBytes::Int32(frame, 10);
        command.lift = WireBytes::Byte(frame, 24);
        command.camera = WireBytes::Byte(frame, 25);
        command.resetAngleH = WireBytes::UInt16(frame, 30);
        command.resetAngleV = WireBytes::UInt16(frame, 32);
        m_world.SetRobotCommand(command);
        return SimReplies::PipeRobot(m_world);
    case CommandFrames::kAllTerrainLength:
        command.running = WireBytes::UInt16(frame, 8);
        command.speed = WireBytes::UInt16(frame, 10);
        m_world.SetRobotCommand(command);
        return SimReplies::AllTerrain(m_world);
    default:
        // A motor calibration changes nothing the world shows.
        return SimReplies::PipeRobot(m_world);
    }
}

QString SimRobotPart::Describe(const QByteArray& frame) const
{
    switch (frame.size()) {
    case CommandFrames::kPipeRobotLength:
        return QStringLiteral("pipe robot: run %1 speed %2 lights %3 lift %4 camera %5  [%6]")
            .arg(WireBytes::Int32(frame, 6))
            .arg(WireBytes::Int32(frame, 10))
            .arg(WireBytes::Int32(frame, 16))
            .arg(WireBytes::Byte(frame, 24))
            .arg(WireBytes::Byte(frame, 25))
            .arg(QString::fromLatin1(frame.toHex(' ')));
    case CommandFrames::kAllTerrainLength:
        return QStringLiteral("all-terrain robot: run %1 speed %2  [%3]")
            .arg(WireBytes::UInt16(frame, 8))
            .arg(WireBytes::UInt16(frame, 10))
            .arg(QString::fromLatin1(frame.toHex(' ')));
    default:
        return QStringLiteral("motor calibration  [%1]").arg(QString::fromLatin1(frame.toHex(' ')));
    }
}
