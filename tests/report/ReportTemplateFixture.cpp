/*
 * Builds a small Word template in memory for tests. Helpers turn cell counts and a label prefix
 * into WordprocessingML table text, and mainXml assembles the body around three such tables. write
 * then puts that body into a package with content types, relationships and a styles part. Every
 * cell's text is its prefix, row number and cell number, so a test can tell which cell it reads.
 */
#include "ReportTemplateFixture.h"

#include "office/OfficePackage.h"

namespace {
// Declared on the w:document root so the w: and r: prefixes in the body resolve.
const char* const kNamespaces = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                                "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// One fixed-width cell holding a centered italic paragraph with the given text. mainXml searches
// for this exact closing markup, so it must not change on its own.
QString cell(const QString& text)
{
    return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"1200\" w:type=\"dxa\"/></w:tcPr><w:p><w:pPr><w:jc "
                          "w:val=\"center\"/></w:pPr><w:r><w:rPr><w:i/></w:rPr><w:t>%1</w:t></w:r></w:p></w:tc>")
        .arg(text);
}

// Cells are labelled with the prefix plus their number: row(3, "a1.") gives a1.1, a1.2 and a1.3.
QString row(int cells, const QString& prefix)
{
    QString xml = QStringLiteral("<w:tr>");
    for (int c = 1; c <= cells; ++c)
        xml += cell(prefix + QString::number(c));
    return xml + QStringLiteral("</w:tr>");
}

// One row per entry of rowCells, labelled with the prefix, the row number and a dot: table({6, 4},
// "a") yields cells a1.1 to a1.6 and a2.1 to a2.4. The grid always declares six columns, whatever
// the rows hold.
QString table(const QList<int>& rowCells, const QString& prefix)
{
    QString xml =
        QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders><w:top w:val=\"single\"/>"
                       "<w:left w:val=\"single\"/><w:bottom w:val=\"single\"/><w:right w:val=\"single\"/>"
                       "<w:insideH w:val=\"single\"/><w:insideV w:val=\"single\"/></w:tblBorders></w:tblPr><w:tblGrid>"
                       "<w:gridCol/><w:gridCol/><w:gridCol/><w:gridCol/><w:gridCol/><w:gridCol/>"
                       "</w:tblGrid>");
    for (int r = 0; r < rowCells.size(); ++r)
        xml += row(rowCells.at(r), QStringLiteral("%1%2.").arg(prefix).arg(r + 1));
    return xml + QStringLiteral("</w:tbl>");
}
} // namespace

QString ReportTemplateFixture::mainXml()
{
    // The nested and detail tables are built first so the nested one can be spliced into the
    // detail text.
    QString nested = table({2}, QStringLiteral("n"));
    // The splice matches the exact markup cell() writes for d3.2; if that markup changes, replace
    // finds nothing and the nested table is left out without any error.
    QString detail = table({2, 2, 2}, QStringLiteral("d"));
    // A nested table in the detail table's last cell: it never counts.
    detail.replace(QStringLiteral("<w:t>d3.2</w:t></w:r></w:p></w:tc>"),
                   QStringLiteral("<w:t>d3.2</w:t></w:r></w:p>%1<w:p/></w:tc>").arg(nested));
    // Body order: a contents field whose bookmark spans two paragraphs, a heading, and a title
    // paragraph whose bookmark wraps one bold run. Then table a, an empty paragraph, the tbDetail
    // mark in paragraphs around the detail table, table s inside a content control, and an empty
    // page-count mark. The four arguments fill %1 to %4 in one pass.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                          "<w:document %1><w:body>"
                          "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"contents\"/>"
                          "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
                          "<w:r><w:instrText xml:space=\"preserve\"> TOC \\o \"1-3\" \\h </w:instrText></w:r>"
                          "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>old entry</w:t></w:r></w:p>"
                          "<w:p><w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:bookmarkEnd w:id=\"1\"/></w:p>"
                          "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>Results</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:jc w:val=\"left\"/></w:pPr><w:r><w:t>Title: </w:t></w:r>"
                          "<w:bookmarkStart w:id=\"2\" w:name=\"title\"/><w:r><w:rPr><w:b/></w:rPr>"
                          "<w:t>placeholder</w:t></w:r><w:bookmarkEnd w:id=\"2\"/><w:r><w:t> end</w:t></w:r></w:p>"
                          "%2<w:p/>"
                          "<w:p><w:bookmarkStart w:id=\"3\" w:name=\"tbDetail\"/></w:p>%3"
                          "<w:p><w:bookmarkEnd w:id=\"3\"/></w:p>"
                          "<w:sdt><w:sdtPr/><w:sdtContent>%4</w:sdtContent></w:sdt>"
                          "<w:p><w:r><w:t>Pages: </w:t></w:r><w:bookmarkStart w:id=\"4\" w:name=\"lbReportPageCount\"/>"
                          "<w:bookmarkEnd w:id=\"4\"/></w:p>"
                          "<w:sectPr/></w:body></w:document>")
        .arg(QLatin1String(kNamespaces), table({6, 4}, QStringLiteral("a")), detail, table({1}, QStringLiteral("s")));
}

// Returns the written path, or an empty string when the package cannot be written.
QString ReportTemplateFixture::write(const QString& folder)
{
    // Parts: content types declaring the template main type and styles, the root relationship to
    // word/document.xml, the document relationship to styles.xml, and a styles part with heading 1
    // and toc 1.
    OfficePackage package;
    package.setPart(
        QStringLiteral("[Content_Types].xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml\"/>"
        "<Override PartName=\"/word/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
        "</Types>");
    package.setPart(QStringLiteral("_rels/.rels"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rId1\" "
                    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                    "Target=\"word/document.xml\"/></Relationships>");
    package.setPart(QStringLiteral("word/_rels/document.xml.rels"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rId1\" "
                    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                    "Target=\"styles.xml\"/></Relationships>");
    package.setPart(QStringLiteral("word/styles.xml"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                    "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
                    "<w:pPr><w:outlineLvl w:val=\"0\"/></w:pPr><w:rPr><w:sz w:val=\"32\"/></w:rPr></w:style>"
                    "<w:style w:type=\"paragraph\" w:styleId=\"TOC1\"><w:name w:val=\"toc 1\"/></w:style>"
                    "</w:styles>");
    package.setPart(QStringLiteral("word/document.xml"), mainXml().toUtf8());
    // The name is fixed, so two writes into one folder target the same path.
    const QString path = folder + QStringLiteral("/Report-Test.dotx");
    return package.write(path) ? path : QString();
}
