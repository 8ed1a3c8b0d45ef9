// The escapes that come with the sizes of their blocks.

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "vornask/core/color_settings.h"
#include "vornask/core/stock_list.h"
#include "vornask/device/query_records.h"

#include "device/escapes/escapes.h"

namespace vornask {
namespace {

enum : int { kPrinterFont = 0, kScreenFont = 1 };

OString WithPrefix(const PrinterModel& model, const OString& name) { return model.GetFontPrefix() + " " + name; }

std::string StockDefaultFonts(const PrinterModel& model) {
    QDDefaultFontMapEntry entry = {.PrinterFont = {.Weight = model.GetDefaultFontWeight(kPrinterFont)},
                                   .ScreenFont = {.Weight = model.GetDefaultFontWeight(kScreenFont),
                                                  .Size = model.GetDefaultFontSize(kScreenFont)}};
    SetFieldText(entry.ScreenFont.Name, model.GetDefaultFontName(kScreenFont).Narrow());

    std::string answer;
    for (const Stock* stock : ValidStocks(model)) {
        std::vector<PrinterModelFont> fonts;
        OString defaultFont;
        model.GetStockFonts(*stock, fonts, defaultFont);
        entry.StockID = stock->id;
        SetFieldText(entry.PrinterFont.Name, WithPrefix(model, defaultFont).Narrow());
        answer += BytesOf(entry);
    }
    return answer;
}

/// Empty when there is no stock to list.
std::string StockFonts(const PrinterModel& model) {
    StockList list(&model);
    list.LoadStocksForSpecificFonts();

    std::vector<QD_SupportedFontsStockInfo> stocks;
    std::vector<QDFontNameContainer> names;
    for (const Stock* stock : list.GetValidStocks()) {
        std::vector<PrinterModelFont> fonts;
        OString defaultFont;
        if (!model.GetStockFonts(*stock, fonts, defaultFont)) return {};
        stocks.push_back({.StockID = stock->id,
                          .Attribute = stock->attribute,
                          .FontCount = static_cast<std::uint32_t>(fonts.size()),
                          .FirstName = static_cast<std::uint32_t>(names.size())});
        for (const PrinterModelFont& font : fonts) {
            const OString name = font.IsDownLoadedFont() ? font.GetFaceName() : WithPrefix(model, font.GetFaceName());
            SetFieldText(names.emplace_back().Name, name.Wide());
        }
    }
    if (stocks.empty()) return {};

    const QDSupportedFonts header = {
        .StockCount = static_cast<std::uint32_t>(stocks.size()),
        .StockOffset = sizeof header,
        .NameCount = static_cast<std::uint32_t>(names.size()),
        .NameOffset = static_cast<std::uint32_t>(sizeof header + BytesOfAll(stocks).size())};
    return std::string(BytesOf(header)).append(BytesOfAll(stocks)).append(BytesOfAll(names));
}

/// Nothing for a palette that the record has no room for.
std::optional<QDColorMatchingPalette> ColorMatchingPalette(const Palette& palette) {
    QDColorMatchingPalette record = {.Count = static_cast<std::uint32_t>(palette.GetCount())};
    if (record.Count > record.Colors.size()) return std::nullopt;
    palette.CopyPalette(record.Colors.data(), Palette::kRGB);
    return record;
}

}  // namespace

std::uint32_t prtdev::SecureEscape(std::uint32_t code, std::uint32_t /*inputSize*/, const void* /*input*/,
                                   std::uint32_t outputSize, void* output) {
    const auto answer = [&](std::string_view bytes) {
        return output && outputSize < bytes.size() ? kEscapeRefused : EscapeCall{*this, {}, output}.Answer(bytes);
    };
    const bool supported = SecureEscapeSupported(code);

    switch (code) {
        case EscapeCode::GetStockDefaultFonts: return supported ? answer(StockDefaultFonts(*model_)) : 0;
        case EscapeCode::GetStockFonts: return supported ? answer(StockFonts(*model_)) : 0;
        case EscapeCode::GetColorMatchingPalette: {
            if (output) std::memset(output, 0, outputSize);
            const auto palette = ColorMatchingPalette(palette_);
            return supported && palette ? answer(BytesOf(*palette)) : kEscapeRefused;
        }
        default: return 0;
    }
}

bool prtdev::SecureEscapeSupported(std::uint32_t code) const {
    switch (code) {
        case EscapeCode::GetStockDefaultFonts:
        case EscapeCode::GetStockFonts: return model_->UseStockSpecificFonts();
        case EscapeCode::GetColorMatchingPalette:
            return is_color() && !IsRGB24() && colorMode_ == ColorMode::FixedColors &&
                   model_->IsColorMatchingDisabled();
        default: return false;
    }
}

}  // namespace vornask
