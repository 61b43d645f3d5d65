/*
 * Builds field runs and rebuilds a table of contents between two bookmark marks. rebuildContents
 * climbs from the marks to body-level blocks and finds the paragraph whose instruction begins with
 * TOC. Counting field begin and end marks then gives the paragraph that closes that field. Next it
 * strips the bookmarks of earlier rebuilds and gathers the heading paragraphs of levels 1 to 3.
 * For each heading, contentsEntry bookmarks it and makes an entry whose PAGEREF field points at
 * that bookmark. The new entries, wrapped in the kept TOC instruction, replace the old field's
 * paragraphs.
 */
#include "WordFields.h"

#include "WordPackage.h"
#include "WordText.h"
#include "WordXml.h"

#include <QVector>
#include <QtDebug>

namespace {
const QString kFieldCharacter = QStringLiteral("w:fldChar");
const QString kFieldType = QStringLiteral("w:fldCharType");
const QString kHeadingMarkPrefix = QStringLiteral("_TocReport");

struct Heading
{
    QDomElement paragraph;
    int level;
};

int headingLevel(const WordPackage& package, const QDomElement& paragraph)
{
    const QString style = paragraph.firstChildElement(QStringLiteral("w:pPr"))
                              .firstChildElement(QStringLiteral("w:pStyle"))
                              .attribute(QStringLiteral("w:val"));
    // A paragraph without a style never matches, even if the package gives an empty style id for a
    // level. When a style matches several levels, the first one checked wins: 1 before 2 before 3.
    for (int level = 1; level <= 3; ++level) {
        if (!style.isEmpty() && style == package.headingStyleId(level))
            return level;
    }
    return 0;
}

// Heading paragraphs of the body and of body-level content controls, in order.
QVector<Heading> headingsOf(WordPackage& package)
{
    QVector<Heading> headings;
    const QDomNodeList paragraphs = package.body().elementsByTagName(WordXml::kParagraph);
    for (int i = 0; i < paragraphs.size(); ++i) {
        const QDomElement paragraph = paragraphs.at(i).toElement();
        const int level = headingLevel(package, paragraph);
        if (level > 0)
            headings.append({paragraph, level});
    }
    return headings;
}

// The paragraph holding the contents field's begin mark within the blocks
// from first to last (siblings), searching content controls too.
QDomElement contentsFieldParagraph(const QDomElement& first, const QDomElement& last)
{
    // The search runs over the siblings from first and stops after last or at the end of the
    // siblings. The first TOC instruction found wins, matched on its trimmed text and ignoring
    // case.
    for (QDomElement block = first; !block.isNull(); block = block.nextSiblingElement()) {
        const QDomNodeList instructions = block.elementsByTagName(QStringLiteral("w:instrText"));
        for (int i = 0; i < instructions.size(); ++i) {
            const QDomElement instruction = instructions.at(i).toElement();
            if (instruction.text().trimmed().startsWith(QLatin1String("TOC"), Qt::CaseInsensitive)) {
                QDomNode paragraph = instruction;
                // Climbs to the enclosing paragraph; an instruction outside any paragraph gives a
                // null element.
                while (!paragraph.isNull() && paragraph.toElement().tagName() != WordXml::kParagraph)
                    paragraph = paragraph.parentNode();
                return paragraph.toElement();
            }
        }
        if (block == last)
            break;
    }
    return QDomElement();
}

// The paragraph holding the end mark that closes the field begun in first.
QDomElement fieldEndParagraph(const QDomElement& first)
{
    int depth = 0;
    // Only paragraph siblings are visited. Nested fields, such as the entries' PAGEREF fields,
    // raise and lower depth in pairs, so depth returns to 0 only at the outer field's end mark:
    // TOC begin 1, PAGEREF begin 2, its end 1, final end 0.
    for (QDomElement paragraph = first; !paragraph.isNull();
         paragraph = paragraph.nextSiblingElement(WordXml::kParagraph)) {
        const QDomNodeList marks = paragraph.elementsByTagName(kFieldCharacter);
        for (int i = 0; i < marks.size(); ++i) {
            const QString type = marks.at(i).toElement().attribute(kFieldType);
            if (type == QLatin1String("begin"))
                ++depth;
            else if (type == QLatin1String("end") && --depth == 0)
                return paragraph;
        }
    }
    return QDomElement();
}
} // namespace

