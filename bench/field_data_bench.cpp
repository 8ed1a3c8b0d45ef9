#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "vornask/fields/field_data.h"
#include "vornask/fields/prtfield_text.h"

#include "marks.h"
#include "repeated_text.h"

namespace vornask::bench {
namespace {

/// A text field of as many kilobytes as the argument says.
prtfield_text Field(const benchmark::State& state, std::string_view piece) {
    TextData run;
    run.SetString(Repeated(piece, static_cast<std::size_t>(state.range(0)) * 1024).c_str());
    run.SetPostCodePageSpecialCharacters("\x7F\xB6");
    return {std::move(run), nullptr};
}

/// The data and the print data of the field.
void ParseFieldData(benchmark::State& state, std::string_view piece) {
    const prtfield_text field = Field(state, piece);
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

/// Field data of a module that works with pieces, and keeps them as they come.
class PiecedFieldData : public FieldData {
public:
    void ParseData() override { NewParseData(); }

    std::vector<OString> pieces;

protected:
    void AddSubString(OString text) override { pieces.push_back(std::move(text)); }
};

/// The pieces of the field.
void CutFieldData(benchmark::State& state, std::string_view piece) {
    const prtfield_text field = Field(state, piece);
    for ([[maybe_unused]] auto _ : state) {
        PiecedFieldData data;
        data.Set(&field);
        benchmark::DoNotOptimize(data.pieces);
    }
}

/// The best of so many rounds counts, so that a moment of load on the machine does not.
constexpr int kRounds = 3;

BENCHMARK_CAPTURE(CutFieldData, Templates, "\xB6[TEMPLATE:Name(\"F#\");Data(\"#\");]")
    ->Arg(64)
    ->Arg(256)
    ->Repetitions(kRounds);
BENCHMARK_CAPTURE(CutFieldData, DelTemplates, "\x7F[TEMPLATE:Name(\"F#\");Data(\"#\");]")
    ->Arg(64)
    ->Arg(256)
    ->Repetitions(kRounds);
BENCHMARK_CAPTURE(CutFieldData, Clocks, "\xB6[Clock:Format(\"%H:%M\");]")->Arg(64)->Arg(256)->Repetitions(kRounds);
BENCHMARK_CAPTURE(CutFieldData, DelClocks, "\x7F[Clock:Format(\"%H:%M\");]")->Arg(64)->Arg(256)->Repetitions(kRounds);

/// Linear code cuts 256 KB of a text in four times the time of 64 KB.
struct CutMark {
    explicit CutMark(const std::string& name) : mark(Named(name, 256), Named(name, 64), 4.5) {}

    static std::string Named(const std::string& name, int kilobytes) {
        return "CutFieldData/" + name + "/" + std::to_string(kilobytes) + "/repeats:" + std::to_string(kRounds);
    }

    Mark mark;
};

const CutMark kCutMarks[] = {CutMark("Templates"), CutMark("DelTemplates"), CutMark("Clocks"), CutMark("DelClocks")};

}  // namespace
}  // namespace vornask::bench
