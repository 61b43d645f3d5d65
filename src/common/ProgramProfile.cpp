#include "ProgramProfile.h"

#include <atomic>

namespace {
std::atomic<ProgramProfile::Program> s_program {ProgramProfile::Acquisition};
}

ProgramProfile::Program ProgramProfile::current()
{
    return s_program.load(std::memory_order_relaxed);
}

void ProgramProfile::select(Program program)
{
    s_program.store(program, std::memory_order_relaxed);
}

ScopedProgramProfile::ScopedProgramProfile(ProgramProfile::Program program)
    : m_previous(ProgramProfile::current())
{
    ProgramProfile::select(program);
}

ScopedProgramProfile::~ScopedProgramProfile()
{
    ProgramProfile::select(m_previous);
}
