#pragma once

#include <QString>

// A small report template made at test time: a titled paragraph with a
// bookmark, a table whose rows hold 6 and 4 cells, a bookmarked table with a
// table nested in a cell, a table inside a content control, a heading, a
// contents field and a page-count bookmark.
class ReportTemplateFixture
{
public:
    // Writes the template into folder; answers its path.
    static QString write(const QString& folder);
    static QString mainXml();
};
