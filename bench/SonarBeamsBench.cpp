#include "SimSonarPipe.h"
#include "sonar/model/CSonarFrame.h"

#include <benchmark/benchmark.h>

// A recorded frame's beams are written once per revolution of the head, about
// a second, and read back for every frame of a sonar file that is opened.
// Frames range from a small head's 200 beams of 400 samples to the largest
// frame the document assembles, 2046 beams of 2014 samples.

namespace {

void sizes(benchmark::internal::Benchmark* bench)
{
    bench->Args({200, 400})->Args({400, 1024})->Args({1023, 1024})->Args({2046, 2014});
    bench->Unit(benchmark::kMillisecond);
}

void WaveBeamsToJson(benchmark::State& state)
{
    CSonarFrame frame;
    SimSonarPipe().FillFrame(frame, int(state.range(0)), int(state.range(1)), 3064);
    for (auto _ : state)
        benchmark::DoNotOptimize(frame.WaveBeamsToJson());
}
BENCHMARK(WaveBeamsToJson)->Apply(sizes);

void WaveBeamsFromJson(benchmark::State& state)
{
    CSonarFrame source;
    SimSonarPipe().FillFrame(source, int(state.range(0)), int(state.range(1)), 3064);
    const QByteArray json = source.WaveBeamsToJson();
    for (auto _ : state) {
        CSonarFrame frame;
        frame.nScanRadius = 3064;
        benchmark::DoNotOptimize(frame.WaveBeamsFromJson(json));
    }
}
BENCHMARK(WaveBeamsFromJson)->Apply(sizes);

} // namespace
