/*
 * Caches lookups in one body element of a Word document: top-level tables, each table's rows,
 * bookmark marks and inline shapes. Each cache is filled lazily on first use and marked stale by
 * reset or by the *Changed calls, which editing code must make after altering the tree. Only
 * bookmark checks whether what it found still lies in the body. Tables, rows and shapes are
 * numbered from 1, cells are found by walking a row, and addInlineShape keeps the shape list in
 * document order without a rescan.
 */
#include "WordStory.h"

#include "WordXml.h"

namespace {
const QString kTable = QStringLiteral("w:tbl");
const QString kContentControl = QStringLiteral("w:sdt");
const QString kRow = QStringLiteral("w:tr");
const QString kCell = QStringLiteral("w:tc");
} // namespace

void WordStory::reset(const QDomElement& body)
{
    m_body = body;
    // Every cache refers to elements of the previous body, so all are invalidated; tablesChanged
    // also empties the row lists.
    tablesChanged();
    m_bookmarksValid = false;
    m_shapesValid = false;
}

QDomElement WordStory::tableInBlock(const QDomElement& block)
{
    if (block.tagName() == kTable)
        return block;
    // For a content control only the first table directly inside its w:sdtContent is returned; any
    // other block gives null.
    if (block.tagName() == kContentControl)
        return block.firstChildElement(QStringLiteral("w:sdtContent")).firstChildElement(kTable);
    return QDomElement();
}

void WordStory::indexTables()
{
    m_tables.clear();
    // Only direct children of the body are visited, so tables nested in cells get no number; body
    // p, tbl, sdt(tbl, tbl) numbers its tables 1, 2 and 3.
    for (QDomElement block = m_body.firstChildElement(); !block.isNull(); block = block.nextSiblingElement()) {
        if (block.tagName() == kTable) {
            m_tables.append(block);
        } else if (block.tagName() == kContentControl) {
            const QDomElement content = block.firstChildElement(QStringLiteral("w:sdtContent"));
            for (QDomElement inner = content.firstChildElement(kTable); !inner.isNull();
                 inner = inner.nextSiblingElement(kTable))
                m_tables.append(inner);
        }
    }
    m_tablesValid = true;
}

void WordStory::tablesChanged()
{
    m_tablesValid = false;
    // Row lists are keyed by table number, and a change to the table list may shift every number,
    // so none can be kept.
    m_rows.clear();
}

void WordStory::rowsChanged(const QDomElement& table)
{
    // Maps each cached number back to its table through m_tables and drops that one list; a table
    // whose rows were never cached changes nothing.
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        if (m_tables.value(it.key() - 1) == table) {
            m_rows.erase(it);
            return;
        }
    }
}

QDomElement WordStory::table(int t)
{
    if (!m_tablesValid)
        indexTables();
    return t >= 1 && t <= m_tables.size() ? m_tables.at(t - 1) : QDomElement();
}

QDomElement WordStory::row(int t, int r)
{
    // A table's direct w:tr children are collected once and reused: row(2, 3) first scans table 2,
    // stores its rows under key 2, then returns the third. A missing table leaves nothing cached.
    auto rows = m_rows.find(t);
    if (rows == m_rows.end()) {
        const QDomElement tableElement = table(t);
        if (tableElement.isNull())
            return QDomElement();
        QVector<QDomElement> found;
        for (QDomElement rowElement = tableElement.firstChildElement(kRow); !rowElement.isNull();
             rowElement = rowElement.nextSiblingElement(kRow))
            found.append(rowElement);
        rows = m_rows.insert(t, found);
    }
    return r >= 1 && r <= rows->size() ? rows->at(r - 1) : QDomElement();
}

QDomElement WordStory::cellOfRow(const QDomElement& row, int c)
{
    if (c < 1)
        return QDomElement();
    QDomElement cellElement = row.firstChildElement(kCell);
    // Counts w:tc elements, not grid columns, so a spanned cell counts once; c = 3 steps twice
    // from the first cell and gives null when the row has fewer cells.
    for (int i = 1; i < c && !cellElement.isNull(); ++i)
        cellElement = cellElement.nextSiblingElement(kCell);
    return cellElement;
}

QDomElement WordStory::cell(int t, int r, int c)
{
    return cellOfRow(row(t, r), c);
}

