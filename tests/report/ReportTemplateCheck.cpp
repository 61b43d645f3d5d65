/*
 * Checks a report template package against the layout the report writer relies on, and returns
 * every problem as a readable message. The public problems method builds a fresh Checker. Its run
 * first collects package-level findings from OoxmlCheck. It then opens the same file twice: as a
 * raw OfficePackage for part lookups, and as a WordPackage whose body feeds a WordStory. Every
 * later check finds tables, rows, cells, bookmarks and inline shapes through that story, and each
 * one appends to one shared problem list. Fixed tables at the top of the file hold the expected
 * positions, row ranges, cell counts and defect codes.
 */
#include "ReportTemplateCheck.h"

#include "OoxmlCheck.h"
#include "office/OfficePackage.h"
#include "office/OfficeXml.h"
#include "office/WordPackage.h"
#include "office/WordStory.h"
#include "office/WordXml.h"
#include "records/CWellParam.h"

#include <QDir>
#include <QDomDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

// Passed to OoxmlCheck as the content type expected for the template's main part.
const QString ReportTemplateCheck::kTemplateContentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");

namespace {
// Graphic data URI that marks an inline shape as a chart; checkChart compares it exactly.
const QString kChartUri = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/chart");
// Exactly this many top-level tables: table 20 must exist and table 21 must not.
constexpr int kTableCount = 20;
constexpr int kSectionTable = 20;
// Inline shapes are counted by their body block, so only those before table 20 count, not those
// inside it.
constexpr int kShapesBeforeSectionTable = 5;
// One-based number of the inline shape that must be the pie chart.
constexpr int kChartShape = 2;

// A text bookmark on the title page or in a sentence: the table it must
// stand after (0: before the first table).
struct TextBookmark
{
    const char* name;
    int afterTable;
};
// The first thirteen marks must stand before table 1. lbDefectCount2 must stand between tables 1
// and 2, lbDefectCount1 between tables 4 and 5, and lbDefectCount between tables 5 and 6.
const TextBookmark kTextBookmarks[] = {
    {"lbProjectName", 0},  {"lbProjectSN", 0},    {"lbProjectAddress", 0}, {"lbEntrustUnit", 0},
    {"lbDetectUnit", 0},   {"lbProjectDate", 0},  {"lbReportSN", 0},       {"lbOperators", 0},
    {"lbReportWriter", 0}, {"lbOrgAddress", 0},   {"lbOrgZipCode", 0},     {"lbOrgTelephone", 0},
    {"lbOrgContacter", 0}, {"lbDefectCount2", 1}, {"lbDefectCount1", 4},   {"lbDefectCount", 5},
};

// Rows and cells of a table that the report writes: rows first..last each
// hold at least minCells cells and no vertical merge.
struct WrittenRows
{
    int table;
    int first;
    int last;
    int minCells;
};
// For example, {1, 9, 10, 4} means rows 9 and 10 of table 1 each need at least 4 cells and no
// w:vMerge.
const WrittenRows kWrittenRows[] = {
    {1, 1, 7, 2},  {1, 9, 10, 4},  {1, 11, 15, 3}, {2, 2, 2, 6},  {3, 2, 13, 13}, {4, 2, 2, 7},    {5, 2, 2, 8},
    {6, 3, 18, 7}, {6, 19, 19, 6}, {19, 3, 3, 18}, {20, 1, 6, 6}, {20, 8, 9, 6},  {20, 11, 12, 2},
};

// Exact row and cell counts where rows are copied: the copies of table 2,
// 4, 5 and 19 repeat their data row, those of table 20 its defect and photo
// rows.
struct TableShape
{
    int table;
    int rows;
    // False makes rows a minimum, true an exact count; only table 1 is a minimum, at least 15
    // rows.
    bool exact;
};
const TableShape kTableShapes[] = {{1, 15, false}, {2, 2, true},  {3, 13, true}, {4, 2, true},
                                   {5, 2, true},   {6, 19, true}, {19, 3, true}, {20, 12, true}};
// Exact cell counts for rows of table 20, tested on top of the minimums that kWrittenRows sets for
// the same rows.
const struct
{
    int row;
    int cells;
} kSectionTableCells[] = {{8, 6}, {9, 6}, {11, 2}, {12, 2}};

// Sixteen codes, one per row of table 6: kind k is row k + 3, so row 3 must mention PL and row 18
// FZ.
const char* const kDefectCodes[] = {"PL", "BX", "FS", "CK", "QF", "TJ", "TL", "AJ",
                                    "CR", "SL", "CJ", "JG", "ZW", "CQ", "SG", "FZ"};

// Counts only direct children with the tag, so rows or cells of a table nested inside a cell are
// not added.
int childCount(const QDomElement& parent, const QString& name)
{
    int count = 0;
    for (QDomElement child = parent.firstChildElement(name); !child.isNull(); child = child.nextSiblingElement(name))
        ++count;
    return count;
}

int cellCount(const QDomElement& row)
{
    return childCount(row, QStringLiteral("w:tc"));
}

int rowCount(const QDomElement& table)
{
    return childCount(table, QStringLiteral("w:tr"));
}

// Columns a cell covers: 1 when it has no w:gridSpan, otherwise the w:val number, which toInt
// turns into 0 when it is not a number.
int gridSpan(const QDomElement& cell)
{
    const QDomElement span =
        cell.firstChildElement(QStringLiteral("w:tcPr")).firstChildElement(QStringLiteral("w:gridSpan"));
    return span.isNull() ? 1 : span.attribute(QStringLiteral("w:val")).toInt();
}

// Folder of a package path with its trailing slash: "word/document.xml" gives "word/", and a
// root-level name gives an empty string.
QString folderOf(const QString& part)
{
    return part.left(part.lastIndexOf(QLatin1Char('/')) + 1);
}

// Relationships part for a part: "word/document.xml" gives "word/_rels/document.xml.rels", and a
// root-level "chart1.xml" gives "_rels/chart1.xml.rels".
QString relationshipsOf(const QString& part)
{
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(part.lastIndexOf(QLatin1Char('/')) + 1) +
           QStringLiteral(".rels");
}

// Holds one template's package, Word body and story for a single run, which opens the file and
// resets the story before any check looks anything up.
class Checker
{
public:
    explicit Checker(const QString& path)
        : m_path(path)
    {
    }

