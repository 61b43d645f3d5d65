#pragma once

#include "sonar/model/SonarWellParam.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// The inspected pipe section of a sonar inspection, between two wells.
class SonarPipelineParam
{
public:
    SonarPipelineParam();

    // The defaults of every field but the inspected length.
    void SetDefault();
    // Appends "PipelineParam" with its 26 children.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;
    // Reads the first "PipelineParam" at any depth below `scope`. The wells'
    // defect lists and the version are the program's own and are not read.
    bool LoadFromXml(const QDomElement& scope);

    QString strVersion;
    SonarWellParam StartWell;
    // Its elevation and coordinates have no element: no file keeps them.
    SonarWellParam EndWell;
    QString strPipeType;
    QString strPipeMaterial;
    int nAreaShape = 0;
    int nPipeDiameter = 600; // mm
    float fPipeLen = 0; // m
    float fStartBuriedDepth = 0; // m
    float fEndBuriedDepth = 10; // m
    float fTestLen = 0; // m
    int nTestDirction = 0;
    QString strOwnUnit;
    QString strBuildDate;
    QString strRemark;
};
