/*
 * Times the listing of a printer's fonts. The printer description is built with a given number of
 * list entries, a device that does nothing is set on its model, and a font manager enumerates from
 * that device.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "vornask/core/pfm.h"
#include "vornask/device/prtdev.h"
#include "vornask/fonts/font_manager.h"

#include "marks.h"

namespace vornask::bench {
namespace {

class IdleDevice : public prtdev {
public:
    using prtdev::prtdev;

    void CreatePrtConfigDependencies() override { SetPrtConfigDependencies({}); }
    // The device lives on the stack, so it must not delete itself.
    void Release() override {}
};

/// Each font is listed in two sizes and four styles.
PrinterDescription PrinterWithEntries(std::int64_t entries) {
    // 2,000 entries take 2,000 / 8 = 250 fonts. A number that 8 does not divide would fail the
    // length check in EnumerateFonts.
    PrinterDescription printer = {.fonts = {.prefix = "Bench", .groups = {{.name = "Resident"}}}};
    for (std::int64_t number = 0; number < entries / 8; ++number) {
        const PfmDescription font = {.face = "Font " + std::to_string(number),
                                     .height = 20,
                                     .averageWidth = 12,
                                     .select = "select",
                                     .simulations = FontSimulation::Bold | FontSimulation::Italic,
                                     .abilities = 2};
        printer.fonts.groups[0].pfmNames.Add(font.face);
        printer.fonts.pfms.push_back({font.face, BuildPfm(font)});
    }
    return printer;
}

void EnumerateFonts(benchmark::State& state) {
    PrinterModel model(PrinterWithEntries(state.range()));
    IdleDevice device(&model);
    for ([[maybe_unused]] auto _ : state) {
        // A new manager each round starts from an empty list.
        FontManager fonts;
        fonts.EnumFontsW(&device);
        if (fonts.GetCount() != state.range()) state.SkipWithError("The list has the wrong length.");
    }
}
BENCHMARK(EnumerateFonts)->Arg(2000)->Arg(20000);

const Mark kTenTimesTheFonts("EnumerateFonts/20000", "EnumerateFonts/2000", 15);

}  // namespace
}  // namespace vornask::bench
