/*
 * Times the Word engine under the report profile on large reports. Each benchmark writes the
 * template fixture once into a temporary folder. Every iteration then opens a fresh engine on it,
 * fills the given number of cells or pictures and saves into that folder, so open, fill and save
 * are timed while fixture and photo creation are not. Items processed count cells or pictures, so
 * runs of different sizes compare per item.
 */
#include "ProgramProfile.h"
#include "ReportTemplateFixture.h"
#include "report/QWordEngine.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// A report writes every cell of tables grown to thousands of rows: each
// cell must be found without rescanning the document.
void fillManyCells(benchmark::State& state)
{
    // ProgramProfile::current() is fatal without a selection, so the profile is chosen before any
    // engine exists.
    ProgramProfile::select(ProgramProfile::Report);
    QTemporaryDir dir;
    const QString templatePath = ReportTemplateFixture::write(dir.path());
    const int rows = int(state.range(0));
    for (auto _ : state) {
        QWordEngine engine;
        if (!engine.Open(templatePath, false)) {
            state.SkipWithError("the template fixture cannot be opened");
            return;
        }
        engine.InsertTableRow(2, 1, rows);
        for (int r = 1; r <= rows; ++r)
            engine.SetTableRowTexts(2, r, 1, {QString::number(r), QStringLiteral("value")}, 1);
        benchmark::DoNotOptimize(engine.save(dir.filePath(QStringLiteral("cells.docx"))));
    }
    // Two texts are written per row, so 1000 rows count 2000 cells per iteration.
    state.SetItemsProcessed(state.iterations() * rows * 2);
}
BENCHMARK(fillManyCells)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One picture in each of many copied tables, as the section photos are placed.
void placeManyPictures(benchmark::State& state)
{
    ProgramProfile::select(ProgramProfile::Report);
    QTemporaryDir dir;
    const QString templatePath = ReportTemplateFixture::write(dir.path());
    // The photo is made and saved once, outside the timed loop, and every placement reads the same
    // file.
    QImage photo(800, 500, QImage::Format_RGB32);
    photo.fill(Qt::darkGray);
    const QString photoPath = dir.filePath(QStringLiteral("photo.png"));
    photo.save(photoPath, "PNG");
    const int pictures = int(state.range(0));
    for (auto _ : state) {
        QWordEngine engine;
        if (!engine.Open(templatePath, false)) {
            state.SkipWithError("the template fixture cannot be opened");
            return;
        }
        engine.CopyTableFromBookmark(QStringLiteral("tbDetail"), pictures - 1);
        for (int i = 0; i < pictures; ++i)
            engine.SetTableCellPic(2 + i, i + 1, 3, 1, photoPath, 265, 187);
        benchmark::DoNotOptimize(engine.save(dir.filePath(QStringLiteral("pictures.docx"))));
    }
    state.SetItemsProcessed(state.iterations() * pictures);
}
BENCHMARK(placeManyPictures)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
