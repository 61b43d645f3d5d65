#pragma once

#include "SimDevicePart.h"

class SimWorld;

// The cable winch: takes the 14-byte winch frame and answers with its cable
// counter, which follows the world's robot at 25000 counts a metre.
class SimWinchPart : public SimDevicePart
{
    Q_OBJECT

public:
    SimWinchPart(SimWorld& world, QTextStream* log, QObject* parent = nullptr);

protected:
    QByteArray Answer(const QByteArray& frame) override;
    QString Describe(const QByteArray& frame) const override;

private:
    SimWorld& m_world;
};
