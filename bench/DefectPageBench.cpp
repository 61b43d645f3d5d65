/*
 * Measures one page change of the defect table against a freshly filled SQLite database.
 * DefectTable is built once in main, after the benchmark arguments are checked. It points KVT_HOME
 * at a temporary folder, takes the database instance, fills it with SQL alone and opens a table
 * model on DefectInfo. PageChange repeats ChangePage, which counts the matching rows and then
 * selects one 20-row page through the model. It runs for each of the four combinations of first or
 * last page, with or without a search.
 */
#include "ProgramProfile.h"
#include "database/CKVT_QX420DataBase.h"
#include "pages/QMySqlTableModel.h"
#include "pages/SqlTextLiteral.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

// One page change of the defect table as a table page makes it: the count of
// the page's rows, then the select of 20 rows with their order, limit and
// offset through the table model, on a database of a million defects over
// 100 projects, for the first and the last page, with and without a search.

namespace {

constexpr int kProjects = 100;
constexpr int kVideosPerProject = 10;
// A million defects over 100 projects of 10 videos gives 10,000 defects a project and 1,000 a
// video, contiguous in insertion order.
constexpr int kDefects = 1000000;
constexpr int kRowsPerPage = 20;

// Nine zero-padded digits after P, the same form the fill builds in SQL: project 42 gives
// "P000000042".
QString ProjectKey(int nProject)
{
    return QStringLiteral("P%1").arg(nProject, 9, 10, QLatin1Char('0'));
}

// On failure, prints the statement with the driver's error to standard error.
bool Run(QSqlQuery& query, const QString& statement)
{
    if (query.exec(statement))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(statement), qPrintable(query.lastError().text()));
    return false;
}

// The defects are written by SQLite itself, in one transaction, a project's
// videos and a video's defects one after the other as imports write them.
bool FillDatabase(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    // Each recursive CTE counts i from 0 to its bound inclusive, so %1 is the row count minus one.
    // For defect i the project is i / 10000 and the video is (i / 1000) % 10. Defect 423456 thus
    // has video key "P000000042V0003" and its own key "P000000042V0003D_423456". The && chain
    // stops at the first failing statement.
    return Run(query, "BEGIN") &&
           Run(query,
               QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO ProjectDetail(ProjectNumber, ProjectName, ProjectSite, CommencementDate, "
                              "HashCode) SELECT 'N' || i, 'Project ' || i, 'Site', '2020-05-26', 'P' || "
                              "substr('000000000' || i, -9) FROM n")
                   .arg(kProjects - 1)) &&
           Run(query,
               QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO VedioCount(RoadName, PipeNum, VedioFileName, HashCode, ProHashCode) "
                              "SELECT 'Road ' || (i % 37), 'W' || i, 'v' || i || '.mp4', 'P' || substr('000000000' "
                              "|| (i / %2), -9) || 'V' || substr('0000' || (i % %2), -4), 'P' || "
                              "substr('000000000' || (i / %2), -9) FROM n")
                   .arg(kProjects * kVideosPerProject - 1)
                   .arg(kVideosPerProject)) &&
           Run(query,
               QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                   "INSERT INTO DefectInfo(RoadName, PipeNum, PipeType, PipeMeterial, PipeDiameter, DefectName, "
                   "DefectLevel, DefectType, DefectPosion, TestDate, InterpretaionDate, HashCode, VedioHashCode, "
                   "Remark, ImagePath, ProHashCode, TimeIndex) "
                   "SELECT 'Road ' || (i % 37), 'W' || (i % 1000), 'Rain', 'Concrete', 600, 'Crack ' || (i % 16), "
                   "'level ' || (1 + i % 4), 'Structural', '03to09', '2020-05-' || (10 + i % 20), "
                   "'2020-06-' || (10 + i % 20), v || 'D_' || i, v, '', '', p, i "
                   "FROM (SELECT i, 'P' || substr('000000000' || (i / %2), -9) AS p, 'P' || substr('000000000' || "
                   "(i / %2), -9) || 'V' || substr('0000' || ((i / %3) % %4), -4) AS v FROM n)")
                   .arg(kDefects - 1)
                   .arg(kDefects / kProjects)
                   .arg(kDefects / kProjects / kVideosPerProject)
                   .arg(kVideosPerProject)) &&
           Run(query, "COMMIT");
}

