#pragma once

#include "sonar/model/CSonarCtrl.h"
#include "sonar/model/CSonarFrame.h"
#include "sonar/model/ColorMapParam.h"
#include "sonar/model/SonarControlParam.h"
#include "sonar/model/SonarPipelineParam.h"
#include "sonar/model/SonarProjectParam.h"
#include "sonar/model/SonarSysConfigParam.h"
#include "sonar/model/SonarVideoParam.h"

#include <QString>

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

    // The settings files in the program folder: the detection parameters
    // (project and pipe-section records) and the sonar settings (system
    // settings, scan control, colour map, display settings). Each operation
    // gives 1 when its file was read or written and 0 otherwise; a file that
    // cannot be read leaves every record as it was.
    //
    // An empty path reads the default detection parameter file.
    int OpenDectionParamINIFile(const QString& path);
    // Reads both default files; the result is that of the sonar settings.
    int OpenINIFile();
    // An empty path writes the default detection parameter file; any other
    // path writes a template under that name.
    int SaveDectionParamINIFile(const QString& path);
    // Writes both default files; the result is that of the sonar settings.
    int SaveINIFile();

    SonarProjectParam m_ProjectParam;
    SonarPipelineParam m_PipelineParam;
    SonarSysConfigParam m_SysConfigParam;
    SonarControlParam m_ControlParam;
    SonarVideoParam m_VideoParam;
    // The last complete revolution, as the views show it.
    CSonarFrame m_ShowFrame;
    ColorMapParam m_ColorMapParam;
    QString m_strVideoPathName;
    CSonarCtrl m_SonarCtrl;
};
