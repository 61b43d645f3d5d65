#include "SonarEndpoints.h"

#include "model/DeviceEndpoints.h"
#include "network/DeviceAddress.h"

SonarEndpoints SonarEndpoints::Fixed()
{
    // The sonar side's winch link reaches the robot side's winch.
    const DeviceEndpoints devices = DeviceEndpoints::Fixed();
    return {DeviceAddress::Resolve(QStringLiteral("192.168.0.40")), 2040, devices.winchHost, devices.winchPort};
}
