// The data fonts, downloaded fonts and custom fonts of the font list.

#include <algorithm>

#include "vornask/core/locale_utility.h"
#include "vornask/core/printer_model.h"
#include "vornask/core/true_type_metric_cache.h"
#include "vornask/fonts/font_manager.h"

namespace vornask {
namespace {

constexpr std::uint8_t kUnicodeCharSets[] = {
    THAI_CHARSET,       SHIFTJIS_CHARSET, GB2312_CHARSET, HANGUL_CHARSET,     CHINESEBIG5_CHARSET,
    EASTEUROPE_CHARSET, RUSSIAN_CHARSET,  ANSI_CHARSET,   GREEK_CHARSET,      TURKISH_CHARSET,
    HEBREW_CHARSET,     ARABIC_CHARSET,   BALTIC_CHARSET, VIETNAMESE_CHARSET,
};

/// The cell height at which a scalable screen font is measured.
constexpr std::int32_t kScalableHeight = 2048;

LOGFONTW RequestFor(const OString& face, std::int32_t height, std::int32_t weight, bool italic) {
    LOGFONTW request = {.lfHeight = height, .lfWeight = weight, .lfItalic = italic};
    SetFieldText(request.lfFaceName, face.Wide());
    return request;
}

// The result is tested as an int before it is narrowed to a byte; a code page without a character
// set in the first lookup is tried as an OEM one.
std::uint8_t CharSetOf(std::uint32_t codePage) {
    const int charSet = LocaleUtility::CodePageToCharSet(codePage);
    return static_cast<std::uint8_t>(
        charSet < LocaleUtility::kNoCharSet ? charSet : LocaleUtility::OEMCodePageToCharSet(codePage));
}

}  // namespace

// Reads settings_ and model_, so Enumerate must have set them.
void FontManager::_LoadDataFonts() {
    // Loaded apart, so that a failure cannot leave half of the fonts looking like all of them.
    DataFontManager fonts;
    if (settings_.dataFonts) fonts.Load(model_);
    if (settings_.printerCommands) fonts.AddUtilityFont(UtilityKind::PrinterCommand);
    if (settings_.driverCommands) fonts.AddUtilityFont(UtilityKind::DriverCommand);
    dataFonts_ = std::move(fonts);
}

void FontManager::_EnumDataFonts() {
    _LoadDataFonts();
    for (const auto& dataFont : dataFonts_) {
        FontMetrics font(*dataFont, model_);
        if (!dataFont->IsUnicode()) {
            Offer(font);
            continue;
        }
        for (const std::uint8_t charSet : kUnicodeCharSets) {
            font.SetCharSet(charSet);
            Offer(font);
        }
    }
}

DataFont* FontManager::GetDataFont(const FontMetrics* font) {
    if (!font || !model_) return nullptr;
    // A list fetched from the cache comes without _LoadDataFonts having run, so the fonts are
    // loaded on first demand.
    if (dataFonts_.IsEmpty()) _LoadDataFonts();

    OString name = font->GetFaceName();
    const OString& prefix = model_->GetFontPrefix();
    // With a prefix "ABC", the name "ABC - Code" loses three characters and then the leading
    // blanks and hyphen, leaving "Code".
    if (!model_->SuppressDataFontPrefix() && name.Wide().starts_with(prefix.Wide())) {
        name.Delete(0, prefix.GetLength());
        name.TrimLeft(u" -");
    }

    // A face name may be no more than the beginning of the font's name.
    DataFont* begunAlike = nullptr;
    // An exact match anywhere beats an earlier partial one, so the loop runs to the end before
    // begunAlike counts. Asked for "Code 12", it returns "Code 12" even if "Code 128" comes first.
    for (const auto& dataFont : dataFonts_) {
        if (dataFont->GetFontName() == name) return dataFont.get();
        if (!begunAlike && dataFont->GetFontName().Wide().starts_with(name.Wide())) begunAlike = dataFont.get();
    }
    return begunAlike;
}

void FontManager::_EnumDownloadedFonts(const DownloadedFontManager& downloaded) {
    if (!settings_.downloaded) return;
    for (const DownloadedFont* font : downloaded.GetUniqueFonts(true)) {
        LOGFONTW request = RequestFor(font->name, kScalableHeight, font->weight, font->italic);
        const TrueTypeMetricCache cache(model_, request);
        const std::vector<std::uint8_t>& charSets = cache.GetCharSets();
        // One symbol character set rules out the whole font, along with its mapping.
        if (std::count(charSets.begin(), charSets.end(), SYMBOL_CHARSET) > 0) continue;

        // The star keeps this entry's name distinct from a resident font of the same name, which
        // Compare could otherwise treat as its rival; the mapping below leads back to the screen
        // font.
        const OString listedName = font->name + "*";
        for (const std::uint8_t charSet : charSets) {
            request.lfCharSet = charSet;
            Offer(FontMetrics(request, cache, listedName, model_, false));
        }
        SetDisplayFontMapping(listedName, {font->name});
    }
}

void FontManager::_EnumCustomFonts(const OptionalFontManager& optional) {
    for (const OptionalFontInfo* custom : optional.GetCustomOptionalFonts()) {
        // A bitmap's size is in decipoints, 720 to the inch. Size 120 at 300 dots per inch gives
        // 120 * 300 / -720 = -50; a negative lfHeight asks for the character height, a positive
        // one for the cell height.
        const std::int32_t height =
            custom->bitmap ? MathUtility::MulDivS(custom->size, model_->GetXResolution(), -kDecipointsPerInch)
                           : kScalableHeight;
        LOGFONTW request = RequestFor(custom->GetScreenFontName(), height, custom->weight, custom->italic);
        const TrueTypeMetricCache cache(model_, request);

        // A bitmap font has just the character set of its code page; a scalable one is offered in
        // each that the metric cache reports.
        for (const std::uint8_t charSet :
             custom->bitmap ? std::vector{CharSetOf(custom->codePage)} : cache.GetCharSets()) {
            request.lfCharSet = charSet;
            FontMetrics font(request, cache, custom->GetFontName(), model_, true);
            // This has no effect on an entry that is not scalable, so it stays ahead of
            // SimulateScalable; in the other order a bitmap entry would be widened too.
            font.AdjustNominalWidth(custom->GetNominalWidthScale());
            font.SetDeviceHorizontalScale(custom->GetHorizontalScale());
            if (custom->bitmap) {
                font.SimulateScalable();
            } else {
                font.SetEncodingClass(model_->GetTrueTypeClassName());
            }
            Offer(font);
        }
        SetDisplayFontMapping(custom->GetFontName(), {custom->GetScreenFontName()});
    }
}

}  // namespace vornask
