#include "ProgramProfile.h"
#include "records/SysConfigParam.h"

#include <QDomDocument>
#include <benchmark/benchmark.h>

// The settings record is written on every save and read at every start; the
// reader's any-depth lookup is the cost to watch as records grow.
static void SysConfigParamRoundTrip(benchmark::State& state)
{
    ProgramProfile::select(ProgramProfile::Acquisition);
    const SysConfigParam source;
    for (auto _ : state) {
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("KVT_CONFIG"));
        doc.appendChild(root);
        source.SaveToXml(doc, root);
        SysConfigParam target;
        benchmark::DoNotOptimize(target.LoadFromXml(root));
    }
}
BENCHMARK(SysConfigParamRoundTrip);