    QStringList run()
    {
        // Package-level findings come first and are kept even when the file then cannot be opened.
        m_problems = OoxmlCheck::problems(m_path, ReportTemplateCheck::kTemplateContentType);
        // Both views must open; otherwise run returns with one more message and no structural
        // check runs.
        if (!m_package.read(m_path) || !m_word.open(m_path))
            return m_problems << QStringLiteral("template cannot be opened");
        // The story is reset to the opened body before the checks, which all look up objects
        // through it.
        m_story.reset(m_word.body());
        checkTables();
        checkBookmarks();
        checkShapes();
        checkStyles();
        return m_problems;
    }

private:
    void problem(const QString& text) { m_problems << text; }

    // A missing or unparsable part is reported and an empty document is returned, so callers go on
    // and simply find nothing in it.
    QDomDocument partXml(const QString& name)
    {
        QDomDocument document;
        if (!m_package.contains(name) || !OfficeXml::parse(m_package.part(name), &document))
            problem(QStringLiteral("part %1 is missing or does not parse").arg(name));
        return document;
    }

    // Resolves the root's officeDocument relationship with no folder prefix, so a target of
    // "word/document.xml" comes back as is.
    QString mainPart()
    {
        const QDomDocument relations = partXml(QStringLiteral("_rels/.rels"));
        return target(relations, QString(), QStringLiteral("/officeDocument"), QString());
    }

    // The part a relationship points at, by id or by type.
    static QString target(const QDomDocument& relations, const QString& folder, const QString& typeSuffix,
                          const QString& id)
    {
        // A given id is the only match rule; with an empty id, the first relationship whose Type
        // ends with typeSuffix wins. The target is joined to folder and cleaned, so "word/" plus
        // "../media/a.png" gives "media/a.png". An empty result means no match.
        for (QDomElement relation = relations.documentElement().firstChildElement(QStringLiteral("Relationship"));
             !relation.isNull(); relation = relation.nextSiblingElement(QStringLiteral("Relationship"))) {
            if ((!id.isEmpty() && relation.attribute(QStringLiteral("Id")) == id) ||
                (id.isEmpty() && relation.attribute(QStringLiteral("Type")).endsWith(typeSuffix)))
                return QDir::cleanPath(folder + relation.attribute(QStringLiteral("Target")));
        }
        return QString();
    }

