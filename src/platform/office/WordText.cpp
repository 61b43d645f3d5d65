/*
 * Writes plain text into WordprocessingML paragraphs. setContainerText replaces every paragraph,
 * table and content control of a container with one new paragraph per line, reusing the first
 * paragraph's w:pPr and the first run's w:rPr. setRangeText first merges the paragraphs holding a
 * bookmark's start and end marks into one, clears what lies between the marks, then inserts one
 * run per line before the end mark, opening a new paragraph for each further line and carrying the
 * end mark and what follows it along. Both split text with lines and build runs with makeRun.
 */
#include "WordText.h"

#include "WordXml.h"
#include "system/XmlCharacters.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QtDebug>

namespace {
const QString kRun = QStringLiteral("w:r");

// Properties of the first run among a paragraph's children from start up to
// (not including) stop.
QDomElement runPropertiesBetween(QDomNode start, const QDomNode& stop)
{
    // A run sibling ends the search even when it has no w:rPr, giving null; any other element is
    // searched for nested runs, the first of which in document order decides.
    for (QDomNode node = start; !node.isNull() && node != stop; node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.tagName() == kRun)
            return element.firstChildElement(QStringLiteral("w:rPr"));
        const QDomNodeList runs = element.elementsByTagName(kRun);
        if (!runs.isEmpty())
            return runs.at(0).toElement().firstChildElement(QStringLiteral("w:rPr"));
    }
    return QDomElement();
}
} // namespace

QStringList WordText::lines(const QString& text)
{
    // "\r\n" is tried first so a CR LF pair counts as one break: "a\r\nb\n" gives "a", "b" and "".
    // An empty text gives one empty line, so callers still write one paragraph.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return XmlCharacters::allowedOnly(text).split(breaks);
}

QDomElement WordText::makeRun(QDomDocument document, const QDomElement& properties, const QString& line)
{
    QDomElement run = document.createElement(kRun);
    if (!properties.isNull()) {
        // A deep copy renamed w:rPr, so the caller's properties element is not moved into the run.
        QDomElement copy = properties.cloneNode(true).toElement();
        copy.setTagName(QStringLiteral("w:rPr"));
        run.appendChild(copy);
    }
    const QStringList pieces = line.split(QLatin1Char('\t'));
    for (int i = 0; i < pieces.size(); ++i) {
        // "a\tb" gives w:t a, w:tab, w:t b; "\tx" gives a tab then x, since empty pieces add no
        // w:t.
        if (i > 0)
            run.appendChild(document.createElement(QStringLiteral("w:tab")));
        if (pieces.at(i).isEmpty())
            continue;
        QDomElement textElement = document.createElement(QStringLiteral("w:t"));
        // Keeps leading and trailing spaces of the line, which would otherwise be ignorable
        // whitespace.
        textElement.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        textElement.appendChild(document.createTextNode(pieces.at(i)));
        run.appendChild(textElement);
    }
    return run;
}

QDomElement WordText::firstRunProperties(const QDomElement& root)
{
    const QDomNodeList runs = root.elementsByTagName(kRun);
    return runs.isEmpty() ? QDomElement() : runs.at(0).toElement().firstChildElement(QStringLiteral("w:rPr"));
}

bool WordText::setContainerText(QDomElement container, const QString& text)
{
    QDomDocument document = container.ownerDocument();
    const QDomElement firstParagraph = container.firstChildElement(WordXml::kParagraph);
    const QDomElement paragraphProperties =
        firstParagraph.firstChildElement(QStringLiteral("w:pPr")).cloneNode(true).toElement();
    // Copies are taken before the old blocks are removed; with no run anywhere, the paragraph
    // mark's w:rPr inside the first w:pPr supplies the formatting.
    QDomElement runProperties = firstRunProperties(container).cloneNode(true).toElement();
    if (runProperties.isNull())
        runProperties = paragraphProperties.firstChildElement(QStringLiteral("w:rPr")).cloneNode(true).toElement();

    bool removedDrawing = false;
    // Only paragraphs, tables and content controls are removed; other children such as cell
    // properties stay, and the new paragraphs are appended after them.
    for (QDomElement child = container.firstChildElement(); !child.isNull();) {
        const QDomElement next = child.nextSiblingElement();
        if (child.tagName() == WordXml::kParagraph || child.tagName() == QLatin1String("w:tbl") ||
            child.tagName() == QLatin1String("w:sdt")) {
            // Reported so the caller can learn that a picture left the tree with the removed
            // blocks.
            removedDrawing = removedDrawing || WordXml::contains(child, QStringLiteral("w:drawing"));
            container.removeChild(child);
        }
        child = next;
    }
    // Each line gets its own copy of the paragraph properties; an empty line becomes a paragraph
    // with no run.
    for (const QString& line : lines(text)) {
        QDomElement paragraph = document.createElement(WordXml::kParagraph);
        if (!paragraphProperties.isNull())
            paragraph.appendChild(paragraphProperties.cloneNode(true));
        if (!line.isEmpty())
            paragraph.appendChild(makeRun(document, runProperties, line));
        container.appendChild(paragraph);
    }
    return removedDrawing;
}

