#pragma once

#include <QString>

// Where the document's two links connect. The program uses the devices' fixed
// addresses on the robot's network, each host passed through the device-host
// override; tests hand the document simulators on ephemeral ports instead, so
// that a simulator already running on the fixed ports never answers a test.
struct DeviceEndpoints
{
    QString robotHost;
    int robotPort = 0;
    QString winchHost;
    int winchPort = 0;

    static DeviceEndpoints Fixed();
};
