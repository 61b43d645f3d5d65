/*
 * Benchmarks importing recorded videos into a project. ImportSetting is built once in main, before
 * any run: it points KVT_HOME at a temporary home, opens the database instance, creates the cache
 * root and writes 100 video and inspection file pairs. Each ImportVideos iteration first times a
 * plain copy of the same files, outside the benchmark's clock, then times the import worker into a
 * new project, deleting each project's cache folder afterwards. s_pSetting is valid only between
 * its two assignments in main.
 */
#include "ProgramProfile.h"
#include "database/CKVT_QX420DataBase.h"
#include "database/QAddVedioThread.h"
#include "helpers/NumericTextHelpers.h"
#include "helpers/QFileManager.h"
#include "inspection/CFileHQV.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

// The import of 100 recorded videos of 1 MB, each with an inspection file of
// three defects whose pictures are 1280 x 720, into a fresh project, through
// the import worker: copies, inspection files read with their pictures
// written out, defect rows stored. Beside it the floor of that work, the
// bytes of the videos and inspection files copied alone.

namespace {

// Also the row count each import must report, and the number of source pairs written.
constexpr int kVideos = 100;
// 1 << 20 is 1,048,576 bytes per video.
constexpr int kVideoBytes = 1 << 20;
constexpr int kDefects = 3;

// A picture like a frame of a pipe: smooth shades with some grain, so that
// it compresses as camera pictures do.
bool WritePicture(const QString& path, int nSeed)
{
    QImage image(1280, 720, QImage::Format_RGB32);
    // Seeded per picture, so a defect's two pictures (seeds i and i + 7) differ.
    quint32 noise = 2463534242u + quint32(nSeed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // One xorshift step per pixel; its low four bits give a grain of 0 to 15.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int grain = int(noise & 15);
            // The & 255 wraps channels past 255. For x = 10, y = 6 and grain 3: red 5, green 5,
            // blue 2.
            line[x] = qRgb((x / 5 + grain) & 255, (y / 3 + grain) & 255, (x + y) / 8 & 255);
        }
    }
    return image.save(path);
}

// One inspection file of the acquisition kind, with its section and three
// defects, copied beside every video.
bool MakeSources(const QString& folder)
{
    const QString inspection = folder + "/model.hqv";
    CFileHQV file;
    file.ResetContent();
    file.m_ProjectParam.strTestSite = "Bench Road";
    file.m_PipelineParam.fPipeSectionLen = 80;
    // Any failed step returns false, which leaves the setting not ready and makes the benchmark
    // skip.
    if (!file.OpenFile(inspection, 16) || !file.UpdateProjectParam() || !file.UpdatePipelineParam())
        return false;
    for (int i = 0; i < kDefects; ++i) {
        CDefectItem item;
        // The three defects get times 10, 30, 50, distances 5, 25, 45 and names 1 to 3.
        item.nTimeIndex = 10 + i * 20;
        item.m_DefectParam.DefectName = i + 1;
        item.m_DefectParam.fDistance = 5.0f + i * 20;
        item.m_strOrgImgPath = folder + QString("/org%1.png").arg(i);
        item.m_strDefectImgPath = folder + QString("/marked%1.png").arg(i);
        if (!WritePicture(item.m_strOrgImgPath, i) || !WritePicture(item.m_strDefectImgPath, i + 7) ||
            !file.InsertDefectItem(item))
            return false;
    }
    // Closed before it is copied beside the videos below.
    file.CloseFile();

    const QByteArray video(kVideoBytes, '\x47');
    for (int i = 0; i < kVideos; ++i) {
        QFile out(folder + QString("/V%1.mp4").arg(i));
        // A short write counts as failure, as does a failed copy.
        if (!out.open(QIODevice::WriteOnly) || out.write(video) != video.size() ||
            !QFile::copy(inspection, folder + QString("/V%1.hqv").arg(i)))
            return false;
    }
    return true;
}

class ImportSetting
{
public:
    ImportSetting()
    {
        // Set before the database instance and the cache root are made, so anything they read from
        // it names the temporary home.
        qputenv("KVT_HOME", m_home.path().toLocal8Bit());
        CKVT_QX420DataBase::getInstance();
        QFileManager::getInstance()->CreateCacheRoot();
        m_bReady = m_sources.isValid() && MakeSources(m_sources.path());
        for (int i = 0; i < kVideos; ++i)
            m_files << m_sources.path() + QString("/V%1.mp4").arg(i);
    }
    // Runs before the members are destroyed, so the database instance is released while the
    // temporary home still exists.
    ~ImportSetting() { CKVT_QX420DataBase::releaseInstance(); }

