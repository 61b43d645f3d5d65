#include "ProgramProfile.h"

#include <QtGlobal>

#include <atomic>

namespace {
std::atomic<const ProgramProfile*> s_selected {nullptr};
}

ProgramProfile::ProgramProfile(Program program)
    : m_program(program)
    , m_inspectionConnectionPrefix(program == Report ? "DB3" : "Ferrovane")
    , m_pictureFolderName(program == Report ? "Images" : "DefectPic")
    , m_defaultRecordDate(program == Report ? "2018-08-15" : "")
    , m_inspectionFileForm(program == Report ? InterpretingForm : RecordingForm)
    , m_cachePerLanguage(program == Report)
{
}

const ProgramProfile* ProgramProfile::forProgram(Program program)
{
    static const ProgramProfile acquisition(Acquisition);
    static const ProgramProfile report(Report);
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

ScopedProgramProfile::ScopedProgramProfile(ProgramProfile::Program program)
    : m_previous(s_selected.load(std::memory_order_acquire))
{
    ProgramProfile::select(program);
}

ScopedProgramProfile::~ScopedProgramProfile()
{
    s_selected.store(m_previous, std::memory_order_release);
}
