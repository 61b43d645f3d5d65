#pragma once

#include "records/CDefectItem.h"
#include "records/CRobotStateItem.h"
#include "records/LeftOutCharactersNote.h"
#include "records/PipelineParam.h"
#include "records/ProjectParam.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

class InspectionFileSteps;
class QSqlQuery;

// One inspection file (".hqv"): an SQLite database per inspected pipe section
// with the project row, the pipe-section row, the track log and the defects
// with their pictures. The only code that touches the file.
//
// Each object opens its file on a connection of its own, named by the
// program profile's prefix and a number, so that objects on one thread or on
// several never write into each other's files and never wait for each other.
// The connection belongs to the thread that opened the file: statements on
// an object whose file is not open, or from another thread, fail with
// m_strLastError set, as does every failed statement.
//
// Both programs use this class; where their steps differ (the report program
// knows the four project-table layouts and migrates older ones, the
// acquisition program writes layout 1), the program profile chooses the form
// of those steps.
//
// A read that stops at a page it cannot read (a file cut short or damaged)
// returns false with "damaged" in m_strLastError; the rows read before that
// stay in the lists, so a caller can show what there is without taking it
// for the whole file.
//
// All values reach SQL as bound parameters, never pasted into the statement
// text: the texts come from operators and from imported files.
class CFileHQV : public QObject
{
    Q_OBJECT

public:
    explicit CFileHQV(QObject* parent = nullptr);
    ~CFileHQV() override;

    // --- The file and its project row ---

    // Opens the file at strPath; with the bit 16 in nMode an existing file is
    // replaced by a new one with empty tables. True only when the database is
    // open. The acquisition program ignores the mode and creates a missing
    // file.
    bool OpenFile(const QString& strPath, int nMode = 0);
    void setDatabasePath(const QString& strPath);
    // Closes the file and removes this object's connection.
    bool CloseFile();
    // The name the log gives the open file: the one the user gave when the
    // file opened is a copy of it. Its path again at each open.
    void SetNameInLog(const QString& strName) { m_strNameInLog = strName; }
    // The name of this object's own connection.
    QString ConnectionName() const { return m_strConnection; }
    bool CreateTable();
    QString GetProjectParamTableSql() const;
    // 0, 1, 1024 or 1025 (1: strProjectName, 1024: bIsInterpretation); -1
    // when the table description cannot be read.
    int getFileHQVVersion();
    bool queryProjectParam();
    bool InsertProjectParam();
    bool UpdateProjectParam();
    // A mark that cannot be written is said in WriteFailure.
    void SetIsInterpretation(bool bValue);
    // Brings the project table to layout 1025 in one transaction; the old
    // table stays as ProjectParam_bk.
    bool insertNewsToProjectParam();

    // --- Pipe section, track log and defects ---

    // The file keeps one pipe-section row: writing replaces whatever row was
    // there, also when the well numbers changed.
    bool UpdatePipelineParam();
    bool queryPipelineParam();
    // Matches the section's pipe material with the report program's list of
    // materials (the name of a listed index, or the index of a listed name)
    // and adds a name the list lacks, so that it is offered from then on.
    // Reading a file leaves that process-wide list alone; a reader that
    // wants the file's material offered asks for this step.
    void ReconcilePipeMaterial();
    bool queryTrackLog();
    CRobotStateItem FindTrackLogItem(int nTimeIndex) const;
    bool InsertDefectItem(CDefectItem& item);
    bool UpdateDefectItem(CDefectItem& item);
    int DeleteDefectItem(int nPos);
    bool MergeDefectItem(CDefectItem& item, bool bUpdate);
    int GetDefectTimeIndex(int nPos) const;
    bool IsDefectFree() const;
    bool queryDefectItem();
    void ResetContent();
    bool TraversalFile();
    void setAVIParam(const QString& strAVIPath, const QString& strRecordDate);
    QString GetAVIPath() const;
    QString GetRecordDate() const;
    static bool DefectDistanceLessThan(const CDefectItem& a, const CDefectItem& b);

    // The picture files the last defect read could not write (a full disk,
    // a read-only folder, stored bytes that are no picture): their defects
    // are listed without them. A defect stored without a picture has none
    // to write and is not named here.
    const QStringList& UnwrittenPictures() const { return m_listUnwrittenPictures; }

    // Why the last whole-file read could not write all it writes beside the
    // reading: the first defect picture the disk did not take (its name and
    // the file system's reason), or the mark in the file that it has been
    // interpreted (the database's reason). Empty when all was written; a
    // picture whose stored bytes are no picture is no such failure, as no
    // disk would take it.
    const QString& WriteFailure() const { return m_strWriteFailure; }

    // The records the file was opened or last read whole with that could
    // not be read: "strParam of PipelineParam refused: line 3: ...", one
    // per record, naming its column, table and row. Their rows were read
    // with the values an unread record leaves, which are no data of the
    // file; a reader that must not pass those off as the file's refuses the
    // file. A record that is empty was never written and is not named.
    const QStringList& RefusedRecords() const { return m_listRefusedRecords; }

    // The folder the defect pictures of this file are written to: one folder
    // per inspection file inside "Images" (report program) or "DefectPic"
    // (acquisition program) beside the file, so that files sharing a folder
    // never show each other's pictures.
    QString GetPictureFolder() const;
    // The same folder for the inspection file at strFilePath, open or not.
    static QString PictureFolderFor(const QString& strFilePath);

    // --- Assessment of the section by CJJ 181-2012 ---
    // Call after the whole-file read. Both programs grade alike; only the
    // texts follow the program's language.