bool WordText::mergeParagraphs(QDomElement start, QDomElement end)
{
    QDomElement first = start.parentNode().toElement();
    QDomElement last = end.parentNode().toElement();
    // Both marks already share one paragraph, so nothing needs merging.
    if (first == last)
        return true;
    // Paragraphs in different containers are refused before any node is touched, so the tree is
    // unchanged on false.
    if (first.parentNode() != last.parentNode())
        return false;
    // What follows the start mark up to the end mark goes, and the end of the
    // last paragraph joins the first.
    for (QDomNode node = start.nextSibling(); !node.isNull();) {
        const QDomNode next = node.nextSibling();
        first.removeChild(node);
        node = next;
    }
    QDomNode container = first.parentNode();
    // Whole blocks between the two paragraphs, tables included, are removed.
    for (QDomNode block = first.nextSibling(); !block.isNull() && block != last;) {
        const QDomNode next = block.nextSibling();
        container.removeChild(block);
        block = next;
    }
    // The end mark and all siblings after it move into the first paragraph, leaving both marks
    // siblings there; whatever preceded the end mark goes with the last paragraph.
    for (QDomNode node = end; !node.isNull();) {
        const QDomNode next = node.nextSibling();
        first.appendChild(node);
        node = next;
    }
    container.removeChild(last);
    return true;
}

bool WordText::setRangeText(QDomElement start, QDomElement end, const QString& text)
{
    // Both checks come before any edit, so a false result leaves the document as it was.
    if (start.parentNode().toElement().tagName() != WordXml::kParagraph ||
        end.parentNode().toElement().tagName() != WordXml::kParagraph) {
        qWarning() << "Bookmark" << start.attribute(QStringLiteral("w:name")) << "does not lie in paragraphs";
        return false;
    }
    // Taken before merging: the first run after the start mark, up to the end mark or, when the
    // marks lie in different paragraphs, the end of the start's paragraph.
    QDomElement runProperties = runPropertiesBetween(start.nextSibling(), end).cloneNode(true).toElement();
    if (!mergeParagraphs(start, end)) {
        qWarning() << "Bookmark" << start.attribute(QStringLiteral("w:name")) << "spans several containers";
        return false;
    }
    QDomElement paragraph = start.parentNode().toElement();
    // No run followed the start mark, so the run before it lends its formatting.
    if (runProperties.isNull())
        runProperties = runPropertiesBetween(paragraph.firstChild(), start).cloneNode(true).toElement();
    for (QDomNode node = start.nextSibling(); !node.isNull() && node != end;) {
        const QDomNode next = node.nextSibling();
        paragraph.removeChild(node);
        node = next;
    }
    QDomDocument document = paragraph.ownerDocument();
    const QDomElement paragraphProperties = paragraph.firstChildElement(QStringLiteral("w:pPr"));
    const QStringList textLines = lines(text);
    // With "a\nb" the first paragraph gets run a before the end mark; then a new paragraph
    // receives the end mark and its followers, is placed after, and gets run b before the mark.
    for (int i = 0; i < textLines.size(); ++i) {
        if (i > 0) {
            QDomElement next = document.createElement(WordXml::kParagraph);
            if (!paragraphProperties.isNull())
                next.appendChild(paragraphProperties.cloneNode(true));
            for (QDomNode node = end; !node.isNull();) {
                const QDomNode following = node.nextSibling();
                next.appendChild(node);
                node = following;
            }
            paragraph.parentNode().insertAfter(next, paragraph);
            paragraph = next;
        }
        if (!textLines.at(i).isEmpty())
            paragraph.insertBefore(makeRun(document, runProperties, textLines.at(i)), end);
    }
    return true;
}
