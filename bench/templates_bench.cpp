#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "vornask/templates/processor.h"

#include "marks.h"
#include "repeated_text.h"

namespace vornask::bench {
namespace {

constexpr std::size_t kKilobyte = 1024;

void ParsePlainText(benchmark::State& state) {
    PrinterCodeTemplateProcessor processor;
    TextData run;
    run.SetWidth(400);
    run.SetString("Unit 7, Harbour Road Industrial Estate");
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(processor.Parse(&run));
}
BENCHMARK(ParsePlainText);
const Mark kPlainText("ParsePlainText", "", 1);

/// A text of so many bytes.
using TagText = std::string (*)(std::size_t size);

/// Parses a text of as many kilobytes as the argument says.
void ParseTags(benchmark::State& state, TagText make) {
    const std::string text = make(static_cast<std::size_t>(state.range(0)) * kKilobyte);
    PrinterCodeTemplateProcessor processor;
    TextData run;
    for ([[maybe_unused]] auto _ : state) {
        // Freeing the variables of the last round is no part of parsing.
        state.PauseTiming();
        processor.Reset();
        run.SetString(text.c_str());
        state.ResumeTiming();
        benchmark::DoNotOptimize(processor.Parse(&run));
    }
}

std::string Templates(std::size_t size) { return Repeated("\xB6[TEMPLATE:Name(#);]", size); }
// The shortest tag that declares two variables, one of them with a generated name.
std::string Offsets(std::size_t size) { return Repeated("\xB6[OffsetField);]", size); }
// Each reference names a template of its own, which it makes serialized.
std::string References(std::size_t size) {
    return Repeated("\xB6[TEMPLATE:VarTitle(T#);]", size / 2) +
           Repeated("\xB6[ReferenceField:SourceVar(T#);]", size / 2);
}
std::string VirtualFields(std::size_t size) { return Repeated("\xB6[VirtualField:SourceId(#);]", size); }
std::string FalseStarts(std::size_t size) {
    return Repeated("\xB6[", size / 2) + Repeated("\xB6[RangeField);]", size / 2);
}
// Only the first template has its pilcrow: the run put in place of each opens the next. Each is taken only once an
// offset has brought the scan back in front of it, so that the tags are taken at both ends of the text by turns.
std::string ChainedTemplates(std::size_t size) {
    return Repeated("\xB6[OffsetField);]", size / 2) + "\xB6" + Repeated("[TEMPLATE:Name(#);]", size / 2);
}
std::string Unterminated(std::size_t size) { return Repeated("\xB6[TEMPLATE:Name(", size); }
std::string Separators(std::size_t size) { return "\xB6[TextTransformField:" + Repeated(";", size) + "();]"; }

/// The best of so many rounds counts, so that a moment of load on the machine does not.
constexpr int kRounds = 3;

BENCHMARK_CAPTURE(ParseTags, Templates, Templates)->Arg(64)->Arg(256)->Repetitions(kRounds);
BENCHMARK_CAPTURE(ParseTags, Offsets, Offsets)->Arg(64)->Arg(256)->Repetitions(kRounds);
BENCHMARK_CAPTURE(ParseTags, References, References)->Arg(64)->Arg(256)->Repetitions(kRounds);
BENCHMARK_CAPTURE(ParseTags, VirtualFields, VirtualFields)->Arg(64)->Arg(256)->Repetitions(kRounds);
BENCHMARK_CAPTURE(ParseTags, FalseStarts, FalseStarts)->Arg(64)->Arg(256)->Repetitions(kRounds);
BENCHMARK_CAPTURE(ParseTags, ChainedTemplates, ChainedTemplates)->Arg(64)->Arg(256)->Repetitions(kRounds);
BENCHMARK_CAPTURE(ParseTags, Unterminated, Unterminated)->Arg(64)->Arg(256)->Repetitions(kRounds);
BENCHMARK_CAPTURE(ParseTags, Separators, Separators)->Arg(64)->Arg(256)->Repetitions(kRounds);

/// For each text: the time of 64 KB in microseconds, and that of 256 KB, which linear code parses in four times as
/// long.
struct TagTextMarks {
    TagTextMarks(const std::string& name, double microseconds)
        : small(Named(name, 64), "", microseconds), large(Named(name, 256), Named(name, 64), 4.5) {}

    static std::string Named(const std::string& name, int kilobytes) {
        return "ParseTags/" + name + "/" + std::to_string(kilobytes) + "/repeats:" + std::to_string(kRounds);
    }

    Mark small;
    Mark large;
};

const TagTextMarks kMarks[] = {
    {"Templates", 12'000},  {"Offsets", 20'000},          {"References", 6'000},   {"VirtualFields", 8'000},
    {"FalseStarts", 6'000}, {"ChainedTemplates", 20'000}, {"Unterminated", 1'000}, {"Separators", 2'500},
};

}  // namespace
}  // namespace vornask::bench