    // Orders the defect list by rising distance; defects at the same distance
    // keep no defined order.
    void SortDefectItems();
    // Sorts the defects, counts them by kind and grade and computes the ten
    // result values. Positions taken from the defect list before it no longer
    // hold.
    void EvaluatePipeSection();
    // The ten result values from the positions of the structural and the
    // functional defects in the defect list.
    void CalcSectionIndex(const QList<int>& listStruct, const QList<int>& listFunc);
    // Largest group score, weighted mean and density of the defects at the
    // given positions, which are in order of distance.
    void GetEvaluationValue(const QList<int>& listPos, float& fLargest, float& fMean, float& fDensity) const;
    static float GetDistanceFactor(float fGap);
    // Grades 1..4 of F, RI, G and MI; strText gets the grade's text.
    int GetStructGrade(QString& strText) const;
    int GetRepairGrade(QString& strText) const;
    int GetFunctionGrade(QString& strText) const;
    int GetMaintainGrade(QString& strText) const;
    // Density texts of SM and YM.
    QString GetStructDensityText() const;
    QString GetFunctionDensityText() const;

    // --- What the acquisition program writes and loads ---

    bool InsertTrackLog(const CRobotStateItem& item);
    // Stores the defect under its time index in place of any row stored
    // there, in one transaction: the file keeps the old row or the new one,
    // never neither. A picture that cannot be read is stored as NULL.
    bool WriteDefectRow(CDefectItem& item);
    // Deletes the row of the time index; true also when there was none.
    bool DeleteDefectRow(int nTimeIndex);
    bool LoadProjectParam();
    bool LoadPipelineParam();
    bool LoadDefectsFound();
    void SetCrawlerGrade(float fGrade);

public slots:
    void setQueryTrackLogState(bool bQuery);

public:
    PipelineParam m_PipelineParam;
    ProjectParam m_ProjectParam;
    QList<CRobotStateItem> m_listTrackLog;
    QList<CDefectItem> m_listDefects;
    int m_nDefectCount[16][4];
    int m_nStructDefectNum = 0;
    int m_nFuncDefectNum = 0;
    float m_fS = 0;
    float m_fSmax = 0;
    float m_fF = 0;
    float m_fSM = 0;
    float m_fRI = 0;
    float m_fY = 0;
    float m_fYmax = 0;
    float m_fG = 0;
    float m_fYM = 0;
    float m_fMI = 0;
    QSqlDatabase m_db;
    QString m_strFilePath;
    QString m_strNameInLog;
    QString m_strLastError;
    QString m_strAVIPath;
    QString m_strRecordDate;
    int m_nFileVersion = 0;
    bool m_bQueryTrackLog = true;

private:
    friend class InterpretingFileSteps;
    friend class RecordingFileSteps;

    bool BindConnection(const QString& strPath);
    // Whether statements may run: the file is open, on this thread.
    bool IsUsable();
    // Statements run through these: a failure is logged with strLogText (the
    // statement when empty) and kept in m_strLastError.
    bool Exec(QSqlQuery& query, const QString& strStatement, const QString& strLogText = QString());
    bool Prepare(QSqlQuery& query, const QString& strStatement);
    bool ExecPrepared(QSqlQuery& query, const QString& strStatement, const QString& strLogText = QString());
    bool NoteResult(bool bDone, const QSqlQuery& query, const QString& strLogText);
    bool NoteTransactionFailure();
    // Whether a read loop stopped at the end of its rows, not at a page that
    // could not be read. A damaged table is logged and kept in
    // m_strLastError with the rows that were read; what was read stays.
    bool ReadToEnd(const QSqlQuery& query, const QString& strTable, int nRowsRead);
    // After a record of a row was read (bRead) or not: a text not read,
    // because it broke the record bounds or is no record, is listed in
    // RefusedRecords with its row; the record keeps the values an
    // unreadable text leaves, and the other rows are read all the same. A
    // record read with characters left out names the file once in the log.
    void NoteRecordRead(bool bRead, const QString& strText, const QString& strColumn, const QString& strTable,
                        int nTimeIndex);
    // At the end of a read: the refusals it listed are logged in one line
    // naming this file, which a read that succeeded (bRead) also keeps in
    // m_strLastError.
    void LogRefusals(bool bRead);
    void ForgetRefusals();
    // The pipe-section record of a PipelineParam row (its third column), and
    // the defect and marking records of a DefectsFound row (its fifth and
    // sixth), read as NoteRecordRead says.
    void ReadPipelineRecord(const QSqlQuery& query);
    void ReadDefectRecords(const QSqlQuery& query, CDefectItem& item);
    // Runs the project select of the layout and takes the five texts every
    // layout has; query is left on the row for the layout's further columns.
    bool ReadProjectRow(int nLayout, QSqlQuery& query);
    bool WriteProjectRow(const QString& strStatement, const QString& strLogText = QString());
    void ResetAssessment();
    float GradedSectionLength() const;
    bool WritePicture(const QByteArray& stored, const QString& strPath, QString* pWriteError) const;
    bool MakePictureFolder(QString& strFolder) const;
    void BindProjectValues(QSqlQuery& query) const;

    QStringList m_listUnwrittenPictures;
    QString m_strWriteFailure;
    QStringList m_listRefusedRecords;
    // The same refusals, so that one met again is found at once in a file
    // of many rows.
    QSet<QString> m_setRefusedRecords;
    int m_nRefusalsLogged = 0;
    QString m_strFirstUnloggedRecord;
    QString m_strFirstUnloggedReason;
    LeftOutCharactersNote m_leftOutCharacters;
    const InspectionFileSteps& m_steps;
    QString m_strConnection;
    // Null once that thread has ended, so no later thread passes for it.
    QPointer<QThread> m_pOpeningThread;
};
