#pragma once

#include <QDomElement>
#include <QHash>
#include <QVector>

// Finds tables, rows, cells, bookmarks and inline shapes of the main story.
//
// A report writes tens of thousands of cells, so the story keeps what it has
// found and the editor tells it what it changed, instead of rescanning the
// document on every call.
class WordStory
{
public:
    void reset(const QDomElement& body);

    // The t-th top-level table (one inside a body-level content control
    // counts), 1-based; null when missing.
    QDomElement table(int t);
    QDomElement row(int t, int r);
    QDomElement cell(int t, int r, int c);
    static QDomElement cellOfRow(const QDomElement& row, int c);
    // The body-level block (paragraph, table or content control) holding node.
    QDomElement blockOf(QDomNode node) const;
    // The top-level table in a block: the block itself or the table of a
    // body-level content control.
    static QDomElement tableInBlock(const QDomElement& block);

    bool bookmark(const QString& name, QDomElement* start, QDomElement* end);

    QDomElement inlineShape(int n);
    // A new inline shape: placed among the known ones by document order.
    void addInlineShape(const QDomElement& shape);

    void tablesChanged();
    void rowsChanged(const QDomElement& table);
    void bookmarksChanged() { m_bookmarksValid = false; }
    void shapesChanged() { m_shapesValid = false; }

private:
    void indexTables();
    void indexBookmarks();
    void indexShapes();
    bool precedes(const QDomNode& a, const QDomNode& b) const;

    QDomElement m_body;
    QVector<QDomElement> m_tables;
    bool m_tablesValid = false;
    QHash<int, QVector<QDomElement>> m_rows;
    QHash<QString, QDomElement> m_bookmarkStarts;
    QHash<QString, QDomElement> m_bookmarkEnds;
    bool m_bookmarksValid = false;
    QVector<QDomElement> m_shapes;
    bool m_shapesValid = false;
};
