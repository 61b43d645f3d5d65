#pragma once

#include "SimDevicePart.h"

class SimWorld;

// The robot controller: takes the pipe robot's 36-byte and the all-terrain
// robot's 28-byte command frames (and the 40-byte motor calibration), steers
// the world's robot by them and answers with the reply of the same edition.
class SimRobotPart : public SimDevicePart
{
    Q_OBJECT

public:
    SimRobotPart(SimWorld& world, QTextStream* log, QObject* parent = nullptr);

protected:
    QByteArray Answer(const QByteArray& frame) override;
    QString Describe(const QByteArray& frame) const override;

private:
    SimWorld& m_world;
};
