#pragma once

#include <QString>

class CDefectItem;
class CFileHQV;

// The steps of an inspection file where the two programs really differ: how
// a file is opened, the project table's layout and how its row is read and
// written, how the pipe-section row is read, what a defect needs before it
// is stored, what reading adds to a defect, and the whole-file read. The
// program profile chooses one form for the process; everything else in
// CFileHQV is shared.
class InspectionFileSteps
{
public:
    virtual ~InspectionFileSteps() = default;

    // The form the selected program profile names.
    static const InspectionFileSteps& ForCurrentProfile();

    virtual void SetProjectDefaults(CFileHQV& file) const = 0;
    virtual bool OpenFile(CFileHQV& file, const QString& strPath, int nMode) const = 0;
    virtual QString ProjectTableSql() const = 0;
    virtual bool QueryProjectParam(CFileHQV& file) const = 0;
    virtual bool UpdateProjectParam(CFileHQV& file) const = 0;
    virtual bool QueryPipelineParam(CFileHQV& file) const = 0;
    // Whether a defect is stored when its pictures were or were not read;
    // sets the file's last error for a picture that was not.
    virtual bool AcceptDefectPictures(CFileHQV& file, bool bUnmarkedRead, bool bMarkedRead) const = 0;
    virtual void DefectInserted(CFileHQV& file, const CDefectItem& item) const = 0;
    // Completes a defect just read from the file.
    virtual void CompleteReadDefect(CFileHQV& file, CDefectItem& item) const = 0;
    virtual bool ReadWholeFile(CFileHQV& file) const = 0;
};
