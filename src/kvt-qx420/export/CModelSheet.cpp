/*
 * Writes one formatted worksheet per export call. DoExportSheet opens a workbook, then writes an
 * optional title row, the evaluation sheet's group row, the column titles and the data rows with
 * their cell formats. It then adds borders, centring, column widths and a frozen header, saves and
 * closes. The public Export methods check the column count against their title list before
 * delegating. The order of each title list fixes the column indexes that the format and group
 * tables below refer to.
 */
#include "CModelSheet.h"

#include "office/SheetCellStyle.h"

#include <QFileInfo>
#include <QMetaType>
#include <QtDebug>

#include <algorithm>

namespace {
// The one sheet name that means "no title row": HasTitle compares against it, and the tab keeps
// its default name.
const QString kUntitledSheet = QStringLiteral("Sheet1");
const QString kDateFormat = QStringLiteral("yyyy-mm-dd");
const QString kDateTimeFormat = QStringLiteral("yyyy-mm-dd hh:mm:ss");

// Rows 1 and 2 of the evaluation sheet: captions over column groups.
struct ColumnGroup
{
    // Zero-based and inclusive, counted along EvaluationTitles: the seven tall columns 0..6, then
    // the eight starting-well titles give 7..14, and the five ending-well titles give 15..19.
    int firstColumn;
    int lastColumn;
    // Only marked for translation under the CModelSheet context; WriteGroupHeader translates it
    // with tr when it writes the cell.
    const char* caption;
};
// These nine groups and the tall columns between them cover all 57 evaluation columns, 0..56, with
// no gap or overlap.
const ColumnGroup kEvaluationGroups[] = {
    {7, 14, QT_TRANSLATE_NOOP("CModelSheet", "Starting inspection well")},
    {15, 19, QT_TRANSLATE_NOOP("CModelSheet", "Ending inspection well")},
    {20, 21, QT_TRANSLATE_NOOP("CModelSheet", "Buried depth")},
    {30, 32, QT_TRANSLATE_NOOP("CModelSheet", "Inspector")},
    {33, 37, QT_TRANSLATE_NOOP("CModelSheet", "Equipment")},
    {38, 39, QT_TRANSLATE_NOOP("CModelSheet", "Regional importance parameter(K)")},
    {40, 41, QT_TRANSLATE_NOOP("CModelSheet", "Soil Influence Parameter(T)")},
    {43, 49, QT_TRANSLATE_NOOP("CModelSheet", "Structural defects")},
    {50, 56, QT_TRANSLATE_NOOP("CModelSheet", "Functional defects")},
};
// Columns whose own title spans both group rows.
const QList<int> kEvaluationTallColumns = {0, 1, 2, 3, 4, 5, 6, 22, 23, 24, 25, 26, 27, 28, 29, 42};
// Pipeline, operator, equipment numbers and ids keep leading zeros.
const QList<int> kEvaluationTextColumns = {3, 30, 33, 34};
} // namespace

CModelSheet::CModelSheet(const int& sheetIndex, const QString& sheetName)
    : m_strSheetName(sheetName)
    , m_nSheetIndex(sheetIndex)
{
}

bool CModelSheet::HasTitle() const
{
    return m_strSheetName != kUntitledSheet;
}

bool CModelSheet::OpenExcel(const QString& file)
{
    if (!m_excel.Open(file))
        return false;
    // Index 1 writes into whatever sheet the opened workbook starts on, without selecting one. A
    // failed selection closes the engine, so no workbook stays open after a false return.
    if (m_nSheetIndex != 1 && !m_excel.SelectSheet(m_nSheetIndex)) {
        m_excel.Close();
        return false;
    }
    // A sheet written before into the same place must not show through.
    m_excel.ClearSheet();
    qDebug() << "OpenExcel Sucessed!!!";
    return true;
}

