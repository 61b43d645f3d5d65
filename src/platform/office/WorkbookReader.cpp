/*
 * Reads a spreadsheet package into a list of WorksheetModel sheets. PackageWorkbook opens the
 * package, follows the root relationships to the workbook part and the workbook's relationships to
 * its shared strings, styles and sheet parts. Shared strings and styles are read first into member
 * tables, because every cell looks its text and style up there by index. Each sheet in workbook
 * order then gets column widths, frozen rows, merges and cell values. Any failure logs a warning
 * and returns false without touching the caller's list.
 */
#include "WorkbookReader.h"

#include "OfficePackage.h"
#include "OfficeXml.h"
#include "SheetCellNames.h"

#include <QDomDocument>
#include <QHash>
#include <QVector>
#include <QtDebug>

namespace {
// Seeded so style records naming this id get SheetCellStyle::textFormat() even when numFmts lists
// nothing; a numFmt with the same id replaces it.
const QString kTextFormatId = QStringLiteral("49");
// A solid fill whose foreground rgb ends with this value counts as a header fill, so an alpha
// prefix as in "FFFFE699" still matches.
const QString kHeaderFillColour = QStringLiteral("FFE699");

QDomElement child(const QDomElement& parent, const char* name)
{
    // Direct children only, here and in children below; a null parent gives null or an empty list.
    return parent.firstChildElement(QLatin1String(name));
}

QList<QDomElement> children(const QDomElement& parent, const char* name)
{
    QList<QDomElement> found;
    for (QDomElement element = parent.firstChildElement(QLatin1String(name)); !element.isNull();
         element = element.nextSiblingElement(QLatin1String(name)))
        found << element;
    return found;
}

// Widths are stored as the spreadsheet's pixel-rounded character widths
// (7 pixels a character, 5 pixels of margin); this gives back the width
// that was asked for.
double charactersOfStoredWidth(double stored)
{
    constexpr int kDigitPixels = 7;
    constexpr int kMarginPixels = 5;
    // Stored 10.7109375 makes 75 pixels, above 12, so (75 - 5) / 7 = 10 characters; stored 1 makes
    // 7 pixels, at most 12, giving 7 / 12.
    const int pixels = qRound(stored * kDigitPixels);
    if (pixels <= kDigitPixels + kMarginPixels)
        return double(pixels) / (kDigitPixels + kMarginPixels);
    return double(pixels - kMarginPixels) / kDigitPixels;
}

int alignmentConstant(const QString& value)
{
    static const QHash<QString, int> constants = {{QStringLiteral("center"), SheetCellStyle::kAlignCenter},
                                                  {QStringLiteral("left"), SheetCellStyle::kAlignLeft},
                                                  {QStringLiteral("right"), SheetCellStyle::kAlignRight},
                                                  {QStringLiteral("top"), SheetCellStyle::kAlignTop},
                                                  {QStringLiteral("bottom"), SheetCellStyle::kAlignBottom}};
    // Anything unlisted, including a missing attribute, gives 0, the default of value().
    return constants.value(value);
}

bool isOn(const QDomElement& flag)
{
    // A missing val means on, but the null check makes an absent flag element off; "0" and "false"
    // are off.
    const QString value = flag.attribute(QStringLiteral("val"), QStringLiteral("1"));
    return !flag.isNull() && value != QLatin1String("0") && value != QLatin1String("false");
}

class PackageWorkbook
{
public:
    // Fills the member tables as it goes, so each instance serves one read.
    bool read(const QString& path, QList<WorksheetModel>* sheets);

private:
    bool parse(const QString& part, QDomDocument* document) const;
    // Part names of a part's relationships by id, resolved against its folder.
    QHash<QString, QString> relationshipsOf(const QString& part, QHash<QString, QString>* byType = nullptr) const;
    // False when the workbook names the part and it cannot be read: its
    // cells would read empty or plain.
    bool readSharedStrings(const QString& part);
    bool readStyles(const QString& part);
    bool readSheet(const QString& part, WorksheetModel* sheet) const;
    bool readCell(const QDomElement& cell, WorksheetModel* sheet) const;