    // Position of a node's body-level block among the body's children.
    int blockIndex(const QDomNode& node) const
    {
        const QDomElement block = m_story.blockOf(node);
        int index = 0;
        for (QDomElement child = m_word.body().firstChildElement(); !child.isNull();
             child = child.nextSiblingElement(), ++index) {
            if (child == block)
                return index;
        }
        // -1 when no direct child of the body is the node's block.
        return -1;
    }

    void checkTables()
    {
        // Table 20 must exist and table 21 must not. Otherwise the tables are counted from 1 up to
        // the first missing one and no further table check runs, since every later lookup depends
        // on the numbering.
        if (m_story.table(kTableCount).isNull() || !m_story.table(kTableCount + 1).isNull()) {
            int count = 0;
            while (!m_story.table(count + 1).isNull())
                ++count;
            problem(QStringLiteral("%1 top-level tables instead of %2").arg(count).arg(kTableCount));
            return;
        }
        // An exact miss reads "table 2 has 3 rows, not 2"; a minimum miss reads "table 1 has 12
        // rows, not at least 15".
        for (const TableShape& shape : kTableShapes) {
            const int rows = rowCount(m_story.table(shape.table));
            if (shape.exact ? rows != shape.rows : rows < shape.rows)
                problem(QStringLiteral("table %1 has %2 rows, not %3%4")
                            .arg(shape.table)
                            .arg(rows)
                            .arg(shape.exact ? QString() : QStringLiteral("at least "))
                            .arg(shape.rows));
        }
        // Each row in every written range must have enough cells and no w:vMerge anywhere inside
        // it.
        for (const WrittenRows& written : kWrittenRows) {
            for (int r = written.first; r <= written.last; ++r) {
                const QDomElement row = m_story.row(written.table, r);
                if (cellCount(row) < written.minCells)
                    problem(QStringLiteral("table %1 row %2 has %3 cells, not at least %4")
                                .arg(written.table)
                                .arg(r)
                                .arg(cellCount(row))
                                .arg(written.minCells));
                if (WordXml::contains(row, QStringLiteral("w:vMerge")))
                    problem(
                        QStringLiteral("table %1 row %2 is written but merged vertically").arg(written.table).arg(r));
            }
        }
        // Exact counts for the section table rows, on top of the minimums above.
        for (const auto& expected : kSectionTableCells) {
            if (cellCount(m_story.row(kSectionTable, expected.row)) != expected.cells)
                problem(QStringLiteral("table 20 row %1 does not have %2 cells").arg(expected.row).arg(expected.cells));
        }
        checkProjectTable();
        checkWellTable();
        checkCountTable();
    }

    // Table 1 row 8 lies between the written ranges 1 to 7 and 9 to 10; every one of its cells
    // must carry non-blank label text.
    void checkProjectTable()
    {
        const QDomElement labels = m_story.row(1, 8);
        for (QDomElement cell = labels.firstChildElement(QStringLiteral("w:tc")); !cell.isNull();
             cell = cell.nextSiblingElement(QStringLiteral("w:tc"))) {
            if (WordXml::text(cell).trimmed().isEmpty())
                problem(QStringLiteral("table 1 row 8 has a cell without a label"));
        }
    }

    void checkWellTable()
    {
        // The English template names the types as the program does; the
        // Chinese one in its own words, in the same order.
        const QStringList types = CWellParam::GetWellTypeList();
        // The template counts as English when table 3 row 3 column 2 equals the second well type.
        // value(1) yields an empty string when the list is shorter.
        const bool english = WordXml::text(m_story.cell(3, 3, 2)) == types.value(1);
        // Type n sits in row n + 2, so type 0 is in row 2. Columns 1 to 4 must have text in both
        // languages; the exact name in column 2 is checked only for English.
        for (int type = 0; type < types.size(); ++type) {
            for (int column = 1; column <= 4; ++column) {
                if (WordXml::text(m_story.cell(3, type + 2, column)).trimmed().isEmpty())
                    problem(QStringLiteral("table 3 row %1 column %2 has no text").arg(type + 2).arg(column));
            }
            if (english && WordXml::text(m_story.cell(3, type + 2, 2)) != types.at(type))
                problem(QStringLiteral("table 3 row %1 does not name %2").arg(type + 2).arg(types.at(type)));
        }
    }

