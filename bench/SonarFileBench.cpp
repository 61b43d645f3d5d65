#include "SimSonarPipe.h"
#include "sonar/model/CFileZLQ.h"
#include "sonar/model/CSonarFrame.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

// While a sonar recording runs, every revolution of the head (about one a
// second) becomes a row of the sonar file. The frame is handed to the
// store's thread, which makes the row's values there and writes them; the
// goal is at least 5 frames a second on one core for 400 beams of 1024
// samples.

namespace {

void InsertSonarFrame(benchmark::State& state)
{
    QTemporaryDir dir;
    CFileZLQ store;
    if (!store.OpenFile(dir.filePath("bench.zlq")) || !store.CreateTable()) {
        state.SkipWithError("the sonar file cannot be made");
        return;
    }
    CSonarFrame frame;
    SimSonarPipe().FillFrame(frame, int(state.range(0)), int(state.range(1)), 3064);
    int index = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.InsertSonarFrame(++index, &frame));
    store.CloseFile();
    state.SetItemsProcessed(index);
}
// The work runs on the store's thread, so only wall time tells.
BENCHMARK(InsertSonarFrame)->Args({400, 1024})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