    QString m_path;
    OfficePackage m_package;
    // Indexed by the position of each si item, as cells of type s expect.
    QStringList m_sharedStrings;
    // One entry per cellXfs record in order, so a cell's s attribute indexes it directly.
    QVector<SheetCellStyle> m_styles;
};

bool PackageWorkbook::parse(const QString& part, QDomDocument* document) const
{
    QString error;
    // Presence is checked first so a missing part and an unparsable part log different warnings.
    if (!m_package.contains(part)) {
        qWarning() << "Workbook" << m_path << "lacks the part" << part;
        return false;
    }
    if (!OfficeXml::parse(m_package.part(part), document, &error)) {
        qWarning() << "Workbook" << m_path << "part" << part << "does not parse:" << error;
        return false;
    }
    return true;
}

QHash<QString, QString> PackageWorkbook::relationshipsOf(const QString& part, QHash<QString, QString>* byType) const
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    const QString folder = part.left(slash + 1);
    // "xl/workbook.xml" gives folder "xl/" and "xl/_rels/workbook.xml.rels"; an empty part gives
    // the package's own "_rels/.rels".
    const QString relationshipsPart = folder + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
    QHash<QString, QString> byId;
    QDomDocument relationships;
    // A part without relationships yields an empty map and no warning.
    if (!m_package.contains(relationshipsPart) || !parse(relationshipsPart, &relationships))
        return byId;
    for (const QDomElement& relation : children(relationships.documentElement(), "Relationship")) {
        // External targets lie outside the package and are skipped.
        if (relation.attribute(QStringLiteral("TargetMode")) == QLatin1String("External"))
            continue;
        const QString resolved = OfficePackage::resolvedTarget(folder, relation.attribute(QStringLiteral("Target")));
        byId.insert(relation.attribute(QStringLiteral("Id")), resolved);
        if (byType)
            byType->insert(relation.attribute(QStringLiteral("Type")).section(QLatin1Char('/'), -1), resolved);
    }
    return byId;
}

bool PackageWorkbook::readSharedStrings(const QString& part)
{
    QDomDocument strings;
    // No shared strings part is not an error; cells of type s then read empty.
    if (part.isEmpty())
        return true;
    if (!parse(part, &strings))
        return false;
    for (const QDomElement& item : children(strings.documentElement(), "si")) {
        // Plain items hold one t; rich items hold runs, each adding its t to the text.
        QString text = child(item, "t").text();
        for (const QDomElement& run : children(item, "r"))
            text += child(run, "t").text();
        m_sharedStrings << text;
    }
    return true;
}

bool PackageWorkbook::readStyles(const QString& part)
{
    QDomDocument styles;
    if (part.isEmpty())
        return true;
    if (!parse(part, &styles))
        return false;
    const QDomElement root = styles.documentElement();
    QHash<QString, QString> formats = {{kTextFormatId, SheetCellStyle::textFormat()}};
    // Number formats by id, including the seeded one, looked up by each style record.
    for (const QDomElement& format : children(child(root, "numFmts"), "numFmt"))
        formats.insert(format.attribute(QStringLiteral("numFmtId")), format.attribute(QStringLiteral("formatCode")));
    QVector<bool> boldFonts;
    // Bold per font, header per fill and full borders per border are kept by position, as style
    // records refer to them by index.
    for (const QDomElement& font : children(child(root, "fonts"), "font"))
        boldFonts << isOn(child(font, "b"));
    QVector<bool> headerFills;
    for (const QDomElement& fill : children(child(root, "fills"), "fill")) {
        const QDomElement pattern = child(fill, "patternFill");
        headerFills << (pattern.attribute(QStringLiteral("patternType")) == QLatin1String("solid") &&
                        child(pattern, "fgColor").attribute(QStringLiteral("rgb")).endsWith(kHeaderFillColour));
    }
    QVector<bool> fullBorders;
    for (const QDomElement& border : children(child(root, "borders"), "border")) {
        bool all = true;
        // Counts as bordered only when all four edges are thin.
        for (const char* edge : {"left", "right", "top", "bottom"})
            all = all && child(border, edge).attribute(QStringLiteral("style")) == QLatin1String("thin");
        fullBorders << all;
    }
    for (const QDomElement& xf : children(child(root, "cellXfs"), "xf")) {
        SheetCellStyle style;
        style.numberFormat = formats.value(xf.attribute(QStringLiteral("numFmtId")));
        // Missing or out-of-range ids read as 0 or beyond the vector, and value() gives false.
        style.bold = boldFonts.value(xf.attribute(QStringLiteral("fontId")).toInt());
        style.headerFill = headerFills.value(xf.attribute(QStringLiteral("fillId")).toInt());
        style.borders = fullBorders.value(xf.attribute(QStringLiteral("borderId")).toInt());
        const QDomElement alignment = child(xf, "alignment");
        style.horizontal = alignmentConstant(alignment.attribute(QStringLiteral("horizontal")));
        style.vertical = alignmentConstant(alignment.attribute(QStringLiteral("vertical")));
        m_styles << style;
    }
    return true;
}

bool PackageWorkbook::readCell(const QDomElement& cell, WorksheetModel* sheet) const
{
    int row = 0;
    int column = 0;
    // The r attribute is required here: a cell without a parsable, in-range name fails the whole
    // read.
    if (!SheetCellNames::parseCell(cell.attribute(QStringLiteral("r")), &row, &column) ||
        !SheetRange {row, column, row, column}.isValid()) {
        qWarning() << "Workbook" << m_path << "has a cell without a usable name:" << cell.attribute("r");
        return false;
    }
    if (cell.hasAttribute(QStringLiteral("s")))
        sheet->setStyle(row, column, m_styles.value(cell.attribute(QStringLiteral("s")).toInt()));
    const QString type = cell.attribute(QStringLiteral("t"));
    const QDomElement stored = child(cell, "v");
    QVariant value;
    // Dispatch on the t attribute: s indexes shared strings, inlineStr reads only the plain t, str
    // and e keep text, b is true only for "1", and anything else with a v parses as a number.
    if (type == QLatin1String("s"))
        value = m_sharedStrings.value(stored.text().toInt());
    else if (type == QLatin1String("inlineStr"))
        value = child(child(cell, "is"), "t").text();
    else if (type == QLatin1String("str") || type == QLatin1String("e"))
        value = stored.text();
    else if (type == QLatin1String("b"))
        value = stored.text() == QLatin1String("1");
    else if (!stored.isNull())
        value = stored.text().toDouble();
    // A cell with no v and no known type stores only its style.
    if (value.isValid())
        sheet->setValue(row, column, value);
    return true;
}

