/*
 * Answers each winch frame with the winch reply built from the shared SimWorld, and describes the
 * frame's fields for the log.
 */
#include "SimWinchPart.h"

#include "SimReplies.h"
#include "SimWorld.h"
#include "model/CommandFrames.h"
#include "model/WireBytes.h"

SimWinchPart::SimWinchPart(SimWorld& world, QTextStream* log, QObject* parent)
    : SimDevicePart(QStringLiteral("winch"), QByteArrayLiteral("S"), {CommandFrames::kWinchLength}, log, parent)
    , m_world(world)
{
}

// The frame's contents are ignored; the reply depends only on the world.
QByteArray SimWinchPart::Answer(const QByteArray&)
{
    return SimReplies::Winch(m_world);
}

QString SimWinchPart::Describe(const QByteArray& frame) const
{
    // Alarm, wind-up and reel are single bytes at offsets 5 to 7; speed is a 32-bit word at 8.
    return QStringLiteral("winch: pressure alarm %1 auto wind-up %2 reel %3 speed %4  [%5]")
        .arg(WireBytes::Byte(frame, 5))
        .arg(WireBytes::Byte(frame, 6))
        .arg(WireBytes::Byte(frame, 7))
        .arg(WireBytes::Int32(frame, 8))
        .arg(QString::fromLatin1(frame.toHex(' ')));
}
