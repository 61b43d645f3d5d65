#pragma once

#include <QString>

class ControlParam;
class PipelineParam;
class ProjectParam;
class SysConfigParam;

// The acquisition program's settings file "/FERROPOD_CONFIG.INI" in the
// program folder: an XML document in GBK, declared "GB2312", whose root
// "KVT_CONFIG" holds the project, pipe-section, system and control records.
class SettingsFile
{
public:
    static QString DefaultPath();

    // Reads every record found below the root; a missing record keeps its
    // values. False, with every record untouched, when the file cannot be
    // opened or parsed or its root is not "KVT_CONFIG".
    static bool Load(const QString& path, ProjectParam& project, PipelineParam& pipeline, SysConfigParam& system,
                     ControlParam& control);

    // Writes the four records. The file is replaced only once the whole new
    // content is on disk, so a failed save leaves the previous settings.
    static bool Save(const QString& path, const ProjectParam& project, const PipelineParam& pipeline,
                     const SysConfigParam& system, const ControlParam& control);
};
