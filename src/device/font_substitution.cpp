// Which of the printer's fonts prints a text that the application draws in a font of its own.

#include <algorithm>
#include <cstdlib>

#include "vornask/core/quendral_utility.h"
#include "vornask/device/driver_layer.h"
#include "vornask/device/prtdev.h"

namespace vornask {
namespace {

using MathUtility::Round;
using DownloadedFonts = std::vector<const DownloadedFont*>;

std::uint32_t RotationAbility(bool anyAngle, bool quarterTurns) {
    if (anyAngle) return FontInfoAbility::AnyAngle;
    return quarterTurns ? FontInfoAbility::QuarterTurns : std::uint32_t{0};
}

/// The kind of a font, with the capability word from which it inherits abilities.
struct Origin {
    std::uint16_t kind = FontKind::None;
    std::uint32_t capabilities = 0;
};

Origin OriginOf(const DataFont* font, const PrinterModel& model) {
    using namespace QuendralUtility;
    switch (font ? font->GetType() : DataFont::kNone) {
        case DataFont::kLinearBarCode:
        case DataFont::kBarCode2D: {
            const auto symbology = static_cast<const DataFont_BarCode*>(font)->get_symbology();
            return {FontKind::BarCode, GetSymbologyData(model.GetQDM(), symbology).Capabilities};
        }
        case DataFont::kRFID: {
            const auto tagType = static_cast<const DataFont_RFID*>(font)->GetBaseTagType();
            return {FontKind::RFID, GetRFIDTagData(model.GetRFIDCapabilities(), tagType).Capabilities};
        }
        case DataFont::kMagStripe: return {FontKind::MagStripe, model.GetMagStripeCapabilities()->Capabilities};
        default: return {};
    }
}

Origin OriginOf(const FontMetrics& font, const PrinterModel& model) {
    const FontGroup* group = model.GetFontGroup(font.GetGroupName());
    return {font.IsAliasFont() ? FontKind::Alias : FontKind::Printer, group ? group->flags : 0};
}

void DescribeListedFont(const FontMetrics& font, Origin origin, const LOGFONTW& request, QDFontInfo& info) {
    const bool trulyScalable = font.IsScalable() && !font.IsSimulatedScalable();
    info.Kind = origin.kind;
    info.Sizing = trulyScalable ? FontSizing::Scalable : FontSizing::FixedSizes;
    info.Abilities =
        (origin.capabilities & FontInfoAbility::Inherited) | RotationAbility(font.CanRotateAny(), font.CanRotate90());

    std::int32_t height = request.lfHeight;
    if (height == 0) return;
    if (font.IsScalable()) {
        if (height > 0) height = Round(-font.CellHeightToCharHeight(static_cast<float>(height)));
        font.ScaleFont(height, request.lfWidth);
    }
    if (trulyScalable) {
        info.XMagnification = Round(font.GetXMagnification() * MathUtility::kFixedOne);
    } else {
        info.XFactor = static_cast<std::uint16_t>(Round(font.GetXMagnification()));
        info.YFactor = static_cast<std::uint16_t>(Round(font.GetYMagnification()));
    }
}

/// Only the low 16 bits of the size count.
std::uint16_t WholeMultiple(std::int64_t size, int ownSize) {
    if (ownSize == 0) return 0;
    return static_cast<std::uint16_t>(Round(static_cast<double>(static_cast<std::uint16_t>(size)) / ownSize));
}

void DescribeDownloadedFont(const DownloadedFont& font, const PrinterModel& model, const LOGFONTW& request,
                            QDFontInfo& info) {
    const bool bitmap = font.type == DownloadedFont::kBitmap;
    info.Kind = FontKind::Downloaded;
    info.Sizing = bitmap ? FontSizing::FixedSizes : FontSizing::DownloadedScalable;
    info.Abilities = RotationAbility(model.CanRotateTextAnyAngle(), model.CanRotateText90());
    if (!bitmap) return;

    const std::int64_t height = request.lfHeight;
    if (request.lfWidth != 0) info.XFactor = WholeMultiple(request.lfWidth, font.averageWidth);
    if (height != 0)
        info.YFactor = WholeMultiple(std::abs(height), height < 0 ? font.characterHeight : font.cellHeight);
}

bool MapByEncodingName(CodePageMapper& mapper, const DownloadedFont* font, bool symbols, const char16_t* text,
                       DownloadedFontMapping& mapping) {
    OStringArray names;
    if ((symbols ? mapper.GetPreferredTTSymbolEncodings(names) : mapper.GetPreferredTrueTypeEncodings(names)) == 0) {
        return false;
    }
    const int best = mapper.GetCodePageSelectionAlgorithm() == 0 ? mapper.FindBestEncoding(text, names) : 0;
    const OString& name = names[std::max(best, 0)];
    mapping = {font, mapper.MapToPrinterCodePage(name), name};
    return true;
}

bool MapByTable(CodePageMapper& mapper, const DownloadedFonts& fonts, const char16_t* text,
                DownloadedFontMapping& mapping) {
    OPointerArray<const char16_t*> tables;
    for (const DownloadedFont* font : fonts) tables.Push(font->GetEncodingTable());
    const int best = mapper.FindBestEncodingTable(text, tables);
    if (best < 0 || !tables[best]) return false;
    mapping = {fonts[best], mapper.FindCodePage(tables[best])};
    return true;
}

}  // namespace

DownloadedFontManager* prtdev::GetDownloadedFontManager() {
    if (!InDocument()) downloadedFonts_.Load(model_);
    return &downloadedFonts_;
}

OptionalFontManager* prtdev::GetOptionalFontManager() {
    if (!InDocument()) optionalFonts_.Load(model_);
    return &optionalFonts_;
}

bool prtdev::IsFontSubstitution(const LOGFONTW& font) {
    if (!GetDownloadedFontManager()->GetMatchingFonts(font, false).empty()) return true;
    AliasFontManager aliases;
    aliases.Load(model_);
    return aliases.GetSubstitution(font) != nullptr;
}

bool prtdev::IsPotentialFontSubstitution(const OString& faceName) const {
    // A name that ends in its only asterisk is how the font list offers a downloaded font. The empty name counts here
    // too, as the position -1 of the asterisk that it lacks is its length less one; the font list itself lists none.
    const bool anyDownloadedFace = faceName.Find(u'*') == faceName.GetLength() - 1;
    return anyDownloadedFace || downloadedFonts_.IsNameDownloaded(faceName) ||
           aliasFonts_.IsNameSubstituted(model_, faceName);
}

void prtdev::GetFontInfo(const LOGFONTW* font, QDFontInfo* info) const {
    FontManager* list = layer_->GetFontManager();
    if (const FontMetrics* listed = list->FindBestSubstitution(*font)) {
        const Origin origin =
            listed->IsDataFont() ? OriginOf(list->GetDataFont(listed), *model_) : OriginOf(*listed, *model_);
        DescribeListedFont(*listed, origin, *font, *info);
    } else if (const DownloadedFonts matches = downloadedFonts_.GetMatchingFonts(*font, false); !matches.empty()) {
        DescribeDownloadedFont(*matches.front(), *model_, *font, *info);
    }
}

bool prtdev::GetDownloadedFontMapping(const LOGFONTW& font, const char16_t* text, DownloadedFontMapping& mapping) {
    mapping = {};
    if (!text) text = u"";
    const bool wildcard = FontManager::IsDownloadedFontEnumeration(FieldText(font.lfFaceName));
    const DownloadedFonts matches = GetDownloadedFontManager()->GetMatchingFonts(font, wildcard);

    const auto scalable = std::find_if(matches.rbegin(), matches.rend(), [](const DownloadedFont* match) {
        return match->type != DownloadedFont::kBitmap;
    });
    if (scalable == matches.rend()) return MapByTable(codePageMapper_, matches, text, mapping);
    return MapByEncodingName(codePageMapper_, *scalable, font.lfCharSet == SYMBOL_CHARSET, text, mapping);
}

void prtdev::ConvertSymbolCharSet(char16_t* text) {
    constexpr char16_t kFirstSymbol = 0xF000;
    constexpr char16_t kLastSymbol = 0xF0FF;
    for (; text && *text != 0; ++text) {
        if (*text >= kFirstSymbol && *text <= kLastSymbol) *text = static_cast<char16_t>(*text - kFirstSymbol);
    }
}

}  // namespace vornask
