/*
 * Tests for the spreadsheet writer and its helpers. They cover A1-style cell and range names both
 * ways, and the sheet model's naming, column fitting, row heights and merge rules. They also cover
 * sheet selection and naming in QExcelEngine, a save-and-reopen round trip checked through the
 * engine and through the raw package XML, and decimal-point output under a decimal-comma locale.
 * The remaining tests check that non-workbooks and hostile parts are refused without touching the
 * file, and that a failed save leaves the earlier file as it was. Tests using the fixture write
 * into a temporary folder of their own.
 */
#include "HostileXml.h"
#include "LogCapture.h"
#include "ParamName.h"
#include "OoxmlCheck.h"
#include "RawWorkbook.h"
#include "office/OfficePackage.h"
#include "office/OfficeXml.h"
#include "office/QExcelEngine.h"
#include "office/SheetCellNames.h"
#include "office/WorksheetModel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// One alignment value, used for both the horizontal and the vertical alignment in the style checks
// below.
constexpr int kCenter = SheetCellStyle::kAlignCenter;

class QExcelEngineTest : public ::testing::Test
{
protected:
    // Every file a test writes goes into m_folder, so nothing outlives the test's temporary
    // folder.
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // An empty problem list means the file passed OoxmlCheck's spreadsheet checks; the file name
    // is printed when it does not.
    static void expectSound(const QString& file)
    {
        EXPECT_EQ(OoxmlCheck::problems(file, OoxmlCheck::kSpreadsheet), QStringList()) << qPrintable(file);
    }

    QTemporaryDir m_folder;
};