    void checkCountTable()
    {
        // Kinds 0 to 15 are rows 3 to 18, and each row's column 2 must contain that kind's code:
        // row 3 must contain PL.
        for (int kind = 0; kind < 16; ++kind) {
            const QString name = WordXml::text(m_story.cell(6, kind + 3, 2));
            if (!name.contains(QLatin1String(kDefectCodes[kind])))
                problem(QStringLiteral("table 6 row %1 is not kind %2").arg(kind + 3).arg(kDefectCodes[kind]));
        }
        // The total row's cells 2 to 6 stand under columns 3 to 7.
        const QDomElement total = m_story.row(6, 19);
        if (gridSpan(m_story.cell(6, 19, 1)) != 2)
            problem(QStringLiteral("table 6 row 19 does not start with a cell over two columns"));
        // Spans are summed from column 1: a first cell over 2 columns plus five single cells gives
        // 1 + 2 + 5 = 8, one past column 7.
        int column = 1;
        for (QDomElement cell = total.firstChildElement(QStringLiteral("w:tc")); !cell.isNull();
             cell = cell.nextSiblingElement(QStringLiteral("w:tc")))
            column += gridSpan(cell);
        if (column != 8)
            problem(QStringLiteral("table 6 row 19 does not end under column 7"));
    }

    void checkBookmarks()
    {
        // Title-page marks, those after table 0, must stand before this block.
        const int firstTable = blockIndex(m_story.table(1));
        for (const TextBookmark& mark : kTextBookmarks) {
            QDomElement start;
            QDomElement end;
            const QString name = QLatin1String(mark.name);
            if (!m_story.bookmark(name, &start, &end)) {
                problem(QStringLiteral("bookmark %1 is missing").arg(name));
                continue;
            }
            const int block = blockIndex(start);
            // A mark after table n must lie strictly between the blocks of tables n and n + 1.
            // After table 0 means anywhere before table 1. So lbDefectCount2 must fall between
            // tables 1 and 2.
            const int after = mark.afterTable == 0 ? -1 : blockIndex(m_story.table(mark.afterTable));
            const int before = mark.afterTable == 0 ? firstTable : blockIndex(m_story.table(mark.afterTable + 1));
            // Start and end must share one paragraph, so the mark encloses text within it.
            if (start.parentNode() != end.parentNode() || start.parentNode().nodeName() != QLatin1String("w:p") ||
                block <= after || block >= before)
                problem(QStringLiteral("bookmark %1 is not a text in its place").arg(name));
        }
        checkPageCount();
        checkContents();
        checkSectionTableMark();
    }

    // Only checks that the page-count mark exists with both ends under one parent; its position is
    // not tested.
    void checkPageCount()
    {
        QDomElement start;
        QDomElement end;
        if (!m_story.bookmark(QStringLiteral("lbReportPageCount"), &start, &end) ||
            start.parentNode() != end.parentNode())
            problem(QStringLiteral("bookmark lbReportPageCount is missing or not a text"));
    }

    // The body-level blocks from a bookmark's start to its end; none when
    // the bookmark is missing.
    QList<QDomElement> blocksOf(const QString& name)
    {
        QDomElement start;
        QDomElement end;
        QList<QDomElement> blocks;
        if (!m_story.bookmark(name, &start, &end)) {
            problem(QStringLiteral("bookmark %1 is missing").arg(name));
            return blocks;
        }
        const QDomElement last = m_story.blockOf(end);
        // Walks forward from the start's block; if the end's block is never met, every block to
        // the end of the body is taken.
        for (QDomElement block = m_story.blockOf(start); !block.isNull(); block = block.nextSiblingElement()) {
            blocks << block;
            if (block == last)
                break;
        }
        return blocks;
    }

