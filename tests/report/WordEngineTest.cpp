/*
 * Exercises QWordEngine's edits of a Word template from start to finish. Each test opens the
 * template written by ReportTemplateFixture and calls engine methods addressed by table, row and
 * cell numbers counted from 1, or by bookmark name. It then saves and inspects the result through
 * SavedDocument. SavedDocument parses word/document.xml and numbers the body-level tables,
 * including those wrapped in content controls, so its numbering matches the engine's. Several
 * tests run under both program profiles, which differ in row height rules, picture aspect locks
 * and whether a failed open shows a message box. Saving is also checked for package validity and
 * for leaving the earlier file intact on failure.
 */
#include "LogCapture.h"
#include "OoxmlCheck.h"
#include "ProgramProfile.h"
#include "ReadOnlyFolder.h"
#include "ReportTemplateFixture.h"
#include "TestTime.h"
#include "report/QWordEngine.h"
#include "office/OfficePackage.h"
#include "office/OfficeXml.h"

#include <QApplication>
#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {
// The document an engine saved, read back through the package layer.
struct SavedDocument
{
    OfficePackage package;
    QDomDocument main;

    // EXPECT is used rather than ASSERT, so a failed read leaves main empty. Later lookups then
    // return null elements instead of stopping the test.
    explicit SavedDocument(const QString& path)
    {
        EXPECT_TRUE(package.read(path));
        EXPECT_TRUE(OfficeXml::parse(package.part(QStringLiteral("word/document.xml")), &main));
    }

    QDomElement body() const { return main.documentElement().firstChildElement(QStringLiteral("w:body")); }

    // Only direct children of the body are scanned, so nested tables get no number. A w:sdt
    // contributes the table inside its content, or a null element when it holds none, which still
    // takes a slot.
    QList<QDomElement> tables() const
    {
        QList<QDomElement> found;
        for (QDomElement block = body().firstChildElement(); !block.isNull(); block = block.nextSiblingElement()) {
            if (block.tagName() == QLatin1String("w:tbl"))
                found << block;
            else if (block.tagName() == QLatin1String("w:sdt"))
                found << block.firstChildElement(QStringLiteral("w:sdtContent"))
                             .firstChildElement(QStringLiteral("w:tbl"));
        }
        return found;
    }

    // Returns the n-th child called name, counting from 1; an n of 0 or 1 both give the first.
    // Running out yields a null element, and further lookups on it stay null.
    static QDomElement nth(const QDomElement& parent, const QString& name, int n)
    {
        QDomElement child = parent.firstChildElement(name);
        for (int i = 1; i < n && !child.isNull(); ++i)
            child = child.nextSiblingElement(name);
        return child;
    }

    QDomElement cell(int t, int r, int c) const
    {
        // value() gives a null element for a table number out of range, so a bad t produces an
        // empty cell text rather than a crash.
        return nth(nth(tables().value(t - 1), QStringLiteral("w:tr"), r), QStringLiteral("w:tc"), c);
    }

    // Only direct child paragraphs are visited, and each one's w:t texts are joined in order.
    // Paragraphs are separated by '|', so "one|two" means two paragraphs. Tab elements add no
    // character.
    static QString textOf(const QDomElement& root)
    {
        QStringList paragraphs;
        for (QDomElement p = root.firstChildElement(QStringLiteral("w:p")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("w:p"))) {
            QString text;
            const QDomNodeList texts = p.elementsByTagName(QStringLiteral("w:t"));
            for (int i = 0; i < texts.size(); ++i)
                text += texts.at(i).toElement().text();
            paragraphs << text;
        }
        return paragraphs.join(QLatin1Char('|'));
    }

    QString cellText(int t, int r, int c) const { return textOf(cell(t, r, c)); }
    int count(const QString& name) const { return main.elementsByTagName(name).size(); }

