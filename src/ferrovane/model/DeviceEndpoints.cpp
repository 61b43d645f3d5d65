/*
 * Resolves the fixed robot and winch hosts through DeviceAddress, each with its port.
 */
#include "DeviceEndpoints.h"

#include "network/DeviceAddress.h"

DeviceEndpoints DeviceEndpoints::Fixed()
{
    return {DeviceAddress::Resolve(QStringLiteral("192.168.0.30")), 2020,
            DeviceAddress::Resolve(QStringLiteral("192.168.0.10")), 2000};
}