    void checkContents()
    {
        QString instructions;
        // Instruction texts are joined across all blocks, so an instruction split over several
        // runs or paragraphs still matches.
        for (const QDomElement& block : blocksOf(QStringLiteral("contents"))) {
            const QDomNodeList texts = block.elementsByTagName(QStringLiteral("w:instrText"));
            for (int i = 0; i < texts.size(); ++i)
                instructions += texts.at(i).toElement().text();
        }
        // Needs the word TOC followed later by the switch \o "1-3", as in TOC \o "1-3" \h.
        if (!instructions.contains(QRegularExpression(QStringLiteral("\\bTOC\\b.*\\\\o \"1-3\""))))
            problem(QStringLiteral("bookmark contents holds no contents field over headings 1 to 3"));
    }

    void checkSectionTableMark()
    {
        const QString name = QStringLiteral("tbDefectDetail");
        QList<QDomElement> tables;
        // Tables found in the blocks the mark spans; more than one means the mark reaches past
        // table 20.
        for (const QDomElement& block : blocksOf(name)) {
            if (!WordStory::tableInBlock(block).isNull())
                tables << WordStory::tableInBlock(block);
        }
        // The ends are fetched again so both can be tested against the table. The size test comes
        // first, so first() is never called on an empty list.
        QDomElement start;
        QDomElement end;
        // The whole table: neither mark stands inside it.
        if (tables.size() != 1 || tables.first() != m_story.table(kSectionTable) ||
            !m_story.bookmark(name, &start, &end) || WordXml::isInside(start, tables.first()) ||
            WordXml::isInside(end, tables.first()))
            problem(QStringLiteral("bookmark tbDefectDetail does not enclose table 20 alone"));
    }

    void checkShapes()
    {
        const QDomElement body = m_word.body();
        // These constructs are refused anywhere in the body, whatever their position.
        for (const char* refused : {"w:pict", "w:object", "mc:AlternateContent", "wp:anchor"}) {
            if (WordXml::contains(body, QLatin1String(refused)))
                problem(QStringLiteral("the document holds %1").arg(QLatin1String(refused)));
        }
        const QDomElement section = m_story.table(kSectionTable);
        if (WordXml::contains(section, QStringLiteral("w:drawing")))
            problem(QStringLiteral("table 20 holds an inline shape"));
        const int sectionBlock = blockIndex(section);
        // Inline shapes are numbered from 1 up to the first missing one; only those whose body
        // block comes before table 20 are counted.
        int before = 0;
        for (int n = 1; !m_story.inlineShape(n).isNull(); ++n) {
            if (blockIndex(m_story.inlineShape(n)) < sectionBlock)
                ++before;
        }
        if (before != kShapesBeforeSectionTable)
            problem(
                QStringLiteral("%1 inline shapes before table 20, not %2").arg(before).arg(kShapesBeforeSectionTable));
        // Shape 2 is checked even when fewer shapes exist; a null shape has no graphic data, so it
        // fails the uri test.
        checkChart(m_story.inlineShape(kChartShape));
    }

