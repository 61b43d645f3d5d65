/*
 * Builds the acquisition and report profiles and keeps a process-wide pointer to the selected one.
 * forProgram constructs each profile once, as a function-local static, so the pointers it hands
 * out stay valid for the rest of the program. select stores such a pointer, and current reads it
 * and stops the program while none is stored. ScopedProgramProfile saves the pointer it finds and
 * stores it back when it ends.
 */
#include "ProgramProfile.h"

#include <QtGlobal>

#include <atomic>

namespace {
// Null until the first select(). Release stores paired with acquire loads let a thread that sees
// the pointer also see the profile it points to.
std::atomic<const ProgramProfile*> s_selected {nullptr};
}

ProgramProfile ProgramProfile::acquisitionProfile()
{
    // The default constructor is private, so profiles exist only through these two factories.
    ProgramProfile profile;
    profile.m_sourceLanguage = SourceLanguage::Chinese;
    profile.m_doubleFormat = {'g', 6};
    profile.m_storedFields = SectionWellType | DefectPicturePaths | RobotLaserDistance;
    profile.m_bNewProjectHasDefaults = false;
    profile.m_sectionDefaults = {0.0f, 0.0f, "2018-04-27", true};
    profile.m_bChecksSectionCoordinates = false;
    profile.m_defectDefaults = {0, 0, true};
    profile.m_fRulerPixelToLength = 1.0f;
    profile.m_switchLook = SwitchLook::Flat;
    profile.m_inspectionConnectionPrefix = "Ferrovane";
    profile.m_pictureFolderName = "DefectPic";
    profile.m_defaultRecordDate = "";
    profile.m_inspectionFileForm = RecordingForm;
    profile.m_cachePerLanguage = false;
    profile.m_bWordEngineShowsOpenFailure = false;
    profile.m_bWordPicturesLockAspectRatio = false;
    profile.m_bWordBlockTextsFitRows = true;
    profile.m_reportForm = {false, true, true};
    profile.m_bReportDialogEndsProgram = false;
    return profile;
}

ProgramProfile ProgramProfile::reportProfile()
{
    ProgramProfile profile;
    profile.m_sourceLanguage = SourceLanguage::English;
    profile.m_doubleFormat = {'f', 10};
    profile.m_storedFields =
        ProjectExtendedGroup | SectionDetails | DefectInterpretation | EditTextMarks | LocalMachineMarks;
    profile.m_bNewProjectHasDefaults = true;
    // Null leaves a new section without a build date, where the acquisition profile gives one.
    profile.m_sectionDefaults = {100.0f, 100.0f, nullptr, false};
    profile.m_bChecksSectionCoordinates = true;
    profile.m_defectDefaults = {-1, -1, false};
    profile.m_fRulerPixelToLength = 0.0f;
    profile.m_switchLook = SwitchLook::Gradient;
    profile.m_inspectionConnectionPrefix = "DB3";
    profile.m_pictureFolderName = "Images";
    profile.m_defaultRecordDate = "2018-08-15";
    profile.m_inspectionFileForm = InterpretingForm;
    profile.m_cachePerLanguage = true;
    profile.m_bWordEngineShowsOpenFailure = true;
    profile.m_bWordPicturesLockAspectRatio = true;
    profile.m_bWordBlockTextsFitRows = false;
    profile.m_reportForm = {true, false, false};
    profile.m_bReportDialogEndsProgram = true;
    return profile;
}

const ProgramProfile* ProgramProfile::forProgram(Program program)
{
    static const ProgramProfile acquisition = acquisitionProfile();
    static const ProgramProfile report = reportProfile();
    // Any value but Report yields the acquisition profile.
    return program == Report ? &report : &acquisition;
}

const ProgramProfile& ProgramProfile::current()
{
    const ProgramProfile* profile = s_selected.load(std::memory_order_acquire);
    if (!profile)
        qFatal("No program profile: call ProgramProfile::select() first thing in main");
    return *profile;
}

void ProgramProfile::select(Program program)
{
    s_selected.store(forProgram(program), std::memory_order_release);
}

// m_previous is null when nothing was selected yet, and the destructor then stores null back.
// Nested scopes must end in reverse order to restore correctly.
ScopedProgramProfile::ScopedProgramProfile(ProgramProfile::Program program)
    : m_previous(s_selected.load(std::memory_order_acquire))
{
    ProgramProfile::select(program);
}

ScopedProgramProfile::~ScopedProgramProfile()
{
    s_selected.store(m_previous, std::memory_order_release);
}
