// Text in data fonts, and the printer-command fields that data can name.

#include <utility>

#include "vornask/device/prtdev.h"

#include "datafonts/data_font_output.h"

namespace vornask {
namespace {

using Runs = std::vector<std::unique_ptr<DataFontOutput>>;

/// Appends to each run the later ones that belong to it. Those leave the list.
template <class Belongs>
void Join(Runs& runs, Belongs belongs) {
    for (auto first = runs.begin(); first != runs.end(); ++first) {
        for (auto later = first + 1; *first && later != runs.end(); ++later) {
            if (!*later || !belongs(**first, **later)) continue;
            (*first)->Append(**later);
            later->reset();
        }
    }
    std::erase(runs, nullptr);
}

}  // namespace

bool prtdev::DrawDataFont(DataFont* font, int x, int y, int rotation, int height, int width, const char16_t* text) {
    ProcessTom();
    auto run = std::make_unique<DataFontOutput>(font, x, y, rotation, height, width, text);
    const PendingTextOut pending = std::exchange(state_.document.textOut, {});
    run->SetSequence(pending.formatMode, pending.serializeBy);
    state_.records.dataFontRuns.push_back(std::move(run));
    return true;
}

void prtdev::PrintDataFontCache() {
    // The runs are taken first, so that none is left for the next page when one of them throws.
    Runs runs = std::exchange(state_.records.dataFontRuns, {});

    Join(runs, [](const DataFontOutput& first, const DataFontOutput& later) {
        return first.GetDataFont() == later.GetDataFont() && first.GetDataFont()->IsMultiline();
    });
    if (!IsPellatrix() && driverSettings_.GetFixBarFontsInOffice()) {
        Join(runs,
             [](const DataFontOutput& first, const DataFontOutput& later) { return first.IsContinuation(later); });
        for (const auto& run : runs) run->TrimTrailingSpaces();
    }
    for (const auto& run : runs) run->Print(this);
}

PrinterCommandFieldManager* prtdev::GetPrinterCommandFieldManager() {
    if (!InDocument()) commandFields_.Load(model_);
    return &commandFields_;
}

bool prtdev::ReplacePrinterCommandField(OBuffer<char16_t>& text) {
    return GetPrinterCommandFieldManager()->SubstituteField(text);
}

bool prtdev::ReplacePrinterCommandFieldFromBarcodeData(OString& result, const char* data) {
    // Raw, so that the bytes around a field come back as they were.
    result = OString::Raw(data);
    OBuffer<char16_t> text;
    if (!text.Set(result.Wide().c_str(), result.Wide().size() + 1)) throw std::bad_alloc();
    if (!ReplacePrinterCommandField(text)) return false;
    result = text.GetData();
    return true;
}

void prtdev::PrintPrinterRFIDComandFileds() {
    try {
        for (int index = 0; index < commandFields_.GetRFIDDataFieldCount(); ++index) {
            Escape(EscapeCode::DrawRFIDReadOrWrite, commandFields_.GetRFID(index).get(), nullptr);
        }
    } catch (...) {
        // The records must not reach the tag of the next label.
        commandFields_.ClearRFIDDataFields();
        throw;
    }
    commandFields_.ClearRFIDDataFields();
}

}  // namespace vornask
