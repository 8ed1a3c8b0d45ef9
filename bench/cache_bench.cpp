#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "vornask/cache/cache_engine.h"
#include "vornask/core/byte_view.h"
#include "vornask/device/driver_layer.h"
#include "vornask/device/prtdev.h"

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

/// A device that writes nothing, with a cache engine.
class CachingDevice : public prtdev {
public:
    explicit CachingDevice(PrinterModel* model) : prtdev(model) { SetCacheEngine(&engine_); }

    void CreatePrtConfigDependencies() override { SetPrtConfigDependencies({}); }
    void Release() override { delete this; }

private:
    CacheEngineBase engine_;
};

/// A printer whose settings folder holds `records` graphics, and a device of it in a job that caches. The job is in
/// format mode, whose pages after the first only fill in the format and clean no records, so that a page costs what
/// the device and the store ask.
class PrinterWithStoredGraphics {
public:
    explicit PrinterWithStoredGraphics(std::uint16_t records) {
        std::string folder = (std::filesystem::temp_directory_path() / "vornask-bench-XXXXXX").native();
        folder_ = mkdtemp(folder.data());
        const PrinterModel model(PrinterDescription{.name = "P", .settingsDirectory = folder_});
        PrinterRegistry registry = model.GetRegistry();
        const OAutoLock oneSave(registry.GetMutex());
        const PrinterRegistry full = FullPrinter(records);
        for (const char* name :
             {"Settings:Cache Size", "Settings:Graphic Cache:: ID Max", "Cache:Graphic Cache:: Count"}) {
            registry.SetDWORD(name, full.GetDWORD(name));
        }
        registry.SetBinary("Cache:Graphic Cache:: Data", full.GetBinary("Cache:Graphic Cache:: Data"));
    }
    ~PrinterWithStoredGraphics() { std::filesystem::remove_all(folder_); }
    PrinterWithStoredGraphics(const PrinterWithStoredGraphics&) = delete;
    PrinterWithStoredGraphics& operator=(const PrinterWithStoredGraphics&) = delete;

    prtdev& StartJob() {
        layer_ = std::make_unique<DriverLayer_Win32>();
        layer_->SetDevMode(&mode_);
        layer_->SetModel(new PrinterModel(PrinterDescription{.name = "P", .settingsDirectory = folder_}));
        layer_->SetDevice(new CachingDevice(layer_->GetModel()));
        prtdev& device = *layer_->GetDevice();
        device.SetPrtStream(&stream_);
        device.init(layer_.get(), nullptr);
        device.InitDoc();
        device.SetOptimization(Optimization::FormatCaching | Optimization::GraphicsCaching | Optimization::FormatMode);
        device.StartDocW();
        return device;
    }

private:
    std::string folder_;
    const DEVMODEW mode_ = {.dmSize = sizeof mode_, .dmOrientation = 1, .dmPrintQuality = 203, .dmYResolution = 203};
    prtstream stream_;
    std::unique_ptr<DriverLayer_Win32> layer_;
};

void PrintPages(prtdev& device, std::int64_t pages) {
    for (std::int64_t page = 0; page < pages; ++page) {
        device.StartPage();
        device.prtdev::EndPage();
    }
}

/// A whole job of as many pages as asked, against a store of 20,000 records.
void JobOfPages(benchmark::State& state) {
    PrinterWithStoredGraphics printer(20000);
    for ([[maybe_unused]] auto _ : state) {
        prtdev& device = printer.StartJob();
        PrintPages(device, state.range(0));
        device.prtdev::EndDoc();
    }
}
BENCHMARK(JobOfPages)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

const Mark kFourTimesThePages("JobOfPages/4000", "JobOfPages/1000", 4.5);

/// One page of a job of 1,000, against a store of as many records as asked. The first page, which cleans the records,
/// is not timed.
void PageOfAJob(benchmark::State& state) {
    PrinterWithStoredGraphics printer(static_cast<std::uint16_t>(state.range(0)));
    prtdev& device = printer.StartJob();
    PrintPages(device, 1);
    for ([[maybe_unused]] auto _ : state) PrintPages(device, 1);
    device.prtdev::EndDoc();
}
BENCHMARK(PageOfAJob)->Arg(5000)->Arg(20000)->Iterations(1000);

const Mark kFourTimesTheStore("PageOfAJob/20000/iterations:1000", "PageOfAJob/5000/iterations:1000", 2);

}  // namespace
}  // namespace vornask::bench
