/*
 * Carries out the interpreting program's file steps on a CFileHQV. Opening honours the create bit
 * and replaces an existing file, and the project row is read by the layout the file reports. The
 * whole-file read runs project, section, optional track log and defects in that order, then
 * stretches the section to its furthest defect. CompleteReadDefect raises the branch depth that
 * this last step compares with the section length.
 */
#include "inspection/InterpretingFileSteps.h"

#include "helpers/NumericTextHelpers.h"
#include "inspection/CFileHQV.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// Bit of nMode that asks for a new file: with it an existing file at the path is removed first,
// and the tables are created after binding.
const int kCreateFlag = 16;

// Newest layout, with bIsInterpretation after strProjectName; the UPDATE below binds all seven
// value columns by name.
const char* const kProjectTableSql =
    "CREATE TABLE IF NOT EXISTS ProjectParam (id INTEGER UNIQUE PRIMARY KEY, strTester VARCHAR,            "
    "strTestUnit VARCHAR,           strTestDevice VARCHAR,           strTestSite VARCHAR,           "
    "strTestDate VARCHAR,           strProjectName VARCHAR,           bIsInterpretation BOOL)";
// Only the fallback of UpdateProjectParam when InsertProjectParam fails, and it touches only the
// row whose id is 1.
const char* const kUpdateProjectSql =
    "UPDATE ProjectParam SET strTester = :strTester , strTestUnit = :strTestUnit , strTestDevice = "
    ":strTestDevice , strTestSite = :strTestSite , strTestDate = :strTestDate , strProjectName = "
    ":strProjectName ,bIsInterpretation = :bIsInterpretation WHERE id = 1 ;";

} // namespace

void InterpretingFileSteps::SetProjectDefaults(CFileHQV&) const
{
    // The project record's own defaults apply.
}

bool InterpretingFileSteps::OpenFile(CFileHQV& file, const QString& strPath, int nMode) const
{
    const bool bCreate = (nMode & kCreateFlag) != 0;
    const bool bExists = QFileInfo::exists(strPath);
    // Without the create bit a missing path is refused before any binding, so a read never makes
    // an empty file; the file is closed first.
    if (!bExists && !bCreate) {
        file.CloseFile();
        file.m_strLastError = "database open failed! no such file";
        return false;
    }
    // A new file must not be the old one with its rows still in it.
    if (bExists && bCreate) {
        file.CloseFile();
        if (!QFile::remove(strPath)) {
            file.m_strLastError = "database open failed! the old file cannot be removed";
            qDebug() << "database open failed!---" << file.m_strLastError << strPath;
            return false;
        }
    }

    // Callers go on to read and write only when this says the file is open,
    // so an unopened database must not pass for success.
    if (!file.BindConnection(strPath))
        return false;
    // A new file without its tables would take no row: it is no file.
    if (bCreate && !file.CreateTable()) {
        qDebug() << "database open failed!---" << file.m_strLastError << strPath;
        file.CloseFile();
        return false;
    }
    return true;
}

QString InterpretingFileSteps::ProjectTableSql() const
{
    return kProjectTableSql;
}

bool InterpretingFileSteps::QueryProjectParam(CFileHQV& file) const
{
    // -1 is taken as a file without a project table, and the whole read fails on it.
    const int nLayout = file.getFileHQVVersion();
    if (nLayout == -1) {
        qDebug() << "No table ProjectParam !!!";
        return false;
    }

    ProjectParam& project = file.m_ProjectParam;
    QSqlQuery query(file.m_db);
    // ReadProjectRow fills the shared fields for this layout, and the switch takes the name and
    // the interpretation flag from the columns that differ per layout. Example: layout 1025 takes
    // the name from column 5 and the flag from column 6, while 1024 takes the flag from column 5
    // and reuses the test site as the name.
    if (file.ReadProjectRow(nLayout, query)) {
        switch (nLayout) {
        case 1:
            project.strProjectName = query.value(5).toString();
            project.bIsInterpretation = false;
            break;
        case 1024:
            project.strProjectName = project.strTestSite;
            project.bIsInterpretation = query.value(5).toBool();
            break;
        case 1025:
            project.strProjectName = query.value(5).toString();
            project.bIsInterpretation = query.value(6).toBool();
            break;
        default:
            project.strProjectName = project.strTestSite;
            project.bIsInterpretation = false;
            break;
        }
    } else {
        // Without a readable row the date falls back to the file's record date, the name is
        // emptied and the flag cleared.
        project.strTestDate = file.m_strRecordDate;
        project.strProjectName = "";
        project.bIsInterpretation = false;
    }
    query.finish();
    // Every layout but 1025 goes through insertNewsToProjectParam after the query is finished,
    // including a file whose row could not be read.
    if (nLayout != 1025)
        file.insertNewsToProjectParam();
    return true;
}

