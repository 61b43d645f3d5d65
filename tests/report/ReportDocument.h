#pragma once

#include "office/WordPackage.h"
#include "office/WordStory.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A saved report read back the way the Word engine finds things in it:
// tables, rows and cells counted from 1, bookmarks by name, and the points
// of its first chart.
class ReportDocument
{
public:
    bool open(const QString& path);

    int rowCount(int table);
    QString cellText(int table, int row, int column);
    // The texts of the cell's paragraphs.
    QStringList cellLines(int table, int row, int column);
    int cellCount(int table, int row);
    // Pictures placed in the cell.
    int pictureCount(int table, int row, int column);
    // The bytes of the pictures placed in the cell, in their order.
    QList<QByteArray> cellPictures(int table, int row, int column);
    // The row's height in points; 0 without a height of its own.
    double rowHeight(int table, int row);
    // The paragraph before the table starts a new page.
    bool pageBreakBefore(int table);
    // The cell's shading colour as "RRGGBB"; empty without one.
    QString cellFill(int table, int row, int column);
    QString bookmarkText(const QString& name);
    QStringList chartCategories() const { return m_categories; }
    QStringList chartValues() const { return m_values; }

private:
    WordPackage m_package;
    WordStory m_story;
    QStringList m_categories;
    QStringList m_values;
};
