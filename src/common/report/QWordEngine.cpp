/*
 * Fills a Word (.docx) template held in memory, with no word processor running. Open loads the
 * package into m_package and points m_story at its body, and m_story then looks up tables, rows,
 * cells, bookmarks and inline shapes by number or name. Every public edit first checks
 * hasDocument, changes the XML directly, and tells m_story when shapes, rows, tables or bookmarks
 * changed. m_selection holds the last cell or bookmark start reached, which SetSelectionFont and
 * InsertPageBreak work on. A template that is missing, unreadable or refused (a chart that cannot
 * be filled) leaves its reason in m_strTemplateFailure, and save writes the package to a file.
 */
#include "QWordEngine.h"

#include "ProgramProfile.h"
#include "ReportPicture.h"
#include "office/WordChart.h"
#include "office/WordFields.h"
#include "office/WordPicture.h"
#include "office/WordText.h"
#include "office/WordXml.h"
#include "widgets/MyMessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QtDebug>

#include <cmath>

namespace {
const QString kRun = QStringLiteral("w:r");
const QString kBookmarkStart = QStringLiteral("w:bookmarkStart");
const QString kBookmarkEnd = QStringLiteral("w:bookmarkEnd");
// Paragraph properties that may follow w:pageBreakBefore inside w:pPr, given to setOrderedChild so
// the new element keeps the schema order.
const QStringList kParagraphPropertiesAfterPageBreak = {"w:framePr",
                                                        "w:widowControl",
                                                        "w:numPr",
                                                        "w:suppressLineNumbers",
                                                        "w:pBdr",
                                                        "w:shd",
                                                        "w:tabs",
                                                        "w:suppressAutoHyphens",
                                                        "w:kinsoku",
                                                        "w:wordWrap",
                                                        "w:overflowPunct",
                                                        "w:topLinePunct",
                                                        "w:autoSpaceDE",
                                                        "w:autoSpaceDN",
                                                        "w:bidi",
                                                        "w:adjustRightInd",
                                                        "w:snapToGrid",
                                                        "w:spacing",
                                                        "w:ind",
                                                        "w:contextualSpacing",
                                                        "w:mirrorIndents",
                                                        "w:suppressOverlap",
                                                        "w:jc",
                                                        "w:textDirection",
                                                        "w:textAlignment",
                                                        "w:textboxTightWrap",
                                                        "w:outlineLvl",
                                                        "w:divId",
                                                        "w:cnfStyle",
                                                        "w:rPr",
                                                        "w:sectPr",
                                                        "w:pPrChange"};
// A twip is a twentieth of a point, so 12 points are 240 twips.
constexpr int kTwipsPerPoint = 20;

// Number of grid columns a cell covers: 1 without w:gridSpan, and also 1 when the value is 0,
// negative or not a number.
int gridSpanOf(const QDomElement& cell)
{
    const QDomElement span =
        cell.firstChildElement(QStringLiteral("w:tcPr")).firstChildElement(QStringLiteral("w:gridSpan"));
    return span.isNull() ? 1 : qMax(1, span.attribute(QStringLiteral("w:val")).toInt());
}

void removeAll(const QDomElement& root, const QString& name)
{
    const QDomNodeList found = root.elementsByTagName(name);
    // A QDomNodeList is live and shrinks as nodes are removed, so it is walked from its end.
    for (int i = found.size() - 1; i >= 0; --i)
        found.at(i).parentNode().removeChild(found.at(i));
}

// A paragraph with a visible text or a picture.
bool hasContent(const QDomElement& paragraph)
{
    // MergeCells uses this to drop empty paragraphs instead of moving them into the merged cell.
    return !WordXml::text(paragraph).isEmpty() || WordXml::contains(paragraph, QStringLiteral("w:drawing"));
}
} // namespace

QWordEngine::QWordEngine(QObject* parent)
    : QObject(parent)
{
}

QWordEngine::~QWordEngine() = default;

bool QWordEngine::Open(const QString& wordTemplate, const QString& wpsTemplate, bool visible)
{
    // Only the Word template is used.
    Q_UNUSED(wpsTemplate);
    return Open(wordTemplate, visible);
}

bool QWordEngine::Open(const QString& templatePath, bool visible)
{
    // There is no window to show: the document lives in memory until saved.
    Q_UNUSED(visible);
    // Set before the template is tried, so it stays true even when opening fails.
    m_bIsWord = true;
    m_strTemplatePath = templatePath;
    m_strTemplateFailure.clear();
    if (!openTemplate(templatePath)) {
        reportOpenFailure(templatePath);
        return false;
    }
    return true;
}

