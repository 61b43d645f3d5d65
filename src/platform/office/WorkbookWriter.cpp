/*
 * Turns a list of WorksheetModel sheets into an .xlsx package with libxlsxwriter, then hands the
 * finished bytes to AtomicFile. write() first checks the target folder. It then builds the whole
 * package inside a QTemporaryDir and, only after workbook_close succeeds, reads the built file
 * back and saves it at the target. XlsxBuilder owns the libxlsxwriter workbook: addSheet is called
 * once per sheet in order, then finish() closes the workbook, after which further calls fail.
 * Formats are cached per style and wrap flag, so equal looks share one workbook format.
 */
#include "WorkbookWriter.h"

#include "ScopedCNumericLocale.h"
#include "system/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QtDebug>

#include <xlsxwriter.h>

namespace {
// Fill colour, as 0xRRGGBB, that formatFor gives every cell whose style sets headerFill.
constexpr lxw_color_t kHeaderFill = 0xFFE699;

// Only the three horizontal constants map to an alignment; any other value gives LXW_ALIGN_NONE,
// which is zero, so formatFor sets no horizontal alignment for it.
uint8_t horizontalAlignment(int constant)
{
    switch (constant) {
    case SheetCellStyle::kAlignCenter:
        return LXW_ALIGN_CENTER;
    case SheetCellStyle::kAlignLeft:
        return LXW_ALIGN_LEFT;
    case SheetCellStyle::kAlignRight:
        return LXW_ALIGN_RIGHT;
    default:
        return LXW_ALIGN_NONE;
    }
}

// kAlignCenter gives a vertical code here and a horizontal one above, so the same constant means
// different things depending on which style field holds it.
uint8_t verticalAlignment(int constant)
{
    switch (constant) {
    case SheetCellStyle::kAlignCenter:
        return LXW_ALIGN_VERTICAL_CENTER;
    case SheetCellStyle::kAlignTop:
        return LXW_ALIGN_VERTICAL_TOP;
    case SheetCellStyle::kAlignBottom:
        return LXW_ALIGN_VERTICAL_BOTTOM;
    default:
        return LXW_ALIGN_NONE;
    }
}

// Only these arithmetic types are written as numbers; a bool, a date or any other type goes out as
// its toString() text.
bool isNumber(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// One libxlsxwriter workbook being built; the formats it hands out live as
// long as the workbook.
class XlsxBuilder
{
public:
    // The encoded scratch path is kept in m_scratch because options.tmpdir points into its bytes
    // and libxlsxwriter may use that folder until the workbook is closed. If workbook_new_opt
    // fails, m_book stays null, and addSheet and finish then report false.
    explicit XlsxBuilder(const QString& path, const QString& scratchFolder)
        : m_scratch(QFile::encodeName(scratchFolder))
    {
        lxw_workbook_options options {};
        options.tmpdir = m_scratch.data();
        m_book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    }
    // Frees a workbook that was never closed, as when write() returns after a failed addSheet;
    // finish() clears m_book, so a closed workbook is not freed again here.
    ~XlsxBuilder()
    {
        if (m_book)
            lxw_workbook_free(m_book);
    }
    XlsxBuilder(const XlsxBuilder&) = delete;
    XlsxBuilder& operator=(const XlsxBuilder&) = delete;

    bool addSheet(const WorksheetModel& sheet);

    bool finish()
    {
        // A second call to finish(), or a call after creation failed, finds m_book null and
        // reports false.
        if (!m_book)
            return false;
        const lxw_error error = workbook_close(m_book);
        // Cleared before the result is checked so the destructor never touches a closed workbook,
        // even when closing failed.
        m_book = nullptr;
        if (error != LXW_NO_ERROR)
            qWarning() << "Workbook cannot be written:" << lxw_strerror(error);
        return error == LXW_NO_ERROR;
    }

private:
    lxw_format* formatFor(const SheetCellStyle& style, bool wrap);
    bool writeCell(lxw_worksheet* worksheet, int row, int column, const WorksheetModel::Cell& cell);

    QByteArray m_scratch;
    lxw_workbook* m_book = nullptr;
    // Formats belong to the workbook and stay valid until it is closed or freed, so cached
    // pointers need no cleanup of their own.
    QHash<QPair<SheetCellStyle, bool>, lxw_format*> m_formats;
};

// Returns null for a default style without wrapping, so such cells take the workbook's default
// look; otherwise one format is made on first use for each distinct style and wrap pair. Example:
// a bold cell and a bold cell with a line break get two formats; a second plain bold cell reuses
// the first.
lxw_format* XlsxBuilder::formatFor(const SheetCellStyle& style, bool wrap)
{
    if (style.isDefault() && !wrap)
        return nullptr;
    const QPair<SheetCellStyle, bool> key(style, wrap);
    if (lxw_format* known = m_formats.value(key))
        return known;
    lxw_format* format = workbook_add_format(m_book);
    if (style.bold)
        format_set_bold(format);
    if (style.headerFill) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, kHeaderFill);
    }
    if (style.borders) {
        format_set_border(format, LXW_BORDER_THIN);
        format_set_border_color(format, LXW_COLOR_BLACK);
    }
    if (const uint8_t horizontal = horizontalAlignment(style.horizontal))
        format_set_align(format, horizontal);
    // libxlsxwriter keeps horizontal and vertical alignment separately, so this second
    // format_set_align call does not undo the first.
    if (const uint8_t vertical = verticalAlignment(style.vertical))
        format_set_align(format, vertical);
    if (!style.numberFormat.isEmpty())
        format_set_num_format(format, style.numberFormat.toUtf8().constData());
    if (wrap)
        format_set_text_wrap(format);
    m_formats.insert(key, format);
    return format;
}

