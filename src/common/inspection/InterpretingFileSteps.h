#pragma once

#include "inspection/InspectionFileSteps.h"

// The form of the program that interprets inspection files: files are
// opened or made by the create bit, the project table has its newest layout
// and older layouts are migrated on reading, defects are completed from the
// track log and stored even without their pictures.
class InterpretingFileSteps : public InspectionFileSteps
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