bool PackageWorkbook::readSheet(const QString& part, WorksheetModel* sheet) const
{
    QDomDocument document;
    if (!parse(part, &document))
        return false;
    const QDomElement root = document.documentElement();
    for (const QDomElement& column : children(child(root, "cols"), "col")) {
        // min and max are 1-based: min 2, max 4 sets indexes 1 to 3; the last is capped at the
        // sheet's column limit and the first clamped to 0.
        const int first = column.attribute(QStringLiteral("min")).toInt() - 1;
        const int last = qMin(column.attribute(QStringLiteral("max")).toInt() - 1, SheetRange::kMaxColumns - 1);
        const double width = charactersOfStoredWidth(column.attribute(QStringLiteral("width")).toDouble());
        for (int index = qMax(first, 0); index <= last; ++index)
            sheet->setColumnWidth(index, width);
    }
    const QDomElement pane = child(child(child(root, "sheetViews"), "sheetView"), "pane");
    if (pane.attribute(QStringLiteral("state")) == QLatin1String("frozen"))
        sheet->setFrozenRows(pane.attribute(QStringLiteral("ySplit")).toInt());
    for (const QDomElement& merged : children(child(root, "mergeCells"), "mergeCell")) {
        // "A1:C2" splits into two corners; anything but two parsable corners fails the sheet.
        const QStringList corners = merged.attribute(QStringLiteral("ref")).split(QLatin1Char(':'));
        int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
        if (corners.size() != 2 || !SheetCellNames::parseCell(corners[0], &firstRow, &firstColumn) ||
            !SheetCellNames::parseCell(corners[1], &lastRow, &lastColumn)) {
            qWarning() << "Workbook" << m_path << "has a merge without a usable range";
            return false;
        }
        const SheetRange range = SheetRange::between(firstRow, firstColumn, lastRow, lastColumn);
        // A range that is not valid is skipped without failing the read.
        if (range.isValid())
            sheet->merge(range);
    }
    for (const QDomElement& row : children(child(root, "sheetData"), "row")) {
        for (const QDomElement& cell : children(row, "c")) {
            if (!readCell(cell, sheet))
                return false;
        }
    }
    return true;
}

bool PackageWorkbook::read(const QString& path, QList<WorksheetModel>* sheets)
{
    m_path = path;
    if (!m_package.read(path))
        return false;
    QHash<QString, QString> packagePartsByType;
    // An empty part name reads the package root relationships, where the officeDocument type
    // points at the workbook.
    relationshipsOf(QString(), &packagePartsByType);
    const QString workbookPart = packagePartsByType.value(QStringLiteral("officeDocument"));
    QHash<QString, QString> partsByType;
    const QHash<QString, QString> partsById = relationshipsOf(workbookPart, &partsByType);
    QDomDocument workbook;
    if (workbookPart.isEmpty() || !parse(workbookPart, &workbook) ||
        workbook.documentElement().tagName() != QLatin1String("workbook")) {
        qWarning() << "Package" << path << "holds no workbook";
        return false;
    }
    // Must precede the sheets, since readCell looks up both tables; either part failing to parse
    // fails the read.
    if (!readSharedStrings(partsByType.value(QStringLiteral("sharedStrings"))) ||
        !readStyles(partsByType.value(QStringLiteral("styles"))))
        return false;
    QList<WorksheetModel> read;
    for (const QDomElement& entry : children(child(workbook.documentElement(), "sheets"), "sheet")) {
        WorksheetModel sheet(entry.attribute(QStringLiteral("name")));
        const QString part = partsById.value(entry.attribute(QStringLiteral("r:id")));
        // A sheet entry whose r:id resolves to no part fails the whole read.
        if (part.isEmpty() || !readSheet(part, &sheet))
            return false;
        read << sheet;
    }
    // The caller's list is assigned only after every sheet has been read.
    if (read.isEmpty()) {
        qWarning() << "Workbook" << path << "has no sheets";
        return false;
    }
    *sheets = read;
    return true;
}
} // namespace

bool WorkbookReader::read(const QString& path, QList<WorksheetModel>* sheets)
{
    // A fresh instance per call, so strings and styles of an earlier workbook never carry over.
    return PackageWorkbook().read(path, sheets);
}
