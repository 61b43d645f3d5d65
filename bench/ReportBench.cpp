// The Word report over 100 sections of 10 defects with photos each (1,000
// defects, 2,000 stored pictures), against the floor of storing the photo
// bytes alone in a zip package.
//
// reportFromFiles is what the user waits for: from inspection files that
// were never read (so every picture is written to the cache) to the closed
// .docx. readReportItems and generateReport time its two halves. The files
// and the outputs lie on a disk, never in memory, where writing costs less
// than the user ever sees. The last line says
//   report: <s> s, floor: <s> s, ratio: <report / floor>
//
// The reports run off the GUI thread, where the report program's report runs
// too: a failure there comes back to the caller rather than waiting in a
// message box that nobody offscreen can close, and ends the bench with its
// reason.

#include "ProgramProfile.h"
#include "report/CModelReport.h"
#include "report/CReportItem.h"
#include "system/AppPaths.h"
#include "system/FontSetup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <minizip/zip.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

namespace {

constexpr int kPhotoCount = 1000;

// Seconds of the last whole report and of the floor, for the closing line.
double s_reportSeconds = -1;
double s_floorSeconds = -1;

// A folder on a disk: the system's temporary folder unless it is a memory
// file system, else one beside the bench.
QString DiskFolderBase()
{
    const QString temporary = QDir::tempPath();
    if (QStorageInfo(temporary).fileSystemType() != "tmpfs")
        return temporary;
    return QCoreApplication::applicationDirPath();
}

std::unique_ptr<QTemporaryDir> MakeDiskFolder()
{
    auto folder = std::make_unique<QTemporaryDir>(DiskFolderBase() + "/report-bench-XXXXXX");
    if (!folder->isValid())
        std::fprintf(stderr, "no folder can be made under %s\n", qPrintable(DiskFolderBase()));
    return folder;
}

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
    QString photo() const { return m_files->filePath("photo.png"); }
    QString out(const QString& name) const { return m_out->filePath(name); }

    // Copies of the files in a new folder, as a first read finds them: no
    // picture of theirs in the cache yet. Empty when a copy failed.
    QStringList freshCopies(const QTemporaryDir& folder) const
    {
        QStringList copies;
        for (const QString& name : QDir(m_files->path()).entryList({"*.hqv"}, QDir::Files, QDir::Name)) {
            const QString copy = folder.filePath(name);
            if (!QFile::copy(m_files->filePath(name), copy))
                return QStringList();
            copies << copy;
        }
        return copies;
    }

private:
    BenchFixture()
        : m_files(MakeDiskFolder())
        , m_out(MakeDiskFolder())
    {
        const int exitCode =
            QProcess::execute("sh", {QStringLiteral(KVT_BENCH_DIR "/make-report-bench-fixtures.sh"), m_files->path()});
        m_bReady = m_files->isValid() && m_out->isValid() && exitCode == 0;
        if (!m_bReady)
            std::fprintf(stderr, "the benchmark fixture could not be made\n");
    }

    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<QTemporaryDir> m_out;
    bool m_bReady = false;
};

void RunOffTheGuiThread(const std::function<void()>& work)
{
    std::thread worker(work);
    worker.join();
}

void ReadItems(CModelReport& model, const QStringList& files)
{
    for (const QString& path : files)
        model.InsertReportItem(path);
}

// Why the report was not written, for the bench's error.
std::string ReportFailure(const CModelReport& model)
{
    if (model.LastReportError() == CModelReport::ReportError::TemplateUnreadable)
        return model.TemplateFailure().toStdString();
    return "the report was not written";
}

// False, with the error set, when the fixture or the template is missing.
bool CanRun(benchmark::State& state)
{
    QString wordTemplate;
    QString wpsTemplate;
    CModelReport().GetTemplatePath(wordTemplate, wpsTemplate);
    if (!QFileInfo::exists(wordTemplate)) {
        static std::string message;
        message = "the report template " + wordTemplate.toStdString() + " is missing";
        state.SkipWithError(message.c_str());
        return false;
    }
    if (!BenchFixture::instance().ready()) {
        state.SkipWithError("no fixture");
        return false;
    }
    return true;
}

// The first read of the items: every picture comes out of the files into the
// cache.
void readReportItems(benchmark::State& state)
{
    if (!CanRun(state))
        return;
    for (auto _ : state) {
        const std::unique_ptr<QTemporaryDir> folder = MakeDiskFolder();
        const QStringList files = BenchFixture::instance().freshCopies(*folder);
        QElapsedTimer timer;
        timer.start();
        int defects = 0;
        RunOffTheGuiThread([&] {
            CModelReport model;
            ReadItems(model, files);
            defects = model.m_nDefectTotal;
        });
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["defects"] = defects;
    }
}
BENCHMARK(readReportItems)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The document alone, from items read before.
void generateReport(benchmark::State& state)
{
    if (!CanRun(state))
        return;
    BenchFixture& fixture = BenchFixture::instance();
    const std::unique_ptr<QTemporaryDir> folder = MakeDiskFolder();
    const QStringList files = fixture.freshCopies(*folder);
    for (auto _ : state) {
        std::string failure;
        QElapsedTimer timer;
        RunOffTheGuiThread([&] {
            CModelReport model;
            ReadItems(model, files);
            timer.start();
            if (!model.GenerateReport(fixture.out("report.docx")))
                failure = ReportFailure(model);
        });
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    state.counters["bytes"] = double(QFile(fixture.out("report.docx")).size());
}
BENCHMARK(generateReport)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// What the user waits for: inspection files never read before to the closed
// document.
void reportFromFiles(benchmark::State& state)
{
    if (!CanRun(state))
        return;
    BenchFixture& fixture = BenchFixture::instance();
    for (auto _ : state) {
        const std::unique_ptr<QTemporaryDir> folder = MakeDiskFolder();
        const QStringList files = fixture.freshCopies(*folder);
        std::string failure;
        QElapsedTimer timer;
        timer.start();
        RunOffTheGuiThread([&] {
            CModelReport model;
            ReadItems(model, files);
            if (!model.GenerateReport(fixture.out("whole.docx")))
                failure = ReportFailure(model);
        });
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        s_reportSeconds = seconds;
    }
}
BENCHMARK(reportFromFiles)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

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
        QElapsedTimer timer;
        timer.start();
        zipFile zip = zipOpen64(zipPath.constData(), APPEND_STATUS_CREATE);
        zip_fileinfo info {};
        for (int i = 0; i < kPhotoCount; ++i) {
            const QByteArray name = QByteArray("word/media/image") + QByteArray::number(i) + ".png";
            zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 1);
            zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        s_floorSeconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(s_floorSeconds);
    }
    state.counters["photo_bytes"] = double(bytes.size());
}
BENCHMARK(storePhotosFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FontSetup::install();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ProgramProfile::select(ProgramProfile::Report);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (s_reportSeconds < 0 || s_floorSeconds <= 0) {
        std::printf("report: not measured, see the errors above\n");
        return 1;
    }
    std::printf("report: %.2f s, floor: %.2f s, ratio: %.1f\n", s_reportSeconds, s_floorSeconds,
                s_reportSeconds / s_floorSeconds);
    return 0;
}
