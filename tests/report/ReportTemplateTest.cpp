#include "ReportTemplateCheck.h"

#include "OoxmlCheck.h"
#include "report/QWordEngine.h"
#include "office/OfficePackage.h"
#include "office/OfficeXml.h"
#include "office/WordStory.h"
#include "system/AppPaths.h"

#include <QDomDocument>
#include <QTemporaryDir>

#include <cctype>
#include <functional>

#include <gtest/gtest.h>

namespace {
const QString kMainPart = QStringLiteral("word/document.xml");

QString templatePath(const QString& name)
{
    return AppPaths::installDir() + QStringLiteral("/Report-Modal/") + name;
}

class ReportTemplateTest : public testing::TestWithParam<const char*>
{
protected:
    QString path() const { return templatePath(QLatin1String(GetParam())); }
};

TEST_P(ReportTemplateTest, HoldsEveryObjectTheReportAddresses)
{
    EXPECT_EQ(ReportTemplateCheck::problems(path()), QStringList());
}

TEST_P(ReportTemplateTest, SavedByTheEngineIsASoundDocument)
{
    QTemporaryDir folder;
    QWordEngine engine;
    ASSERT_TRUE(engine.Open(path(), false));
    const QString saved = folder.filePath(QStringLiteral("report.docx"));
    ASSERT_TRUE(engine.save(saved));
    EXPECT_EQ(OoxmlCheck::problems(saved, OoxmlCheck::kWordDocument), QStringList());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ReportTemplateTest, testing::Values("Report-Test.dotx", "Report-Test_en.dotx"));

// A fault put into a sound template, and what the check must say about it.
struct Fault
{
    const char* name;
    std::function<void(QDomElement body, WordStory& story)> apply;
    const char* expected;
};

void removeNode(const QDomNode& node)
{
    node.parentNode().removeChild(node);
}

QDomElement bookmarkStart(WordStory& story, const QString& name)
{
    QDomElement start;
    QDomElement end;
    story.bookmark(name, &start, &end);
    return start;
}

const Fault kFaults[] = {
    {"missing bookmark", [](QDomElement, WordStory& story) { removeNode(bookmarkStart(story, "lbDefectCount1")); },
     "bookmark lbDefectCount1 is missing"},
    {"missing table", [](QDomElement, WordStory& story) { removeNode(story.table(7)); },
     "19 top-level tables instead of 20"},
    {"short section table", [](QDomElement, WordStory& story) { removeNode(story.row(20, 12)); },
     "table 20 has 11 rows, not 12"},
    {"merged written row",
     [](QDomElement body, WordStory& story) {
         QDomElement properties = story.cell(5, 2, 1).firstChildElement("w:tcPr");
         properties.appendChild(body.ownerDocument().createElement("w:vMerge"));
     },
     "table 5 row 2 is written but merged vertically"},
    {"unspanned total",
     [](QDomElement, WordStory& story) {
         removeNode(story.cell(6, 19, 1).firstChildElement("w:tcPr").firstChildElement("w:gridSpan"));
     },
     "table 6 row 19 does not start with a cell over two columns"},
    {"section mark before another table",
     [](QDomElement, WordStory& story) {
         const QDomElement start = bookmarkStart(story, "tbDefectDetail");
         const QDomElement table19 = story.table(19);
         QDomElement paragraph = table19.ownerDocument().createElement("w:p");
         paragraph.appendChild(start);
         table19.parentNode().insertBefore(paragraph, table19);
     },
     "bookmark tbDefectDetail does not enclose table 20 alone"},
    {"picture in the section table",
     [](QDomElement, WordStory& story) {
         const QDomElement run = story.inlineShape(5).parentNode().parentNode().toElement();
         story.cell(20, 11, 1).firstChildElement("w:p").appendChild(run);
     },
     "table 20 holds an inline shape"},
    {"picture in place of the chart",
     [](QDomElement, WordStory& story) {
         QDomElement data = story.inlineShape(2).firstChildElement("a:graphic").firstChildElement("a:graphicData");
         data.setAttribute("uri", "http://schemas.openxmlformats.org/drawingml/2006/picture");
     },
     "inline shape 2 is not a chart"},
};

class ReportTemplateFaultTest : public testing::TestWithParam<Fault>
{
};

TEST_P(ReportTemplateFaultTest, IsFound)
{
    const Fault& fault = GetParam();
    OfficePackage package;
    ASSERT_TRUE(package.read(templatePath(QStringLiteral("Report-Test_en.dotx"))));
    QDomDocument main;
    ASSERT_TRUE(OfficeXml::parse(package.part(kMainPart), &main));
    const QDomElement body = main.documentElement().firstChildElement("w:body");
    WordStory story;
    story.reset(body);
    fault.apply(body, story);
    package.setPart(kMainPart, OfficeXml::serialize(main));
    QTemporaryDir folder;
    const QString faulty = folder.filePath(QStringLiteral("faulty.dotx"));
    ASSERT_TRUE(package.write(faulty));

    EXPECT_TRUE(ReportTemplateCheck::problems(faulty).contains(QLatin1String(fault.expected)))
        << ReportTemplateCheck::problems(faulty).join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Templates, ReportTemplateFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });
} // namespace
