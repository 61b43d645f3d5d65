#pragma once

#include <QString>

class PipelineParam;

// The pipe section's direction and material as the operator reads them on
// recorded frames, in the subtitle track's title, on the video panel and in
// the reports. One wording everywhere, so a section never reads differently
// on the video and on paper.
class PipeSectionTexts
{
public:
    // Against the flow for any value but 0, with the flow for 0.
    static QString DirectionText(int nTestDirction);
    // The chosen entry of the section's material list, translated; the typed
    // material when none is chosen (-1) or the chosen index is not in the list.
    static QString MaterialText(const PipelineParam& pipe);
};
