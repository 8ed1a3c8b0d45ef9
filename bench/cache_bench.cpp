#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "vornask/cache/cache_engine.h"
#include "vornask/core/byte_view.h"

#include "marks.h"

namespace vornask::bench {
namespace {

/// A printer whose every identifier is taken by a graphic, of any age and any number of hits.
PrinterRegistry FullPrinter(std::uint16_t count) {
    std::minstd_rand random;
    std::string data;
    for (std::uint16_t id = 0; id < count; ++id) {
        data += BytesOf(CacheRecordStorage{.Size = 100,
                                           .ID = id,
                                           .Age = static_cast<std::uint16_t>(random() % 100),
                                           .Hits = static_cast<std::uint16_t>(random() % 100)});
    }
    PrinterRegistry registry;
    registry.SetDWORD("Settings:Cache Size", count * 100);
    registry.SetDWORD("Settings:Graphic Cache:: ID Max", count - 1);
    registry.SetDWORD("Cache:Graphic Cache:: Count", count);
    registry.SetBinary("Cache:Graphic Cache:: Data", data);
    return registry;
}

/// Admits a graphic into the records of the store, loaded afresh each time, and times the loading too when asked.
void AdmitAGraphic(benchmark::State& state, const PrinterRegistry& registry, bool timeLoading) {
    CacheEngineBase engine;
    prtstream stream;
    prtfield_image image(nullptr);
    image.Allocate(8, 8, 1);
    for ([[maybe_unused]] auto _ : state) {
        if (!timeLoading) state.PauseTiming();
        engine.Load(registry);
        engine.AllowGraphicCaching(true);
        if (!timeLoading) state.ResumeTiming();
        engine.UseGraphic(stream, &image, GraphicUse::ByPage);
    }
}

void Admission(benchmark::State& state) {
    AdmitAGraphic(state, FullPrinter(static_cast<std::uint16_t>(state.range(0))), false);
}
BENCHMARK(Admission)->Arg(1000)->Arg(10000);

const Mark kTenTimesTheRecords("Admission/10000", "Admission/1000", 20);

/// A store whose records all claim the one identifier that the printer has.
PrinterRegistry OneIdentifierClaimedByAll(std::uint32_t count) {
    const std::string record(BytesOf(CacheRecordStorage{.Size = 100, .Age = 1}));
    std::string data;
    for (std::uint32_t i = 0; i < count; ++i) data += record;
    PrinterRegistry registry;
    registry.SetDWORD("Settings:Graphic Cache:: ID Max", 0);
    registry.SetDWORD("Cache:Graphic Cache:: Count", count);
    registry.SetBinary("Cache:Graphic Cache:: Data", data);
    return registry;
}

/// Loading drops all but the first, so it is timed too.
void AdmissionWhereAllShareAnIdentifier(benchmark::State& state) {
    AdmitAGraphic(state, OneIdentifierClaimedByAll(static_cast<std::uint32_t>(state.range(0))), true);
}
BENCHMARK(AdmissionWhereAllShareAnIdentifier)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

const Mark kFourTimesTheSharers("AdmissionWhereAllShareAnIdentifier/20000", "AdmissionWhereAllShareAnIdentifier/5000",
                                5);

}  // namespace
}  // namespace vornask::bench
