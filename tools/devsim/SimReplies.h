#pragma once

#include <QByteArray>

class SimWorld;

// Status replies as the real devices send them, describing the simulated
// world: the inverse of what the acquisition program's reply classes read.
class SimReplies
{
public:
    static QByteArray PipeRobot(const SimWorld& world);
    static QByteArray AllTerrain(const SimWorld& world);
    static QByteArray Winch(const SimWorld& world);
};
