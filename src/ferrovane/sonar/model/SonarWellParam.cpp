/*
 * Resets a well to its default identity, translated type and materials, no defects and zero
 * elevation and coordinates.
 */
#include "sonar/model/SonarWellParam.h"

#include <QCoreApplication>

SonarWellParam::SonarWellParam()
{
    SetDefault();
}

void SonarWellParam::SetDefault()
{
    strID = QStringLiteral("Well_1");
    // Translated when SetDefault runs, under the "QObject" context.
    strType = QCoreApplication::translate("QObject", "检查井");
    strWellMaterial = QCoreApplication::translate("QObject", "砖砌");
    strLidMaterial = QCoreApplication::translate("QObject", "铸铁");
    strListDefect.clear();
    fElevation = 0;
    fLatitude = 0;
    fLongitude = 0;
}
