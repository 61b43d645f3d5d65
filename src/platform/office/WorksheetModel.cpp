#include "WorksheetModel.h"

#include <QStringList>

namespace {
// Room for the cell's margins and a bold title beyond the characters.
constexpr double kFitPadding = 2.0;
// A line of the default font, and the default row height.
constexpr double kLineHeight = 15.0;

// Code points in these ranges count as two width units; every other code point counts as one.
bool isWide(uint codePoint)
{
    return (codePoint >= 0x1100 && codePoint <= 0x115F) || (codePoint >= 0x2E80 && codePoint <= 0xA4CF) ||
           (codePoint >= 0xAC00 && codePoint <= 0xD7A3) || (codePoint >= 0xF900 && codePoint <= 0xFAFF) ||
           (codePoint >= 0xFE30 && codePoint <= 0xFE4F) || (codePoint >= 0xFF00 && codePoint <= 0xFF60) ||
           (codePoint >= 0xFFE0 && codePoint <= 0xFFE6) || (codePoint >= 0x20000 && codePoint <= 0x3FFFD);
}

// Counts code points through toUcs4(), so a character outside the BMP counts once rather than once
// per UTF-16 unit. Example: "ab" followed by one wide character gives 4.
int displayUnits(const QString& line)
{
    int units = 0;
    for (const uint codePoint : line.toUcs4())
        units += isWide(codePoint) ? 2 : 1;
    return units;
}

// Only QString values are split on line breaks; every other value, including a null one, counts as
// one line. Example: "a\nb" gives 2.
int lineCount(const QVariant& value)
{
    return value.userType() == QMetaType::QString ? value.toString().count(QLatin1Char('\n')) + 1 : 1;
}

int longestLineUnits(const QString& text)
{
    int longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = qMax(longest, displayUnits(line));
    return longest;
}
} // namespace

WorksheetModel::WorksheetModel(const QString& name)
    : m_name(name)
{
}

// Cuts at 31 UTF-16 units; if the cut falls inside a surrogate pair, the lone high half is dropped
// as well, leaving 30. Forbidden characters, and an apostrophe at either end, become "_", so the
// length never grows.
QString WorksheetModel::legalName(const QString& name)
{
    QString legal = name.left(kMaxNameLength);
    if (legal.size() == kMaxNameLength && legal.at(legal.size() - 1).isHighSurrogate())
        legal.chop(1);
    for (QChar& character : legal) {
        if (QStringLiteral("[]:*?/\\").contains(character))
            character = QLatin1Char('_');
    }
    if (legal.startsWith(QLatin1Char('\'')))
        legal[0] = QLatin1Char('_');
    if (legal.endsWith(QLatin1Char('\'')))
        legal[legal.size() - 1] = QLatin1Char('_');
    return legal;
}

void WorksheetModel::clear()
{
    m_cells.clear();
    m_merges.clear();
    m_columnWidths.clear();
    m_frozenRows = 0;
}

const SheetRange* WorksheetModel::mergeCovering(int row, int column) const
{
    for (const SheetRange& merged : m_merges) {
        if (merged.contains(row, column))
            return &merged;
    }
    return nullptr;
}

bool WorksheetModel::spansColumns(int row, int column) const
{
    const SheetRange* merged = mergeCovering(row, column);
    return merged && merged->firstColumn != merged->lastColumn;
}

// A cell outside every merge, or at a merge's top-left, is accepted, and a cell is created with a
// default style if none existed.
bool WorksheetModel::setValue(int row, int column, const QVariant& value)
{
    const SheetRange* merged = mergeCovering(row, column);
    if (merged && (merged->firstRow != row || merged->firstColumn != column))
        return false;
    m_cells[{row, column}].value = value;
    return true;
}

// A position never set gives a null QVariant, which writeCell writes as a blank cell or not at
// all.
QVariant WorksheetModel::value(int row, int column) const
{
    return m_cells.value({row, column}).value;
}

SheetCellStyle WorksheetModel::style(int row, int column) const
{
    return m_cells.value({row, column}).style;
}

void WorksheetModel::setStyle(int row, int column, const SheetCellStyle& style)
{
    m_cells[{row, column}].style = style;
}

// Creates a cell for every position in the range, so looks can be given to cells without values; a
// range whose first row or column lies past its last changes nothing.
void WorksheetModel::changeStyle(const SheetRange& range, const std::function<void(SheetCellStyle&)>& change)
{
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            change(m_cells[{row, column}].style);
    }
}

// Existing merges that intersect the new range are removed first, so the list never holds two
// overlapping areas. Covered cells lose only their values: their styles stay so the writer can
// still draw them.
void WorksheetModel::merge(const SheetRange& range)
{
    if (range.isSingleCell())
        return;
    for (auto merged = m_merges.begin(); merged != m_merges.end();) {
        merged = merged->intersects(range) ? m_merges.erase(merged) : merged + 1;
    }
    for (auto cell = m_cells.begin(); cell != m_cells.end(); ++cell) {
        const Position& at = cell.key();
        if (range.contains(at.first, at.second) && at != Position(range.firstRow, range.firstColumn))
            cell->value = QVariant();
    }
    m_merges.append(range);
}

// A width of zero or less removes the entry, so the column falls back to the default width.
void WorksheetModel::setColumnWidth(int column, double width)
{
    if (width > 0)
        m_columnWidths.insert(column, width);
    else
        m_columnWidths.remove(column);
}

// Takes the longest line per column among the range's non-null values, skipping cells merged
// across columns. Example: "Total" and "ab\ncdefgh" give 6 units, so the column width becomes 8. A
// column whose texts are all empty keeps its width.
void WorksheetModel::fitColumns(const SheetRange& range)
{
    QMap<int, int> longest;
    for (auto cell = m_cells.cbegin(); cell != m_cells.cend(); ++cell) {
        const int row = cell.key().first;
        const int column = cell.key().second;
        if (!range.contains(row, column) || cell->value.isNull() || spansColumns(row, column))
            continue;
        longest[column] = qMax(longest.value(column), longestLineUnits(cell->value.toString()));
    }
    for (auto column = longest.cbegin(); column != longest.cend(); ++column) {
        if (column.value() > 0)
            setColumnWidth(column.key(), column.value() + kFitPadding);
    }
}

// First pass: a row holding a multi-line text, outside any merge spanning several rows, gets lines
// × 15 points. Second pass: a merge whose spanned rows fall short of its top-left text adds the
// difference to its last row. Example: a 5-line text merged over three default rows needs 75
// points and spans 45, so the last row becomes 15 + 30 = 45. A single-row merge already got its
// height in the first pass, so it adds nothing.
QMap<int, double> WorksheetModel::rowHeightsForLineBreaks() const
{
    QMap<int, double> heights;
    for (auto cell = m_cells.cbegin(); cell != m_cells.cend(); ++cell) {
        const int lines = lineCount(cell->value);
        const int row = cell.key().first;
        const SheetRange* merged = mergeCovering(row, cell.key().second);
        if (lines > 1 && (!merged || merged->firstRow == merged->lastRow))
            heights[row] = qMax(heights.value(row), lines * kLineHeight);
    }
    for (const SheetRange& merged : m_merges) {
        const double needed = lineCount(value(merged.firstRow, merged.firstColumn)) * kLineHeight;
        double spanned = 0;
        for (int row = merged.firstRow; row <= merged.lastRow; ++row)
            spanned += heights.value(row, kLineHeight);
        if (spanned < needed)
            heights[merged.lastRow] = heights.value(merged.lastRow, kLineHeight) + needed - spanned;
    }
    return heights;
}
