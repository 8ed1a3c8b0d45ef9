// The printer's own fonts, multiplied into their sizes, styles, aliases and code pages.

#include <unordered_set>

#include "vornask/core/locale_utility.h"
#include "vornask/core/printer_model.h"
#include "vornask/fonts/font_manager.h"

namespace vornask {
namespace {

constexpr int kWhole = FontMetrics::kUnmagnified;

/// The variants of a font are listed in the order of these bits' sums.
namespace Style {
enum : int { Bold = 1, Italic = 2, Vertical = 4, All = 7 };
}  // namespace Style

FontMetrics Magnified(FontMetrics font, int magX, int magY, const OString& suffix = {}) {
    font.Magnify(static_cast<std::uint16_t>(magX), static_cast<std::uint16_t>(magY), suffix);
    return font;
}

// Only multi-byte fonts qualify. An empty option or "inherit" leaves the decision to the model,
// "yes" grants the variant whatever the model says, and any other text refuses it.
bool HasVerticalVariant(const FontMetrics& font, const FontGroup& group, const PrinterModel& model) {
    if (!LocaleUtility::IsMultiByteCharSet(font.GetCharSet())) return false;
    const OString& option = group.verticalText;
    if (option.IsEmpty() || option.CompareNoCase("inherit") == 0) return model.CanVerticalText();
    return option.CompareNoCase("yes") == 0;
}

FontMetrics AliasOf(FontMetrics font, const AliasFont& alias) {
    font.SetAliasFont();
    font.SetFaceName(alias.name);
    if (alias.scalable && !font.IsScalable()) font.SimulateScalable();
    return font;
}

}  // namespace

void FontManager::_EnumeratePrinterFontGroups(const OStringArray& groupNames) {
    AliasFontManager aliases;
    aliases.Load(model_);
    OStringArray baseNames;

    for (const OString& groupName : groupNames) {
        const FontGroup* group = model_->GetFontGroup(groupName);
        if (!group) continue;
        for (const OString& pfmName : group->pfmNames) {
            std::optional<FontMetrics> font = LoadResidentFont(pfmName, *group);
            if (!font) continue;
            // This call may mark the font as simulated scalable, and the alias copies made below
            // then start with that mark.
            _EnumerateBaseFont(*font, *group);
            baseNames.Add(font->GetFaceName());
            for (const AliasFont* alias : aliases.GetAliases(font->GetFaceName())) {
                FontMetrics copy = AliasOf(*font, *alias);
                _EnumerateBaseFont(copy, *group);
            }
        }
    }
    // Widths are scaled last because the alias entries are looked up among those already listed or
    // set aside.
    _ScaleAliasFonts(baseNames, aliases);
}

// Returns nothing if the PFM yields no font or if its kind, scalable or bitmap, is switched off.
std::optional<FontMetrics> FontManager::LoadResidentFont(const OString& pfmName, const FontGroup& group) const {
    auto font = FontMetrics::FromPFM(model_->GetPFM(pfmName), group.name, group.encodingClass, model_);
    if (!font || !(font->IsScalable() ? settings_.scalable : settings_.bitmap)) return std::nullopt;

    if (group.scaleToResolution) font->ScaleToResolution();
    if (settings_.pfmNames) {
        const int extension = pfmName.Find(".pfm");
        font->SetFaceName(extension < 0 ? pfmName : pfmName.Left(extension));
    }
    return font;
}

void FontManager::_EnumerateBaseFont(FontMetrics& font, const FontGroup& group) {
    const bool vertical = HasVerticalVariant(font, group, *model_);
    // Must come before the test of IsScalable below: a bitmap listed as scalable gets widths
    // instead of a series of magnifications.
    if (settings_.bitmapAsScalable && !font.IsScalable()) font.SimulateScalable();

    OfferStyles(font, vertical);
    if (font.IsScalable()) {
        OfferWidths(font, vertical);
    } else if (settings_.bitmapMagnifications) {
        OfferMagnifications(font, vertical);
    }

    if (settings_.mappingPending && !font.GetDisplayFont().IsEmpty()) {
        MapDisplayFonts(font, "");
        if (vertical) MapDisplayFonts(font, "@");
    }
}

void FontManager::OfferStyles(const FontMetrics& font, bool vertical) {
    const int allowed = (font.CanSimulateBold() ? Style::Bold : 0) | (font.CanSimulateItalic() ? Style::Italic : 0) |
                        (vertical ? Style::Vertical : 0);
    // Steps through every sum of the bits and skips those with a bit that is not allowed. With
    // bold and vertical allowed (1 + 4 = 5), styles 0, 1, 4 and 5 are offered, the plain one
    // first.
    for (int style = 0; style <= Style::All; ++style) {
        if ((style & allowed) != style) continue;
        auto copy = std::make_unique<FontMetrics>(font);
        if (style & Style::Bold) copy->SimulateBold();
        if (style & Style::Italic) copy->SimulateItalic();
        if (style & Style::Vertical) copy->SetVertical();
        AddFiltered(std::move(copy));
    }
}

void FontManager::OfferMagnifications(const FontMetrics& font, bool vertical) {
    const int abilities = font.GetAbilities();
    // Sizes run in whole or half steps up to the maximum, which is read straight from the ability
    // bits as a number. With half steps and a maximum of 2, they are 0.5, 1, 1.5 and 2 times
    // kWhole; a maximum of 0 offers none.
    const int step = abilities & FontAbility::HalfSteps ? kWhole / 2 : kWhole;
    const int most = (abilities & FontAbility::MaxMagnification) * kWhole;

    for (int size = step; size <= most; size += step) {
        // The unmagnified size was already offered by _EnumerateBaseFont, but its condensed and
        // expanded forms still follow.
        if (size != kWhole) OfferStyles(Magnified(font, size, size), vertical);
        if (!settings_.bitmapWidths) continue;
        // Half the width must itself be a possible step: without half steps, size 1 has no
        // condensed form, while size 2 has one that is 1 wide and 2 high.
        if ((abilities & FontAbility::Condensed) && size / 2 % step == 0) {
            OfferStyles(Magnified(font, size / 2, size, CondensedFontSuffix), vertical);
        }
        if ((abilities & FontAbility::Expanded) && size * 2 <= most) {
            OfferStyles(Magnified(font, size * 2, size, ExpandedFontSuffix), vertical);
        }
    }
}

void FontManager::OfferWidths(const FontMetrics& font, bool vertical) {
    if (settings_.scalableWidths && (font.GetAbilities() & FontAbility::Condensed)) {
        OfferStyles(Magnified(font, kWhole / 2, kWhole, CondensedFontSuffix), vertical);
    }
    if (settings_.scalableWidths && (font.GetAbilities() & FontAbility::Expanded)) {
        OfferStyles(Magnified(font, kWhole * 2, kWhole, ExpandedFontSuffix), vertical);
    }

    const OString& name = font.GetFaceName();
    // Percentages apply only to real scalable fonts whose names do not already carry a width.
    if (font.IsSimulatedScalable() || name.Find(CondensedFontSuffix) >= 0 || name.Find(ExpandedFontSuffix) >= 0) return;
    for (const std::int32_t percent : settings_.percentages) {
        // Magnify puts a space before the suffix, so 80 percent of "Sans" is listed as "Sans
        // (80%)", with its width at 80/100 of kWhole.
        const OString suffix = "(" + std::to_string(percent) + "%)";
        OfferStyles(Magnified(font, MathUtility::MulDivS(kWhole, percent, 100), kWhole, suffix), vertical);
    }
}

void FontManager::MapDisplayFonts(const FontMetrics& font, const OString& prefix) const {
    OString joined = font.GetDisplayFont();
    joined.Replace(",", ";");
    OStringArray displayFonts;
    displayFonts.Split(joined, ";");
    for (OString& displayFont : displayFonts) displayFont = prefix + displayFont;

    const OString name = prefix + font.GetFaceName();
    const auto map = [&](const OString& listed) {
        // SetFaceName cuts listed names to the same length, so the key must be cut too or it would
        // not match the entry.
        SetDisplayFontMapping(listed.Left(kMaxFaceNameLength), displayFonts);
    };
    map(name);
    if (!settings_.bitmapWidths) return;
    if (font.GetAbilities() & FontAbility::Condensed) map(name + " " + CondensedFontSuffix);
    if (font.GetAbilities() & FontAbility::Expanded) map(name + " " + ExpandedFontSuffix);
}

void FontManager::_ScaleAliasFonts(const OStringArray& baseNames, const AliasFontManager& aliases) {
    std::unordered_set<std::u16string> seen;
    for (const OString& baseName : baseNames) {
        // Several fonts may share a face name. Handling it twice would scale its aliases twice,
        // turning a factor of 0.8 into 0.64.
        if (!seen.insert(baseName.Wide()).second) continue;
        for (const AliasFont* alias : aliases.GetAliases(baseName)) {
            if (alias->nominalWidthScale == 1) continue;
            for (FontMetrics* font : _FindAliasFontMetrics(alias->name)) {
                font->AdjustNominalWidth(alias->nominalWidthScale);
            }
        }
    }
}

std::vector<FontMetrics*> FontManager::_FindAliasFontMetrics(const OString& aliasName) const {
    std::vector<FontMetrics*> found;
    const auto consider = [&](FontMetrics& font) {
        // Width suffixes follow the alias name, so a match on its beginning finds those variants
        // as well.
        if (font.IsAliasFont() && font.GetFaceName().Wide().starts_with(aliasName.Wide())) found.push_back(&font);
    };
    for (FontMetrics& font : *this) consider(font);
    // Simulated scalable fonts that AddFiltered set aside need the same width as their listed
    // counterpart.
    for (const auto& font : alternates_) consider(*font);
    return found;
}

// Groups entries by face ID, which ignores the character set, and copies each entry for every
// other member of its group. "Sans" in code pages 1250 and 1251 gains "Sans CE" and "Sans CYR"
// beside the originals; a face alone in its group gains nothing.
void FontManager::_EnumCodePageFonts() {
    if (!settings_.charSetsApart) return;
    std::unordered_map<std::uint32_t, Candidates> faces;
    for (const FontMetrics& font : *this) faces[font.GetUnicodeFaceID()].push_back(&font);

    // All copies are made before the first is offered, which may put an entry out of the list.
    std::vector<std::unique_ptr<FontMetrics>> copies;
    for (const FontMetrics& font : *this) {
        for (const FontMetrics* other : faces[font.GetUnicodeFaceID()]) {
            if (other != &font) copies.emplace_back(std::make_unique<FontMetrics>(*other))->AppendCodePageSuffix();
        }
    }
    for (auto& copy : copies) AddFiltered(std::move(copy));
}

}  // namespace vornask
