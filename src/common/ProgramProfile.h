#pragma once

#include <QFlags>

// The values by which the shared library serves each program.
//
// The acquisition program and the report program compile in the same records,
// inspection file and widgets, but differ in small ways: source texts in
// Chinese or English, the database connection, the picture folder, a few
// record fields. Each program selects its profile first thing in main, before
// any shared object exists, and never changes it afterwards; shared code asks
// the current profile for a value, never which program it is. Tests switch it
// with ScopedProgramProfile to cover both sides.
//
// ProgramProfile.cpp builds the two profiles side by side, so the differences
// between the programs can be read in one place.
class ProgramProfile
{
public:
    enum Program { Acquisition, Report };

    // The language the shared code's own texts are written in: Chinese texts
    // are shown as written, English ones go through the translation.
    enum class SourceLanguage { Chinese, English };

    // A number's text as QString::number() makes it.
    struct NumberFormat
    {
        char format;
        int precision;
    };

    // Record fields that only one of the programs stores; everything else is
    // stored by both. Each program reads the other's texts: what it does not
    // store it ignores.
    enum StoredField {
        // The project's nineteen extended fields, when the caller asks for
        // them; without this only the project's name beside the basic group.
        ProjectExtendedGroup = 0x01,
        // One well kind for the whole pipe section.
        SectionWellType = 0x02,
        // The section's remark, both wells, crawler grade, shape, joint form
        // and the buried depths at either well.
        SectionDetails = 0x04,
        // The defect's two picture paths.
        DefectPicturePaths = 0x08,
        // The defect's interpretation date and pixel ratio.
        DefectInterpretation = 0x10,
        // The laser distance of a robot sample.
        RobotLaserDistance = 0x20,
        // The editable text mark of a defect picture.
        EditTextMarks = 0x40,
        // The "LocalMachine" attribute on every mark written.
        LocalMachineMarks = 0x80,
    };
    Q_DECLARE_FLAGS(StoredFields, StoredField)

    // What a new pipe section holds besides the defaults both programs share.
    struct SectionDefaults
    {
        float fPipeSectionLen;
        float fPipeBranchDepth;
        const char* szBuildDate; // nullptr: none
        // The section carries the program's own list of pipe material names.
        bool bMaterialNames;
    };

    // What a new defect description holds before anyone judged it.
    struct DefectDefaults
    {
        int nKind; // -1: no defect
        int nProperty; // -1: unset
        // The kind's definition stands in the remark, ready to be edited.
        bool bDefinitionAsRemark;
    };

    enum class SwitchLook {
        Gradient, // gradients, grey when disabled, texts beside the knob
        Flat, // flat fills, texts in fixed halves, one font of the program
    };

    // The selected profile; a fatal error names the missing select() call.
    static const ProgramProfile& current();
    static void select(Program program);

    SourceLanguage sourceLanguage() const { return m_sourceLanguage; }

    // Doubles in record XML, except the well coordinates, which always read
    // back exactly.
    NumberFormat doubleFormat() const { return m_doubleFormat; }
    bool stores(StoredField field) const { return m_storedFields.testFlag(field); }

    // A new project starts with the program's default tester, unit, device
    // and site; otherwise it starts empty for its owner to fill.
    bool newProjectHasDefaults() const { return m_bNewProjectHasDefaults; }
    SectionDefaults sectionDefaults() const { return m_sectionDefaults; }
    // A new section stands at the default coordinates, and a section read
    // with coordinates outside the country is moved there.
    bool checksSectionCoordinates() const { return m_bChecksSectionCoordinates; }
    DefectDefaults defectDefaults() const { return m_defectDefaults; }
    // Pixel ratio of a new ruler mark.
    float rulerPixelToLength() const { return m_fRulerPixelToLength; }

    SwitchLook switchLook() const { return m_switchLook; }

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

    // Word engine: a missing or unreadable template is told in a message box
    // (otherwise only logged); placed pictures keep their aspect ratio
    // locked; filling a block of rows lets every row of the table fit its
    // content.
    bool wordEngineShowsOpenFailure() const { return m_bWordEngineShowsOpenFailure; }
    bool wordPicturesLockAspectRatio() const { return m_bWordPicturesLockAspectRatio; }
    bool wordBlockTextsFitRows() const { return m_bWordBlockTextsFitRows; }

    // What a report gathers from its inspection files.
    struct ReportForm
    {
        // Reads the report program's settings stores, lists the wells and
        // work-amount groups, offers each file's pipe material in the option
        // list, and follows the language setting in its template; otherwise
        // the report stands on the files alone, in Chinese.
        bool bProjectRecords;
        // Reads a file through the whole-table loaders before the whole-file
        // read, and names its video after the file.
        bool bLoaderRead;
        // The length totals are whole metres, truncated after every file.
        bool bWholeMetreTotals;
    };
    ReportForm reportForm() const { return m_reportForm; }
    // Closing the batch report dialog ends the program, which then shows
    // nothing else; otherwise the dialog returns to its caller.
    bool reportDialogEndsProgram() const { return m_bReportDialogEndsProgram; }

private:
    ProgramProfile() = default;
    static ProgramProfile acquisitionProfile();
    static ProgramProfile reportProfile();
    static const ProgramProfile* forProgram(Program program);

    // Every value is set by both factories.
    SourceLanguage m_sourceLanguage {};
    NumberFormat m_doubleFormat {};
    StoredFields m_storedFields;
    bool m_bNewProjectHasDefaults {};
    SectionDefaults m_sectionDefaults {};
    bool m_bChecksSectionCoordinates {};
    DefectDefaults m_defectDefaults {};
    float m_fRulerPixelToLength {};
    SwitchLook m_switchLook {};
    const char* m_inspectionConnectionPrefix {};
    const char* m_pictureFolderName {};
    const char* m_defaultRecordDate {};
    InspectionFileForm m_inspectionFileForm {};
    bool m_cachePerLanguage {};
    bool m_bWordEngineShowsOpenFailure {};
    bool m_bWordPicturesLockAspectRatio {};
    bool m_bWordBlockTextsFitRows {};
    ReportForm m_reportForm {};
    bool m_bReportDialogEndsProgram {};

    friend class ScopedProgramProfile;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ProgramProfile::StoredFields)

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
