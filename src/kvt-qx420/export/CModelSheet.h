#pragma once

#include "office/QExcelEngine.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// Turns a table of values into one formatted worksheet of a workbook file
// (.xlsx): project details, acceptance video list, interpretation record or
// the detected-and-evaluated sheet of a data export. Each export opens,
// writes, saves and closes its own workbook; builders that name the same
// file and different sheet indexes fill one workbook, one after another.
//
// A sheet named "Sheet1" has no title row and keeps its tab name; any other
// name is the title over all columns and the tab name.
class CModelSheet : public QObject
{
    Q_OBJECT

public:
    enum Kind {
        ProjectDetails = 0,
        AcceptanceVideos = 1,
        Interpretations = 2,
        Evaluations = 3,
    };
    // The interpretation sheet's columns beyond those the defect table
    // reports: length, description, score, remark and picture.
    static constexpr int kInsertedInterpretationColumns = 5;

    CModelSheet(const int& sheetIndex, const QString& sheetName);

    // Opens the file (a new workbook for an empty name) and, unless the sheet
    // index is 1, selects or appends that sheet, emptied for writing.
    bool OpenExcel(const QString& file);
    // Writes the sheet and saves the workbook under file; false when the
    // workbook cannot be opened or saved, and a failed save leaves an
    // earlier file of that name as it was.
    bool DoExportSheet(const QString& file, const QVariant& titles, const QVariant& rows, const int& rowCount,
                       const int& columnCount, int kind);

    // Each checks the column count its titles need (none for the
    // evaluation sheet, which takes 57) and writes nothing on a mismatch;
    // the interpretation sheet also needs each row to hold all 16 values
    // (CKVT_QX420DataBase::DefectContentRow).
    bool ExportProjectDetailSheet(const QString& file, const QVariant& rows, const int& rowCount,
                                  const int& columnCount);
    bool ExportAcceptanceVideoSheet(const QString& file, const QVariant& rows, const int& rowCount,
                                    const int& columnCount);
    bool ExportInterpretationSheet(const QString& file, const QVariant& rows, const int& rowCount,
                                   const int& columnCount);
    bool ExportEvaluationSheet(const QString& file, const QVariant& rows, const int& rowCount, const int& columnCount);

    static QStringList ProjectDetailTitles();
    static QStringList AcceptanceVideoTitles();
    static QStringList InterpretationTitles();
    static QStringList EvaluationTitles();

private:
    static QStringList WellTitles(const QString& well, bool withWellhead);
    bool ExportCheckedSheet(const QString& file, const QStringList& titles, const QVariant& rows, const int& rowCount,
                            const int& columnCount, Kind kind);
    // Numbers as the pages show them: a length stored from single precision
    // is 0.2, not 0.200000002980232.
    static QVariant ShownNumbers(const QVariant& rows);
    bool HasTitle() const;
    void WriteGroupHeader(const QStringList& titles);
    void SetNumberFormats(int kind, int headerRows, int rowCount);

    QExcelEngine m_excel;
    QString m_strSheetName;
    int m_nSheetIndex;
};