    // Counts bookmark starts whose name matches exactly; each comparison adds 0 or 1.
    int bookmarksNamed(const QString& name) const
    {
        int found = 0;
        const QDomNodeList starts = main.elementsByTagName("w:bookmarkStart");
        for (int i = 0; i < starts.size(); ++i)
            found += starts.at(i).toElement().attribute("w:name") == name;
        return found;
    }
};

class WordEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_template = ReportTemplateFixture::write(m_dir.path());
        // An empty path means the fixture template could not be written, and every test depends on
        // it.
        ASSERT_FALSE(m_template.isEmpty());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    bool open(QWordEngine& engine) const { return engine.Open(m_template, false); }

    // Writes the file under name and reads that same file back. Tests that run the package check
    // rely on the default name out.docx.
    SavedDocument saved(QWordEngine& engine, const QString& name = QStringLiteral("out.docx"))
    {
        EXPECT_TRUE(engine.save(path(name)));
        return SavedDocument(path(name));
    }

    // Fills a 40×20 picture by default. The format is given separately from the file name, so the
    // extension may disagree with the content, which one picture case relies on.
    QString writeImage(const QString& name, const char* format, QSize size = QSize(40, 20)) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path(name), format));
        return path(name);
    }

    QTemporaryDir m_dir;
    QString m_template;
};

// Each case runs on a fresh engine, and the saved body must match the template's body exactly. The
// return value is checked separately: SetBookmarkText with an absent bookmark reports true even
// though nothing changes, while every other case here reports false.
TEST_F(WordEngineTest, PartCasesChangeNothingWhereTheyFindNothing)
{
    struct Case
    {
        const char* name;
        std::function<bool(QWordEngine&)> run;
        bool expected;
    };
    const QString picture = writeImage(QStringLiteral("p.png"), "PNG");
    const QList<Case> cases = {
        {"bookmark the template lacks", [](QWordEngine& e) { return e.SetBookmarkText("missing", "x"); }, true},
        {"row insertion with count 0", [](QWordEngine& e) { return e.InsertTableRow(1, 1, 0); }, false},
        {"row insertion with a negative count", [](QWordEngine& e) { return e.InsertTableRow(1, 1, -2); }, false},
        {"table copy with count 0", [](QWordEngine& e) { return e.CopyTableFromBookmark("tbDetail", 0); }, false},
        {"table copy at a missing bookmark", [](QWordEngine& e) { return e.CopyTableFromBookmark("none", 2); }, false},
        {"field at a missing bookmark", [](QWordEngine& e) { return e.SetBookmarkField("none", "NUMPAGES"); }, false},
        {"contents at a missing bookmark", [](QWordEngine& e) { return e.UpdateContent("none"); }, false},
        {"picture in a missing table", [&](QWordEngine& e) { return e.SetTableCellPic(9, 1, 1, 1, picture, 9, 9); },
         false},
    };
    // toString(-1) serialises without indentation, so the comparison covers the exact element
    // structure and text.
    const QString original = SavedDocument(m_template).main.toString(-1);
    for (const Case& c : cases) {
        QWordEngine engine;
        ASSERT_TRUE(open(engine));
        EXPECT_EQ(c.run(engine), c.expected) << c.name;
        EXPECT_EQ(saved(engine).main.toString(-1), original) << c.name;
    }
}

// Before Open and after close there is no document. Edits report false, the page count is -1, and
// calls that return nothing must not crash. Saving creates no file. An open document reports 0
// pages, which tells the two states apart.
TEST_F(WordEngineTest, WithoutDocumentNothingHappens)
{
    QWordEngine engine;
    EXPECT_FALSE(engine.SetBookmarkText("title", "x"));
    EXPECT_EQ(engine.GetTotalPages(), -1);
    engine.SetSelectionFont("Microsoft YaHei", 9, true);
    engine.InsertPageBreak();
    EXPECT_FALSE(engine.save(path("never.docx")));
    EXPECT_FALSE(QFile::exists(path("never.docx")));
    ASSERT_TRUE(open(engine));
    EXPECT_EQ(engine.GetTotalPages(), 0);
    engine.close();
    EXPECT_FALSE(engine.SetBookmarkText("title", "x"));
    EXPECT_EQ(engine.GetTotalPages(), -1);
}