bool XlsxBuilder::writeCell(lxw_worksheet* worksheet, int row, int column, const WorksheetModel::Cell& cell)
{
    const QVariant& value = cell.value;
    const bool text = !value.isNull() && (cell.style.keepsText() || !isNumber(value));
    const QString content = text ? value.toString() : QString();
    // Only text containing a line break turns wrapping on, so its breaks show; numbers have empty
    // content here and never wrap.
    lxw_format* format = formatFor(cell.style, content.contains(QLatin1Char('\n')));
    lxw_error error = LXW_NO_ERROR;
    if (value.isNull() || (text && content.isEmpty()))
        error = format ? worksheet_write_blank(worksheet, lxw_row_t(row), lxw_col_t(column), format) : LXW_NO_ERROR;
    else if (text)
        error =
            worksheet_write_string(worksheet, lxw_row_t(row), lxw_col_t(column), content.toUtf8().constData(), format);
    else
        error = worksheet_write_number(worksheet, lxw_row_t(row), lxw_col_t(column), value.toDouble(), format);
    if (error != LXW_NO_ERROR)
        qWarning() << "Cell" << row << column << "cannot be written:" << lxw_strerror(error);
    return error == LXW_NO_ERROR;
}

bool XlsxBuilder::addSheet(const WorksheetModel& sheet)
{
    // libxlsxwriter returns null for a name it rejects, such as a duplicate, so legalName() and
    // distinct names are the caller's part.
    lxw_worksheet* worksheet = m_book ? workbook_add_worksheet(m_book, sheet.name().toUtf8().constData()) : nullptr;
    if (!worksheet) {
        qWarning() << "Worksheet" << sheet.name() << "cannot be added";
        return false;
    }
    const QMap<int, double>& widths = sheet.columnWidths();
    for (auto width = widths.cbegin(); width != widths.cend(); ++width)
        worksheet_set_column(worksheet, lxw_col_t(width.key()), lxw_col_t(width.key()), width.value(), nullptr);
    // Only rows whose texts hold line breaks get a height; every other row keeps the default.
    const QMap<int, double> heights = sheet.rowHeightsForLineBreaks();
    for (auto height = heights.cbegin(); height != heights.cend(); ++height)
        worksheet_set_row(worksheet, lxw_row_t(height.key()), height.value(), nullptr);
    // A merge writes its whole area; the cells written after it give each
    // cell of the area its own value and look again.
    for (const SheetRange& merged : sheet.merges()) {
        // The area takes the top-left cell's look and an empty string; the top-left value is
        // written later by writeCell, which also restores each covered cell's own format.
        const lxw_error error = worksheet_merge_range(
            worksheet, lxw_row_t(merged.firstRow), lxw_col_t(merged.firstColumn), lxw_row_t(merged.lastRow),
            lxw_col_t(merged.lastColumn), "", formatFor(sheet.style(merged.firstRow, merged.firstColumn), false));
        if (error != LXW_NO_ERROR) {
            qWarning() << "Merge cannot be written:" << lxw_strerror(error);
            return false;
        }
    }
    // QMap orders its keys by row, then column, so cells are written row by row.
    const QMap<WorksheetModel::Position, WorksheetModel::Cell>& cells = sheet.cells();
    for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell) {
        if (!writeCell(worksheet, cell.key().first, cell.key().second, cell.value()))
            return false;
    }
    // Freezes rows only; a count of 0 leaves the panes alone.
    if (sheet.frozenRows() > 0)
        worksheet_freeze_panes(worksheet, lxw_row_t(sheet.frozenRows()), 0);
    return true;
}
} // namespace

// A missing target folder is caught before any building, since AtomicFile could not place its
// temporary file there anyway.
bool WorkbookWriter::write(const QList<WorksheetModel>& sheets, const QString& path)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists()) {
        qWarning() << "Workbook" << path << "cannot be written: its folder does not exist";
        return false;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        qWarning() << "Workbook" << path << "cannot be written: no temporary folder:" << scratch.errorString();
        return false;
    }
    const QString built = scratch.filePath(QStringLiteral("workbook.xlsx"));
    {
        const ScopedCNumericLocale plainNumbers;
        XlsxBuilder builder(built, scratch.path());
        for (const WorksheetModel& sheet : sheets) {
            if (!builder.addSheet(sheet))
                return false;
        }
        if (!builder.finish())
            return false;
    }
    QFile source(built);
    if (!source.open(QIODevice::ReadOnly)) {
        qWarning() << "Workbook" << path << "cannot be written:" << source.errorString();
        return false;
    }
    // The whole package is read into memory and replaces the target in one AtomicFile::save; the
    // temporary folder is removed when scratch goes out of scope.
    return AtomicFile::save(path, source.readAll());
}