    bool IsReady() const { return m_bReady; }
    double InspectionFileMegabytes() const { return QFileInfo(m_sources.path() + "/model.hqv").size() / 1e6; }
    const QStringList& Files() const { return m_files; }

    // The import of every video into a new project; the rows handed out.
    int Import(const QString& proHash)
    {
        QAddVedioThread thread;
        int nRows = 0;
        QEventLoop loop;
        // Connected before StartAddVedio, so no signal can come before its handler; each signal
        // counts one row, and the loop ends when the thread finishes.
        QObject::connect(&thread, &QAddVedioThread::signal_addOneVideo, &loop, [&nRows] { ++nRows; });
        QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
        thread.StartAddVedio(&m_file, m_files, proHash);
        loop.exec();
        return nRows;
    }

    // The floor: the same bytes copied into the project's folders.
    bool CopyOnly(const QString& proHash)
    {
        QFileManager* files = QFileManager::getInstance();
        for (const QString& video : m_files) {
            // Each video gets its own key, the project hash plus five random characters; an empty
            // folder means failure.
            const QString key = proHash + GenerateRandomString(5);
            const QString folder = files->GetCacheFolder(proHash, key);
            QString inspection = video;
            inspection.replace(".mp4", ".hqv");
            if (folder.isEmpty() || !QFileManager::CopyFileTo(video, folder + "/" + key + ".mp4", true) ||
                !QFileManager::CopyFileTo(inspection, folder + "/" + key + ".hqv", true))
                return false;
        }
        return true;
    }

    static void Drop(const QString& proHash) { QFileManager::getInstance()->DeleteCacheFolder(proHash); }

private:
    QTemporaryDir m_home;
    QTemporaryDir m_sources;
    bool m_bReady = false;
    QStringList m_files;
    CFileHQV m_file;
};

ImportSetting* s_pSetting = nullptr;

void ImportVideos(benchmark::State& state)
{
    if (!s_pSetting->IsReady()) {
        state.SkipWithError("the sources could not be made");
        return;
    }
    double dCopySeconds = 0;
    double dImportSeconds = 0;
    for (auto _ : state) {
        // The copy floor runs paused, so the benchmark's own time covers only the import, while
        // copyTimer measures the copy separately.
        state.PauseTiming();
        const QString copyKey = GenerateRandomString(10);
        QElapsedTimer copyTimer;
        copyTimer.start();
        const bool bCopied = s_pSetting->CopyOnly(copyKey);
        dCopySeconds += copyTimer.nsecsElapsed() / 1e9;
        // Dropped before the result is checked, so a partial copy is removed too.
        ImportSetting::Drop(copyKey);
        if (!bCopied) {
            state.SkipWithError("the copy floor failed");
            return;
        }
        // A fresh hash each iteration keeps projects from sharing a cache folder.
        const QString proHash = GenerateRandomString(10);
        state.ResumeTiming();

        QElapsedTimer importTimer;
        importTimer.start();
        const int nRows = s_pSetting->Import(proHash);
        dImportSeconds += importTimer.nsecsElapsed() / 1e9;

        state.PauseTiming();
        ImportSetting::Drop(proHash);
        state.ResumeTiming();
        if (nRows != kVideos) {
            state.SkipWithError("videos were not imported");
            return;
        }
    }
    const double dIterations = double(state.iterations());
    state.counters["inspection_file_MB"] = s_pSetting->InspectionFileMegabytes();
    // For example, two iterations with 20 s of import in all give 100 * 2 / 20 = 10 files a
    // second.
    state.counters["files_per_s"] = kVideos * dIterations / dImportSeconds;
    state.counters["copy_ms_per_file"] = dCopySeconds * 1000 / (kVideos * dIterations);
    // With 4 s of copying against those 20 s, copying takes 20 ms a file and the rest 80 ms.
    state.counters["beyond_copy_ms_per_file"] = (dImportSeconds - dCopySeconds) * 1000 / (kVideos * dIterations);
}
// The import runs on the worker thread, so wall time is what tells.
BENCHMARK(ImportVideos)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ProgramProfile::select(ProgramProfile::Report);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Made only after the arguments are accepted, so a bad argument never writes the sources.
    ImportSetting setting;
    s_pSetting = &setting;
    benchmark::RunSpecifiedBenchmarks();
    // Cleared before setting goes out of scope, leaving no pointer to a destroyed object.
    s_pSetting = nullptr;
    return 0;
}
