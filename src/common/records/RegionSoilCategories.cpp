/*
 * Returns the region and soil category lists as fresh translated string lists, so a language
 * change shows at the next call and nothing is cached.
 */
#include "records/RegionSoilCategories.h"

#include <QObject>

QStringList GetRegionTypeList()
{
    // The four texts keep index order 0 to 3; moving one changes what every stored index means.
    return {QObject::tr("Central business district and the area where there is Class-A civil building engineering "
                        "nearby(K=10)"),
            QObject::tr("The area where there are main traffic roads and there are Class-B civil building engineering "
                        "nearby(K=6)"),
            QObject::tr("The area where there are other roads and there are Class-C civil building engineering "
                        "nearby(K=3)"),
            QObject::tr("All other regions or F < 4(K=0)")};
}

QStringList GetSoilTypeList()
{
    return {QObject::tr("General soil layer or F=0(T0)"),
            QObject::tr("1 Collapsible loess, 2 Collapsible loess,weak Expansive soil(T=6)"),
            QObject::tr("Muddy soil(T=8)"), QObject::tr("Silt layer,Sludge(T=10)")};
}