bool QWordEngine::openTemplate(const QString& path)
{
    // Any earlier document is closed first, so its story and selection are not reused. m_bOpened
    // becomes true only after the package opened.
    close();
    if (!m_package.open(path))
        return false;
    m_story.reset(m_package.body());
    m_bOpened = true;
    return true;
}

void QWordEngine::reportOpenFailure(const QString& path)
{
    // Tells a missing file apart from one that exists but cannot be read, and gives the package's
    // own error for the latter.
    m_strTemplateFailure = QFileInfo::exists(path) ? unreadableTemplateText(path, m_package.errorString())
                                                   : QObject::tr("The report template %1 is missing.").arg(path);
    qWarning().noquote() << m_strTemplateFailure;
    // Whether to show a message box at all depends on the program profile, and the failure is
    // always logged.
    if (!ProgramProfile::current().wordEngineShowsOpenFailure())
        return;
    // A report made on a worker thread cannot show a widget; its caller
    // reports the failure.
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    MyMessageBox::ShowMessage(nullptr, tr("Info"), m_strTemplateFailure, 0, 0, true);
}

bool QWordEngine::refuseTemplate(const QString& reason)
{
    // Always returns false, so a caller can return its result as its own failure.
    m_strTemplateFailure = unreadableTemplateText(m_strTemplatePath, reason);
    qWarning().noquote() << m_strTemplateFailure;
    return false;
}

QString QWordEngine::unreadableTemplateText(const QString& path, const QString& reason)
{
    return QObject::tr("The report template %1 cannot be read: %2.").arg(path, reason);
}

bool QWordEngine::save(const QString& path)
{
    // Without an open document nothing is written and false is returned, although "save Done." is
    // logged either way.
    const bool saved = m_bOpened && m_package.save(path);
    qDebug() << "save Done.";
    return saved;
}

void QWordEngine::close(bool saveChanges)
{
    // Nothing is ever saved here: closing drops the package, the story's body and the selection.
    Q_UNUSED(saveChanges);
    m_package.close();
    m_story.reset(QDomElement());
    m_selection.clear();
    m_bOpened = false;
}

bool QWordEngine::hasDocument(const char* operation) const
{
    // Logs the name of the operation that was refused.
    if (!m_bOpened)
        qDebug() << operation << "without an open document";
    return m_bOpened;
}

QDomElement QWordEngine::selectCell(int table, int row, int column)
{
    // On a missing cell the selection stays where it was.
    const QDomElement cell = m_story.cell(table, row, column);
    if (cell.isNull())
        qDebug() << "No cell" << row << column << "in table" << table;
    else
        m_selection = cell;
    return cell;
}

bool QWordEngine::writeCell(QDomElement cell, const QString& text)
{
    // Returns false only for a null cell, not when the text stays the same. SetTableRowTexts
    // relies on this to keep its column.
    if (cell.isNull())
        return false;
    if (WordText::setContainerText(cell, text))
        m_story.shapesChanged();
    return true;
}

bool QWordEngine::SetBookmarkText(const QString& bookmark, const QString& text)
{
    if (!hasDocument("SetBookmarkText"))
        return false;
    QDomElement start;
    QDomElement end;
    // A bookmark the template lacks is skipped, and the call still returns true.
    if (m_story.bookmark(bookmark, &start, &end)) {
        m_selection = start;
        // The bookmark's paragraph is checked for a drawing before setRangeText rewrites the
        // range.
        if (WordXml::contains(start.parentNode().toElement(), QStringLiteral("w:drawing")))
            m_story.shapesChanged();
        WordText::setRangeText(start, end, text);
    }
    return true;
}

bool QWordEngine::SetBookmarkField(const QString& bookmark, const QString& instruction)
{
    QDomElement start;
    QDomElement end;
    // The bookmarked range is emptied first, then the field is placed just before the end mark,
    // inside the range.
    if (!hasDocument("SetBookmarkField") || !m_story.bookmark(bookmark, &start, &end) ||
        !WordText::setRangeText(start, end, QString()))
        return false;
    // The field takes the run properties of the paragraph mark, so it carries that paragraph's
    // font.
    const QDomElement runProperties = start.parentNode()
                                          .toElement()
                                          .firstChildElement(QStringLiteral("w:pPr"))
                                          .firstChildElement(QStringLiteral("w:rPr"));
    start.parentNode().insertBefore(WordFields::simpleField(m_package.main(), instruction, runProperties), end);
    // The field's value is not computed here, so the word processor is asked to update fields when
    // it opens the file.
    m_package.requestFieldUpdateOnOpen();
    return true;
}