QDomElement WordFields::fieldCharacter(QDomDocument document, const QString& type)
{
    QDomElement run = document.createElement(QStringLiteral("w:r"));
    QDomElement mark = document.createElement(kFieldCharacter);
    mark.setAttribute(kFieldType, type);
    // Only the begin mark gets w:dirty, which asks the word processor to recompute the field.
    if (type == QLatin1String("begin"))
        mark.setAttribute(QStringLiteral("w:dirty"), QStringLiteral("true"));
    run.appendChild(mark);
    return run;
}

QDomElement WordFields::instructionRun(QDomDocument document, const QString& instruction)
{
    QDomElement run = document.createElement(QStringLiteral("w:r"));
    QDomElement text = document.createElement(QStringLiteral("w:instrText"));
    text.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    text.appendChild(document.createTextNode(instruction));
    run.appendChild(text);
    return run;
}

QDomElement WordFields::simpleField(QDomDocument document, const QString& instruction, const QDomElement& runProperties)
{
    QDomElement field = document.createElement(QStringLiteral("w:fldSimple"));
    // The instruction is padded with a space on each side, and "1" stands as its result until the
    // field is recomputed.
    field.setAttribute(QStringLiteral("w:instr"), QLatin1Char(' ') + instruction + QLatin1Char(' '));
    field.setAttribute(QStringLiteral("w:dirty"), QStringLiteral("true"));
    field.appendChild(WordText::makeRun(document, runProperties, QStringLiteral("1")));
    return field;
}

QDomElement WordFields::contentsEntry(WordPackage& package, const QDomElement& heading, int level, int number)
{
    QDomDocument document = package.main();
    // The page reference points at a bookmark around the heading's text.
    const QString target = kHeadingMarkPrefix + QString::number(number);
    const QString id = QString::number(900000 + number);
    QDomElement start = document.createElement(QStringLiteral("w:bookmarkStart"));
    start.setAttribute(QStringLiteral("w:id"), id);
    start.setAttribute(QStringLiteral("w:name"), target);
    QDomElement end = document.createElement(QStringLiteral("w:bookmarkEnd"));
    end.setAttribute(QStringLiteral("w:id"), id);
    QDomElement headingProperties = heading.firstChildElement(QStringLiteral("w:pPr"));
    QDomElement headingParagraph = heading;
    // The start goes after w:pPr, which must stay first, or at the very start when there is no
    // w:pPr. The end is appended last, so the bookmark spans the whole paragraph content.
    if (headingProperties.isNull())
        headingParagraph.insertBefore(start, headingParagraph.firstChild());
    else
        headingParagraph.insertAfter(start, headingProperties);
    headingParagraph.appendChild(end);

    QDomElement entry = document.createElement(WordXml::kParagraph);
    QDomElement properties = document.createElement(QStringLiteral("w:pPr"));
    properties.appendChild(WordXml::element(document, QStringLiteral("w:pStyle"), package.contentsStyleId(level)));
    QDomElement tabs = document.createElement(QStringLiteral("w:tabs"));
    // A right-aligned tab with a dot leader runs from the heading text to the page number.
    QDomElement tab = WordXml::element(document, QStringLiteral("w:tab"), QStringLiteral("right"));
    tab.setAttribute(QStringLiteral("w:leader"), QStringLiteral("dot"));
    tab.setAttribute(QStringLiteral("w:pos"), QStringLiteral("9350"));
    tabs.appendChild(tab);
    properties.appendChild(tabs);
    entry.appendChild(properties);
    entry.appendChild(WordText::makeRun(document, QDomElement(), WordXml::text(heading).trimmed() + QLatin1Char('\t')));
    entry.appendChild(fieldCharacter(document, QStringLiteral("begin")));
    // \h makes the page number a link to the bookmark; the shown result is "1" until the field is
    // recomputed.
    entry.appendChild(instructionRun(document, QStringLiteral(" PAGEREF %1 \\h ").arg(target)));
    entry.appendChild(fieldCharacter(document, QStringLiteral("separate")));
    entry.appendChild(WordText::makeRun(document, QDomElement(), QStringLiteral("1")));
    entry.appendChild(fieldCharacter(document, QStringLiteral("end")));
    return entry;
}

