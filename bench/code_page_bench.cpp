/*
 * Times the translation of UTF-16 text into the bytes of a code page, for a Western text, a text
 * with template tags and a UTF-8 target. Each text is measured at two lengths, and the marks
 * compare them to show that the cost grows in step with the length.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "vornask/core/printer_model.h"
#include "vornask/fonts/code_page_mapper.h"

#include "marks.h"

namespace vornask::bench {
namespace {

/// Translates a field's text of as many thousand characters as the argument says.
void TranslateText(benchmark::State& state, const char* encoding, std::u16string_view piece) {
    const PrinterModel model{PrinterDescription()};
    CodePage codePage;
    // This does not leave the function: it makes the loop below run no rounds.
    if (!codePage.Load(&model, encoding)) state.SkipWithError("There is no such code page.");
    std::u16string text;
    while (text.size() < static_cast<std::size_t>(state.range(0)) * 1024) text += piece;
    // Room for the costliest character throughout, allocated once and off the clock.
    std::vector<char> out(text.size() * CodePage::kMostBytesPerCharacter + 1);
    const OString special = u"\x7F\xB6";
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(CodePageMapper::Translate(&codePage, text.c_str(), out.data(), special));
    }
}
BENCHMARK_CAPTURE(TranslateText, Western, "1252", u"Zürich, Straße 7 \xB6 ")->Arg(64)->Arg(256);
BENCHMARK_CAPTURE(TranslateText, Tagged, "1252", u"\xB6[TEMPLATE:Name(\"Straße\");] é ")->Arg(64)->Arg(256);
BENCHMARK_CAPTURE(TranslateText, Utf8, "UTF-8", u"東京 Zürich ")->Arg(64)->Arg(256);

const Mark kWestern("TranslateText/Western/256", "TranslateText/Western/64", 4.5);
const Mark kTagged("TranslateText/Tagged/256", "TranslateText/Tagged/64", 4.5);
const Mark kUtf8("TranslateText/Utf8/256", "TranslateText/Utf8/64", 4.5);

}  // namespace
}  // namespace vornask::bench
