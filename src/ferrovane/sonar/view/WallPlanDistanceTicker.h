#pragma once

#include <qcustomplot.h>

// The wall plan's distance axis: a tick every 10 m with 80 sub-ticks
// between ticks.
class WallPlanDistanceTicker : public QCPAxisTickerFixed
{
public:
    static constexpr double kTickStep = 10;
    static constexpr int kSubTickCount = 80;

    WallPlanDistanceTicker();

protected:
    int getSubTickCount(double tickStep) override;
};
