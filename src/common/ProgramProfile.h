#pragma once

// The values by which the shared library serves each program.
//
// The acquisition program and the report program compile in the same records,
// inspection file and widgets, but differ in small ways: source texts in
// Chinese or English, the database connection, the picture folder, a few
// record fields. Each program selects its profile first thing in main, before
// any shared object exists, and never changes it afterwards; shared code asks
// the current profile for a value, never which program it is. Tests switch it
// with ScopedProgramProfile to cover both sides.
class ProgramProfile
{
public:
    enum Program { Acquisition, Report };

    // The selected profile; a fatal error names the missing select() call.
    static const ProgramProfile& current();
    static void select(Program program);

    // Word engine: a missing or unreadable template is told in a message box
    // (otherwise only logged); placed pictures keep their aspect ratio
    // locked; filling a block of rows lets every row of the table fit its
    // content.
    bool wordEngineShowsOpenFailure() const { return m_program == Report; }
    bool wordPicturesLockAspectRatio() const { return m_program == Report; }
    bool wordBlockTextsFitRows() const { return m_program == Acquisition; }

    // Transitional: being replaced by values of the profile.
    static bool isAcquisition() { return current().m_program == Acquisition; }
    static bool isReport() { return current().m_program == Report; }

private:
    explicit ProgramProfile(Program program);
    static const ProgramProfile* forProgram(Program program);

    Program m_program;

    friend class ScopedProgramProfile;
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
    const ProgramProfile* m_previous;
};
