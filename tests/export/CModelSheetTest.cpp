/*
 * Checks that CModelSheet writes four kinds of worksheet into xlsx files, and that
 * QExportSheetThread reports how a write ended. tableOf builds the rows. readBack reads a file
 * through WorkbookReader and checks the package with OoxmlCheck. The LayoutCase and ThreadCase
 * tables run one check per kind. The first constructor argument gives the sheet's place in the
 * workbook: sheet 1 replaces a file, while a later sheet is written into the file that the earlier
 * ones left. The tests check title and header rows, styles, merges, frozen rows, refused column
 * counts, rewrites, non-Latin text and the thread's finished signal.
 */
#include "OoxmlCheck.h"
#include "RawWorkbook.h"
#include "TestTime.h"
#include "export/CModelSheet.h"
#include "export/QExportSheetThread.h"
#include "office/WorkbookReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace {
// A table of rows x columns whose cells name their place: "r1c0" ...
QVariant tableOf(int rows, int columns, const std::function<QVariant(int, int)>& cell = nullptr)
{
    // Each row is a QVariantList wrapped in a QVariant, so the table is a list of lists; with no
    // cell function, row 1 column 0 holds "r1c0".
    QVariantList table;
    for (int row = 0; row < rows; ++row) {
        QVariantList values;
        for (int column = 0; column < columns; ++column)
            values << (cell ? cell(row, column) : QVariant(QStringLiteral("r%1c%2").arg(row).arg(column)));
        table << QVariant(values);
    }
    return table;
}

class CModelSheetTest : public ::testing::Test
{
protected:
    // Each test gets a fresh temporary folder, which is removed together with the fixture.
    QString path(const QString& name) const { return m_folder.filePath(name); }

    QList<WorksheetModel> readBack(const QString& name) const
    {
        QList<WorksheetModel> sheets;
        // EXPECT is used because gtest's ASSERT macros only work in void functions; on failure the
        // list comes back empty, and the caller's size check stops the test.
        EXPECT_TRUE(WorkbookReader::read(path(name), &sheets)) << qPrintable(name);
        // An empty problem list means the package passed OoxmlCheck's spreadsheet checks.
        EXPECT_EQ(OoxmlCheck::problems(path(name), OoxmlCheck::kSpreadsheet), QStringList());
        return sheets;
    }

    QTemporaryDir m_folder;
};

using Writer = bool (CModelSheet::*)(const QString&, const QVariant&, const int&, const int&);

// Rows firstHeaderRow to lastHeaderRow get the header fill; a sheet named "Sheet1" has no title
// row, so its one header row is row 0 and nothing is frozen.
struct LayoutCase
{
    const char* name;
    Writer writer;
    int columns;
    QString sheetName;
    int firstHeaderRow;
    int lastHeaderRow;
    int frozenRows;
};