bool CModelSheet::DoExportSheet(const QString& file, const QVariant& titles, const QVariant& rows, const int& rowCount,
                                const int& columnCount, int kind)
{
    // Only a later sheet reuses an existing file; sheet 1 always starts a new workbook. Its save
    // then replaces the file, so sheet 1 must be exported before the sheets that join it.
    const bool intoExisting = m_nSheetIndex != 1 && QFileInfo::exists(file);
    if (!OpenExcel(intoExisting ? file : QString()))
        return false;
    qDebug() << "DoExportSheet......";
    const int lastColumn = columnCount - 1;
    // Rows above the column titles. For a titled evaluation sheet, the title is row 0, the group
    // captions are row 1, the titles are row 2 and the data start at row 3, so lastRow is rowCount
    // + 2.
    int headerRows = 0;
    if (HasTitle()) {
        m_excel.MergeCells(0, 0, 0, lastColumn, m_strSheetName);
        headerRows = 1;
    }
    if (kind == Evaluations) {
        WriteGroupHeader(titles.toStringList());
        headerRows += 1;
    }
    m_excel.SetRangeData(headerRows, 0, headerRows, lastColumn, titles);
    // The fill starts below the title row when there is one, so the title itself stays unfilled,
    // while the bold range includes it.
    m_excel.SetHeaderFill(headerRows >= 1 ? 1 : 0, 0, headerRows, lastColumn);
    m_excel.SetBold(0, 0, headerRows, lastColumn);
    const int lastRow = rowCount + headerRows;
    // An empty table still gets its headers, borders and a saved file; only the formats and data
    // are skipped.
    if (rowCount > 0) {
        // The formats go on before the values, so the text columns receive their values as text.
        SetNumberFormats(kind, headerRows, rowCount);
        m_excel.SetRangeData(headerRows + 1, 0, lastRow, lastColumn, ShownNumbers(rows));
    }
    m_excel.SetBorders(0, 0, lastRow, lastColumn);
    m_excel.SetAlignment(0, 0, lastRow, lastColumn, SheetCellStyle::kAlignCenter, SheetCellStyle::kAlignCenter);
    m_excel.AutoFitColumns(0, 0, lastRow, lastColumn);
    if (HasTitle())
        m_excel.SetSheetName(m_strSheetName);
    if (headerRows >= 1)
        m_excel.FreezeRow(headerRows + 1);
    // Close runs whether or not the save worked, so the engine is released on both paths; the
    // caller learns of a failure only through the return value.
    const bool saved = m_excel.Save(file);
    m_excel.Close();
    if (!saved)
        qWarning() << "Sheet" << m_strSheetName << "could not be saved in" << file;
    return saved;
}

// Column indexes follow the title lists. In the project details, 4 is "Date commenced"; in the
// acceptance video list, 6 and 7 are "Record date" and "Export date"; in the interpretation sheet,
// 14 and 15 are the inspection and interpretation dates.
void CModelSheet::SetNumberFormats(int kind, int headerRows, int rowCount)
{
    const int lastRow = rowCount + headerRows;
    switch (kind) {
    case ProjectDetails:
        m_excel.SetColumnFormat(4, headerRows + 1, lastRow, kDateFormat);
        break;
    case AcceptanceVideos:
        for (const int column : {6, 7})
            m_excel.SetColumnFormat(column, headerRows + 1, lastRow, kDateTimeFormat);
        break;
    case Interpretations:
        for (const int column : {14, 15})
            m_excel.SetColumnFormat(column, 1, lastRow, kDateTimeFormat);
        break;
    case Evaluations:
        for (const int column : kEvaluationTextColumns)
            m_excel.SetColumnFormat(column, 1, lastRow, SheetCellStyle::textFormat());
        break;
    default:
        break;
    }
}

// Assumes the titled layout: a tall column's own title is merged over rows 1 and 2. A grouped
// column gets its caption on row 1, and its title on row 2 from DoExportSheet. titles.value gives
// an empty string for an index beyond the list.
void CModelSheet::WriteGroupHeader(const QStringList& titles)
{
    for (const int column : kEvaluationTallColumns)
        m_excel.MergeCells(1, column, 2, column, titles.value(column));
    for (const ColumnGroup& group : kEvaluationGroups)
        m_excel.MergeCells(1, group.firstColumn, 1, group.lastColumn, tr(group.caption));
}

// Rounds each double or float cell to six significant digits through a 'g' string. A float 0.2,
// read back as 0.200000002980232, becomes 0.2, but 1234567.0 becomes 1234570. Other types pass
// unchanged, and a row that is not a list becomes an empty one.
QVariant CModelSheet::ShownNumbers(const QVariant& rows)
{
    // The precision a table cell shows a floating-point value with.
    constexpr int kShownDigits = 6;
    QVariantList shownRows;
    for (const QVariant& row : rows.toList()) {
        QVariantList values = row.toList();
        for (QVariant& value : values) {
            const int nType = value.userType();
            if (nType == QMetaType::Double || nType == QMetaType::Float)
                value = QString::number(value.toDouble(), 'g', kShownDigits).toDouble();
        }
        shownRows << QVariant(values);
    }
    return shownRows;
}

// Only the column count is checked; rowCount is trusted to match the number of rows given.
bool CModelSheet::ExportCheckedSheet(const QString& file, const QStringList& titles, const QVariant& rows,
                                     const int& rowCount, const int& columnCount, Kind kind)
{
    if (columnCount != titles.size()) {
        qWarning() << "Sheet of kind" << kind << "needs" << titles.size() << "columns, not" << columnCount;
        return false;
    }
    return DoExportSheet(file, titles, rows, rowCount, columnCount, kind);
}

bool CModelSheet::ExportProjectDetailSheet(const QString& file, const QVariant& rows, const int& rowCount,
                                           const int& columnCount)
{
    return ExportCheckedSheet(file, ProjectDetailTitles(), rows, rowCount, columnCount, ProjectDetails);
}

bool CModelSheet::ExportAcceptanceVideoSheet(const QString& file, const QVariant& rows, const int& rowCount,
                                             const int& columnCount)
{
    return ExportCheckedSheet(file, AcceptanceVideoTitles(), rows, rowCount, columnCount, AcceptanceVideos);
}