// With a search term, a row matches when any of nine text columns contains it (INSTR above zero).
// The project condition is always appended, and stands alone when the term is empty.
QString SearchCondition(const QString& search, const QString& project)
{
    QString condition;
    if (!search.isEmpty()) {
        QStringList columns;
        for (const char* column : {"RoadName", "PipeNum", "PipeType", "PipeMeterial", "DefectName", "DefectLevel",
                                   "DefectType", "TestDate", "InterpretaionDate"})
            columns << QStringLiteral("INSTR(%1,%2)>0").arg(QLatin1String(column), SqlTextLiteral(search));
        condition = QLatin1Char('(') + columns.join(QStringLiteral(" or ")) + QStringLiteral(") and ");
    }
    return condition + QStringLiteral("ProHashCode == ") + SqlTextLiteral(project);
}

class DefectTable
{
public:
    DefectTable()
    {
        // The home folder is set before the database instance is taken; the fill and the model
        // both use that instance's connection.
        qputenv("KVT_HOME", m_dir.path().toLocal8Bit());
        m_pDb = CKVT_QX420DataBase::getInstance();
        m_bFilled = FillDatabase(m_pDb->GetDatabase());
        m_pModel = std::make_unique<QMySqlTableModel>(nullptr, m_pDb->GetDatabase());
        m_pModel->setTable(QStringLiteral("DefectInfo"));
        m_pModel->setEditStrategy(QSqlTableModel::OnManualSubmit);
    }
    ~DefectTable()
    {
        // The model was made on the instance's connection, so it goes before the instance is
        // released.
        m_pModel.reset();
        CKVT_QX420DataBase::releaseInstance();
    }

    bool IsFilled() const { return m_bFilled; }

    // Rows on the page, or -1 when a statement failed.
    int ChangePage(const QString& condition, bool bLastPage)
    {
        // Counted first with the same condition, since the page's row total decides the offset.
        const int nTotal = m_pDb->GetRecordNums(QStringLiteral("DefectInfo"), condition);
        if (nTotal < 0)
            return -1;
        // The last page starts at the last multiple of 20 below the total. Project 42 alone has
        // 10,000 rows, so its last page starts at 9,980 and holds 20. "Crack 1" also matches Crack
        // 10 to 15, 7 of every 16 names, giving 4,375 rows and a last page at 4,360 holding 15.
        const int nStart = bLastPage ? std::max(0, (nTotal - 1) / kRowsPerPage * kRowsPerPage) : 0;
        // The filter becomes the select's WHERE text, so the order, limit and offset appended to
        // it end the statement.
        m_pModel->setFilter(
            condition + QStringLiteral(" order by RoadName desc  limit %1 offset %2;").arg(kRowsPerPage).arg(nStart));
        return m_pModel->select() ? m_pModel->rowCount() : -1;
    }

private:
    QTemporaryDir m_dir;
    CKVT_QX420DataBase* m_pDb = nullptr;
    bool m_bFilled = false;
    std::unique_ptr<QMySqlTableModel> m_pModel;
};

// Set by main only while RunSpecifiedBenchmarks runs.
DefectTable* s_pTable = nullptr;

void PageChange(benchmark::State& state)
{
    if (!s_pTable->IsFilled()) {
        state.SkipWithError("the database could not be filled");
        return;
    }
    const bool bLastPage = state.range(0) != 0;
    // Project 42 holds defects 420,000 to 429,999.
    const QString condition =
        SearchCondition(state.range(1) != 0 ? QStringLiteral("Crack 1") : QString(), ProjectKey(42));
    for (auto _ : state) {
        // A failed statement (-1) and an empty page both end the run with an error.
        if (s_pTable->ChangePage(condition, bLastPage) <= 0) {
            state.SkipWithError("no rows on the page");
            return;
        }
    }
}
// Four runs in all, each timed by wall clock rather than CPU time.
BENCHMARK(PageChange)
    ->ArgNames({"last_page", "search"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ProgramProfile::select(ProgramProfile::Report);
    // Initialize removes the benchmark flags it knows from argv. Anything left is reported and
    // ends the program with 1 before the million-row fill starts.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The fill happens here, once, outside every timed loop.
    DefectTable table;
    s_pTable = &table;
    benchmark::RunSpecifiedBenchmarks();
    s_pTable = nullptr;
    return 0;
}
