#pragma once

#include <QString>

// Where the sonar document's two links connect: the sonar head and the
// sonar side's own winch link, at their fixed addresses on the robot's
// network, each host passed through the device-host override.
struct SonarEndpoints
{
    QString sonarHost;
    int sonarPort = 0;
    QString winchHost;
    int winchPort = 0;

    static SonarEndpoints Fixed();
};