bool CModelSheet::ExportInterpretationSheet(const QString& file, const QVariant& rows, const int& rowCount,
                                            const int& columnCount)
{
    const QStringList titles = InterpretationTitles();
    const QVariantList rowList = rows.toList();
    // An empty row list passes this check.
    const bool bWholeRows = std::all_of(rowList.begin(), rowList.end(), [&titles](const QVariant& row) {
        return row.toList().size() == titles.size();
    });
    if (!bWholeRows) {
        qWarning() << "Interpretation rows need" << titles.size() << "values each";
        return false;
    }
    return ExportCheckedSheet(file, titles, rows, rowCount, columnCount, Interpretations);
}

bool CModelSheet::ExportEvaluationSheet(const QString& file, const QVariant& rows, const int& rowCount,
                                        const int& columnCount)
{
    // No count check; EvaluationTitles yields exactly 57 titles, matching the 57 values
    // BuildEvaluationRows produces per row.
    return DoExportSheet(file, EvaluationTitles(), rows, rowCount, columnCount, Evaluations);
}

QStringList CModelSheet::ProjectDetailTitles()
{
    return {tr("Project No."),     tr("Project name"),      tr("Project site"),     tr("In charge"),
            tr("Date commenced"),  tr("Report No."),        tr("Client unit"),      tr("Development unit"),
            tr("Design unit"),     tr("Construction unit"), tr("Supervision unit"), tr("Inspection type"),
            tr("Movement method"), tr("Plugging method"),   tr("Drainage method"),  tr("Cleaning method")};
}

QStringList CModelSheet::AcceptanceVideoTitles()
{
    return {tr("Road Name"),  tr("Pipeline No."), tr("Pipeline type"), tr("Pipeline material"), tr("Video name"),
            tr("Inner name"), tr("Record date"),  tr("Export date"),   tr("Interpretion count")};
}

QStringList CModelSheet::InterpretationTitles()
{
    return {tr("Road Name"),
            tr("Pipeline No."),
            tr("Pipeline type"),
            tr("Pipeline material"),
            tr("Pipeline diameter"),
            tr("Defect name"),
            tr("Grade"),
            tr("Defect property"),
            tr("Defect position"),
            tr("Defect length"),
            tr("Defect description"),
            tr("Defect score"),
            tr("Interpretion remark"),
            tr("Image name"),
            tr("Inspection Date"),
            tr("Interpretation date")};
}

// Gives eight titles with the wellhead, five without. The well prefix is joined directly to a
// translated suffix, so "Starting well" plus "No" reads as one caption.
QStringList CModelSheet::WellTitles(const QString& well, bool withWellhead)
{
    QStringList titles;
    if (withWellhead)
        titles << tr("Wellhead latitude") << tr("Wellhead longitude") << tr("Wellhead elevation");
    return titles << well + tr("No") << well + tr("Type") << tr("Well body material") << well + tr("Defect")
                  << tr("Well lid material");
}

QStringList CModelSheet::EvaluationTitles()
{
    // Yields 7 + 8 + 5 + 37 = 57 titles, in the order kEvaluationGroups, kEvaluationTallColumns
    // and kEvaluationTextColumns assume.
    return QStringList {tr("Video No."),       tr("Video name"),           tr("Road Name"),        tr("Pipeline No."),
                        tr("Inspection Date"), tr("Inspection direction"), tr("Inspection remark")}
           << WellTitles(tr("Starting well"), true) << WellTitles(tr("Ending well"), false)
           << QStringList {tr("Starting point"),
                           tr("Ending point"),
                           tr("Pipeline dia.\n(mm)"),
                           tr("Pipeline type"),
                           tr("Pipeline shape"),
                           tr("Interface form"),
                           tr("Pipeline material"),
                           tr("Pipeline length\n(m)"),
                           tr("Inspection len.\n(m)"),
                           tr("Laying date"),
                           tr("Operator ID"),
                           tr("Operator name"),
                           tr("Operator duties"),
                           tr("Equipment No."),
                           tr("Equipment ID"),
                           tr("Equipment type"),
                           tr("Equipment name"),
                           tr("Equipment vendor"),
                           tr("Parameter name"),
                           tr("Parameter value"),
                           tr("Parameter name"),
                           tr("Parameter value"),
                           tr("Pipeline primary \nparameter\n(E)"),
                           tr("Count"),
                           tr("Avg S"),
                           tr("Maximum\nSmax"),
                           tr("Defect grade"),
                           tr("Defect density"),
                           tr("restoration\nIndex RI"),
                           tr("evaluation in \ncolligation condition"),
                           tr("Count"),
                           tr("Avg Y"),
                           tr("Maximum\nYmax"),
                           tr("Defect grade"),
                           tr("Defect density"),
                           tr("Maintenance\nindex MI"),
                           tr("evaluation in \ncolligation condition")};
}
