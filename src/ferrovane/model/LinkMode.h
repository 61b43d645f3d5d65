#pragma once

// What a device link talks to; the numbers are the ones the settings and the
// start routine use.
enum LinkMode {
    kPipeRobotLink = 0,
    kWinchLink = 1,
    kAllTerrainLink = 2,
};
