#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>

// The data of a chart part (DrawingML chart) placed in a word-processing
// document. The chart keeps its data twice: in the caches of its series,
// which the word processor draws, and in a workbook it links to, which the
// word processor opens for editing. Written caches make the workbook stale,
// so the link to it goes.
class WordChart
{
public:
    // The relationship id of the chart drawn by an inline shape (wp:inline);
    // empty when the shape is not a chart.
    static QString chartRelationship(const QDomElement& inlineShape);

    // Rewrites the categories and values of the chart's first series to
    // exactly the given points (the shorter list decides how many), with
    // the ranges of the first two workbook columns from row 2. False when
    // the chart has no series.
    static bool setFirstSeries(QDomDocument& chart, const QStringList& names, const QStringList& values);

    // Removes the chart's link to its workbook; answers the link's
    // relationship id, empty when there was none.
    static QString dropExternalData(QDomDocument& chart);
};
