#pragma once

#include "JoyInfoEx.h"
#include "JoystickState.h"

#include <QString>

// A gamepad through the Linux joystick interface: the device node is opened
// without blocking and its event records are read as they come, including
// the ones that report the state at opening, so no ioctl is needed.
//
// Poll answers the current sample, or fails when there is no device, when it
// went away (ENODEV) or when its stream ended; the next poll opens it again.
class LinuxJoystick
{
public:
    static QString DefaultPath() { return QStringLiteral("/dev/input/js0"); }

    explicit LinuxJoystick(const QString& path = DefaultPath(), const JoystickAxisMap& map = JoystickAxisMap());
    ~LinuxJoystick();
    LinuxJoystick(const LinuxJoystick&) = delete;
    LinuxJoystick& operator=(const LinuxJoystick&) = delete;

    // Reads everything that arrived and fills axes, buttons and hat of info;
    // false when no device answers.
    bool Poll(JOYINFOEX& info);
    bool IsOpen() const { return m_fd >= 0; }

private:
    bool Open();
    void Close(const char* reason);

    QString m_path;
    JoystickState m_state;
    int m_fd = -1;
};
