#pragma once

#include <QString>

// Every device the acquisition program talks to (robot, winch, sonar head,
// cameras) has a fixed address on the robot's private network. They stay the
// defaults, but every one of them goes through Resolve, which lets the
// environment variable FERROVANE_DEVICE_HOST replace the host of all devices
// at once (ports kept). Tests, simulators and demos set it to 127.0.0.1 so
// that nothing leaves this machine.
class DeviceAddress
{
public:
    // The host to connect to for a device whose fixed host is `fixedHost`.
    static QString Resolve(const QString& fixedHost);
    // True when the override is set.
    static bool IsOverridden();
};
