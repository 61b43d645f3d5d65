#pragma once

#include "records/CDefectItem.h"
#include "records/CRobotStateItem.h"
#include "records/PipelineParam.h"
#include "records/ProjectParam.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

class QSqlQuery;

// One inspection file (".hqv"): an SQLite database per inspected pipe section
// with the project row, the pipe-section row, the track log and the defects
// with their pictures. The only code that touches the file.
//
// Both programs use this class; where they differ, the program profile
// decides: the report program works on the named connection "DB3", knows the
// four project-table layouts and migrates older ones; the acquisition program
// works on the default connection and writes layout 1.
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
    bool CloseFile();
    bool CreateTable();
    QString GetProjectParamTableSql() const;
    // 0, 1, 1024 or 1025 (1: strProjectName, 1024: bIsInterpretation); -1
    // when the table description cannot be read.
    int getFileHQVVersion();
    bool queryProjectParam();
    bool InsertProjectParam();
    bool UpdateProjectParam();
    void SetIsInterpretation(bool bValue);
    // Brings the project table to layout 1025 in one transaction; the old
    // table stays as ProjectParam_bk.
    bool insertNewsToProjectParam();

    // --- Pipe section, track log and defects ---

    // The file keeps one pipe-section row: writing replaces whatever row was
    // there, also when the well numbers changed.
    bool UpdatePipelineParam();
    bool queryPipelineParam();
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

    // The folder the defect pictures of this file are written to: one folder
    // per inspection file inside "Images" (report program) or "DefectPic"
    // (acquisition program) beside the file, so that files sharing a folder
    // never show each other's pictures.
    QString GetPictureFolder() const;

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
    bool InsertDefectItems(const QVector<CDefectItem>& items);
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
    QString m_strLastError;
    QString m_strAVIPath;
    QString m_strRecordDate;
    int m_nFileVersion = 0;
    bool m_bQueryTrackLog = true;

private:
    static QString ConnectionName();
    bool BindConnection(const QString& strPath);
    void ResetAssessment();
    float GradedSectionLength() const;
    void SetAcquisitionProjectDefaults();
    bool ReadProjectRow(int nLayout);
    bool ReadLatestPipelineRow();
    void ReconcilePipeMaterial();
    bool WriteProjectRow(const QString& strStatement);
    bool InsertAcquisitionProjectRow();
    bool QueryAcquisitionProjectParam();
    bool TraversalReport();
    bool TraversalAcquisition();
    bool MakePictureFolder(QString& strFolder) const;
    void BindProjectValues(QSqlQuery& query) const;
};
