#pragma once

#include "database/CDataBaseOperator.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class CDefectItem;
class PipelineParam;
class QSqlRecord;
struct QVedioInfo;

// The report program's project database: projects (ProjectDetail), their
// imported videos (VedioCount) and the defects interpreted on them
// (DefectInfo), in one file per language in the program folder. One
// instance per process, made and opened by the first getInstance.
//
// Keys nest: a project key has 10 characters, a video key is its project's
// key and 5 more, a defect key is its video's key, "D_" and the defect's
// time index; the owners of a row are read from these prefixes.
//
// Any thread may call it (see CDataBaseOperator for the connection each
// thread gets). Failures are logged and reported by the result only.
class CKVT_QX420DataBase final : public CDataBaseOperator
{
public:
    static CKVT_QX420DataBase* getInstance();
    // Closes and destroys the instance; the next getInstance opens anew.
    static void releaseInstance();

    QString GetConnectionName() const override;
    // Opens the file, then creates the three tables, the triggers and the
    // indexes that are missing.
    void CreateDataBase(const QString& path) override;
    void createTrigger() override;

    bool createProjectDetailTable();
    bool createVedioCountTable();
    bool createDefectInfoTable();
    // The per-project indexes of the video and defect tables.
    bool createIndexes();

    // Brings an existing file's DefectInfo to the columns DefectLength and
    // TimeIndex; a file that lacked DefectLength gets each row's time index
    // from its key, in one transaction that a failed row rolls back.
    void CheckDefectInfo();

    // Copies every video's pipe-section texts into its defect rows; a defect
    // row whose video row is missing (a file written by another program may
    // hold some) is left as it is.
    bool UpdatePipelineInfoInDefectInfo();
    // Recounts one project's videos, pipes, metres and interpretations into
    // its ProjectDetail row; the outputs are 0 until the count succeeded.
    // The interpretations are the project's defect rows, those whose video
    // row is missing included, as the defect page lists them.
    bool UpdateProjectCountInfo(const QString& proHash, int& videoNums, int& pipeNums, float& mileages,
                                int& standardInterpretationNums, int& interpretationNums);
    bool DeleteDefectItem(const QString& defectHash);
    // Every defect row of one video: an import whose video row was not
    // stored leaves none behind.
    bool DeleteVideoDefects(const QString& videoHash);
    bool updateVideoInterpretationNum(const QString& videoHash, const int& count);
    // Rows of table ("ProjectDetail", "VedioCount" or "DefectInfo") that
    // match the condition; -1 for another table or a failed count.
    int GetRecordNums(const QString& table, const QString& filter);
    // Per video of the project: road, pipe number, pipe type, file name, key.
    QList<QVariantList> GetVideoKeys(const QString& proHash);
    // The keys of the project's stored videos; false when they cannot be
    // read, so that no caller takes a failed read for a project without any.
    bool GetStoredVideoKeys(const QString& proHash, QSet<QString>& keys);
    // Per defect of the project, by time index (then key, so that two reads
    // agree): road, pipe number, pipe type, picture path, time index, video
    // key.
    QList<QVariantList> GetDefectKeys(const QString& proHash);
    // Per video key that defect rows of the project name and no video row
    // has: road, pipe number, key and how many defects, in the order of
    // their first defects. Their defects are listed, but nothing made from
    // the videos (report, evaluation sheet, video copies) can hold them.
    QList<QVariantList> GetSectionsWithoutVideo(const QString& proHash);
    // Per video of the project: its key, ";" and its file name.
    QStringList GetVedioHashCodeFromDefectInfo(const QString& proHash);

    // One DefectInfo row keyed videoHash + "D_" + time index; false, logged,
    // when it cannot be stored (a defect at the same time index included).
    bool InsertDefectItem(const QString& roadName, const QString& videoHash, const QString& testDate,
                          const PipelineParam& pipe, const CDefectItem& item);
    // The same for all defects of one video in one transaction: a row that
    // cannot be stored is logged and left out, the others are committed.
    // The number of rows committed.
    int InsertDefectItems(const QString& roadName, const QString& videoHash, const QString& testDate,
                          const PipelineParam& pipe, const QList<CDefectItem>& items);
    // An imported video's row and its defects in one transaction, so that
    // a program killed half way leaves both or neither: a defect row that
    // cannot be stored is logged and left out; false, with nothing stored,
    // when the video's row or the commit fails.
    bool InsertImportedVideo(const QVedioInfo& video, const QString& testDate, const PipelineParam& pipe,
                             const QList<CDefectItem>& items);
    // Rewrites the interpretation of a defect row; road, pipe, picture and
    // inspection dates stay as inserted.
    bool UpdateDefectItem(const QString& videoHash, const CDefectItem& item);
    // The project's defects for the interpretation sheet, by time index: each
    // element one row of 16 values; columns is set to 11, the columns the
    // database gives, and rows to the number of rows. The defects of the
    // videos left out are not among them.
    QVariantList GetDefectContents(const QString& proHash, int& rows, int& columns,
                                   const QSet<QString>& leftOutVideos = QSet<QString>());
    // The 16 values of a DefectInfo record on the interpretation sheet: the
    // first eleven columns of the table (the level as its grade number, or
    // "/", the test date written out in full) with the length, an empty
    // description and score, the remark and the picture path inserted before
    // the two dates.
    static QVariantList DefectContentRow(const QSqlRecord& defect);

private:
    CKVT_QX420DataBase() = default;

    // Runs a select of one project's rows.
    bool RunSelect(QSqlQuery& query, const char* statement, const QString& proHash);
    // The first nColumns values of each row of such a select.
    QList<QVariantList> SelectRows(const char* statement, const QString& proHash, int nColumns);
    bool CreateTable(const char* statement, const char* failureText);
    // Runs the prepared insert for each defect; the number stored.
    static int InsertDefectRows(QSqlQuery& query, const QString& roadName, const QString& videoHash,
                                const QString& testDate, const PipelineParam& pipe, const QList<CDefectItem>& items);

    // Recounts each project that holds defect rows whose video row is
    // missing, so that its counts agree with the defect page.
    void RecountProjectsWithSectionsWithoutVideo();

    static CKVT_QX420DataBase* s_pInstance;
};