void QWordEngine::SetTableCellText(int table, int row, int column, const QString& text)
{
    if (hasDocument("SetTableCellText"))
        writeCell(selectCell(table, row, column), text);
}

void QWordEngine::SetTableRowTexts(int table, int row, int startColumn, const QStringList& texts, int columnStep)
{
    if (!hasDocument("SetTableRowTexts"))
        return;
    // With texts {"a","b","c"}, startColumn 2 and step 2, the columns written are 2, 4 and 6. If
    // column 4 is missing, "b" is dropped and "c" goes to column 4.
    int column = startColumn;
    // A missing cell keeps the column, so the next text tries it again.
    for (const QString& text : texts) {
        if (writeCell(selectCell(table, row, column), text))
            column += columnStep;
    }
}

void QWordEngine::SetTableBlockTexts(int table, int startRow, int startColumn, const QList<QStringList>& rows,
                                     int columnStep, int rowStep)
{
    // rowStep moves down the rows as columnStep moves across.
    if (!hasDocument("SetTableBlockTexts") || rows.isEmpty())
        return;
    int row = startRow;
    for (const QStringList& texts : rows) {
        SetTableRowTexts(table, row, startColumn, texts, columnStep);
        row += rowStep;
    }
    // When the profile asks for it, every row of the table that has a height gets the "auto" rule,
    // not only the rows written. A missing table leaves the loop empty.
    if (!ProgramProfile::current().wordBlockTextsFitRows())
        return;
    const QDomElement tableElement = m_story.table(table);
    for (QDomElement rowElement = tableElement.firstChildElement(QStringLiteral("w:tr")); !rowElement.isNull();
         rowElement = rowElement.nextSiblingElement(QStringLiteral("w:tr"))) {
        QDomElement height =
            rowElement.firstChildElement(QStringLiteral("w:trPr")).firstChildElement(QStringLiteral("w:trHeight"));
        if (!height.isNull())
            height.setAttribute(QStringLiteral("w:hRule"), QStringLiteral("auto"));
    }
}

void QWordEngine::SetTableRowHeight(int table, int row, float height)
{
    if (!hasDocument("SetTableRowHeight"))
        return;
    QDomElement rowElement = m_story.row(table, row);
    if (rowElement.isNull())
        return;
    QDomElement properties = WordXml::ensureProperties(rowElement, QStringLiteral("w:trPr"));
    QDomElement rule = WordXml::element(m_package.main(), QStringLiteral("w:trHeight"),
                                        QString::number(std::lround(double(height) * kTwipsPerPoint)));
    // "atLeast" lets the row grow taller for its content.
    rule.setAttribute(QStringLiteral("w:hRule"), QStringLiteral("atLeast"));
    WordXml::setOrderedChild(properties, rule, {});
}

bool QWordEngine::InsertTableRow(int table, int row, int count)
{
    if (!hasDocument("InsertTableRow") || count < 1)
        return false;
    const QDomElement source = m_story.row(table, row);
    // The row must have a first cell. Looking it up also moves the selection there.
    if (source.isNull() || selectCell(table, row, 1).isNull())
        return false;
    QDomElement emptyRow = source.cloneNode(true).toElement();
    // Without this, the new rows would continue a vertical merge begun in the source row.
    removeAll(emptyRow, QStringLiteral("w:vMerge"));
    for (QDomElement cell = emptyRow.firstChildElement(QStringLiteral("w:tc")); !cell.isNull();
         cell = cell.nextSiblingElement(QStringLiteral("w:tc")))
        WordText::setContainerText(cell, QString());
    QDomNode parent = source.parentNode();
    // Each copy goes straight after the source, so the copies stack between it and the next row.
    // Being identical, their order does not matter.
    for (int i = 0; i < count; ++i)
        parent.insertAfter(emptyRow.cloneNode(true), source);
    // Told after the rows are in place, so later row and cell numbers in this table count them.
    m_story.rowsChanged(m_story.table(table));
    return true;
}

