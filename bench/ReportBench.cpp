#include "ProgramProfile.h"
#include "report/CModelReport.h"
#include "report/CReportItem.h"
#include "system/FontSetup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <minizip/zip.h>

#include <clocale>
#include <cstdio>
#include <memory>

namespace {

// The 100 inspection files, made once for all cases.
class BenchFixture
{
public:
    static BenchFixture& instance()
    {
        static BenchFixture fixture;
        return fixture;
    }

    bool ready() const { return m_bReady; }
    QStringList files() const
    {
        QStringList files;
        for (const QString& strName : QDir(m_dir.path()).entryList({"*.hqv"}, QDir::Files, QDir::Name))
            files << m_dir.filePath(strName);
        return files;
    }
    QString photo() const { return m_dir.filePath("photo.png"); }
    QString out(const QString& strName) const { return m_out.filePath(strName); }

private:
    BenchFixture()
    {
        const int nExit =
            QProcess::execute("sh", {QStringLiteral(KVT_BENCH_DIR "/make-report-bench-fixtures.sh"), m_dir.path()});
        m_bReady = nExit == 0;
        if (!m_bReady)
            std::fprintf(stderr, "the benchmark fixture could not be made\n");
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_out;
    bool m_bReady = false;
};

void ReadItems(CModelReport& model, const QStringList& files)
{
    for (const QString& strPath : files)
        model.InsertReportItem(strPath);
}

// The first read of the items: the pictures come out of the files.
void readReportItems(benchmark::State& state)
{
    BenchFixture& fixture = BenchFixture::instance();
    if (!fixture.ready()) {
        state.SkipWithError("no fixture");
        return;
    }
    for (auto _ : state) {
        CModelReport model;
        ReadItems(model, fixture.files());
        benchmark::DoNotOptimize(model.m_nDefectTotal);
    }
}
BENCHMARK(readReportItems)->Unit(benchmark::kMillisecond)->Iterations(1);

// The report over 100 sections and 1000 photos.
void generateReport(benchmark::State& state)
{
    BenchFixture& fixture = BenchFixture::instance();
    if (!fixture.ready()) {
        state.SkipWithError("no fixture");
        return;
    }
    CModelReport model;
    ReadItems(model, fixture.files());
    for (auto _ : state) {
        if (!model.GenerateReport(fixture.out("report.docx")))
            state.SkipWithError("the report was not written");
    }
    state.counters["bytes"] = double(QFile(fixture.out("report.docx")).size());
}
BENCHMARK(generateReport)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor: the photo bytes alone stored into one zip package.
void storePhotosFloor(benchmark::State& state)
{
    BenchFixture& fixture = BenchFixture::instance();
    QFile photo(fixture.photo());
    if (!fixture.ready() || !photo.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no fixture");
        return;
    }
    const QByteArray bytes = photo.readAll();
    const QByteArray zipPath = QFile::encodeName(fixture.out("floor.zip"));
    for (auto _ : state) {
        zipFile zip = zipOpen64(zipPath.constData(), APPEND_STATUS_CREATE);
        zip_fileinfo info {};
        for (int i = 0; i < 1000; ++i) {
            const QByteArray name = QByteArray("word/media/image") + QByteArray::number(i) + ".png";
            zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 1);
            zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
    }
    state.counters["photo_bytes"] = double(bytes.size());
}
BENCHMARK(storePhotosFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FontSetup::install();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ProgramProfile::select(ProgramProfile::Report);
    // The report and the floor side by side: compare generateReport with
    // storePhotosFloor in the output for the ratio.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
