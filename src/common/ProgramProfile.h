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

    // Inspection files: the prefix of each open file's connection name, the
    // folder beside a file that takes its pictures, the record date a file
    // without a project row is given, and the form of its read and write steps.
    enum InspectionFileForm { RecordingForm, InterpretingForm };
    const char* inspectionConnectionPrefix() const { return m_inspectionConnectionPrefix; }
    const char* pictureFolderName() const { return m_pictureFolderName; }
    const char* defaultRecordDate() const { return m_defaultRecordDate; }
    InspectionFileForm inspectionFileForm() const { return m_inspectionFileForm; }
    // Whether the English interface keeps a cache folder of its own.
    bool cachePerLanguage() const { return m_cachePerLanguage; }

    // Transitional: being replaced by values of the profile.
    static bool isAcquisition() { return current().m_program == Acquisition; }
    static bool isReport() { return current().m_program == Report; }

private:
    explicit ProgramProfile(Program program);
    static const ProgramProfile* forProgram(Program program);

    Program m_program;
    const char* m_inspectionConnectionPrefix;
    const char* m_pictureFolderName;
    const char* m_defaultRecordDate;
    InspectionFileForm m_inspectionFileForm;
    bool m_cachePerLanguage;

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
