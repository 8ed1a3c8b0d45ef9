/*
 * Times the printing of a label of 20 elements through the device layer, with a device that turns
 * them into fields but writes no output. One job spans the whole benchmark, so a short and a long
 * job can be compared: neither the time of a label nor the heap should grow with the labels
 * already printed.
 */
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "vornask/device/driver_layer.h"
#include "vornask/device/prtdev.h"
#include "vornask/fields/prtfield_barcode.h"
#include "vornask/fields/prtfield_box.h"
#include "vornask/fields/prtfield_line.h"
#include "vornask/fields/prtfield_text.h"

#include "marks.h"

namespace vornask::bench {
namespace {

/// Makes a field of all that is drawn, and writes nothing.
class SilentDevice : public prtdev {
public:
    using prtdev::Draw;
    using prtdev::prtdev;

    void CreatePrtConfigDependencies() override { SetPrtConfigDependencies({}); }
    // The device is made with new and handed to the layer, so it deletes itself here.
    void Release() override { delete this; }
    void DrawLine(const QDLineData& line) override { Add<prtfield_line>(line); }
    void DrawBox(const QDBoxData& box) override { Add<prtfield_box>(box); }
    void Draw(BarcodeData1D& barcode) override { Add<prtfield_barcode>(barcode); }
    void Draw(TextData& text) override {
        AdjustPos(text, 0, 0);
        Add<prtfield_text>(text);
    }
    // The phase runs while the fields still exist. Clearing them afterwards keeps them from piling
    // up over the job.
    void EndPage() override {
        Phase(0, kFrontSide);
        ClearFields();
    }

private:
    template <class Field, class Drawn>
    void Add(const Drawn& drawn) {
        AddFieldToCurrentSide(std::make_unique<Field>(drawn, nullptr));
    }
};

/// Five each of texts, bar codes, lines and boxes.
void PrintLabel(prtdev& device, TextData& text, const QDBarCodeData* barcode) {
    // y takes the values 100, 200, 300, 400 and 500.
    for (std::int16_t y = 100; y <= 500; y += 100) {
        text.SetY(y);
        device.Render(text);
        device.Escape(EscapeCode::DrawBarCode, barcode, nullptr);
        device.Render(QDLineData{.X = 10, .Y = y, .Length = 700, .Thickness = 3});
        device.Render(QDBoxData{.X = 10, .Y = y, .Width = 700, .Height = 80, .Thickness = 3});
    }
    // The qualified name bypasses virtual dispatch, so this calls the base version and not the
    // override in SilentDevice.
    device.prtdev::EndPage();
}

/// The time of one label, in a job of as many as the benchmark has iterations.
void Label(benchmark::State& state) {
    prtstream stream;
    DriverLayer_Win32 layer;
    const DEVMODEW mode = {.dmSize = sizeof mode, .dmOrientation = 1, .dmPrintQuality = 203, .dmYResolution = 203};
    layer.SetDevMode(&mode);
    layer.SetModel(new PrinterModel(PrinterDescription()));
    // The model must be set first, since the device is built on the one that the layer returns.
    layer.SetDevice(new SilentDevice(layer.GetModel()));
    prtdev& device = *layer.GetDevice();
    device.SetPrtStream(&stream);
    device.init(&layer, nullptr);
    device.InitDoc();

    TextData text;
    text.SetString("Bahnhofstrasse 21, Hinterhaus");
    const auto barcode = MakeRecord(QDBarCodeData{.Width = 400, .Height = 80}, "VORNASK-0123456789");
    // Taken after the setup, so that the counter shows only what the labels leave allocated, in
    // total and not per label.
    const std::size_t heapBefore = mallinfo2().uordblks;
    for ([[maybe_unused]] auto _ : state) PrintLabel(device, text, barcode.get());
    state.counters["heap growth"] = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore);
    device.prtdev::EndDoc();
}
BENCHMARK(Label)->Iterations(1000);
BENCHMARK(Label)->Iterations(100000);

const Mark kOneLabel("Label/iterations:100000", "", 10);
// Both times are per label, so a job a hundred times as long should give a ratio near 1.
const Mark kLongJob("Label/iterations:100000", "Label/iterations:1000", 1.2);

}  // namespace
}  // namespace vornask::bench
