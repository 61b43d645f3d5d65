#pragma once

// Which items the title block over the video shows, and for how long during
// a recording.
struct TitlesParam
{
    // 0 not shown during a recording, 1 shown throughout, 2 shown for the
    // first ten seconds.
    int nShowMode = 2;
    bool bShowProjectName = true;
    bool bShowTester = true;
    bool bShowTestUnit = true;
    bool bShowTestSite = true;
    bool bShowTestDate = true;
    bool bShowWellID = true;
    bool bShowPipeSectionDiameter = true;
    bool bShowPipeSectionType = true;
    bool bShowPipeSectionMaterial = true;
    bool bShowBuriedDepth = true;
    bool bShowTestDirction = true;
};
