/*
 * Carries out the recording program's file steps on a CFileHQV. Opening binds the connection
 * whatever the mode, and a project row or section row that cannot be read is written with default
 * values. Defects pass through unchanged. The whole-file read resets defaults before it queries
 * project, section, track log and defects in turn, stopping at the first that fails.
 */
#include "inspection/RecordingFileSteps.h"

#include "inspection/CFileHQV.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Layout without bIsInterpretation; the insert below names only these columns.
const char* const kRecordingProjectTableSql =
    "CREATE TABLE IF NOT EXISTS ProjectParam (id INTEGER UNIQUE PRIMARY KEY, strTester VARCHAR,                 "
    "strTestUnit VARCHAR,                strTestDevice VARCHAR,                strTestSite VARCHAR,                "
    "strTestDate VARCHAR,                strProjectName VARCHAR)";
// Always targets id 1, so when that row already exists the insert fails and UpdateProjectParam
// returns false.
const char* const kRecordingInsertProjectSql =
    "INSERT INTO ProjectParam (id, strTester, strTestUnit,strTestDevice,strTestSite,strTestDate,strProjectName) "
    "VALUES (1, :strTester,:strTestUnit, :strTestDevice,:strTestSite,:strTestDate,:strProjectName)";

} // namespace

// Fixed defaults that ReadWholeFile applies before the project row is read. When the row cannot be
// read, QueryProjectParam overwrites tester, unit, device, site and date, so the project name set
// here is what remains.
void RecordingFileSteps::SetProjectDefaults(CFileHQV& file) const
{
    ProjectParam& project = file.m_ProjectParam;
    project.strProjectName = "Project-1";
    project.strTester = "Tester";
    project.strTestUnit = "Kestrova";
    project.strTestDevice = "KVT-Ferrovane";
    project.strTestSite = "Tarvick";
}

// nMode is ignored: a missing file is not refused here, so what happens to it rests on
// BindConnection alone.
bool RecordingFileSteps::OpenFile(CFileHQV& file, const QString& strPath, int) const
{
    return file.BindConnection(strPath);
}

QString RecordingFileSteps::ProjectTableSql() const
{
    return kRecordingProjectTableSql;
}

bool RecordingFileSteps::QueryProjectParam(CFileHQV& file) const
{
    // Layout 1 is read by its five oldest columns; the project name stays.
    QSqlQuery query(file.m_db);
    // A row that reads ends the step; otherwise the fields get default values and are written as a
    // new row.
    if (file.ReadProjectRow(0, query))
        return true;
    query.finish();

    ProjectParam& project = file.m_ProjectParam;
    project.strTester = "Tester";
    project.strTestUnit = "Kestrova";
    project.strTestDevice = "KVT-Ferrovane";
    // The site takes a fixed text different from SetProjectDefaults', and the date comes from the
    // file's record date.
    project.strTestSite = "未知";
    project.strTestDate = file.m_strRecordDate;
    // The result of writing the default row becomes the result of the query.
    return UpdateProjectParam(file);
}

bool RecordingFileSteps::UpdateProjectParam(CFileHQV& file) const
{
    QSqlQuery query(file.m_db);
    // A prepare failure returns false without this method setting its own "UpdateProjectParam
    // failed!" message.
    if (!file.Prepare(query, kRecordingInsertProjectSql))
        return false;
    file.BindProjectValues(query);
    if (!file.ExecPrepared(query, kRecordingInsertProjectSql)) {
        file.m_strLastError = "UpdateProjectParam failed!";
        return false;
    }
    return true;
}

bool RecordingFileSteps::QueryPipelineParam(CFileHQV& file) const
{
    // Newest row only, by rowid, so a file with several section rows is read by its last.
    const QString strStatement = "select strStartWellID ,strEndWellID ,strParam from PipelineParam "
                                 "order by rowid desc limit 1";
    if (!file.IsUsable())
        return false;
    QSqlQuery query(file.m_db);
    const bool bRun = file.Exec(query, strStatement);
    // With no row, or a statement that would not run, the section fields as they stand are written
    // as the row by UpdatePipelineParam.
    if (!bRun || !query.next()) {
        // A damaged table is not rewritten over what it may still hold.
        if (bRun && !file.ReadToEnd(query, "PipelineParam", 0))
            return false;
        query.finish();
        return file.UpdatePipelineParam();
    }
    file.ReadPipelineRecord(query);
    return true;
}

bool RecordingFileSteps::AcceptDefectPictures(CFileHQV& file, bool bUnmarkedRead, bool bMarkedRead) const
{
    // A kept defect is worth more than its picture: a picture that cannot be
    // read is stored as NULL, which every reader takes as no picture.
    if (!bUnmarkedRead)
        file.m_strLastError = "Load Org Pic Failed!";
    if (!bMarkedRead)
        file.m_strLastError = "Load Defect Pic Failed!";
    return true;
}

void RecordingFileSteps::DefectInserted(CFileHQV&, const CDefectItem&) const
{
    // The recording keeps its defects itself.
}

void RecordingFileSteps::CompleteReadDefect(CFileHQV&, CDefectItem&) const
{
    // Defects are shown as they were stored.
}

bool RecordingFileSteps::ReadWholeFile(CFileHQV& file) const
{
    // Defaults are set before any query, so fields a query does not fill hold known values.
    file.m_PipelineParam.InitDefault();
    SetProjectDefaults(file);
    file.m_listDefects.clear();
    file.m_listTrackLog.clear();
    file.ResetAssessment();
    // The && chain stops at the first failing query, so the later parts stay at the cleared or
    // default values.
    return file.queryProjectParam() && file.queryPipelineParam() && file.queryTrackLog() && file.queryDefectItem();
}