TEST_F(WordEngineTest, CopyWithCountThreeLeavesFourTablesAndOneBookmark)
{
    QWordEngine engine;
    ASSERT_TRUE(open(engine));
    // Three copies of the table at tbDetail are made, giving six tables in all: table 2 is the
    // original and 3 to 5 are the copies.
    ASSERT_TRUE(engine.CopyTableFromBookmark("tbDetail", 3));
    // The copies come right after the template table, so table numbers of
    // later tables move on by three.
    engine.SetTableCellText(5, 1, 1, "copy three");
    engine.SetTableCellText(6, 1, 1, "after copies");
    const SavedDocument document = saved(engine);
    ASSERT_EQ(document.tables().size(), 6);
    for (int t = 2; t <= 5; ++t) {
        // Each of tables 2 to 5 has three rows of its own plus one row from a nested table,
        // because elementsByTagName also counts descendants. A paragraph before each table keeps
        // neighbouring tables from joining.
        EXPECT_EQ(document.tables().at(t - 1).elementsByTagName("w:tr").size(), 4) << t; // 3 rows + nested row
        EXPECT_EQ(document.tables().at(t - 1).previousSiblingElement().tagName(), QString("w:p")) << t;
    }
    EXPECT_EQ(document.cellText(5, 1, 1), "copy three");
    EXPECT_EQ(document.cellText(6, 1, 1), "after copies");
    // Copies do not carry the bookmark, so only the original table remains addressable by name.
    EXPECT_EQ(document.bookmarksNamed("tbDetail"), 1);
}

TEST_F(WordEngineTest, RowTextsStepOverColumnsAndDropWhatFindsNoCell)
{
    QWordEngine engine;
    ASSERT_TRUE(open(engine));
    // Texts start at column 2 and step by 2, so x, y and z land in columns 2, 4 and 6.
    engine.SetTableRowTexts(1, 1, 2, {"x", "y", "z"}, 2);
    // Row 2 has only four cells, so z, aimed at column 6, is dropped and the row is not extended.
    engine.SetTableRowTexts(1, 2, 2, {"x", "y", "z"}, 2);
    const SavedDocument document = saved(engine);
    const QStringList row1 = {"a1.1", "x", "a1.3", "y", "a1.5", "z"};
    const QStringList row2 = {"a2.1", "x", "a2.3", "y"};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(document.cellText(1, 1, c), row1.at(c - 1)) << c;
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(document.cellText(1, 2, c), row2.at(c - 1)) << c;
}

TEST_F(WordEngineTest, BlockTextsAdvanceTheRowForEveryInnerList)
{
    for (const auto program : {ProgramProfile::Report, ProgramProfile::Acquisition}) {
        ScopedProgramProfile profile(program);
        QWordEngine engine;
        ASSERT_TRUE(open(engine));
        engine.SetTableRowHeight(2, 2, 30.5f);
        // Each inner list fills one row, starting at row 1, column 1. The empty second list still
        // moves on a row, so row 2 keeps its d2.1 text. Row 3 takes r3a and r3b in its first two
        // columns.
        engine.SetTableBlockTexts(2, 1, 1, {{"r1"}, {}, {"r3a", "r3b"}}, 1, 1);
        const SavedDocument document = saved(engine);
        EXPECT_EQ(document.cellText(2, 1, 1), "r1");
        EXPECT_EQ(document.cellText(2, 2, 1), "d2.1");
        EXPECT_EQ(document.cellText(2, 3, 1), "r3a");
        // Only the first paragraph is compared, because the cell may keep further paragraphs after
        // the written text.
        EXPECT_EQ(document.cellText(2, 3, 2).section('|', 0, 0), "r3b");
        const QDomElement height = SavedDocument::nth(document.tables().at(1), "w:tr", 2)
                                       .firstChildElement("w:trPr")
                                       .firstChildElement("w:trHeight");
        // 30.5 points at 20 twips per point gives 610. The height rule depends on the profile:
        // auto under Acquisition, atLeast under Report.
        EXPECT_EQ(height.attribute("w:val"), "610");
        EXPECT_EQ(height.attribute("w:hRule"), program == ProgramProfile::Acquisition ? "auto" : "atLeast");
    }
}

