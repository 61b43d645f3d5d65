#include "HostileTemplates.h"

#include "office/OfficePackage.h"
#include "report/CModelReport.h"
#include "system/AppPaths.h"

namespace {

// A part whose root holds paragraphs nested nDepth levels deep.
QByteArray DeeplyNested(const QByteArray& root, const QByteArray& nameSpace, int nDepth)
{
    return "<" + root + " xmlns:" + nameSpace + "><w:p>" + QByteArray("<w:p>").repeated(nDepth) +
           QByteArray("</w:p>").repeated(nDepth) + "</w:p></" + root + ">";
}

const QByteArray kWordNameSpace = "w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
const QByteArray kChartNameSpace =
    "c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" xmlns:w=\"urn:paragraphs\"";

const QString kChartPart = QStringLiteral("word/charts/chart1.xml");

// A chart whose text grows by entity expansion past what its bytes say.
const QByteArray kChartWithEntities =
    "<?xml version=\"1.0\"?><!DOCTYPE c:chartSpace [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;\">]>"
    "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">&y;</c:chartSpace>";

// A main part whose text names a control character: read as it stands, the
// document written from it would not be XML.
const QByteArray kDocumentWithAControlCharacter =
    "<w:document xmlns:" + kWordNameSpace + "><w:body><w:p><w:r><w:t>W&#1;20</w:t></w:r></w:p></w:body></w:document>";

// Styles that name an entity nobody declares.
const QByteArray kStylesWithAnUndeclaredEntity =
    "<w:styles xmlns:" + kWordNameSpace + "><w:style w:styleId=\"a\"><w:name w:val=\"&nbsp;\"/></w:style></w:styles>";

} // namespace

const QVector<HostileTemplate>& HostileTemplates::All()
{
    // Zeros deflate a thousandfold: three such parts are small on disk and
    // inflate past a template's bound.
    static const QByteArray zeros(24 * 1024 * 1024, '\0');
    static const QVector<HostileTemplate> all = {
        {"NoDocumentRelationships", {"word/_rels/document.xml.rels"}, {}, "word/_rels/document.xml.rels"},
        {"NoStyles", {"word/styles.xml"}, {}, "word/styles.xml"},
        {"NoChart", {kChartPart}, {}, "word/charts/chart1.xml"},
        {"DeepNesting",
         {},
         {{"word/document.xml", DeeplyNested("w:document", kWordNameSpace, 200000)}},
         "deeper than 256 levels"},
        {"ZipBomb",
         {},
         {{"word/media/a.bin", zeros}, {"word/media/b.bin", zeros}, {"word/media/c.bin", zeros}},
         "more than 67108864 bytes"},
        {"ChartEntities", {}, {{kChartPart, kChartWithEntities}}, "word/charts/chart1.xml cannot be read"},
        {"DeepChart",
         {},
         {{kChartPart, DeeplyNested("c:chartSpace", kChartNameSpace, 200000)}},
         "word/charts/chart1.xml cannot be read"},
        {"ControlCharacterReference",
         {},
         {{"word/document.xml", kDocumentWithAControlCharacter}},
         "it holds a character XML does not allow, U+0001"},
        {"UndeclaredEntity",
         {},
         {{"word/styles.xml", kStylesWithAnUndeclaredEntity}},
         "it refers to an entity it does not declare"},
    };
    return all;
}

bool HostileTemplates::Write(const HostileTemplate& hostile, const QString& strPath)
{
    OfficePackage shipped;
    if (!shipped.read(AppPaths::installDir() + "/Report-Modal/" + CModelReport::TemplateFileName(true)))
        return false;
    OfficePackage made;
    for (const QString& strName : shipped.partNames()) {
        if (!hostile.removed.contains(strName))
            made.setPart(strName, hostile.replaced.value(strName, shipped.part(strName)));
    }
    for (auto it = hostile.replaced.cbegin(); it != hostile.replaced.cend(); ++it)
        made.setPart(it.key(), it.value());
    return made.write(strPath);
}