bool QWordEngine::CopyTableFromBookmark(const QString& bookmark, int count)
{
    QDomElement start;
    QDomElement end;
    if (!hasDocument("CopyTableFromBookmark") || count < 1 || !m_story.bookmark(bookmark, &start, &end))
        return false;
    m_selection = start;
    QDomElement table;
    const QDomElement lastBlock = m_story.blockOf(end);
    // Searches the blocks from the start mark's block up to and including the end mark's block,
    // and stops at the first table.
    for (QDomElement block = m_story.blockOf(start); !block.isNull() && table.isNull();
         block = block.nextSiblingElement()) {
        table = WordStory::tableInBlock(block);
        if (block == lastBlock)
            break;
    }
    if (table.isNull()) {
        qWarning() << "No table inside bookmark" << bookmark;
        return false;
    }
    // The copies carry no bookmarks, so the bookmark name stays on the original table only.
    QDomElement layout = table.cloneNode(true).toElement();
    removeAll(layout, kBookmarkStart);
    removeAll(layout, kBookmarkEnd);
    // Taken from the template copy only to know afterwards whether pictures were copied.
    const QDomNodeList drawings = layout.elementsByTagName(QStringLiteral("wp:docPr"));
    QDomNode after = table;
    for (int i = 0; i < count; ++i) {
        QDomElement copy = layout.cloneNode(true).toElement();
        const QDomNodeList properties = copy.elementsByTagName(QStringLiteral("wp:docPr"));
        for (int k = 0; k < properties.size(); ++k)
            properties.at(k).toElement().setAttribute(QStringLiteral("id"), m_package.nextDrawingId());
        // An empty paragraph goes before each copy so that it does not join the table above. The
        // result reads table, paragraph, copy 1, paragraph, copy 2, and so on.
        after = table.parentNode().insertAfter(m_package.main().createElement(WordXml::kParagraph), after);
        after = table.parentNode().insertAfter(copy, after);
    }
    m_story.tablesChanged();
    if (!drawings.isEmpty())
        m_story.shapesChanged();
    return true;
}

void QWordEngine::MergeCells(int table, int row1, int column1, int row2, int column2)
{
    if (!hasDocument("MergeCells"))
        return;
    QDomElement first = m_story.cell(table, row1, column1);
    // Both corner cells must exist, or nothing changes.
    if (first.isNull() || m_story.cell(table, row2, column2).isNull())
        return;
    QDomDocument document = m_package.main();
    // Example for rows 2 to 3 and columns 1 to 3, each cell spanning one column. In both rows,
    // cell 1 absorbs the next two cells and gets gridSpan 3. Row 2's cell gets vMerge "restart"
    // and row 3's cell an empty vMerge, which continues the merge, and row 3's text moves up into
    // row 2's cell.
    for (int row = row1; row <= row2; ++row) {
        QDomElement head = m_story.cell(table, row, column1);
        QDomElement properties = WordXml::ensureProperties(head, QStringLiteral("w:tcPr"));
        int span = gridSpanOf(head);
        // Across a row the first cell spans the others, which go with their
        // paragraphs appended to it.
        for (int column = column1 + 1; column <= column2; ++column) {
            // Columns are counted in cells, not grid columns. The head always takes its current
            // next sibling, since the one before it was removed.
            QDomElement other = head.nextSiblingElement(QStringLiteral("w:tc"));
            if (other.isNull())
                break;
            span += gridSpanOf(other);
            for (QDomElement paragraph = other.firstChildElement(WordXml::kParagraph); !paragraph.isNull();) {
                const QDomElement next = paragraph.nextSiblingElement(WordXml::kParagraph);
                if (hasContent(paragraph))
                    head.appendChild(paragraph);
                paragraph = next;
            }
            head.parentNode().removeChild(other);
        }
        if (span > 1) {
            WordXml::setOrderedChild(properties,
                                     WordXml::element(document, QStringLiteral("w:gridSpan"), QString::number(span)),
                                     WordXml::cellPropertiesAfter(QStringLiteral("w:gridSpan")));
            // A spanning cell drops its fixed width.
            properties.removeChild(properties.firstChildElement(QStringLiteral("w:tcW")));
        }
        if (row2 > row1) {
            QDomElement merge = WordXml::element(document, QStringLiteral("w:vMerge"),
                                                 row == row1 ? QStringLiteral("restart") : QString());
            WordXml::setOrderedChild(properties, merge, WordXml::cellPropertiesAfter(QStringLiteral("w:vMerge")));
            if (row > row1) {
                for (QDomElement paragraph = head.firstChildElement(WordXml::kParagraph); !paragraph.isNull();) {
                    const QDomElement next = paragraph.nextSiblingElement(WordXml::kParagraph);
                    if (hasContent(paragraph))
                        first.appendChild(paragraph);
                    paragraph = next;
                }
                // A cell must keep at least one paragraph, so an empty one replaces the paragraphs
                // that moved up.
                if (head.firstChildElement(WordXml::kParagraph).isNull())
                    head.appendChild(document.createElement(WordXml::kParagraph));
            }
        }
    }
}

