#pragma once

#include <QString>

// One province, city or district of the regional division list, with the
// centre the map opens on.
struct CityInfo
{
    enum Level { Unknown = -1, Province = 1, City = 2, District = 3 };

    QString strName;
    int nLevel = Unknown;
    double dLongitude = 116.3683244;
    double dLatitude = 39.915085;
};
