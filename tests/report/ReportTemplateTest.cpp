/*
 * Tests the shipped report templates and the code that reads them. The two templates in the
 * install folder's Report-Modal directory must pass ReportTemplateCheck. Once filled through
 * QWordEngine as the report fills them, each must also save as a document OoxmlCheck accepts.
 * Bounds tests put hostile content into one part of the English template and expect WordPackage to
 * refuse it with an exact message and log line; a save test expects an invalid character in the
 * body to fail the save. Fault tests each damage the English template's main part in one way and
 * expect the check to name that damage.
 */
#include "ReportTemplateCheck.h"

#include "HostileXml.h"
#include "LogCapture.h"
#include "OoxmlCheck.h"
#include "ParamName.h"
#include "report/QWordEngine.h"
#include "office/OfficePackage.h"
#include "office/OfficeXml.h"
#include "office/WordPackage.h"
#include "office/WordStory.h"
#include "system/AppPaths.h"

#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cctype>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {
// Main part path inside the shipped templates; the fault tests replace this part.
const QString kMainPart = QStringLiteral("word/document.xml");

QString templatePath(const QString& name)
{
    return AppPaths::installDir() + QStringLiteral("/Report-Modal/") + name;
}

QByteArray FileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReportTemplateTest : public testing::TestWithParam<const char*>
{
protected:
    // The test parameter is the template's file name.
    QString path() const { return templatePath(QLatin1String(GetParam())); }
};

TEST_P(ReportTemplateTest, HoldsEveryObjectTheReportAddresses)
{
    // An empty list means no problem was found.
    EXPECT_EQ(ReportTemplateCheck::problems(path()), QStringList());
}

// Writes where the report writes, for two sections of three defects each.
void fillLikeAReport(QWordEngine& engine, const QString& photo)
{
    // Two title-page marks and the three count marks that sit between tables, covering both kinds
    // of placement.
    for (const char* mark : {"lbProjectName", "lbOrgContacter", "lbDefectCount2", "lbDefectCount1", "lbDefectCount"})
        engine.SetBookmarkText(QLatin1String(mark), QStringLiteral("%1 text").arg(QLatin1String(mark)));
    engine.SetTableCellText(1, 9, 4, QStringLiteral("2 sections/80m"));
    engine.SetTableCellText(1, 15, 3, QStringLiteral("jetting"));
    // Row 2 of tables 2, 4 and 5 and row 3 of table 19 are data rows the check requires. The later
    // writes to row 3 of table 2 and row 4 of table 19 lie past those tables' exact template row
    // counts, so they land in the added rows.
    for (int table : {2, 4, 5, 19})
        EXPECT_TRUE(engine.InsertTableRow(table, table == 19 ? 3 : 2, 1)) << table;
    engine.SetTableRowTexts(2, 3, 1, {"2", "Sewer (PVC)", "300", "40", "40", "1 section"}, 1);
    engine.SetTableRowTexts(3, 13, 5, {"2", "1", "1", "0", "1", "0", "0", "0", "there are 1 other defects"}, 1);
    engine.SetTableRowTexts(6, 19, 2, {"1", "2", "3", "0", "6"}, 1);
    engine.SetTableCellText(19, 4, 18, QStringLiteral("advice"));
    // The section table is copied from its bookmark, so the loop fills table 20 and its copy,
    // table 21.
    EXPECT_TRUE(engine.CopyTableFromBookmark(QStringLiteral("tbDefectDetail"), 1));
    // Pictures are numbered after the five inline shapes the check requires before table 20: table
    // 20 takes 6 to 8 and table 21 takes 9 to 11.
    int shape = 6;
    for (int table : {20, 21}) {
        engine.SetTableBlockTexts(table, 1, 2, {{"/records/a.mp4", "W1", "W2"}, {"2001", "1.5m", "1.6m"}}, 2, 1);
        EXPECT_TRUE(engine.InsertTableRow(table, 8, 1));
        // Rows 8 to 10 hold three defects once a row has been inserted at row 8.
        for (int row = 8; row <= 10; ++row)
            engine.SetTableRowTexts(table, row, 1, {"1.00m", "(PL) Rupture", "2.0", "2", "Structural defects", "1"}, 1);
        EXPECT_TRUE(engine.InsertTableRow(table, 12, 2));
        for (int j = 0; j < 3; ++j) {
            // Three photos per table, two to a row: j = 0 goes to row 12 column 1, j = 1 to row 12
            // column 2, and j = 2 to row 14 column 1, each with its caption in the row below.
            const int row = 12 + 2 * (j / 2);
            EXPECT_TRUE(engine.SetTableCellPic(table, shape++, row, 1 + j % 2, photo, 265, 187)) << table << j;
            engine.SetTableCellText(table, row + 1, 1 + j % 2, QStringLiteral("image %1").arg(j + 1));
        }
        // A page break follows the first section only.
        if (table == 20)
            engine.InsertPageBreak();
    }
    // The contents and page-count fields are set last, after all content is in place.
    EXPECT_TRUE(engine.UpdateContent(QStringLiteral("contents")));
    EXPECT_TRUE(engine.SetBookmarkField(QStringLiteral("lbReportPageCount"), QStringLiteral("NUMPAGES")));
}

