#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "vornask/fields/field_data.h"
#include "vornask/fields/prtfield_text.h"

#include "marks.h"
#include "repeated_text.h"

namespace vornask::bench {
namespace {

/// The data and the print data of a field of as many kilobytes as the argument says.
void ParseFieldData(benchmark::State& state, std::string_view piece) {
    TextData run;
    run.SetString(Repeated(piece, static_cast<std::size_t>(state.range(0)) * 1024).c_str());
    run.SetPostCodePageSpecialCharacters("\x7F\xB6");
    const prtfield_text field(run, nullptr);
    for ([[maybe_unused]] auto _ : state) {
        FieldData data;
        data.Set(&field);
        benchmark::DoNotOptimize(data.GetData());
        benchmark::DoNotOptimize(data.GetPrintData());
    }
}
BENCHMARK_CAPTURE(ParseFieldData, Templates, "\xB6[TEMPLATE:Name(\"F#\");Data(\"#\");]")->Arg(64)->Arg(256);
BENCHMARK_CAPTURE(ParseFieldData, Clocks, "\xB6[Clock:Format(\"%H:%M\");]")->Arg(64)->Arg(256);
BENCHMARK_CAPTURE(ParseFieldData, DoubledMarkers, "Lot \xB6\xB6 and \x7F\x7F #, ")->Arg(64)->Arg(256);

const Mark kTemplates("ParseFieldData/Templates/256", "ParseFieldData/Templates/64", 4.5);
const Mark kClocks("ParseFieldData/Clocks/256", "ParseFieldData/Clocks/64", 4.5);
const Mark kDoubledMarkers("ParseFieldData/DoubledMarkers/256", "ParseFieldData/DoubledMarkers/64", 4.5);

}  // namespace
}  // namespace vornask::bench