TEST_F(WordEngineTest, TextsBecomeParagraphsKeepPropertiesAndStayEscaped)
{
    QWordEngine engine;
    ASSERT_TRUE(open(engine));
    // CRLF, CR and LF each start a new paragraph, giving four. Every new paragraph copies the
    // first paragraph's centring and the first run's italics.
    engine.SetTableCellText(1, 1, 1, QString("one\r\ntwo\rthree\nfour"));
    // The control characters 0x01 and 0x0B are removed, the tab becomes a w:tab element, and < and
    // & are written escaped in the raw XML.
    engine.SetTableCellText(1, 1, 2, QString("a<b & c") + QChar(0x01) + QChar(0x0B) + "d\te");
    EXPECT_TRUE(engine.SetBookmarkText("title", "first\nsecond"));
    const SavedDocument document = saved(engine);
    EXPECT_EQ(document.cellText(1, 1, 1), "one|two|three|four");
    const QDomElement cell = document.cell(1, 1, 1);
    for (QDomElement p = cell.firstChildElement("w:p"); !p.isNull(); p = p.nextSiblingElement("w:p")) {
        EXPECT_EQ(p.firstChildElement("w:pPr").firstChildElement("w:jc").attribute("w:val"), "center");
        EXPECT_FALSE(p.firstChildElement("w:r").firstChildElement("w:rPr").firstChildElement("w:i").isNull());
    }
    EXPECT_EQ(document.cellText(1, 1, 2), "a<b & cde");
    EXPECT_EQ(document.cell(1, 1, 2).elementsByTagName("w:tab").size(), 1);
    const QByteArray raw = document.package.part("word/document.xml");
    EXPECT_TRUE(raw.contains("a&lt;b &amp; c"));

    // The bookmark keeps its marks around the new text, which goes on in a
    // new paragraph holding the rest of the old one.
    const QDomElement start = document.main.elementsByTagName("w:bookmarkStart").at(1).toElement();
    ASSERT_EQ(start.attribute("w:name"), "title");
    const QDomElement firstParagraph = start.parentNode().toElement();
    // The bookmarked paragraph keeps its bold run and ends with the first line. The second line
    // and the old paragraph's remaining text go on in a left-aligned paragraph that also holds the
    // bookmark end.
    EXPECT_EQ(SavedDocument::textOf(firstParagraph.parentNode().toElement()).contains("Title: first|second end"), true);
    EXPECT_FALSE(firstParagraph.elementsByTagName("w:b").isEmpty());
    const QDomElement secondParagraph = firstParagraph.nextSiblingElement();
    EXPECT_EQ(secondParagraph.firstChildElement("w:pPr").firstChildElement("w:jc").attribute("w:val"), "left");
    EXPECT_EQ(secondParagraph.elementsByTagName("w:bookmarkEnd").size(), 1);
}