TEST_P(ReportTemplateTest, FilledWhereTheReportWritesIsASoundDocument)
{
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("photo.png"));
    // A solid-colour PNG written to the temporary folder serves as the photo.
    QImage image(400, 280, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(photo));
    QWordEngine engine;
    ASSERT_TRUE(engine.Open(path(), false));
    fillLikeAReport(engine, photo);
    const QString saved = folder.filePath(QStringLiteral("report.docx"));
    ASSERT_TRUE(engine.save(saved));
    // The filled document must pass the package check as a Word document rather than a template.
    EXPECT_EQ(OoxmlCheck::problems(saved, OoxmlCheck::kWordDocument), QStringList());
}

// Every parameterised template test above runs for both shipped languages.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ReportTemplateTest, testing::Values("Report-Test.dotx", "Report-Test_en.dotx"));

struct HostilePartCase
{
    const char* part;
    HostileXml::Attack attack;
};

class ReportTemplateBoundsTest : public testing::TestWithParam<HostilePartCase>
{
};

// A template part past the bounds, small on disk, is refused while its text
// is scanned, before a document of thirty times its size is built; the
// refusal names the template, the part and the reason, and the template is
// left as it was. The shipped templates stay well below.
TEST_P(ReportTemplateBoundsTest, HostilePartIsRefusedBeforeItIsBuilt)
{
    const HostilePartCase& c = GetParam();
    // The inserted content is sized from the template node bound.
    const qint64 nodeBound = OfficeXml::kTemplatePart.maxNodes;
    OfficePackage package;
    ASSERT_TRUE(package.read(templatePath(QStringLiteral("Report-Test_en.dotx"))));
    QByteArray part = package.part(c.part);
    // Insertion goes just before the root's closing tag, so the added content stays inside the
    // root element.
    const int rootEnd = part.lastIndexOf("</");
    ASSERT_GT(rootEnd, 0);
    part.insert(rootEnd, c.attack.content(nodeBound).toUtf8());
    package.setPart(c.part, part);
    QTemporaryDir folder;
    const QString hostile = folder.filePath(QStringLiteral("hostile.dotx"));
    ASSERT_TRUE(package.write(hostile));
    const QByteArray written = FileContent(hostile);

    WordPackage word;
    LogCapture log;
    EXPECT_FALSE(word.open(hostile));
    EXPECT_EQ(word.errorString(), QStringLiteral("the part %1 cannot be read (line %2: %3)")
                                      .arg(c.part)
                                      .arg(part.left(rootEnd).count('\n') + 1)
                                      .arg(c.attack.Reason(nodeBound)));
    EXPECT_TRUE(log.contains("Template " + hostile + " refused: " + word.errorString()))
        << qPrintable(log.messages().join('|'));
    EXPECT_EQ(FileContent(hostile), written);
    // The same WordPackage must still open the untouched shipped template after the refusal.
    EXPECT_TRUE(word.open(templatePath(QStringLiteral("Report-Test_en.dotx")))) << word.errorString().toStdString();
}

// A part that would not be XML is not written: the save fails, says which
// part and why, and leaves no file.
TEST(WordPackageSaveTest, APartThatWouldNotBeXmlFailsTheSave)
{
    WordPackage word;
    ASSERT_TRUE(word.open(templatePath(QStringLiteral("Report-Test_en.dotx")))) << word.errorString().toStdString();
    // QChar(1) is a control character that XML 1.0 does not allow, so the serialized body cannot
    // be well-formed.
    word.body().appendChild(word.main().createTextNode(QStringLiteral("W") + QChar(1) + QStringLiteral("20")));
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("report.docx"));
    LogCapture log;
    EXPECT_FALSE(word.save(saved));
    EXPECT_TRUE(log.contains("Package: the part word/document.xml would not be well-formed XML (line "))
        << qPrintable(log.messages().join('|'));
    EXPECT_FALSE(QFile::exists(saved));
}

// Every entry of HostileXml::kAttacks against each of three parts: the main part, the styles and
// the content types.
std::vector<HostilePartCase> HostilePartCases()
{
    std::vector<HostilePartCase> cases;
    for (const char* part : {"word/document.xml", "word/styles.xml", "[Content_Types].xml"})
        for (const HostileXml::Attack& attack : HostileXml::kAttacks)
            cases.push_back({part, attack});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Parts, ReportTemplateBoundsTest, testing::ValuesIn(HostilePartCases()),
                         [](const testing::TestParamInfo<HostilePartCase>& info) {
                             return ParamName(QString::fromLatin1(info.param.part)) + "_" +
                                    HostileXml::AttackName(info.param.attack);
                         });

// A fault put into a sound template, and what the check must say about it.
struct Fault
{
    const char* name;
    std::function<void(QDomElement body, WordStory& story)> apply;
    const char* expected;
};

// Detaches a node from its parent.
void removeNode(const QDomNode& node)
{
    node.parentNode().removeChild(node);
}

