// The polar sonar view: a new frame drawn at full size and in the main
// window's compact size, a repaint of the same frame, and the dials' flash.
#include "SimSonarPipe.h"
#include "sonar/model/CSonarFrame.h"
#include "sonar/model/ColorMapParam.h"
#include "sonar/view/CSonarVideoView.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

constexpr int kScanRadius = 1100;

struct ViewSetup
{
    ViewSetup(int size, bool mini, int beams, int samples)
        : image(size, size, QImage::Format_ARGB32_Premultiplied)
    {
        SimSonarPipe().FillFrame(frames[0], beams, samples, kScanRadius);
        SimSonarPipe().FillFrame(frames[1], beams, samples, kScanRadius);
        frames[1].fProbeCorner = 3;
        SonarVideoParam param;
        param.nScanRadius = kScanRadius;
        param.bShowGridScal = true;
        param.bShowWallContour = !mini;
        param.nAlarmAngle = 10;
        view.resize(size, size);
        view.m_bMiniMode = mini;
        view.m_pColorMapParam = &colours;
        view.SetVideoParam(param, false);
        view.SetFrame(&frames[0], true);
    }

    void Render(const QRegion& region = QRegion())
    {
        view.render(&image, QPoint(), region);
        benchmark::DoNotOptimize(image.constBits());
    }

    ColorMapParam colours;
    CSonarFrame frames[2];
    CSonarVideoView view;
    QImage image;
};

// A new frame each time: the picture is made anew.
void NewFrame(benchmark::State& state)
{
    ViewSetup setup(int(state.range(0)), state.range(0) < 400, int(state.range(1)), int(state.range(2)));
    int next = 1;
    for (auto _ : state) {
        setup.view.SetFrame(&setup.frames[next], true);
        next = 1 - next;
        setup.Render();
    }
}

// The same frame again: only the overlays are drawn over the kept picture.
void SameFrame(benchmark::State& state)
{
    ViewSetup setup(800, false, int(state.range(0)), int(state.range(1)));
    setup.Render();
    for (auto _ : state)
        setup.Render();
}

// The 200 ms flash repaints the two dial rectangles only.
void FlashDials(benchmark::State& state)
{
    ViewSetup setup(800, false, 400, 1024);
    setup.Render();
    const int g = int((400 - 5) / 4.0f);
    const QRegion dials = QRegion(0, 799 - g, g, g) + QRegion(799 - g, 799 - g, g, g);
    for (auto _ : state) {
        setup.view.FlashAlarm();
        setup.Render(dials);
    }
}

} // namespace

BENCHMARK(NewFrame)
    ->Args({800, 200, 400})
    ->Args({800, 400, 1024})
    ->Args({800, 1023, 1024})
    ->Args({300, 200, 400})
    ->Args({300, 400, 1024})
    ->Args({300, 1023, 1024})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SameFrame)->Args({400, 1024})->Args({1023, 1024})->Unit(benchmark::kMillisecond);
BENCHMARK(FlashDials)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