TEST_F(CModelSheetTest, LayoutOfEachKind)
{
    const LayoutCase cases[] = {
        {"projects untitled", &CModelSheet::ExportProjectDetailSheet, 16, "Sheet1", 0, 0, 0},
        {"videos untitled", &CModelSheet::ExportAcceptanceVideoSheet, 9, "Sheet1", 0, 0, 0},
        {"interpretations untitled", &CModelSheet::ExportInterpretationSheet, 16, "Sheet1", 0, 0, 0},
        {"projects titled", &CModelSheet::ExportProjectDetailSheet, 16, "Project details", 1, 1, 2},
        {"videos titled", &CModelSheet::ExportAcceptanceVideoSheet, 9, "Videos", 1, 1, 2},
        {"interpretations titled", &CModelSheet::ExportInterpretationSheet, 16, "Interpretation", 1, 1, 2},
        {"evaluations", &CModelSheet::ExportEvaluationSheet, 57, "Detected and evaluated information", 1, 2, 3},
    };
    for (const LayoutCase& layout : cases) {
        SCOPED_TRACE(layout.name);
        const QString file = path(QStringLiteral("%1.xlsx").arg(layout.name));
        CModelSheet builder(1, layout.sheetName);
        // The call goes through a member pointer; every writer shares the (file, rows, row count,
        // column count) signature.
        ASSERT_TRUE((builder.*layout.writer)(file, tableOf(3, layout.columns), 3, layout.columns));
        const QList<WorksheetModel> sheets = readBack(QStringLiteral("%1.xlsx").arg(layout.name));
        ASSERT_EQ(sheets.size(), 1);
        const WorksheetModel& sheet = sheets.first();
        const bool titled = layout.sheetName != "Sheet1";
        // legalName shortens a long name; the evaluation title becomes "Detected and evaluated
        // informat", at the 31-character limit that Excel puts on sheet names.
        EXPECT_EQ(sheet.name(), titled ? WorksheetModel::legalName(layout.sheetName) : QString("Sheet1"));
        // A titled sheet merges its row-0 title across every column, for example {0, 0, 0, 15} for
        // 16 columns.
        EXPECT_EQ(sheet.merges().contains({0, 0, 0, layout.columns - 1}), titled);
        if (titled) {
            EXPECT_EQ(sheet.value(0, 0), QVariant(layout.sheetName));
        }
        const int last = layout.columns - 1;
        // Checks the header rows plus the three data rows at the first and last column. For
        // evaluations (header rows 1 to 2), rows 0 to 2 are bold, rows 1 to 2 are filled, and data
        // fills rows 3 to 5; every checked cell is bordered and centred.
        for (int row = 0; row <= layout.lastHeaderRow + 3; ++row) {
            const bool header = row >= layout.firstHeaderRow && row <= layout.lastHeaderRow;
            for (const int column : {0, last}) {
                EXPECT_EQ(sheet.style(row, column).headerFill, header) << row;
                EXPECT_EQ(sheet.style(row, column).bold, row <= layout.lastHeaderRow) << row;
                EXPECT_TRUE(sheet.style(row, column).borders) << row;
                EXPECT_EQ(sheet.style(row, column).horizontal, SheetCellStyle::kAlignCenter);
            }
        }
        EXPECT_EQ(sheet.value(layout.lastHeaderRow + 1, 0), QVariant("r0c0"));
        EXPECT_EQ(sheet.value(layout.lastHeaderRow + 3, last), QVariant(QStringLiteral("r2c%1").arg(last)));
        // The row after the three data rows is empty, so the writer adds nothing past the data.
        EXPECT_FALSE(sheet.value(layout.lastHeaderRow + 4, 0).isValid());
        // The frozen rows are the title and header rows, which is lastHeaderRow + 1.
        EXPECT_EQ(sheet.frozenRows(), layout.frozenRows);
        EXPECT_GT(sheet.columnWidth(last), 0);
    }
}