// SHA-256 of the whole file, or an empty array when it cannot be opened; comparing digests shows
// whether a file was rewritten.
QByteArray digestOf(const QString& file)
{
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(read.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// Zero-based first and last row and column, and the range text GetRange must return for them.
struct RangeNameCase
{
    int firstRow, firstColumn, lastRow, lastColumn;
    const char* name;
};

TEST(SheetCellNamesTest, NamesRangesInEitherOrder)
{
    // Example: {2, 27, 0, 1} is given last-to-first and still gives B1:AB3, since column 1 is B,
    // column 27 is AB and rows 0 to 2 print as 1 to 3. Column 701 is ZZ and 702 is AAA, the
    // two-to-three-letter boundary. A negative row gives an empty name.
    const RangeNameCase cases[] = {
        {2, 27, 0, 1, "B1:AB3"}, {0, 25, 0, 25, "Z1:Z1"},       {0, 26, 0, 26, "AA1:AA1"}, {0, 701, 0, 701, "ZZ1:ZZ1"},
        {9, 0, 9, 0, "A10:A10"}, {0, 702, 1, 702, "AAA1:AAA2"}, {-1, 0, 3, 3, ""},
    };
    for (const RangeNameCase& range : cases) {
        EXPECT_EQ(QExcelEngine::GetRange(range.firstRow, range.firstColumn, range.lastRow, range.lastColumn),
                  QString(range.name));
    }
    // Column 56 is B then E (57 = 2·26 + 5), and row 4 prints as 5.
    EXPECT_EQ(SheetCellNames::cellName(4, 56), QStringLiteral("BE5"));
}

TEST(SheetCellNamesTest, ReadsBackTheNamesItWrites)
{
    // Columns at each letter-count boundary, up to 16383, must read back unchanged, with row 41 on
    // both sides.
    for (const int column : {0, 25, 26, 56, 701, 702, 16383}) {
        int row = -1;
        int readColumn = -1;
        ASSERT_TRUE(SheetCellNames::parseCell(SheetCellNames::cellName(41, column), &row, &readColumn));
        EXPECT_EQ(row, 41);
        EXPECT_EQ(readColumn, column);
    }
    int row = 0;
    int column = 0;
    // Empty text, row zero, lower case, digits first, four letters, a range and too many digits
    // must each fail to parse.
    for (const char* bad : {"", "A0", "a1", "1A", "ABCD1", "A1:B2", "A12345678"})
        EXPECT_FALSE(SheetCellNames::parseCell(bad, &row, &column)) << bad;
}

TEST(WorksheetModelTest, LegalNames)
{
    const QPair<QString, QString> cases[] = {
        {"Detected and evaluated information", "Detected and evaluated informat"},
        {"a[b]c:d*e?f/g\\h", "a_b_c_d_e_f_g_h"},
        {"'quoted'", "_quoted_"},
        {"检测与评估信息", "检测与评估信息"},
    };
    for (const auto& name : cases)
        EXPECT_EQ(WorksheetModel::legalName(name.first), name.second);
}

// Worked widths, each the longest text plus 2. Column 0: three wide characters count 6, giving 8.
// Column 1: the longest line of three is 7, giving 9. Column 2: 12.25 is five characters, giving
// 7. Column 3 stays 0 because the merged title does not count and row 5 lies outside the fitted
// rows.
TEST(WorksheetModelTest, FitsColumnsToTheLongestLineCountingWideCharactersTwice)
{
    WorksheetModel sheet;
    sheet.setValue(0, 0, "abc");
    sheet.setValue(1, 0, "中文字");
    sheet.setValue(0, 1, "ab\nabcdefg\nx");
    sheet.setValue(0, 2, 12.25);
    sheet.merge({2, 0, 2, 3});
    sheet.setValue(2, 0, "a title merged over four columns");
    sheet.setValue(5, 1, "a text below the fitted rows");
    sheet.fitColumns({0, 0, 3, 3});
    EXPECT_EQ(sheet.columnWidth(0), 6 + 2);
    EXPECT_EQ(sheet.columnWidth(1), 7 + 2);
    EXPECT_EQ(sheet.columnWidth(2), 5 + 2);
    EXPECT_EQ(sheet.columnWidth(3), 0);
}

// 15 points per line, as rows 0 (two lines → 30) and 4 (three lines → 45) show. Rows holding a
// single line, such as row 7, get no entry.
TEST(WorksheetModelTest, RowsGrowForLineBreaks)
{
    WorksheetModel sheet;
    sheet.setValue(0, 0, "one\ntwo");
    sheet.setValue(0, 1, 1.5);
    sheet.setValue(2, 0, "one\ntwo");
    sheet.merge({1, 1, 2, 1});
    sheet.setValue(1, 1, "one\ntwo\nthree\nfour");
    sheet.merge({4, 0, 4, 2});
    sheet.setValue(4, 0, "one\ntwo\nthree");
    sheet.merge({5, 0, 6, 0});
    sheet.setValue(5, 0, "one\ntwo");
    sheet.setValue(7, 0, "one line");
    const QMap<int, double> expected = {{0, 30}, {2, 45}, {4, 45}};
    EXPECT_EQ(sheet.rowHeightsForLineBreaks(), expected);
}

// A merge clears covered values such as (1, 1), and setValue into a covered cell returns false.
// The later merge {1, 2, 3, 2} overlaps the first and replaces it. A one-cell merge is not
// recorded.
TEST(WorksheetModelTest, MergedAreaKeepsOnlyItsTopLeftValue)
{
    WorksheetModel sheet;
    sheet.setValue(1, 1, "covered before");
    sheet.setValue(0, 0, "top left");
    sheet.merge({0, 0, 1, 2});
    EXPECT_FALSE(sheet.setValue(1, 0, "covered after"));
    EXPECT_TRUE(sheet.setValue(0, 0, "new top left"));
    EXPECT_EQ(sheet.value(0, 0), QVariant("new top left"));
    EXPECT_FALSE(sheet.value(1, 1).isValid());
    EXPECT_FALSE(sheet.value(1, 0).isValid());
    sheet.merge({1, 2, 3, 2});
    EXPECT_EQ(sheet.merges(), QList<SheetRange>({{1, 2, 3, 2}}));
    sheet.merge({5, 5, 5, 5});
    EXPECT_EQ(sheet.merges().size(), 1);
}

// Sheets the workbook starts with, position asked for, position then selected, and sheets
// afterwards.
struct SelectCase
{
    int sheetsBefore;
    int position;
    int selected;
    int sheetsAfter;
};

// Positions at or below 1 select the first sheet, and positions within the count select
// themselves. Any position past the count appends exactly one sheet and selects it: 9 on three
// sheets gives four, not nine.
TEST_F(QExcelEngineTest, SelectsWithinTheSheetsAndAppendsOnlyBeyondThem)
{
    // A fresh workbook has one sheet; selecting 2 and then 3 appends each in turn.
    QExcelEngine threeSheets;
    ASSERT_TRUE(threeSheets.Open());
    ASSERT_TRUE(threeSheets.SelectSheet(2));
    ASSERT_TRUE(threeSheets.SelectSheet(3));
    ASSERT_TRUE(threeSheets.Save(path("three.xlsx")));

    const SelectCase cases[] = {
        {1, 0, 1, 1}, {1, 1, 1, 1}, {1, 2, 2, 2}, {1, 5, 2, 2}, {3, -4, 1, 3},
        {3, 2, 2, 3}, {3, 3, 3, 3}, {3, 4, 4, 4}, {3, 9, 4, 4},
    };
    for (const SelectCase& select : cases) {
        QExcelEngine engine;
        // An empty path opens a fresh one-sheet workbook.
        ASSERT_TRUE(engine.Open(select.sheetsBefore == 1 ? QString() : path("three.xlsx")));
        ASSERT_EQ(engine.sheetCount(), select.sheetsBefore);
        EXPECT_TRUE(engine.SelectSheet(select.position));
        EXPECT_EQ(engine.selectedPosition(), select.selected) << select.sheetsBefore << " " << select.position;
        EXPECT_EQ(engine.sheetCount(), select.sheetsAfter) << select.sheetsBefore << " " << select.position;
    }
    QExcelEngine closed;
    EXPECT_FALSE(closed.SelectSheet(1));
}

// Sheet 1 takes "Sheet2", so the appended sheet skips that name and becomes "Sheet3". Renaming
// sheet 3 to "sheet2" is refused, so names clash regardless of case. An empty name is refused too,
// and a refused rename keeps the old name.
TEST_F(QExcelEngineTest, AppendedSheetsTakeNamesNotInUse)
{
    QExcelEngine engine;
    ASSERT_TRUE(engine.Open());
    EXPECT_TRUE(engine.SetSheetName("Sheet2"));
    ASSERT_TRUE(engine.SelectSheet(2));
    EXPECT_EQ(engine.sheet(2).name(), QStringLiteral("Sheet3"));
    EXPECT_FALSE(engine.SetSheetName("sheet2"));
    EXPECT_FALSE(engine.SetSheetName(""));
    EXPECT_EQ(engine.sheet(2).name(), QStringLiteral("Sheet3"));
    EXPECT_TRUE(engine.Save(path("names.xlsx")));
}

// First sheet: a title merge, bold filled headers with borders, centred
// cells, a text column, widths and two frozen rows.
void writeFirstSheet(QExcelEngine& engine)
{
    engine.MergeCells(0, 0, 0, 2, "Project details");
    engine.SetRangeData(1, 0, 1, 2, QStringList {"No.", "Name", "Length"});
    // The reopen test shows column 0 rows 2 and 3 carrying "@", which keeps "007" as text and
    // stores 7 as "7"; column 1 stays unformatted.
    engine.SetColumnFormat(0, 2, 3, "@");
    engine.SetRangeData(2, 0, 3, 2,
                        QVariantList {QVariantList {"007", "West road", 12.5}, QVariantList {7, "中文", 3}});
    engine.SetHeaderFill(1, 0, 1, 2);
    engine.SetBold(0, 0, 1, 2);
    engine.SetBorders(0, 0, 3, 2);
    engine.SetAlignment(0, 0, 3, 2, kCenter, kCenter);
    // The merged title is not measured: widths come out as "007" 3 + 2, "West road" 9 + 2 and
    // "Length" 6 + 2.
    engine.AutoFitColumns(0, 0, 3, 2);
    engine.SetSheetName("工程");
    // Two frozen rows, so the unfrozen pane starts at A3.
    engine.FreezeRow(2);
}

// The second open appends sheets 2 and 3 to the saved book, and the third open checks all three
// through both the engine and the raw XML.
TEST_F(QExcelEngineTest, ReopenedWorkbookKeepsSheetsValuesAndLooks)
{
    QExcelEngine engine;
    ASSERT_TRUE(engine.Open());
    writeFirstSheet(engine);
    ASSERT_TRUE(engine.Save(path("book.xlsx")));
    engine.Close();
    expectSound(path("book.xlsx"));

    ASSERT_TRUE(engine.Open(path("book.xlsx")));
    ASSERT_TRUE(engine.SelectSheet(2));
    engine.SetCellData(0, 0, "second");
    engine.MergeCells(1, 0, 2, 0, "tall");
    // The colon, brackets and slash each become an underscore: "Second_ _a_b_".
    engine.SetSheetName("Second: [a/b]");
    ASSERT_TRUE(engine.SelectSheet(3));
    engine.SetCellData(4, 1, 1.5);
    ASSERT_TRUE(engine.Save(path("book.xlsx")));
    engine.Close();
    expectSound(path("book.xlsx"));

    ASSERT_TRUE(engine.Open(path("book.xlsx")));
    ASSERT_EQ(engine.sheetCount(), 3);
    EXPECT_EQ(engine.sheet(1).name(), QStringLiteral("工程"));
    EXPECT_EQ(engine.sheet(2).name(), QStringLiteral("Second_ _a_b_"));
    EXPECT_EQ(engine.sheet(3).name(), QStringLiteral("Sheet3"));

    const WorksheetModel& first = engine.sheet(1);
    EXPECT_EQ(first.value(0, 0), QVariant("Project details"));
    EXPECT_EQ(first.value(2, 0), QVariant("007"));
    EXPECT_EQ(first.value(3, 0), QVariant("7"));
    EXPECT_EQ(first.value(3, 1), QVariant("中文"));
    EXPECT_EQ(first.value(2, 2).toDouble(), 12.5);
    EXPECT_EQ(first.merges(), QList<SheetRange>({{0, 0, 0, 2}}));
    EXPECT_EQ(first.frozenRows(), 2);
    EXPECT_EQ(first.columnWidth(0), 3 + 2);
    EXPECT_EQ(first.columnWidth(1), 9 + 2);
    EXPECT_EQ(first.columnWidth(2), 6 + 2);
    // Header cells carry all four looks; the merged title at (0, 2) is bold and bordered but
    // unfilled.
    SheetCellStyle header;
    header.bold = header.headerFill = header.borders = true;
    header.horizontal = header.vertical = kCenter;
    EXPECT_EQ(first.style(1, 1), header);
    SheetCellStyle title = header;
    title.headerFill = false;
    EXPECT_EQ(first.style(0, 2), title);
    SheetCellStyle text;
    text.borders = true;
    text.horizontal = text.vertical = kCenter;
    text.numberFormat = "@";
    EXPECT_EQ(first.style(3, 0), text);
    EXPECT_EQ(first.style(3, 1).numberFormat, QString());

    const WorksheetModel& second = engine.sheet(2);
    EXPECT_EQ(second.value(0, 0), QVariant("second"));
    EXPECT_EQ(second.value(1, 0), QVariant("tall"));
    EXPECT_EQ(second.merges(), QList<SheetRange>({{1, 0, 2, 0}}));
    EXPECT_EQ(second.frozenRows(), 0);
    EXPECT_EQ(engine.sheet(3).value(4, 1).toDouble(), 1.5);

    // RawWorkbook reads the saved package's XML parts directly, not through the engine's own
    // reader.
    const RawWorkbook raw(path("book.xlsx"));
    ASSERT_TRUE(raw.isReadable());
    EXPECT_EQ(raw.sheetNames(), QStringList({"工程", "Second_ _a_b_", "Sheet3"}));
    EXPECT_EQ(raw.merges(1), QStringList({"A1:C1"}));
    EXPECT_EQ(raw.merges(2), QStringList({"A2:A3"}));
    EXPECT_EQ(raw.frozenTopLeft(1), QStringLiteral("A3"));
    EXPECT_EQ(raw.frozenTopLeft(2), QString());
    const QHash<QString, QString> texts = raw.cellTexts(1);
    EXPECT_EQ(texts.value("A1"), QStringLiteral("Project details"));
    EXPECT_EQ(texts.value("B2"), QStringLiteral("Name"));
    EXPECT_EQ(texts.value("A3"), QStringLiteral("007"));
    EXPECT_EQ(texts.value("A4"), QStringLiteral("7"));
    EXPECT_EQ(raw.cellFormats(1).value("A3"), QStringLiteral("@"));
    // Type "s": the first cell's text is written as a shared string.
    EXPECT_EQ(raw.sheet(1).elementsByTagName("c").at(0).toElement().attribute("t"), QStringLiteral("s"));
}

// A3 lies under the A2:A3 merge, so "covered" is dropped while B3, outside the merge, keeps
// "free".
TEST_F(QExcelEngineTest, ValueWrittenUnderAMergeIsNotSaved)
{
    QExcelEngine engine;
    ASSERT_TRUE(engine.Open());
    engine.MergeCells(1, 0, 2, 0, "Video No.");
    engine.SetRangeData(2, 0, 2, 1, QStringList {"covered", "free"});
    ASSERT_TRUE(engine.Save(path("merge.xlsx")));
    const QHash<QString, QString> texts = RawWorkbook(path("merge.xlsx")).cellTexts(1);
    EXPECT_EQ(texts.value("A2"), QStringLiteral("Video No."));
    EXPECT_FALSE(texts.contains("A3"));
    EXPECT_EQ(texts.value("B3"), QStringLiteral("free"));
}

// The C library prints through the thread's number format; a locale with a
// decimal comma is made for the test when the system has none.
class DecimalCommaLocale
{
public:
    // A de_DE definition is built into a temporary folder. localedef exit codes other than 0 and 1
    // leave the object inactive and the locale untouched.
    DecimalCommaLocale()
    {
        const QString folder = m_definitions.path();
        const int made = QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", folder + "/de_DE.UTF-8"});
        if (made != 0 && made != 1)
            return;
        // LOCPATH points the C library at the generated definition before setlocale asks for it.
        qputenv("LOCPATH", QFile::encodeName(folder));
        // The current numeric locale name is kept so the destructor can restore it.
        m_previous = std::setlocale(LC_NUMERIC, nullptr);
        m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~DecimalCommaLocale()
    {
        std::setlocale(LC_NUMERIC, m_previous.constData());
        qunsetenv("LOCPATH");
    }
    bool isActive() const { return m_active; }

private:
    QTemporaryDir m_definitions;
    QByteArray m_previous;
    bool m_active = false;
};

// snprintf printing "1,5" proves the comma locale is in effect. The saved cell value, the column
// widths and any attribute of digits, comma, digits must still use a decimal point.
TEST_F(QExcelEngineTest, WritesDecimalPointsUnderADecimalCommaLocale)
{
    const DecimalCommaLocale german;
    ASSERT_TRUE(german.isActive()) << "no decimal-comma locale could be made";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    ASSERT_STREQ(printed, "1,5");

    QExcelEngine engine;
    ASSERT_TRUE(engine.Open());
    engine.SetCellData(0, 0, 1.5);
    engine.SetCellData(1, 0, "Pipeline dia.\n(mm)");
    engine.SetCellData(0, 1, "wide enough");
    engine.AutoFitColumns(0, 0, 1, 1);
    ASSERT_TRUE(engine.Save(path("decimal.xlsx")));

    const RawWorkbook raw(path("decimal.xlsx"));
    EXPECT_EQ(raw.cellTexts(1).value("A1"), QStringLiteral("1.5"));
    const QDomNodeList columns = raw.sheet(1).elementsByTagName("col");
    ASSERT_EQ(columns.size(), 2);
    for (int index = 0; index < columns.size(); ++index) {
        const QString width = columns.at(index).toElement().attribute("width");
        EXPECT_TRUE(width.contains('.') && !width.contains(',')) << qPrintable(width);
    }
    const QByteArray sheetXml = raw.part("xl/worksheets/sheet1.xml");
    EXPECT_FALSE(QString::fromUtf8(sheetXml).contains(QRegularExpression("=\"[0-9]+,[0-9]+\"")))
        << sheetXml.constData();
}

// Four refusals: plain text, a zip without a workbook, relationships declaring a DOCTYPE entity,
// and a missing file. In each case Open fails, the engine stays closed, Save writes nothing and
// the missing file is not created.
TEST_F(QExcelEngineTest, OpenRefusesWhatIsNotAWorkbook)
{
    QFile text(path("notes.xlsx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a workbook\n");
    text.close();
    OfficePackage foreign;
    foreign.setPart("readme.txt", "a zip, but no workbook");
    ASSERT_TRUE(foreign.write(path("foreign.xlsx")));
    OfficePackage hostile;
    hostile.setPart("_rels/.rels", "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"x\">]><Relationships/>");
    ASSERT_TRUE(hostile.write(path("hostile.xlsx")));

    for (const char* name : {"notes.xlsx", "foreign.xlsx", "hostile.xlsx", "missing.xlsx"}) {
        QExcelEngine engine;
        EXPECT_FALSE(engine.Open(path(name))) << name;
        EXPECT_FALSE(engine.isOpen());
        EXPECT_FALSE(engine.Save(path(name)));
    }
    EXPECT_FALSE(QFile::exists(path("missing.xlsx")));
}

struct HostileWorkbookCase
{
    const char* part;
    HostileXml::Attack attack;
};

class QExcelEngineBoundsTest : public QExcelEngineTest, public ::testing::WithParamInterface<HostileWorkbookCase>
{
};

// A workbook whose part is past the bounds is refused before the part is
// built, the workbook and the part named with the reason, and left as it was:
// its texts and looks too, which would otherwise read empty and plain.
TEST_P(QExcelEngineBoundsTest, HostilePartIsRefusedAndNamed)
{
    const HostileWorkbookCase& c = GetParam();
    // The node bound of a workbook part; each attack builds content past it and names the expected
    // reason from it.
    const qint64 nodeBound = OfficeXml::kWorkbookPart.maxNodes;
    const QString file = path("hostile.xlsx");
    {
        QExcelEngine engine;
        ASSERT_TRUE(engine.Open());
        engine.SetCellData(0, 0, "kept");
        ASSERT_TRUE(engine.Save(file));
    }
    OfficePackage package;
    ASSERT_TRUE(package.read(file));
    QByteArray part = package.part(c.part);
    // The attack is inserted before the root's closing tag. The expected line number is the count
    // of newlines before that point plus 1.
    const int rootEnd = part.lastIndexOf("</");
    ASSERT_GT(rootEnd, 0) << c.part;
    part.insert(rootEnd, c.attack.content(nodeBound).toUtf8());
    package.setPart(c.part, part);
    ASSERT_TRUE(package.write(file));
    // The digest is taken after writing, so the final check proves Open left the file byte for
    // byte as it was.
    const QByteArray written = digestOf(file);

    QExcelEngine engine;
    LogCapture log;
    EXPECT_FALSE(engine.Open(file));
    EXPECT_FALSE(engine.isOpen());
    const QString said = QStringLiteral("Workbook \"%1\" part \"%2\" does not parse: \"line %3: %4\"")
                             .arg(file, c.part)
                             .arg(part.left(rootEnd).count('\n') + 1)
                             .arg(c.attack.Reason(nodeBound));
    EXPECT_TRUE(log.contains(said)) << qPrintable(said + "\n" + log.messages().join('\n'));
    EXPECT_EQ(digestOf(file), written);
}

// Every attack in HostileXml::kAttacks against each of the four parts.
std::vector<HostileWorkbookCase> HostileWorkbookCases()
{
    std::vector<HostileWorkbookCase> cases;
    for (const char* part : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml", "_rels/.rels"})
        for (const HostileXml::Attack& attack : HostileXml::kAttacks)
            cases.push_back({part, attack});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Parts, QExcelEngineBoundsTest, ::testing::ValuesIn(HostileWorkbookCases()),
                         [](const ::testing::TestParamInfo<HostileWorkbookCase>& info) {
                             return ParamName(QString::fromLatin1(info.param.part)) + "_" +
                                    HostileXml::AttackName(info.param.attack);
                         });

TEST_F(QExcelEngineTest, FailedSaveWritesNothingAndKeepsTheEarlierFile)
{
    QExcelEngine engine;
    ASSERT_TRUE(engine.Open());
    engine.SetCellData(0, 0, "kept");
    // Saving into a folder that does not exist fails and does not create the folder.
    EXPECT_FALSE(engine.Save(path("no such folder/book.xlsx")));
    EXPECT_FALSE(QFile::exists(path("no such folder")));

    ASSERT_TRUE(engine.Save(path("book.xlsx")));
    const QByteArray before = digestOf(path("book.xlsx"));
    // A cell holds at most 32767 characters; the writer refuses more.
    engine.SetCellData(1, 0, QString(40000, 'x'));
    // The over-long cell makes the save fail. The earlier file keeps its digest, and no other
    // file, hidden ones included, is left beside it.
    EXPECT_FALSE(engine.Save(path("book.xlsx")));
    EXPECT_EQ(digestOf(path("book.xlsx")), before);
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"book.xlsx"}));
}
} // namespace
