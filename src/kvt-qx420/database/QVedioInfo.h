#pragma once

#include <QMetaType>
#include <QString>

// One imported video's row of VedioCount, in the table's column order,
// handed from the import worker to the video page.
struct QVedioInfo
{
    QVedioInfo();

    QString RoadName;
    QString PipeNum;
    QString PipeType;
    QString PipeMeterial;
    QString VedioFileName;
    QString RecordDate;
    QString ImportDate;
    int iDefectNums = 0;
    float Longitude;
    float Latitude;
    QString HashCode;
    QString ProHashCode;
    float PipeSectionLen = 0;
    float PipeBranchDepth = 0;
    int PipeSectionDiameter = 0;

    // Registers the type under its name for queued signals; once is enough,
    // more calls do no harm.
    static void RegisterMetaType();
};

Q_DECLARE_METATYPE(QVedioInfo)
