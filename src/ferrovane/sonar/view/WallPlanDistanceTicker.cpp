/*
 * Fixes the axis step and gives every step the same sub-tick count.
 */
#include "WallPlanDistanceTicker.h"

WallPlanDistanceTicker::WallPlanDistanceTicker()
{
    setTickStep(kTickStep);
}

int WallPlanDistanceTicker::getSubTickCount(double)
{
    return kSubTickCount;
}
