#pragma once

#include <QByteArray>
#include <QtGlobal>

// The last valid 66-byte status reply of the pipe robot, stored with its
// converted values in place of the raw ones: pitch and roll as int32 degrees
// at 18 and 22, the first pressure at 34 and the second or third at 38, the
// yaw angle at 42, the decoded heading at 46 and the smoothed lift height at
// 14. The motor AD values (50-55) and firmware digits stay as received.
// All zeros before the first reply.
class PipeRobotReply
{
public:
    static constexpr int kLength = 66;
    // Readings above the lift's travel come from a sensor fault.
    static constexpr int kLiftTravelTop = 479;

    PipeRobotReply();

    // Checks a received reply; when it is valid, converts it into the stored
    // copy (lift height smoothed against the stored one) and returns true.
    // An invalid reply changes nothing.
    bool Accept(const QByteArray& received);

    const QByteArray& Bytes() const { return m_stored; }

    int LiftHeight() const;
    int Pitch() const;
    int Roll() const;
    int CameraVTilt() const;
    int CameraHTilt() const;
    float FirstPressure() const;
    // 1 when OtherPressure is the third pressure, anything else the second.
    quint8 PressureSelector() const;
    float OtherPressure() const;
    int Yaw() const;
    int Heading() const;
    quint16 LiftAD() const;
    quint16 CameraVAD() const;
    quint16 CameraHAD() const;

    // The heading's BCD form: sign in the high nibble of the lowest byte,
    // hundreds in its low nibble, tens and units in the second byte, tenths
    // and hundredths in the third; the fourth byte is ignored.
    static double BCDToDouble(quint32 value);

private:
    QByteArray m_stored;
};
