#include "model/FrameSplitter.h"
#include "model/PipeRobotReply.h"

#include <QtEndian>
#include <benchmark/benchmark.h>

namespace {

// A well-formed pipe-robot reply: start mark, little-endian length, zeros, end mark.
QByteArray pipeRobotReply()
{
    QByteArray frame(PipeRobotReply::kLength, '\0');
    frame[0] = 'G';
    qToLittleEndian<quint32>(quint32(PipeRobotReply::kLength), frame.data() + 1);
    frame[frame.size() - 1] = 'E';
    return frame;
}

} // namespace

// The link thread frames every read; a burst of replies with some line noise
// in between is what a congested link delivers. The cost per byte stays the
// same from one reply to a socket buffer full of them.
static void FrameSplitterBurst(benchmark::State& state)
{
    const QByteArray reply = pipeRobotReply();
    QByteArray burst;
    for (int i = 0; i < state.range(0); ++i)
        burst += QByteArrayLiteral("\x01\x02noise") + reply;
    FrameSplitter splitter(QByteArrayLiteral("G"), {PipeRobotReply::kLength});
    for (auto _ : state) {
        splitter.Append(burst);
        benchmark::DoNotOptimize(splitter.TakeFrames());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * burst.size());
}
BENCHMARK(FrameSplitterBurst)->Arg(1)->Arg(16)->Arg(256)->Arg(16384);
