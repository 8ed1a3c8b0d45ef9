#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>

#include "vornask/templates/processor.h"

#include "marks.h"

namespace vornask::bench {
namespace {

/// A field of so many variables: offsets, each with a field id of its own, and as many virtual fields that show them.
std::string VirtualFieldsAndSources(std::size_t variables) {
    std::string text;
    for (std::size_t pair = 0; pair < variables / 2; ++pair) {
        const std::string id = std::to_string(pair);
        text += "\xB6[OffsetField:FieldId(" + id + ");DestVar(D);]\xB6[VirtualField:SourceId(" + id + ");]";
    }
    return text;
}

/// A phase on what the processor made of that field.
using Phase = void (*)(PrinterCodeTemplateProcessor& processor, OString& text);

/// Runs a phase on a field of as many variables as the argument says. Each round renames the first variable, so that
/// the phase finds its lookups to be made afresh, as it does once in each job.
void RunPhase(benchmark::State& state, Phase phase) {
    const std::string text = VirtualFieldsAndSources(static_cast<std::size_t>(state.range(0)));
    PrinterCodeTemplateProcessor processor;
    TextData run;
    run.SetWidth(400);
    run.SetString(text.c_str());
    processor.Parse(&run);
    const OString rewritten = OString::Raw(run.GetString());
    PctVariable& first = *processor.GetDataElementAt(0);
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        OString again = rewritten;
        first.SetFieldId(first.GetFieldId());
        first.SetPlaceholderName(first.GetPlaceholderName());
        state.ResumeTiming();
        phase(processor, again);
    }
}

void MapVirtualDataFields(PrinterCodeTemplateProcessor& processor, OString& /*text*/) {
    processor.MapVirtualDataFields();
}

void ReplacePlaceholders(PrinterCodeTemplateProcessor& processor, OString& text) {
    benchmark::DoNotOptimize(processor.ReplaceVariablePlaceholderValues(text, PctVarType::Other));
}

/// The best of so many rounds counts, so that a moment of load on the machine does not.
constexpr int kRounds = 3;

BENCHMARK_CAPTURE(RunPhase, MapVirtualDataFields, MapVirtualDataFields)->Arg(1000)->Arg(4000)->Repetitions(kRounds);
BENCHMARK_CAPTURE(RunPhase, ReplacePlaceholders, ReplacePlaceholders)->Arg(1000)->Arg(4000)->Repetitions(kRounds);

/// Four times the variables take four times as long, where the cost grows with them alone.
struct PhaseMark : Mark {
    explicit PhaseMark(const std::string& phase) : Mark(Named(phase, 4000), Named(phase, 1000), 4.5) {}

    static std::string Named(const std::string& phase, int variables) {
        return "RunPhase/" + phase + "/" + std::to_string(variables) + "/repeats:" + std::to_string(kRounds);
    }
};

const PhaseMark kPhaseMarks[] = {PhaseMark("MapVirtualDataFields"), PhaseMark("ReplacePlaceholders")};

}  // namespace
}  // namespace vornask::bench