TEST_F(WordEngineTest, ShadingTakesWordsColourNumberWithRedInTheLowByte)
{
    ScopedProgramProfile profile(ProgramProfile::Report);
    QWordEngine engine;
    ASSERT_TRUE(open(engine));
    // The colour number keeps red in the low byte. 0xE1ECEE splits into red EE, green EC and blue
    // E1, which is written as fill EEECE1. The shd element goes after tcW to keep schema order.
    engine.SetTableCellShading(1, 1, 3, 0xE1ECEE);
    // The check reads the shaded cell, so the font lands where the shading call left the
    // selection. Size 9 is stored as 18 half-points.
    engine.SetSelectionFont("Microsoft YaHei", 9, true);
    const SavedDocument document = saved(engine);
    const QDomElement properties = document.cell(1, 1, 3).firstChildElement("w:tcPr");
    const QDomElement shading = properties.firstChildElement("w:shd");
    EXPECT_EQ(shading.attribute("w:fill"), "EEECE1");
    EXPECT_EQ(shading.attribute("w:val"), "clear");
    EXPECT_EQ(shading.attribute("w:color"), "auto");
    EXPECT_EQ(shading.previousSiblingElement().tagName(), "w:tcW");
    const QDomElement run = document.cell(1, 1, 3).elementsByTagName("w:r").at(0).toElement();
    const QDomElement fonts = run.firstChildElement("w:rPr").firstChildElement("w:rFonts");
    EXPECT_EQ(fonts.attribute("w:eastAsia"), "Microsoft YaHei");
    EXPECT_EQ(fonts.attribute("w:ascii"), "Microsoft YaHei");
    EXPECT_EQ(run.firstChildElement("w:rPr").firstChildElement("w:sz").attribute("w:val"), "18");
    EXPECT_EQ(run.firstChildElement("w:rPr").firstChildElement("w:b").attribute("w:val"), "true");
}

TEST_F(WordEngineTest, PageBreakStandsBeforeTheNextCopiedTable)
{
    ScopedProgramProfile profile(ProgramProfile::Report);
    QWordEngine engine;
    ASSERT_TRUE(open(engine));
    // After two copies, tables 2 to 4 are the tbDetail tables.
    ASSERT_TRUE(engine.CopyTableFromBookmark("tbDetail", 2));
    engine.SelectTableCell(2, 2, 2);
    // With a cell of table 2 selected, the break goes onto the paragraph just before the next
    // table, table 3, and nowhere else.
    engine.InsertPageBreak();
    const SavedDocument document = saved(engine);
    const QList<QDomElement> tables = document.tables();
    EXPECT_FALSE(tables.at(2)
                     .previousSiblingElement()
                     .firstChildElement("w:pPr")
                     .firstChildElement("w:pageBreakBefore")
                     .isNull());
    EXPECT_EQ(document.count("w:pageBreakBefore"), 1);
}

TEST_F(WordEngineTest, MergesAcrossARowAndDownAColumn)
{
    QWordEngine engine;
    ASSERT_TRUE(open(engine));
    // Joins columns 2 to 4 of row 1 in table 1 into one cell with gridSpan 3. The six cells become
    // four, and the paragraphs of the three cells are kept in order.
    engine.MergeCells(1, 1, 2, 1, 4);
    // Joins rows 1 to 3 of column 1 in table 2. The top cell gets vMerge restart and collects the
    // texts, and the cells below carry vMerge with no value.
    engine.MergeCells(2, 1, 1, 3, 1);
    const SavedDocument document = saved(engine);
    const QDomElement row = SavedDocument::nth(document.tables().at(0), "w:tr", 1);
    EXPECT_EQ(row.elementsByTagName("w:tc").size(), 4);
    EXPECT_EQ(document.cell(1, 1, 2).firstChildElement("w:tcPr").firstChildElement("w:gridSpan").attribute("w:val"),
              "3");
    EXPECT_EQ(document.cellText(1, 1, 2), "a1.2|a1.3|a1.4");
    EXPECT_EQ(document.cellText(1, 1, 3), "a1.5");
    EXPECT_EQ(document.cell(2, 1, 1).firstChildElement("w:tcPr").firstChildElement("w:vMerge").attribute("w:val"),
              "restart");
    for (int r = 2; r <= 3; ++r) {
        const QDomElement merge = document.cell(2, r, 1).firstChildElement("w:tcPr").firstChildElement("w:vMerge");
        EXPECT_FALSE(merge.isNull());
        EXPECT_FALSE(merge.hasAttribute("w:val"));
    }
    EXPECT_EQ(document.cellText(2, 1, 1), "d1.1|d2.1|d3.1");
}