TEST_F(CModelSheetTest, EvaluationSheetHasTwoRowGroupHeader)
{
    CModelSheet builder(1, "Detected and evaluated information");
    // Column 3 holds strings with leading zeros and the other columns hold numbers row*100+column,
    // so row 1 column 30 (AE5) is 130 and row 1 column 56 (BE5) is 156.
    const QVariant rows = tableOf(2, 57, [](int row, int column) {
        return column == 3 ? QVariant(QStringLiteral("00%1").arg(row + 7)) : QVariant(row * 100 + column);
    });
    ASSERT_TRUE(builder.ExportEvaluationSheet(path("evaluation.xlsx"), rows, 2, 57));

    const RawWorkbook raw(path("evaluation.xlsx"));
    const QStringList merges = raw.merges(1);
    // A1:BE1 is the title across all 57 columns. The row-2 ranges are group headings, while A2:A3
    // and the like are single titles merged down through both header rows.
    for (const char* group : {"A1:BE1", "H2:O2", "P2:T2", "U2:V2", "AE2:AG2", "AH2:AL2", "AM2:AN2", "AO2:AP2",
                              "AR2:AX2", "AY2:BE2", "A2:A3", "G2:G3", "W2:W3", "AD2:AD3", "AQ2:AQ3"})
        EXPECT_TRUE(merges.contains(group)) << group;
    // One title merge, nine group merges and sixteen two-row title merges; only five of the last
    // kind are listed by name above.
    EXPECT_EQ(merges.size(), 1 + 9 + 16);
    EXPECT_EQ(raw.sheetNames(), QStringList({"Detected and evaluated informat"}));
    // A frozen top-left cell of A4 means the three title and header rows stay in view.
    EXPECT_EQ(raw.frozenTopLeft(1), QStringLiteral("A4"));

    const QHash<QString, QString> texts = raw.cellTexts(1);
    const QStringList titles = CModelSheet::EvaluationTitles();
    EXPECT_EQ(texts.value("A1"), QStringLiteral("Detected and evaluated information"));
    EXPECT_EQ(texts.value("A2"), QStringLiteral("Video No."));
    // A3 has no text because it lies under the merged A2 title.
    EXPECT_FALSE(texts.contains("A3"));
    EXPECT_EQ(texts.value("H2"), QStringLiteral("Starting inspection well"));
    EXPECT_EQ(texts.value("H3"), QStringLiteral("Wellhead latitude"));
    EXPECT_EQ(texts.value("AR2"), QStringLiteral("Structural defects"));
    EXPECT_EQ(texts.value("AY2"), QStringLiteral("Functional defects"));
    EXPECT_EQ(texts.value("AY3"), QStringLiteral("Count"));
    // AQ is column 42, one of the titles merged down, so its text is EvaluationTitles()[42].
    EXPECT_EQ(texts.value("AQ2"), titles.at(42));
    EXPECT_EQ(texts.value("W2"), QStringLiteral("Pipeline dia.\n(mm)"));
    EXPECT_EQ(texts.value("D4"), QStringLiteral("007"));
    EXPECT_EQ(texts.value("D5"), QStringLiteral("008"));
    // "@" is the text number format; it keeps "007" from being read as the number 7.
    EXPECT_EQ(raw.cellFormats(1).value("D4"), QStringLiteral("@"));
    EXPECT_EQ(raw.cellFormats(1).value("AE5"), QStringLiteral("@"));
    EXPECT_EQ(texts.value("AE5"), QStringLiteral("130"));
    EXPECT_EQ(texts.value("BE5"), QStringLiteral("156"));
}

TEST(CModelSheetTitlesTest, WellTitlesAndCounts)
{
    const QStringList titles = CModelSheet::EvaluationTitles();
    ASSERT_EQ(titles.size(), 57);
    // Titles 7 to 19 describe the two wells, so "Well body material" and "Well lid material" each
    // appear twice.
    EXPECT_EQ(titles.mid(7, 13),
              QStringList({"Wellhead latitude", "Wellhead longitude", "Wellhead elevation", "Starting wellNo",
                           "Starting wellType", "Well body material", "Starting wellDefect", "Well lid material",
                           "Ending wellNo", "Ending wellType", "Well body material", "Ending wellDefect",
                           "Well lid material"}));
    EXPECT_EQ(titles.at(22), QStringLiteral("Pipeline dia.\n(mm)"));
    EXPECT_EQ(titles.at(56), QStringLiteral("evaluation in \ncolligation condition"));
    EXPECT_EQ(CModelSheet::ProjectDetailTitles().size(), 16);
    EXPECT_EQ(CModelSheet::AcceptanceVideoTitles().size(), 9);
    EXPECT_EQ(CModelSheet::InterpretationTitles().size(), 16);
}

TEST(CModelSheetTitlesTest, EnglishCatalogueHoldsEveryTitle)
{
    QTranslator catalogue;
    // The English catalogue must sit beside the test executable; without it the test stops here.
    ASSERT_TRUE(catalogue.load("KVT_QX420_en_US", QCoreApplication::applicationDirPath()));
    QStringList titles = CModelSheet::ProjectDetailTitles() + CModelSheet::AcceptanceVideoTitles() +
                         CModelSheet::InterpretationTitles() + CModelSheet::EvaluationTitles();
    // Well titles join two entries.
    titles << "Starting inspection well"
           << "Structural defects"
           << "Starting well"
           << "Ending well"
           << "No"
           << "Type"
           << "Defect";
    for (const QString& title : titles) {
        // Titles that begin with "Starting well" or "Ending well", including the two added above,
        // are not looked up whole; the parts "No", "Type" and "Defect" are looked up separately.
        if (title.startsWith("Starting well") || title.startsWith("Ending well"))
            continue;
        // QTranslator gives an empty string for a missing entry, so getting the title back means
        // the catalogue holds it.
        EXPECT_EQ(catalogue.translate("CModelSheet", title.toUtf8().constData()), title);
    }
}

