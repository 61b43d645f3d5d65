#include "SonarEndpoints.h"

#include "network/DeviceAddress.h"

SonarEndpoints SonarEndpoints::Fixed()
{
    return {DeviceAddress::Resolve(QStringLiteral("192.168.0.40")), 2040,
            DeviceAddress::Resolve(QStringLiteral("192.168.0.10")), 2000};
}
