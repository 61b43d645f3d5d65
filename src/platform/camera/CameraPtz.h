#pragma once

#include <QByteArray>

// Pan, tilt and lens control of a network camera, and its absolute position
// as the camera's 8-byte position record (see PtzPositionRecord). Commands
// take the camera's command code, a stop flag and a speed and answer whether
// the camera accepted them.
class CameraPtz
{
public:
    virtual ~CameraPtz() = default;

    virtual bool Control(int command, bool stop, int speed) = 0;
    // False, `record` untouched, when the camera does not answer.
    virtual bool ReadPosition(QByteArray& record) = 0;
    virtual bool WritePosition(const QByteArray& record) = 0;
};