QDomElement QWordEngine::pictureRun(const QString& path, bool* ok)
{
    ReportPicture picture;
    *ok = picture.load(path);
    if (!*ok)
        return QDomElement();
    const QString relationship = m_package.addImage(picture.data(), picture.extension());
    QDomElement run = m_package.main().createElement(kRun);
    // The drawing's size is the image's pixel size taken at 96 dpi.
    run.appendChild(WordPicture::inlineDrawing(m_package.main(), relationship, m_package.nextDrawingId(),
                                               picture.pixelSize().width() * WordPicture::kEmuPerPixelAt96Dpi,
                                               picture.pixelSize().height() * WordPicture::kEmuPerPixelAt96Dpi));
    return run;
}

bool QWordEngine::SetTableCellPic(int table, int shape, int row, int column, const QString& path, int width, int height)
{
    if (!hasDocument("SetTableCellPic"))
        return false;
    qDebug() << "SetTableCellPic tableIndex:" << table << " shape:" << shape << row << "-" << column;
    QDomElement cell = m_story.cell(table, row, column);
    if (cell.isNull())
        return false;
    bool ok = false;
    const QDomElement run = pictureRun(path, &ok);
    if (!ok)
        return false;
    // The picture goes first in the cell's first paragraph (after its properties), and a paragraph
    // is created when the cell has none.
    QDomElement paragraph = cell.firstChildElement(WordXml::kParagraph);
    if (paragraph.isNull())
        paragraph = cell.appendChild(m_package.main().createElement(WordXml::kParagraph)).toElement();
    const QDomElement properties = paragraph.firstChildElement(QStringLiteral("w:pPr"));
    if (properties.isNull())
        paragraph.insertBefore(run, paragraph.firstChild());
    else
        paragraph.insertAfter(run, properties);
    // The new drawing is registered with the story before shapes are looked up by number.
    m_story.addInlineShape(run.firstChildElement().firstChildElement(QStringLiteral("wp:inline")));

    // The shape resized is the one numbered shape among all inline shapes, which need not be the
    // picture just added. width and height are in points.
    QDomElement target = m_story.inlineShape(shape);
    if (target.isNull()) {
        qWarning() << "SetTableCellPic: no inline shape" << shape;
        return false;
    }
    WordPicture::resize(target, qint64(width) * WordPicture::kEmuPerPoint, qint64(height) * WordPicture::kEmuPerPoint,
                        ProgramProfile::current().wordPicturesLockAspectRatio());
    return true;
}