void WordFields::removeHeadingMarks(const QDomElement& body)
{
    QStringList ids;
    const QDomNodeList starts = body.elementsByTagName(QStringLiteral("w:bookmarkStart"));
    // The node list follows removals, so walking from the end keeps the unvisited indices in
    // place. The ids are gathered first so that the matching end marks can be found afterwards.
    for (int i = starts.size() - 1; i >= 0; --i) {
        const QDomElement start = starts.at(i).toElement();
        if (start.attribute(QStringLiteral("w:name")).startsWith(kHeadingMarkPrefix)) {
            ids << start.attribute(QStringLiteral("w:id"));
            start.parentNode().removeChild(start);
        }
    }
    const QDomNodeList ends = body.elementsByTagName(QStringLiteral("w:bookmarkEnd"));
    for (int i = ends.size() - 1; i >= 0; --i) {
        const QDomElement end = ends.at(i).toElement();
        if (ids.contains(end.attribute(QStringLiteral("w:id"))))
            end.parentNode().removeChild(end);
    }
}

bool WordFields::rebuildContents(WordPackage& package, const QDomElement& start, const QDomElement& end)
{
    // Each mark is climbed to its ancestor that is a direct child of the body. A mark outside the
    // body climbs to null, and the search then finds nothing.
    QDomNode firstBlock = start;
    while (!firstBlock.isNull() && firstBlock.parentNode() != package.body())
        firstBlock = firstBlock.parentNode();
    QDomNode lastBlock = end;
    while (!lastBlock.isNull() && lastBlock.parentNode() != package.body())
        lastBlock = lastBlock.parentNode();
    const QDomElement first = contentsFieldParagraph(firstBlock.toElement(), lastBlock.toElement());
    const QDomElement last = first.isNull() ? QDomElement() : fieldEndParagraph(first);
    if (last.isNull()) {
        qWarning() << "No contents field inside bookmark" << start.attribute(QStringLiteral("w:name"));
        return false;
    }
    QDomDocument document = package.main();
    QString instruction;
    const QDomNodeList instructions = first.elementsByTagName(QStringLiteral("w:instrText"));
    // The untrimmed text of the first TOC instruction is kept, so its switches carry over to the
    // rebuilt field.
    for (int i = 0; i < instructions.size() && instruction.isEmpty(); ++i) {
        if (instructions.at(i).toElement().text().trimmed().startsWith(QLatin1String("TOC"), Qt::CaseInsensitive))
            instruction = instructions.at(i).toElement().text();
    }
    // Marks of an earlier rebuild go, so the names stay unique.
    removeHeadingMarks(package.body());
    // Headings are gathered only after the old marks are gone, and each contentsEntry call adds a
    // new bookmark to its heading.
    const QVector<Heading> headings = headingsOf(package);
    QVector<QDomElement> entries;
    for (int i = 0; i < headings.size(); ++i)
        entries.append(contentsEntry(package, headings.at(i).paragraph, headings.at(i).level, i + 1));
    // With no headings, one empty paragraph stands in, so the field still has a paragraph to open
    // and close in.
    if (entries.isEmpty())
        entries.append(document.createElement(WordXml::kParagraph));

    // The field opens in the first entry and closes in the last, as the word
    // processor writes it; the old entries between go.
    QDomElement opening = entries.first();
    QDomNode afterProperties = opening.firstChildElement(QStringLiteral("w:pPr"));
    QDomNode anchor = afterProperties.isNull() ? QDomNode() : afterProperties;
    for (const QDomElement& run :
         {fieldCharacter(document, QStringLiteral("begin")), instructionRun(document, instruction),
          fieldCharacter(document, QStringLiteral("separate"))}) {
        // Each run goes after the one before it: after w:pPr when the entry has one, otherwise at
        // its start. This gives begin, instruction and separate ahead of the entry's own text.
        anchor = anchor.isNull() ? opening.insertBefore(run, opening.firstChild()) : opening.insertAfter(run, anchor);
    }
    entries.last().appendChild(fieldCharacter(document, QStringLiteral("end")));

    QDomNode container = first.parentNode();
    // The entries go before the old field's first paragraph, so they take its place once the old
    // paragraphs are removed.
    for (const QDomElement& entry : entries)
        container.insertBefore(entry, first);
    // Marks of the bookmark itself may sit in the replaced paragraphs: they
    // move to the new entries so the bookmark keeps enclosing the contents.
    for (QDomElement paragraph = first; !paragraph.isNull();) {
        const bool isLast = paragraph == last;
        // next is taken before removal. Every sibling element from first through last is removed,
        // not only paragraphs.
        const QDomElement next = paragraph.nextSiblingElement();
        if (WordXml::isInside(start, paragraph))
            opening.insertBefore(start, opening.firstChildElement(QStringLiteral("w:r")));
        if (WordXml::isInside(end, paragraph))
            entries.last().appendChild(end);
        container.removeChild(paragraph);
        if (isLast)
            break;
        paragraph = next;
    }
    package.requestFieldUpdateOnOpen();
    return true;
}
