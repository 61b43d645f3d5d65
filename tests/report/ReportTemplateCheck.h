#pragma once

#include <QString>
#include <QStringList>

// Proves that a report template holds every object the report addresses:
// the bookmarks and what they enclose, the twenty top-level tables with the
// rows and cells that are written, no vertical merge in a written row, the
// five inline shapes before the section table with the defect chart as the
// second, the heading styles and the package itself. Tables, cells,
// bookmarks and shapes are found the way the Word engine finds them. An
// empty list means the template is sound.
class ReportTemplateCheck
{
public:
    static QStringList problems(const QString& templatePath);

    static const QString kTemplateContentType;
};
