#pragma once

#include "sonar/model/CSonarCtrl.h"
#include "sonar/model/CSonarFrame.h"
#include "sonar/model/ColorMapParam.h"
#include "sonar/model/SonarVideoParam.h"

// The sonar module's document. `main` makes the one instance beside the
// acquisition document; windows reach it through Instance().
class CSonarModelDoc
{
public:
    CSonarModelDoc();
    ~CSonarModelDoc();
    CSonarModelDoc(const CSonarModelDoc&) = delete;
    CSonarModelDoc& operator=(const CSonarModelDoc&) = delete;

    // The document of the running program; null before main made it.
    static CSonarModelDoc* Instance();

    CSonarCtrl m_SonarCtrl;
    SonarVideoParam m_VideoParam;
    // The last complete revolution, as the views show it.
    CSonarFrame m_ShowFrame;
    ColorMapParam m_ColorMapParam;
};