TEST_F(WordEngineTest, InsertedRowsCopyTheRowEmpty)
{
    QWordEngine engine;
    ASSERT_TRUE(open(engine));
    // Rows 1 and 2 of column 2 are merged first, so the inserted rows must not inherit the
    // vertical merge.
    engine.MergeCells(2, 1, 2, 2, 2);
    // Two rows are added after row 1. They copy its layout and paragraph properties but not its
    // text or merge marks, and the old row 2 becomes row 4.
    ASSERT_TRUE(engine.InsertTableRow(2, 1, 2));
    engine.SetTableCellText(2, 4, 1, "moved down");
    const SavedDocument document = saved(engine);
    EXPECT_EQ(document.cellText(2, 2, 1), "");
    EXPECT_EQ(document.cellText(2, 3, 2), "");
    EXPECT_TRUE(document.cell(2, 2, 2).firstChildElement("w:tcPr").firstChildElement("w:vMerge").isNull());
    EXPECT_EQ(
        document.cell(2, 2, 1).firstChildElement("w:p").firstChildElement("w:pPr").firstChildElement("w:jc").attribute(
            "w:val"),
        "center");
    EXPECT_EQ(document.cellText(2, 4, 1), "moved down");
}

TEST_F(WordEngineTest, RefusesWhatIsNotAnImage)
{
    QFile text(path("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some words, not a picture\n");
    text.close();
    QFile svg(path("drawing.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>");
    svg.close();
    // Covers a text file named as PNG, an SVG, a missing file and a readable file that is not a
    // picture. Each one is refused, its path is logged, and no drawing reaches the document.
    for (const QString& picture :
         {path("notes.png"), path("drawing.svg"), path("absent.jpg"), QString("/etc/passwd")}) {
        QWordEngine engine;
        ASSERT_TRUE(open(engine));
        LogCapture log;
        EXPECT_FALSE(engine.SetTableCellPic(1, 1, 1, 1, picture, 100, 50)) << qPrintable(picture);
        EXPECT_TRUE(log.contains(picture)) << qPrintable(picture);
        const SavedDocument document = saved(engine);
        EXPECT_EQ(document.count("w:drawing"), 0) << qPrintable(picture);
    }
}

TEST_F(WordEngineTest, EmbedsPngAndJpegAsTheyAreAndOtherFormatsAsPng)
{
    struct Case
    {
        const char* format;
        const char* name;
        const char* stored;
    };
    for (const Case& c : {Case {"PNG", "p.png", "png"}, Case {"JPEG", "p.jpg", "jpeg"}, Case {"BMP", "p.bmp", "png"},
                          Case {"PNG", "png-named.bmp", "png"}}) {
        for (const auto program : {ProgramProfile::Report, ProgramProfile::Acquisition}) {
            ScopedProgramProfile profile(program);
            const QString picture = writeImage(c.name, c.format);
            QFile file(picture);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QWordEngine engine;
            ASSERT_TRUE(open(engine));
            // The extent is given in points and stored at 12700 EMU per point, so 265 by 187
            // becomes 3365500 by 2374900.
            EXPECT_TRUE(engine.SetTableCellPic(1, 1, 2, 3, picture, 265, 187)) << c.name;
            const SavedDocument document = saved(engine);
            const QString media = QString("word/media/report_image1.%1").arg(c.stored);
            ASSERT_TRUE(document.package.contains(media)) << c.name;
            // PNG and JPEG bytes are embedded unchanged, so only they are compared byte for byte.
            // BMP is re-encoded as PNG, and a PNG named .bmp is stored as png by its content.
            // Every case is also checked by its decoded size.
            if (QByteArray(c.stored) == QByteArray(c.format).toLower()) {
                EXPECT_EQ(document.package.part(media), bytes) << c.name;
            }
            EXPECT_EQ(QImage::fromData(document.package.part(media)).size(), QSize(40, 20)) << c.name;
            const QDomElement extent = document.cell(1, 2, 3).elementsByTagName("wp:extent").at(0).toElement();
            EXPECT_EQ(extent.attribute("cx"), QString::number(265 * 12700)) << c.name;
            EXPECT_EQ(extent.attribute("cy"), QString::number(187 * 12700)) << c.name;
            const QString locked =
                document.main.elementsByTagName("a:graphicFrameLocks").at(0).toElement().attribute("noChangeAspect");
            // Report locks the aspect ratio and Acquisition does not.
            EXPECT_EQ(locked, program == ProgramProfile::Report ? "1" : "0");
            EXPECT_TRUE(OoxmlCheck::problems(path("out.docx"), OoxmlCheck::kWordDocument).isEmpty()) << c.name;
        }
    }
}

TEST_F(WordEngineTest, ShapeIndexThatFindsNothingLeavesTheNaturalSize)
{
    QWordEngine engine;
    ASSERT_TRUE(open(engine));
    const QString picture = writeImage("p.png", "PNG", QSize(96, 48));
    // Shape index 2 finds no picture, so the call reports false. The picture is still inserted at
    // its natural size: 96×48 pixels at 9525 EMU per pixel.
    EXPECT_FALSE(engine.SetTableCellPic(1, 2, 1, 1, picture, 10, 10));
    // A second picture before the first in document order becomes shape 1.
    EXPECT_TRUE(engine.SetTableCellPic(1, 1, 1, 1, picture, 10, 10));
    const SavedDocument document = saved(engine);
    const QDomNodeList extents = document.main.elementsByTagName("wp:extent");
    ASSERT_EQ(extents.size(), 2);
    // Both sit at the start of the same paragraph: the later one comes first.
    EXPECT_EQ(extents.at(0).toElement().attribute("cx"), QString::number(10 * 12700));
    EXPECT_EQ(extents.at(1).toElement().attribute("cx"), QString::number(96 * 9525));
    EXPECT_EQ(extents.at(1).toElement().attribute("cy"), QString::number(48 * 9525));
    QSet<QString> ids;
    const QDomNodeList properties = document.main.elementsByTagName("wp:docPr");
    for (int i = 0; i < properties.size(); ++i)
        ids.insert(properties.at(i).toElement().attribute("id"));
    // Each inserted picture gets its own drawing id.
    EXPECT_EQ(ids.size(), 2);
}

TEST_F(WordEngineTest, ContentsAndPageCountAreFieldsTheWordProcessorUpdates)
{
    QWordEngine engine;
    ASSERT_TRUE(open(engine));
    // Builds the contents as TOC1 paragraphs at the start of the body. Each entry refers by
    // PAGEREF to a _TocReport bookmark placed on its heading.
    EXPECT_TRUE(engine.UpdateContent("contents"));
    // A second rebuild replaces the entries and the heading's mark.
    EXPECT_TRUE(engine.UpdateContent("contents"));
    EXPECT_TRUE(engine.SetBookmarkField("lbReportPageCount", "NUMPAGES"));
    const SavedDocument document = saved(engine);
    EXPECT_TRUE(OoxmlCheck::problems(path("out.docx"), OoxmlCheck::kWordDocument).isEmpty());
    const QDomElement first = document.body().firstChildElement("w:p");
    EXPECT_EQ(first.firstChildElement("w:pPr").firstChildElement("w:pStyle").attribute("w:val"), "TOC1");
    EXPECT_TRUE(SavedDocument::textOf(document.body()).startsWith("Results1|"));
    EXPECT_FALSE(QString(document.package.part("word/document.xml")).contains("old entry"));
    EXPECT_TRUE(QString(document.package.part("word/document.xml")).contains("PAGEREF _TocReport1"));
    QDomElement heading = first.nextSiblingElement();
    ASSERT_EQ(heading.elementsByTagName("w:bookmarkStart").size(), 1);
    EXPECT_EQ(heading.elementsByTagName("w:bookmarkStart").at(0).toElement().attribute("w:name"), "_TocReport1");
    EXPECT_EQ(document.count("w:bookmarkEnd"), document.count("w:bookmarkStart"));
    // Results appears twice: once as the contents entry and once as the heading itself.
    EXPECT_EQ(SavedDocument::textOf(document.body()).count("Results"), 2);
    // The page count is a simple NUMPAGES field. updateFields in the settings part makes Word
    // recompute the fields when the file is opened.
    EXPECT_EQ(document.main.elementsByTagName("w:fldSimple").at(0).toElement().attribute("w:instr"), " NUMPAGES ");
    ASSERT_TRUE(document.package.contains("word/settings.xml"));
    EXPECT_TRUE(document.package.part("word/settings.xml").contains("<w:updateFields w:val=\"true\"/>"));
    EXPECT_EQ(document.bookmarksNamed("contents"), 1);
}

TEST_F(WordEngineTest, SavedDocumentReopensAndPassesThePackageCheck)
{
    QWordEngine engine;
    ASSERT_TRUE(open(engine));
    engine.SetTableCellText(1, 1, 1, "kept");
    ASSERT_TRUE(engine.save(path("first.docx")));
    EXPECT_EQ(OoxmlCheck::problems(path("first.docx"), OoxmlCheck::kWordDocument), QStringList());
    // The template stays a template.
    EXPECT_FALSE(OoxmlCheck::problems(m_template, OoxmlCheck::kWordDocument).isEmpty());
    QWordEngine again;
    // Reopening the saved file as a source must work just like opening the template.
    ASSERT_TRUE(again.Open(path("first.docx"), false));
    EXPECT_EQ(saved(again, "second.docx").cellText(1, 1, 1), "kept");
}

TEST_F(WordEngineTest, FailedSaveLeavesTheEarlierFileAndNoPartialOne)
{
    QWordEngine engine;
    ASSERT_TRUE(open(engine));
    const QString folder = path("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + "/report.docx";
    ASSERT_TRUE(engine.save(target));
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();
    engine.SetTableCellText(1, 1, 1, "changed");

    // A save into a missing folder fails without creating that folder.
    EXPECT_FALSE(engine.save(path("missing-folder/report.docx")));
    EXPECT_FALSE(QFile::exists(path("missing-folder")));

    {
        ReadOnlyFolder readOnly(folder);
        if (readOnly.isWritable())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        // A save into the read-only folder fails, and the folder must afterwards hold only the
        // earlier file, hidden ones included, with its old bytes.
        EXPECT_FALSE(engine.save(target));
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {"report.docx"});
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), before);
}

TEST_F(WordEngineTest, MissingTemplateOnAWorkerThreadMakesNoWidget)
{
    ScopedProgramProfile profile(ProgramProfile::Report);
    bool opened = true;
    // opened starts true, so a worker that never ran Open would also fail the check.
    QThread* worker = QThread::create([&] {
        QWordEngine engine;
        // Under the Report profile, a failed open on a worker thread must create no top-level
        // widget.
        opened = engine.Open(path("absent.dotx"), path("absent.dotx"), false);
    });
    worker->start();
    EXPECT_TRUE(worker->wait(TestTime::scaled(30000)));
    delete worker;
    EXPECT_FALSE(opened);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(WordEngineTest, UnreadableTemplateIsNamedInTheReportProgramsBox)
{
    QFile broken(path("broken.dotx"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a package");
    broken.close();
    {
        // Under the Acquisition profile, an unreadable template fails without showing any window.
        ScopedProgramProfile profile(ProgramProfile::Acquisition);
        QWordEngine engine;
        EXPECT_FALSE(engine.Open(path("broken.dotx"), false));
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
    ScopedProgramProfile profile(ProgramProfile::Report);
    QString shownText;
    // The zero-delay timer runs inside the message box's own event loop. It collects the visible
    // labels' text and closes the box, so Open can return.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible()) {
                for (QLabel* label : widget->findChildren<QLabel*>())
                    shownText += label->text();
                widget->close();
            }
        }
    });
    QWordEngine engine;
    EXPECT_FALSE(engine.Open(path("broken.dotx"), path("broken.dotx"), false));
    EXPECT_TRUE(shownText.contains("broken.dotx")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("Info")) << shownText.toStdString();
}
} // namespace
