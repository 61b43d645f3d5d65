#pragma once

#include <QString>
#include <QStringList>

// One well of a sonar pipe section. It has no element of its own: the
// section's element holds its fields with the prefix "start_" or "end_".
class SonarWellParam
{
public:
    SonarWellParam();

    void SetDefault();

    QString strID;
    QString strType;
    QString strWellMaterial;
    QString strLidMaterial;
    QStringList strListDefect;
    float fElevation = 0;
    double fLatitude = 0; // degrees
    double fLongitude = 0; // degrees
};
