#pragma once

#include <QString>

// Display settings and the live acquisition state of the sonar image.
struct SonarVideoParam
{
    // 0 idle, 1 playing, 2 paused, 3 acquiring.
    int nPlayState = 0;
    // 0 scan off, 1 scanning, 2 scanning and recording.
    int nScanState = 0;
    int nCurFrameIndex = 0;
    int nFrameCount = 0;
    int nScanRadius = 220;
    float fDistance = 0;
    int nAdjustScanLen = 12;
    QString strVideoPath = QStringLiteral("c://");
    QString strFilePath;
    QString strFileName;
};
