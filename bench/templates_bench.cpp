#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "vornask/templates/processor.h"

#include "marks.h"

namespace vornask::bench {
namespace {

constexpr std::size_t kLongText = 64 * 1024;
constexpr double kQuarterSecond = 250'000;

/// `size` bytes or a few more of `piece` over and over, with a running number for its '#'.
std::string Repeated(std::string_view piece, std::size_t size = kLongText) {
    const std::size_t hash = piece.find('#');
    std::string text;
    for (int number = 0; text.size() < size; ++number) {
        text += piece.substr(0, hash);
        if (hash != piece.npos) text.append(std::to_string(number)).append(piece.substr(hash + 1));
    }
    return text;
}

void ParsePlainText(benchmark::State& state) {
    PrinterCodeTemplateProcessor processor;
    TextData run;
    run.SetWidth(400);
    run.SetString("Unit 7, Harbour Road Industrial Estate");
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(processor.Parse(&run));
}
BENCHMARK(ParsePlainText);
const Mark kPlainText("ParsePlainText", "", 1);

void ParseTags(benchmark::State& state, const std::string& text) {
    PrinterCodeTemplateProcessor processor;
    TextData run;
    for ([[maybe_unused]] auto _ : state) {
        processor.Reset();
        run.SetString(text.c_str());
        benchmark::DoNotOptimize(processor.Parse(&run));
    }
}

BENCHMARK_CAPTURE(ParseTags, Templates, Repeated("\xB6[TEMPLATE:Name(#);]"));
const Mark kTemplates("ParseTags/Templates", "", kQuarterSecond);

// The shortest tag that declares two variables, one of them with a generated name.
BENCHMARK_CAPTURE(ParseTags, Offsets, Repeated("\xB6[OffsetField);]"));
const Mark kOffsets("ParseTags/Offsets", "", kQuarterSecond);

BENCHMARK_CAPTURE(ParseTags, FalseStarts,
                  Repeated("\xB6[", kLongText / 2) + Repeated("\xB6[RangeField);]", kLongText / 2));
const Mark kFalseStarts("ParseTags/FalseStarts", "", kQuarterSecond);

BENCHMARK_CAPTURE(ParseTags, Unterminated, Repeated("\xB6[TEMPLATE:Name("));
const Mark kUnterminated("ParseTags/Unterminated", "", kQuarterSecond);

BENCHMARK_CAPTURE(ParseTags, Separators, "\xB6[TextTransformField:" + Repeated(";") + "();]");
const Mark kSeparators("ParseTags/Separators", "", kQuarterSecond);

}  // namespace
}  // namespace vornask::bench