bool InterpretingFileSteps::UpdateProjectParam(CFileHQV& file) const
{
    // Set before writing, so each save from this form marks the file as interpreted.
    file.m_ProjectParam.bIsInterpretation = true;
    // Insert first; when that fails the row with id 1 is updated, and only when both fail is the
    // last error set.
    if (file.InsertProjectParam())
        return true;
    if (file.WriteProjectRow(kUpdateProjectSql))
        return true;
    file.m_strLastError = "UpdateProjectParam failed!";
    return false;
}

bool InterpretingFileSteps::QueryPipelineParam(CFileHQV& file) const
{
    if (!file.IsUsable())
        return false;

    // Rows in the order they were written, so that a file from before the
    // one-row rule ends with its latest section, as the recording program
    // reads it.
    const QString strStatement = "select strStartWellID ,strEndWellID ,strParam from PipelineParam order by rowid";
    QSqlQuery query(file.m_db);
    // A statement that cannot run leaves the section fields as they were and still counts as
    // success.
    if (!file.Exec(query, strStatement))
        return true;
    PipelineParam& section = file.m_PipelineParam;
    int nRows = 0;
    // Each row overwrites the same fields, so the last row by rowid wins; nRows goes to ReadToEnd
    // along with the table name.
    while (query.next()) {
        section.strStartWellID = query.value(0).toString();
        section.strEndWellID = query.value(1).toString();
        file.ReadPipelineRecord(query);
        ++nRows;
    }
    return file.ReadToEnd(query, "PipelineParam", nRows);
}

bool InterpretingFileSteps::AcceptDefectPictures(CFileHQV& file, bool bUnmarkedRead, bool bMarkedRead) const
{
    // A picture that cannot be read is stored as NULL; the defect is kept.
    if (!bUnmarkedRead)
        file.m_strLastError = "Load Origin Pic Failed!";
    // The two flags are checked one after the other, so when both pictures fail the last error
    // holds the marked-picture message.
    if (!bMarkedRead)
        file.m_strLastError = "Load Defect Pic Failed!";
    return true;
}

void InterpretingFileSteps::DefectInserted(CFileHQV& file, const CDefectItem& item) const
{
    // This form keeps the in-memory defect list in step with each insert; the recording form
    // leaves the list alone.
    file.m_listDefects.append(item);
}

void InterpretingFileSteps::CompleteReadDefect(CFileHQV& file, CDefectItem& item) const
{
    DefectParam& defect = item.m_DefectParam;
    // Only a defect stored at distance 0 takes its distance from the track-log sample at its time
    // index, and only when the track log was queried; a sample with nTimeIndex -1 means none was
    // found, and the 0 stays.
    if (file.m_bQueryTrackLog && IsDoubleEqual(defect.fDistance, 0)) {
        const CRobotStateItem sample = file.FindTrackLogItem(item.nTimeIndex);
        if (sample.nTimeIndex != -1)
            defect.fDistance = sample.fDistance;
    }
    // An empty interpret date becomes the project's test date and the defect's GetCurTime joined
    // by one space.
    if (defect.strInterpretDate.isEmpty())
        defect.strInterpretDate = file.m_ProjectParam.strTestDate + " " + item.GetCurTime();
    PipelineParam& section = file.m_PipelineParam;
    // The branch depth ends as the largest defect distance seen. Example: defects at 12.5 and 30.0
    // with a depth of 20.0 leave a depth of 30.0.
    section.fPipeBranchDepth = std::max(section.fPipeBranchDepth, defect.fDistance);
}

bool InterpretingFileSteps::ReadWholeFile(CFileHQV& file) const
{
    // Content and assessment are cleared first, so results from an earlier read do not mix with
    // this one.
    file.ResetContent();
    file.ResetAssessment();
    if (!file.queryProjectParam()) {
        qDebug() << "queryProjectParam...failed!!!";
        return false;
    }
    if (!file.queryPipelineParam()) {
        qDebug() << "queryPipelineParam...failed!!!";
        return false;
    }
    // The track log is read before the defects because CompleteReadDefect looks its samples up; it
    // is skipped when m_bQueryTrackLog is off.
    if (file.m_bQueryTrackLog && !file.queryTrackLog()) {
        qDebug() << "queryTrackLog...failed!!!";
        return false;
    }
    if (!file.queryDefectItem()) {
        qDebug() << "queryDefectItem...failed!!!";
        return false;
    }
    // The assessment must never see a section shorter than its furthest
    // defect.
    PipelineParam& section = file.m_PipelineParam;
    // Example: a section length of 25.0 and a branch depth of 30.0 give a length of 30.0; a depth
    // below the length changes nothing.
    if (section.fPipeBranchDepth > section.fPipeSectionLen)
        section.fPipeSectionLen = section.fPipeBranchDepth;
    // A file holding any defect is marked as interpreted, even when its project row said
    // otherwise.
    if (!file.m_listDefects.isEmpty() && !file.m_ProjectParam.bIsInterpretation)
        file.SetIsInterpretation(true);
    return true;
}
