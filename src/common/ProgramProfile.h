#pragma once

// Which program the shared library is serving.
//
// The acquisition program and the report program compile in the same records,
// inspection file and widgets, but differ in small ways: source texts in
// Chinese or English, the database connection, the picture folder, a few
// record fields. The shared code asks this profile instead of being compiled
// twice. Each program selects its profile first thing in main, before any
// shared object exists, and never changes it afterwards; tests switch it with
// ScopedProgramProfile to cover both sides.
class ProgramProfile
{
public:
    enum Program { Acquisition, Report };

    static Program current();
    static bool isAcquisition() { return current() == Acquisition; }
    static bool isReport() { return current() == Report; }

    static void select(Program program);
};

// Selects a profile for the life of a scope and restores the previous one.
class ScopedProgramProfile
{
public:
    explicit ScopedProgramProfile(ProgramProfile::Program program);
    ~ScopedProgramProfile();
    ScopedProgramProfile(const ScopedProgramProfile&) = delete;
    ScopedProgramProfile& operator=(const ScopedProgramProfile&) = delete;

private:
    ProgramProfile::Program m_previous;
};