TEST_F(CModelSheetTest, WrongColumnCountWritesNothing)
{
    // 15 and 17 sit on either side of the project sheet's 16 columns.
    for (const int columns : {15, 17}) {
        CModelSheet builder(1, "Sheet1");
        EXPECT_FALSE(builder.ExportProjectDetailSheet(path("projects.xlsx"), tableOf(2, columns), 2, columns));
    }
    CModelSheet videos(1, "Sheet1");
    EXPECT_FALSE(videos.ExportAcceptanceVideoSheet(path("projects.xlsx"), tableOf(2, 16), 2, 16));
    // The interpretation sheet refuses a count other than its 16 columns and
    // rows that do not hold all 16 values.
    CModelSheet interpretations(1, "Sheet1");
    EXPECT_FALSE(interpretations.ExportInterpretationSheet(path("projects.xlsx"), tableOf(2, 16), 2, 11));
    EXPECT_FALSE(interpretations.ExportInterpretationSheet(path("projects.xlsx"), tableOf(2, 11), 2, 11));
    EXPECT_FALSE(interpretations.ExportInterpretationSheet(path("projects.xlsx"), tableOf(2, 11), 2, 16));
    // None of the refused calls created the file.
    EXPECT_FALSE(QFile::exists(path("projects.xlsx")));
}

TEST_F(CModelSheetTest, OnlyTheFirstSheetReplacesAForeignFile)
{
    QFile earlier(path("book.xlsx"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier file that is no workbook");
    earlier.close();
    CModelSheet secondSheet(2, "Videos");
    // Sheet 2 needs a workbook to write into, so it refuses a file that is not one and leaves its
    // bytes alone.
    EXPECT_FALSE(secondSheet.ExportAcceptanceVideoSheet(path("book.xlsx"), tableOf(1, 9), 1, 9));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("an earlier file that is no workbook"));
    earlier.close();
    CModelSheet builder(1, "Videos");
    // Sheet 1 overwrites the foreign file with a new workbook.
    ASSERT_TRUE(builder.ExportAcceptanceVideoSheet(path("book.xlsx"), tableOf(1, 9), 1, 9));
    const QList<WorksheetModel> sheets = readBack("book.xlsx");
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets.first().name(), QStringLiteral("Videos"));
}

TEST_F(CModelSheetTest, SecondSheetWithoutFileLeavesAnEmptyFirstSheet)
{
    CModelSheet builder(2, "Interpretation");
    // With no file present, writing sheet 2 creates an empty "Sheet1" in front of it.
    ASSERT_TRUE(builder.ExportInterpretationSheet(path("book.xlsx"), tableOf(1, 16), 1, 16));
    const QList<WorksheetModel> sheets = readBack("book.xlsx");
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets.at(0).name(), QStringLiteral("Sheet1"));
    EXPECT_TRUE(sheets.at(0).cells().isEmpty());
    EXPECT_EQ(sheets.at(1).name(), QStringLiteral("Interpretation"));
    // Data starts at row 2, below the title row and the header row.
    EXPECT_EQ(sheets.at(1).value(2, 0), QVariant("r0c0"));
}

TEST_F(CModelSheetTest, ReExportLeavesNoStaleRowsAndNoExtraSheet)
{
    const QString file = path("export.xlsx");
    const auto exportAll = [&file](int rows) {
        CModelSheet projects(1, "Projects");
        CModelSheet interpretations(2, "Interpretation");
        CModelSheet evaluations(3, "Detected and evaluated information");
        // The sheets are written in order 1, 2, 3, since each later sheet needs the file that the
        // earlier writes left.
        return projects.ExportProjectDetailSheet(file, tableOf(rows, 16), rows, 16) &&
               interpretations.ExportInterpretationSheet(file, tableOf(rows, 16), rows, 16) &&
               evaluations.ExportEvaluationSheet(file, tableOf(rows, 57), rows, 57);
    };
    ASSERT_TRUE(exportAll(6));
    ASSERT_EQ(readBack("export.xlsx").size(), 3);
    CModelSheet again(2, "Interpretation");
    ASSERT_TRUE(again.ExportInterpretationSheet(file, tableOf(2, 16), 2, 16));
    CModelSheet evaluationsAgain(3, "Detected and evaluated information");
    ASSERT_TRUE(evaluationsAgain.ExportEvaluationSheet(file, tableOf(1, 57), 1, 57));

    const QList<WorksheetModel> sheets = readBack("export.xlsx");
    ASSERT_EQ(sheets.size(), 3);
    // Sheet 1 was not rewritten, so it still holds all six rows, ending at row 7 (title and
    // header, then rows 2 to 7).
    EXPECT_EQ(sheets.at(0).value(7, 0), QVariant("r5c0"));
    EXPECT_EQ(sheets.at(1).value(3, 0), QVariant("r1c0"));
    // The greatest stored position of the rewritten sheet is row 3, column 15, so the old rows 4
    // to 7 are gone.
    EXPECT_EQ((--sheets.at(1).cells().cend()).key(), WorksheetModel::Position(3, 15));
    // The evaluation sheet has three title and header rows, so its single new row is row 3.
    EXPECT_EQ((--sheets.at(2).cells().cend()).key(), WorksheetModel::Position(3, 56));
    EXPECT_EQ(sheets.at(2).value(3, 0), QVariant("r0c0"));
}