void QWordEngine::SetTableCellShading(int table, int row, int column, int colour)
{
    if (!hasDocument("SetTableCellShading"))
        return;
    QDomElement cell = selectCell(table, row, column);
    if (cell.isNull())
        return;
    // Word numbers colours with red in the low byte.
    const QString fill = QStringLiteral("%1%2%3")
                             .arg(colour & 0xFF, 2, 16, QLatin1Char('0'))
                             .arg((colour >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                             .arg((colour >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
                             .toUpper();
    // A "clear" pattern with an "auto" pattern colour leaves only the fill colour showing.
    QDomElement shading = WordXml::element(m_package.main(), QStringLiteral("w:shd"), QStringLiteral("clear"));
    shading.setAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
    shading.setAttribute(QStringLiteral("w:fill"), fill);
    WordXml::setOrderedChild(WordXml::ensureProperties(cell, QStringLiteral("w:tcPr")), shading,
                             WordXml::cellPropertiesAfter(QStringLiteral("w:shd")));
}

void QWordEngine::SelectTableCell(int table, int row, int column)
{
    if (hasDocument("SelectTableCell"))
        selectCell(table, row, column);
}

void QWordEngine::formatRuns(const QDomElement& scope, const QString& font, int halfPoints, bool bold)
{
    QDomDocument document = scope.ownerDocument();
    QVector<QDomElement> targets;
    // Every run and every paragraph mark in scope is gathered first, and then each of them gets
    // the same properties.
    const QDomNodeList runs = scope.elementsByTagName(kRun);
    for (int i = 0; i < runs.size(); ++i)
        targets.append(WordXml::ensureProperties(runs.at(i).toElement(), QStringLiteral("w:rPr")));
    // Paragraph marks carry the font of an empty line.
    const QDomNodeList paragraphs = scope.elementsByTagName(WordXml::kParagraph);
    for (int i = 0; i < paragraphs.size(); ++i) {
        QDomElement properties = WordXml::ensureProperties(paragraphs.at(i).toElement(), QStringLiteral("w:pPr"));
        // The paragraph mark's w:rPr must come before w:sectPr and w:pPrChange inside w:pPr.
        targets.append(WordXml::ensureChild(properties, QStringLiteral("w:rPr"), {"w:sectPr", "w:pPrChange"}));
    }
    for (QDomElement& properties : targets) {
        if (!font.isEmpty()) {
            QDomElement fonts = document.createElement(QStringLiteral("w:rFonts"));
            // The one font name is used for Latin and East Asian text alike.
            for (const char* slot : {"w:ascii", "w:hAnsi", "w:eastAsia"})
                fonts.setAttribute(QLatin1String(slot), font);
            WordXml::setOrderedChild(properties, fonts, WordXml::runPropertiesAfter(QStringLiteral("w:rFonts")));
        }
        // Bold is always written explicitly as true or false, so a call can also turn off bold the
        // template set.
        WordXml::setOrderedChild(
            properties,
            WordXml::element(document, QStringLiteral("w:b"), bold ? QStringLiteral("true") : QStringLiteral("false")),
            WordXml::runPropertiesAfter(QStringLiteral("w:b")));
        // A size of 0 or less leaves the font size as it was.
        if (halfPoints > 0) {
            WordXml::setOrderedChild(properties,
                                     WordXml::element(document, QStringLiteral("w:sz"), QString::number(halfPoints)),
                                     WordXml::runPropertiesAfter(QStringLiteral("w:sz")));
            WordXml::setOrderedChild(properties,
                                     WordXml::element(document, QStringLiteral("w:szCs"), QString::number(halfPoints)),
                                     WordXml::runPropertiesAfter(QStringLiteral("w:szCs")));
        }
    }
}

void QWordEngine::SetSelectionFont(const QString& name, float size, bool bold)
{
    if (!m_bOpened || m_selection.isNull())
        return;
    // Sizes are in half points: 10.5 points become 21.
    const int halfPoints = int(std::lround(double(size) * 2));
    // The selection is either a table cell or a bookmark start, from the methods that move it.
    if (m_selection.tagName() == QLatin1String("w:tc")) {
        formatRuns(m_selection, name, halfPoints, bold);
        return;
    }
    // A selected bookmark: the runs between its marks.
    QDomElement start;
    QDomElement end;
    // The end mark is found again by the bookmark's name.
    if (!m_story.bookmark(m_selection.attribute(QStringLiteral("w:name")), &start, &end))
        return;
    // Only runs that are siblings between the two marks are formatted. When the end mark is in
    // another paragraph, this stops at the end of the start mark's paragraph.
    for (QDomElement node = start.nextSiblingElement(); !node.isNull() && node != end;
         node = node.nextSiblingElement()) {
        if (node.tagName() == kRun)
            formatRuns(node, name, halfPoints, bold);
    }
}

void QWordEngine::InsertPageBreak()
{
    if (!m_bOpened || m_selection.isNull())
        return;
    const QDomElement selected = m_story.blockOf(m_selection);
    QDomElement next;
    // Finds the first later block that holds a table.
    for (QDomElement block = selected.nextSiblingElement(); !block.isNull() && next.isNull();
         block = block.nextSiblingElement()) {
        if (!WordStory::tableInBlock(block).isNull())
            next = block;
    }
    // Works only when the selection lies in a table and another table follows it in the same
    // parent.
    if (WordStory::tableInBlock(selected).isNull() || next.isNull()) {
        qDebug() << "InsertPageBreak: no table follows the selection";
        return;
    }
    // The paragraph before the next table starts a new page.
    QDomElement paragraph = next.previousSiblingElement();
    // When the next table comes straight after the selected table, or opens its parent, a new
    // empty paragraph is put before it to carry the break.
    if (paragraph.tagName() != WordXml::kParagraph)
        paragraph =
            next.parentNode().insertBefore(m_package.main().createElement(WordXml::kParagraph), next).toElement();
    QDomElement properties = WordXml::ensureProperties(paragraph, QStringLiteral("w:pPr"));
    WordXml::setOrderedChild(properties, m_package.main().createElement(QStringLiteral("w:pageBreakBefore")),
                             kParagraphPropertiesAfterPageBreak);
}

bool QWordEngine::SetChartData(int shape, const QStringList& names, const QStringList& values)
{
    // An empty series is refused here. Clearing a chart goes through ClearChartData instead.
    if (names.isEmpty() || !hasDocument("SetChartData"))
        return false;
    return writeChartData(shape, names, values);
}

bool QWordEngine::ClearChartData(int shape)
{
    return hasDocument("ClearChartData") && writeChartData(shape, QStringList(), QStringList());
}

// Follows the inline shape's chart relationship to the chart part, reads it, and puts names and
// values into its first series. Each failure is recorded through refuseTemplate and returns false.
bool QWordEngine::writeChartData(int shape, const QStringList& names, const QStringList& values)
{
    const QDomElement inlineShape = m_story.inlineShape(shape);
    if (inlineShape.isNull()) {
        qDebug() << "shape is NULL";
        return refuseTemplate(QStringLiteral("it has no inline shape %1").arg(shape));
    }
    const QString chartName = m_package.mainRelatedPart(WordChart::chartRelationship(inlineShape));
    if (chartName.isEmpty())
        return refuseTemplate(QStringLiteral("its inline shape %1 is not a chart").arg(shape));
    // A chart part that cannot be read stays out of the report: it would
    // show the template's sample data, and a word processor would meet what
    // was refused here.
    QDomDocument chart;
    const QString failure = m_package.readPart(chartName, &chart);
    if (!failure.isEmpty())
        return refuseTemplate(failure);
    if (!WordChart::setFirstSeries(chart, names, values))
        return refuseTemplate(QStringLiteral("its chart %1 has no series").arg(chartName));
    // When the chart links a workbook, that link is dropped from the chart and its relationship
    // removed before the part is written. A failure of either step stops the write.
    const QString workbookLink = WordChart::dropExternalData(chart);
    QString unwritten = workbookLink.isEmpty() ? QString() : m_package.removeRelationship(chartName, workbookLink);
    if (unwritten.isEmpty())
        unwritten = m_package.writePart(chartName, chart);
    // True only when both steps succeeded. Otherwise their message becomes the template failure.
    return unwritten.isEmpty() || refuseTemplate(unwritten);
}

bool QWordEngine::UpdateContent(const QString& bookmark)
{
    QDomElement start;
    QDomElement end;
    if (!hasDocument("UpdateContent") || !m_story.bookmark(bookmark, &start, &end))
        return false;
    m_selection = start;
    // The bookmarks are reported as changed even when the rebuild fails.
    const bool rebuilt = WordFields::rebuildContents(m_package, start, end);
    m_story.bookmarksChanged();
    return rebuilt;
}

int QWordEngine::GetTotalPages()
{
    // No page layout is made, so the count is 0 for an open document and -1 without one.
    if (!m_bOpened)
        return -1;
    qDebug() << "GetTotalPages:" << 0;
    return 0;
}

bool QWordEngine::InsertPictureAtBookmark(const QString& bookmark, const QString& path)
{
    if (!hasDocument("InsertPictureAtBookmark"))
        return false;
    QDomElement start;
    QDomElement end;
    // A missing bookmark, or one not placed directly in a paragraph, is skipped, and the call
    // returns true. Only a picture that cannot be loaded fails.
    if (!m_story.bookmark(bookmark, &start, &end) || start.parentNode().toElement().tagName() != WordXml::kParagraph)
        return true;
    bool ok = false;
    const QDomElement run = pictureRun(path, &ok);
    if (!ok)
        return false;
    // Placed just before the end mark, so the picture lies inside the bookmarked range.
    start.parentNode().insertBefore(run, end);
    m_story.shapesChanged();
    return true;
}

QWordEngine::TableHandle QWordEngine::placeTableAtBookmark(const QString& bookmark, int rows, int columns)
{
    QDomElement start;
    QDomElement end;
    // A null handle comes back without a document, without the bookmark, or for fewer than one row
    // or column.
    if (!hasDocument("placeTableAtBookmark") || rows < 1 || columns < 1 || !m_story.bookmark(bookmark, &start, &end))
        return TableHandle();
    QDomDocument document = m_package.main();
    QDomElement table = document.createElement(QStringLiteral("w:tbl"));
    QDomElement properties = document.createElement(QStringLiteral("w:tblPr"));
    QDomElement width = document.createElement(QStringLiteral("w:tblW"));
    // Width 5000 in "pct" units (fiftieths of a percent) is the full width of the text area.
    width.setAttribute(QStringLiteral("w:w"), QStringLiteral("5000"));
    width.setAttribute(QStringLiteral("w:type"), QStringLiteral("pct"));
    properties.appendChild(width);
    properties.appendChild(WordXml::element(document, QStringLiteral("w:jc"), QStringLiteral("center")));
    QDomElement borders = document.createElement(QStringLiteral("w:tblBorders"));
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        QDomElement border = WordXml::element(document, QLatin1String(side), QStringLiteral("single"));
        // Border size 4 is in eighths of a point, so each line is half a point wide.
        border.setAttribute(QStringLiteral("w:sz"), QStringLiteral("4"));
        borders.appendChild(border);
    }
    properties.appendChild(borders);
    table.appendChild(properties);
    QDomElement grid = document.createElement(QStringLiteral("w:tblGrid"));
    // Grid columns start without widths, and SetColumnWidth gives them one.
    for (int c = 0; c < columns; ++c)
        grid.appendChild(document.createElement(QStringLiteral("w:gridCol")));
    table.appendChild(grid);
    for (int r = 0; r < rows; ++r) {
        QDomElement row = document.createElement(QStringLiteral("w:tr"));
        for (int c = 0; c < columns; ++c) {
            QDomElement cell = document.createElement(QStringLiteral("w:tc"));
            // A cell must hold a paragraph, so each one starts with an empty one.
            cell.appendChild(document.createElement(WordXml::kParagraph));
            row.appendChild(cell);
        }
        table.appendChild(row);
    }
    // The table follows the bookmark's paragraph, with a paragraph after it
    // so that it never joins a following table.
    const QDomElement block = m_story.blockOf(start);
    block.parentNode().insertAfter(table, block);
    block.parentNode().insertAfter(document.createElement(WordXml::kParagraph), table);
    m_story.tablesChanged();
    return table;
}

QWordEngine::TableHandle QWordEngine::InsertTableAtBookmark(const QString& bookmark, int rows, int columns,
                                                            const QStringList& headers)
{
    // One header per column is required, or no table is placed.
    if (headers.size() != columns)
        return TableHandle();
    TableHandle table = placeTableAtBookmark(bookmark, rows, columns);
    const QDomElement header = table.firstChildElement(QStringLiteral("w:tr"));
    // Headers fill row 1, and that row is then made bold.
    for (int i = 0; i < headers.size() && !table.isNull(); ++i)
        SetCellText(table, 1, i + 1, headers.at(i));
    if (!header.isNull())
        formatRuns(header, QString(), 0, true);
    return table;
}

QWordEngine::TableHandle QWordEngine::InsertFilledTableAtBookmark(const QString& bookmark, int columns,
                                                                  const QList<QStringList>& rows)
{
    // An empty rows list makes no table, since placeTableAtBookmark needs at least one row.
    TableHandle table = placeTableAtBookmark(bookmark, rows.size(), columns);
    for (int r = 0; r < rows.size() && !table.isNull(); ++r) {
        // A row longer than columns has its extra texts dropped, because those cells do not exist.
        for (int c = 0; c < rows.at(r).size(); ++c)
            SetCellText(table, r + 1, c + 1, rows.at(r).at(c));
    }
    // As with InsertTableAtBookmark, the first row is the header and is made bold.
    const QDomElement header = table.firstChildElement(QStringLiteral("w:tr"));
    if (!header.isNull())
        formatRuns(header, QString(), 0, true);
    return table;
}

void QWordEngine::SetColumnWidth(const TableHandle& table, int column, int width)
{
    if (table.isNull())
        return;
    // Points become twips: a width of 50 gives 1000.
    const QString twips = QString::number(width * kTwipsPerPoint);
    QDomElement gridColumn =
        table.firstChildElement(QStringLiteral("w:tblGrid")).firstChildElement(QStringLiteral("w:gridCol"));
    // column counts from 1.
    for (int c = 1; c < column && !gridColumn.isNull(); ++c)
        gridColumn = gridColumn.nextSiblingElement(QStringLiteral("w:gridCol"));
    if (!gridColumn.isNull())
        gridColumn.setAttribute(QStringLiteral("w:w"), twips);
    for (QDomElement row = table.firstChildElement(QStringLiteral("w:tr")); !row.isNull();
         row = row.nextSiblingElement(QStringLiteral("w:tr"))) {
        QDomElement cell = WordStory::cellOfRow(row, column);
        if (cell.isNull())
            continue;
        // Each row's cell in that column also gets an absolute width, in twips ("dxa").
        QDomElement cellWidth = m_package.main().createElement(QStringLiteral("w:tcW"));
        cellWidth.setAttribute(QStringLiteral("w:w"), twips);
        cellWidth.setAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
        WordXml::setOrderedChild(WordXml::ensureProperties(cell, QStringLiteral("w:tcPr")), cellWidth,
                                 WordXml::cellPropertiesAfter(QStringLiteral("w:tcW")));
    }
}

void QWordEngine::SetCellText(const TableHandle& table, int row, int column, const QString& text)
{
    if (table.isNull())
        return;
    QDomElement rowElement = table.firstChildElement(QStringLiteral("w:tr"));
    // row and column count from 1.
    for (int r = 1; r < row && !rowElement.isNull(); ++r)
        rowElement = rowElement.nextSiblingElement(QStringLiteral("w:tr"));
    const QDomElement cell = WordStory::cellOfRow(rowElement, column);
    // The selection moves only to a cell that was found.
    if (!cell.isNull())
        m_selection = cell;
    writeCell(cell, text);
}
