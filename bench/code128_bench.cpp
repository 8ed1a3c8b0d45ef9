/*
 * Times the encoding of one Code 128 record of 20 characters, from the making of the encoder to
 * the finished bar code data, and holds it to one microsecond.
 */
#include <benchmark/benchmark.h>

#include "vornask/core/printer_model.h"

#include "datafonts/barcode_encoder.h"
#include "marks.h"

namespace vornask::bench {
namespace {

void Code128Record(benchmark::State& state) {
    const PrinterModel model{PrinterDescription()};
    const QDBarCodeData header = {.Symbology = Symbology::Code128, .Code128Options = Code128Mode::Automatic};
    DataFont_BarCode font({.record = header}, model.GetXResolution());
    for ([[maybe_unused]] auto _ : state) {
        // Made anew each round, so its construction and setup count too.
        DataFontEncoder_BarCode encoder("Lot-48213977/B012345");
        encoder.SetDataFont(&font);
        encoder.SetPrinterModel(&model);
        benchmark::DoNotOptimize(encoder.GetBarCodeData());
    }
}
BENCHMARK(Code128Record);

const Mark kTwentyCharacters("Code128Record", "", 1);

}  // namespace
}  // namespace vornask::bench