TEST_F(CModelSheetTest, ChineseNamesAndTextsRoundTrip)
{
    CModelSheet builder(1, "工程信息");
    const QVariant rows = tableOf(1, 16, [](int, int column) { return QStringLiteral("管道%1号").arg(column); });
    ASSERT_TRUE(builder.ExportProjectDetailSheet(path("中文.xlsx"), rows, 1, 16));
    const QList<WorksheetModel> sheets = readBack("中文.xlsx");
    ASSERT_EQ(sheets.size(), 1);
    // The Chinese name is short enough to be kept as it is, both as the sheet name and as the
    // title in A1.
    EXPECT_EQ(sheets.first().name(), QStringLiteral("工程信息"));
    EXPECT_EQ(sheets.first().value(0, 0), QVariant("工程信息"));
    EXPECT_EQ(sheets.first().value(2, 15), QVariant("管道15号"));
}

// kind selects the sheet that the thread writes; 0, 1 and 7 give project, video and interpretation
// sheets in these cases.
struct ThreadCase
{
    const char* name;
    int kind;
    int columns;
    QString file;
    bool succeeds;
};

TEST_F(CModelSheetTest, ThreadReportsTheOutcome)
{
    const ThreadCase cases[] = {
        {"projects", 0, 16, path("projects.xlsx"), true},
        {"videos", 1, 9, path("videos.xlsx"), true},
        {"interpretations", 7, 16, path("interpretations.xlsx"), true},
        {"wrong columns", 1, 16, path("wrong.xlsx"), false},
        {"missing folder", 0, 16, path("missing/projects.xlsx"), false},
    };
    for (const ThreadCase& job : cases) {
        SCOPED_TRACE(job.name);
        QExportSheetThread thread;
        QSignalSpy finished(&thread, &QExportSheetThread::export_finished);
        thread.StartExport(job.file, tableOf(4, job.columns), 4, job.columns, job.kind);
        // Waits up to 20 seconds, scaled by TestTime, for the single finished signal, then for the
        // thread itself to end.
        EXPECT_TRUE(TestTime::waitFor([&finished] { return finished.count() == 1; }, 20000));
        ASSERT_TRUE(thread.wait(TestTime::scaled(20000)));
        ASSERT_EQ(finished.count(), 1);
        // The signal's first argument carries whether the write succeeded, and succeeded() must
        // agree with it.
        EXPECT_EQ(finished.first().first().toBool(), job.succeeds);
        EXPECT_EQ(thread.succeeded(), job.succeeds);
        // A failed write leaves no file; a missing folder is not created.
        EXPECT_EQ(QFile::exists(job.file), job.succeeds);
        if (job.succeeds) {
            const QList<WorksheetModel> sheets = readBack(QFileInfo(job.file).fileName());
            ASSERT_EQ(sheets.size(), 1);
            // The thread writes untitled sheets, so row 0 holds the first column title and the
            // fourth data row is row 4.
            EXPECT_EQ(sheets.first().value(0, 0), QVariant(job.kind == 0 ? "Project No." : "Road Name"));
            EXPECT_EQ(sheets.first().value(4, 0), QVariant("r3c0"));
        }
    }
}
} // namespace