    void checkChart(const QDomElement& shape)
    {
        const QDomElement data =
            shape.firstChildElement(QStringLiteral("a:graphic")).firstChildElement(QStringLiteral("a:graphicData"));
        const QDomElement chart = data.firstChildElement(QStringLiteral("c:chart"));
        if (data.attribute(QStringLiteral("uri")) != kChartUri || chart.isNull()) {
            problem(QStringLiteral("inline shape 2 is not a chart"));
            return;
        }
        // The chart part is resolved by the c:chart r:id through the main part's relationships,
        // relative to the main part's folder.
        const QString main = mainPart();
        const QString chartPart =
            target(partXml(relationshipsOf(main)), folderOf(main), QString(), chart.attribute(QStringLiteral("r:id")));
        const QDomDocument space = partXml(chartPart);
        // Series are counted over the whole chart part, so a series belonging to a second chart
        // type counts too.
        const QDomNodeList series = space.elementsByTagName(QStringLiteral("c:ser"));
        if (space.elementsByTagName(QStringLiteral("c:pieChart")).isEmpty() || series.size() != 1) {
            problem(QStringLiteral("the chart is not a pie of one series"));
            return;
        }
        const QDomElement only = series.at(0).toElement();
        // Text of the first c:f formula under the series' c:cat or c:val child, or an empty string
        // when there is none, which neither pattern matches.
        const auto reference = [&only](const char* axis) {
            const QDomNodeList formulas = only.firstChildElement(QLatin1String(axis)).elementsByTagName("c:f");
            return formulas.isEmpty() ? QString() : formulas.at(0).toElement().text();
        };
        // The sheet name is free, but the range must start at row 2: Sheet1!$A$2:$A$17 and
        // Sheet1!$A$2 match, while Sheet1!$A$1:$A$17 does not.
        static const QRegularExpression categories(QStringLiteral("^[^!]+!\\$A\\$2(:\\$A\\$\\d+)?$"));
        static const QRegularExpression values(QStringLiteral("^[^!]+!\\$B\\$2(:\\$B\\$\\d+)?$"));
        if (!categories.match(reference("c:cat")).hasMatch() || !values.match(reference("c:val")).hasMatch())
            problem(QStringLiteral("the chart does not take categories from A2 and values from B2 on"));
        checkChartData(space, chartPart);
    }

    // Data behind the chart is either an embedded workbook or none at all.
    void checkChartData(const QDomDocument& space, const QString& chartPart)
    {
        const QDomElement external = space.documentElement().firstChildElement(QStringLiteral("c:externalData"));
        if (external.isNull())
            return;
        // The workbook is resolved by r:id through the chart part's own relationships.
        const QString workbook = target(partXml(relationshipsOf(chartPart)), folderOf(chartPart), QString(),
                                        external.attribute(QStringLiteral("r:id")));
        // The bytes go to a file in a temporary folder because OoxmlCheck is given a path; the
        // folder and its file are removed when this method returns.
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("chart-data.xlsx"));
        QFile file(copy);
        // A short write is reported the same way as a missing part.
        if (!m_package.contains(workbook) || !file.open(QIODevice::WriteOnly) ||
            file.write(m_package.part(workbook)) != m_package.part(workbook).size()) {
            problem(QStringLiteral("the chart's workbook %1 is missing").arg(workbook));
            return;
        }
        // Closed before the check so that all bytes are written to disk.
        file.close();
        for (const QString& found : OoxmlCheck::problems(copy, OoxmlCheck::kSpreadsheet))
            problem(QStringLiteral("chart workbook: %1").arg(found));
    }

    void checkStyles()
    {
        // The styles part is the main part's relationship whose Type ends with /styles.
        const QString main = mainPart();
        const QString stylesPart =
            target(partXml(relationshipsOf(main)), folderOf(main), QStringLiteral("/styles"), QString());
        const QDomDocument styles = partXml(stylesPart);
        QStringList names;
        const QDomNodeList nameElements = styles.elementsByTagName(QStringLiteral("w:name"));
        // Names are lowered, so "Heading 1" and "heading 1" both match.
        for (int i = 0; i < nameElements.size(); ++i)
            names << nameElements.at(i).toElement().attribute(QStringLiteral("w:val")).toLower();
        for (int level = 1; level <= 3; ++level) {
            if (!names.contains(QStringLiteral("heading %1").arg(level)))
                problem(QStringLiteral("no Heading %1 style").arg(level));
        }
        // A plain byte search over the styles part: any mention of the font name passes.
        if (!m_package.part(stylesPart).contains("Microsoft YaHei"))
            problem(QStringLiteral("the styles do not name Microsoft YaHei"));
    }

    QString m_path;
    // Shared by every check; run returns it.
    QStringList m_problems;
    // Raw parts, used for relationships, the chart, its workbook and the styles.
    OfficePackage m_package;
    // Opened Word document whose body the story walks.
    WordPackage m_word;
    WordStory m_story;
};
} // namespace

// A fresh Checker per call, so problems from an earlier template never carry over.
QStringList ReportTemplateCheck::problems(const QString& templatePath)
{
    return Checker(templatePath).run();
}
