#include "ProgramProfile.h"
#include "database/CKVT_QX420DataBase.h"
#include "records/CDefectItem.h"
#include "records/PipelineParam.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

// A video import writes the defects of each video into the project database
// in one transaction. This writes 100 videos of 100 defect rows each into a
// fresh database file and reports the rows written a second.

namespace {

constexpr int kVideos = 100;
constexpr int kDefectsPerVideo = 100;

QList<CDefectItem> VideoDefects()
{
    QList<CDefectItem> items;
    for (int i = 0; i < kDefectsPerVideo; ++i) {
        CDefectItem item;
        item.nTimeIndex = i * 3;
        item.m_DefectParam.DefectName = i % 16;
        item.m_DefectParam.DefectProperty = i % 16 < 10 ? 0 : 1;
        item.m_DefectParam.DefectLevel = i % 4;
        item.m_DefectParam.fDistance = float(i) * 0.5f;
        item.m_DefectParam.fLength = 1.0f;
        item.m_DefectParam.strRemark = QStringLiteral("remark");
        item.m_DefectParam.strInterpretDate = QStringLiteral("2020-05-26 08:00:00");
        item.m_strDefectImgPath = QStringLiteral("/cache/P/V/Images/%1_defect.png").arg(item.nTimeIndex);
        items << item;
    }
    return items;
}

void InsertDefectBatches(benchmark::State& state)
{
    const QList<CDefectItem> items = VideoDefects();
    PipelineParam pipe;
    pipe.strStartWellID = QStringLiteral("W1");
    pipe.strEndWellID = QStringLiteral("W2");
    int nRows = 0;
    int nRun = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A program folder of its own each time, so each run starts with a
        // new file.
        CKVT_QX420DataBase::releaseInstance();
        QTemporaryDir dir;
        qputenv("KVT_HOME", dir.path().toLocal8Bit());
        CKVT_QX420DataBase* db = CKVT_QX420DataBase::getInstance();
        const QString strProject = QStringLiteral("P%1").arg(++nRun, 9, 10, QLatin1Char('0'));
        state.ResumeTiming();

        for (int nVideo = 0; nVideo < kVideos; ++nVideo) {
            const QString strVideo = strProject + QStringLiteral("V%1").arg(nVideo, 4, 10, QLatin1Char('0'));
            nRows += db->InsertDefectItems(QStringLiteral("Road"), strVideo, QStringLiteral("2020-05-26"), pipe, items);
        }
        state.PauseTiming();
        CKVT_QX420DataBase::releaseInstance();
        state.ResumeTiming();
    }
    if (nRows != int(state.iterations()) * kVideos * kDefectsPerVideo)
        state.SkipWithError("rows were lost");
    state.SetItemsProcessed(nRows);
}
// Commits wait for the disk, so wall time tells.
BENCHMARK(InsertDefectBatches)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ProgramProfile::select(ProgramProfile::Report);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
