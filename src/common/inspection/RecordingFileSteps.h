#pragma once

#include "inspection/InspectionFileSteps.h"

// The form of the program that records inspection files: a file is opened
// or made whatever the mode, its project table has layout 1 and a missing
// row is written with defaults, and a defect whose picture cannot be read
// is stored with NULL in that picture's column.
class RecordingFileSteps : public InspectionFileSteps
{
public:
    void SetProjectDefaults(CFileHQV& file) const override;
    bool OpenFile(CFileHQV& file, const QString& strPath, int nMode) const override;
    QString ProjectTableSql() const override;
    bool QueryProjectParam(CFileHQV& file) const override;
    bool UpdateProjectParam(CFileHQV& file) const override;
    bool QueryPipelineParam(CFileHQV& file) const override;
    bool AcceptDefectPictures(CFileHQV& file, bool bUnmarkedRead, bool bMarkedRead) const override;
    void DefectInserted(CFileHQV& file, const CDefectItem& item) const override;
    void CompleteReadDefect(CFileHQV& file, CDefectItem& item) const override;
    bool ReadWholeFile(CFileHQV& file) const override;
};