// Start element of the named bookmark, as WordStory reports it.
QDomElement bookmarkStart(WordStory& story, const QString& name)
{
    QDomElement start;
    QDomElement end;
    story.bookmark(name, &start, &end);
    return start;
}

// Each fault damages one thing and gives the message it must cause. Other messages may appear as
// well, since the test only asks that the list contain this one.
const Fault kFaults[] = {
    {"missing bookmark", [](QDomElement, WordStory& story) { removeNode(bookmarkStart(story, "lbDefectCount1")); },
     "bookmark lbDefectCount1 is missing"},
    {"missing table", [](QDomElement, WordStory& story) { removeNode(story.table(7)); },
     "19 top-level tables instead of 20"},
    {"short section table", [](QDomElement, WordStory& story) { removeNode(story.row(20, 12)); },
     "table 20 has 11 rows, not 12"},
    {"merged written row",
     [](QDomElement body, WordStory& story) {
         // Adds w:vMerge to a cell of table 5 row 2, a written row.
         QDomElement properties = story.cell(5, 2, 1).firstChildElement("w:tcPr");
         properties.appendChild(body.ownerDocument().createElement("w:vMerge"));
     },
     "table 5 row 2 is written but merged vertically"},
    {"unspanned total",
     [](QDomElement, WordStory& story) {
         // Without its w:gridSpan, the first total cell covers one column.
         removeNode(story.cell(6, 19, 1).firstChildElement("w:tcPr").firstChildElement("w:gridSpan"));
     },
     "table 6 row 19 does not start with a cell over two columns"},
    {"section mark before another table",
     [](QDomElement, WordStory& story) {
         // Moving the start into a new paragraph before table 19 makes the mark span tables 19 and
         // 20.
         const QDomElement start = bookmarkStart(story, "tbDefectDetail");
         const QDomElement table19 = story.table(19);
         QDomElement paragraph = table19.ownerDocument().createElement("w:p");
         paragraph.appendChild(start);
         table19.parentNode().insertBefore(paragraph, table19);
     },
     "bookmark tbDefectDetail does not enclose table 20 alone"},
    {"section mark ending inside the table",
     [](QDomElement body, WordStory& story) {
         // The end with the start's w:id is moved into table 20 row 12 cell 2, inside the table it
         // should enclose.
         const QDomNodeList ends = body.elementsByTagName("w:bookmarkEnd");
         const QString id = bookmarkStart(story, "tbDefectDetail").attribute("w:id");
         for (int i = 0; i < ends.size(); ++i) {
             if (ends.at(i).toElement().attribute("w:id") == id) {
                 story.cell(20, 12, 2).firstChildElement("w:p").appendChild(ends.at(i));
                 break;
             }
         }
     },
     "bookmark tbDefectDetail does not enclose table 20 alone"},
    {"contents without a field",
     [](QDomElement body, WordStory&) {
         const QDomNodeList instructions = body.elementsByTagName("w:instrText");
         // Runs backwards because the node list is live and shrinks as nodes are removed. This
         // strips every field instruction in the body, the contents field's included.
         for (int i = instructions.size() - 1; i >= 0; --i)
             removeNode(instructions.at(i));
     },
     "bookmark contents holds no contents field over headings 1 to 3"},
    {"picture in the section table",
     [](QDomElement, WordStory& story) {
         // The element two levels above inline shape 5 is moved into table 20 row 11, so table 20
         // then holds a drawing.
         const QDomElement run = story.inlineShape(5).parentNode().parentNode().toElement();
         story.cell(20, 11, 1).firstChildElement("w:p").appendChild(run);
     },
     "table 20 holds an inline shape"},
    {"picture in place of the chart",
     [](QDomElement, WordStory& story) {
         QDomElement data = story.inlineShape(2).firstChildElement("a:graphic").firstChildElement("a:graphicData");
         // Only the URI changes and the c:chart child stays, yet the check must still refuse the
         // shape.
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
    // The main part is parsed, damaged in memory and written back; every other part is copied
    // unchanged.
    QDomDocument main;
    ASSERT_TRUE(OfficeXml::parse(package.part(kMainPart), &main));
    const QDomElement body = main.documentElement().firstChildElement("w:body");
    WordStory story;
    // The story is reset to this body, so the fault's lookups return nodes of the document that is
    // later serialized.
    story.reset(body);
    fault.apply(body, story);
    QByteArray faultyMain;
    ASSERT_TRUE(OfficeXml::serialize(main, &faultyMain, nullptr));
    package.setPart(kMainPart, faultyMain);
    QTemporaryDir folder;
    const QString faulty = folder.filePath(QStringLiteral("faulty.dotx"));
    ASSERT_TRUE(package.write(faulty));

    // On failure the whole problem list is printed; it is computed a second time only for that
    // message.
    EXPECT_TRUE(ReportTemplateCheck::problems(faulty).contains(QLatin1String(fault.expected)))
        << ReportTemplateCheck::problems(faulty).join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Templates, ReportTemplateFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) {
                             std::string name = info.param.name;
                             // Characters other than letters and digits become underscores, since
                             // test names allow no others; the cast keeps negative char values
                             // away from isalnum.
                             for (char& c : name) {
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });
} // namespace