QDomElement WordStory::blockOf(QDomNode node) const
{
    // Climbs until the parent is the body; a node outside the body climbs past the root and yields
    // a null element.
    while (!node.isNull() && node.parentNode() != m_body)
        node = node.parentNode();
    return node.toElement();
}

void WordStory::indexBookmarks()
{
    m_bookmarkStarts.clear();
    m_bookmarkEnds.clear();
    const QDomNodeList starts = m_body.elementsByTagName(QStringLiteral("w:bookmarkStart"));
    for (int i = 0; i < starts.size(); ++i) {
        const QDomElement start = starts.at(i).toElement();
        const QString name = start.attribute(QStringLiteral("w:name"));
        // Starts are kept by name with the first in document order winning; ends are keyed by
        // w:id, where a later duplicate replaces an earlier one.
        if (!m_bookmarkStarts.contains(name))
            m_bookmarkStarts.insert(name, start);
    }
    const QDomNodeList ends = m_body.elementsByTagName(QStringLiteral("w:bookmarkEnd"));
    for (int i = 0; i < ends.size(); ++i) {
        const QDomElement end = ends.at(i).toElement();
        m_bookmarkEnds.insert(end.attribute(QStringLiteral("w:id")), end);
    }
    m_bookmarksValid = true;
}

bool WordStory::bookmark(const QString& name, QDomElement* start, QDomElement* end)
{
    // At most two passes: the cache may hold marks that have since left the body, so a pair found
    // outside it forces one rescan. An unknown name gives a null start and stops at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!m_bookmarksValid)
            indexBookmarks();
        *start = m_bookmarkStarts.value(name);
        *end = m_bookmarkEnds.value(start->attribute(QStringLiteral("w:id")));
        // A mark removed with a replaced cell invalidates what was found.
        if (start->isNull() || (WordXml::isInside(*start, m_body) && WordXml::isInside(*end, m_body)))
            break;
        m_bookmarksValid = false;
    }
    return !start->isNull() && !end->isNull() && WordXml::isInside(*start, m_body) && WordXml::isInside(*end, m_body);
}

void WordStory::indexShapes()
{
    m_shapes.clear();
    const QDomNodeList shapes = m_body.elementsByTagName(QStringLiteral("wp:inline"));
    for (int i = 0; i < shapes.size(); ++i)
        m_shapes.append(shapes.at(i).toElement());
    m_shapesValid = true;
}

QDomElement WordStory::inlineShape(int n)
{
    if (!m_shapesValid)
        indexShapes();
    return n >= 1 && n <= m_shapes.size() ? m_shapes.at(n - 1) : QDomElement();
}

void WordStory::addInlineShape(const QDomElement& shape)
{
    // A stale list needs no update, as the next inlineShape call rescans the body.
    if (!m_shapesValid)
        return;
    // Reports place pictures front to back, so the search from the end
    // usually stops at once.
    int position = m_shapes.size();
    // Steps back past each known shape the new one precedes: with shapes 1 to 5 and the new one
    // lying between shapes 3 and 4, it stops at index 3 and becomes shape 4.
    while (position > 0 && precedes(shape, m_shapes.at(position - 1)))
        --position;
    m_shapes.insert(position, shape);
}

bool WordStory::precedes(const QDomNode& a, const QDomNode& b) const
{
    QVector<QDomNode> pathA;
    QVector<QDomNode> pathB;
    for (QDomNode node = a; !node.isNull(); node = node.parentNode())
        pathA.prepend(node);
    for (QDomNode node = b; !node.isNull(); node = node.parentNode())
        pathB.prepend(node);
    int depth = 0;
    while (depth < pathA.size() && depth < pathB.size() && pathA.at(depth) == pathB.at(depth))
        ++depth;
    // One path is a prefix of the other: an ancestor precedes its descendants, and a node does not
    // precede itself.
    if (depth == pathA.size() || depth == pathB.size())
        return pathA.size() < pathB.size();
    const QDomNode branchA = pathA.at(depth);
    const QDomNode branchB = pathB.at(depth);
    // Walk forward from a's branch; siblings are few except at body level,
    // where pictures of one report land close together.
    for (QDomNode node = branchA.nextSibling(); !node.isNull(); node = node.nextSibling()) {
        if (node == branchB)
            return true;
    }
    return false;
}
