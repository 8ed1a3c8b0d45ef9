// Finding the listed font that stands best for a request.

#include <array>

#include "vornask/fonts/font_manager.h"

namespace vornask {
namespace {

/// From the best match to the worst: the wrong weight is better than the wrong slant.
enum StyleMatch { kSameStyle, kOtherWeight, kOtherSlant, kOtherStyle, kStyleMatches };

StyleMatch MatchOf(const FontMetrics& font, std::int32_t weight, bool italic) {
    if (font.IsItalic() == italic) return font.GetWeight() == weight ? kSameStyle : kOtherWeight;
    return font.GetWeight() == weight ? kOtherSlant : kOtherStyle;
}

void AddAlternates(std::vector<const FontMetrics*>& candidates, const std::vector<std::unique_ptr<FontMetrics>>& from,
                   std::u16string_view face, std::int32_t weight, bool italic) {
    for (const auto& font : from) {
        if (font->GetFaceName().Wide() == face && MatchOf(*font, weight, italic) == kSameStyle) {
            candidates.push_back(font.get());
        }
    }
}

}  // namespace

// The name must match exactly; style then decides before height. For an upright request of weight
// 400, an upright bold entry is taken ahead of a regular italic one, however well the italic's
// height fits. An unlisted name without alternates gives null.
const FontMetrics* FontManager::FindBestSubstitution(const LOGFONTW& request) const {
    const std::u16string_view face = FieldText(request.lfFaceName);
    const bool italic = request.lfItalic != 0;

    std::array<Candidates, kStyleMatches> byMatch;
    for (const FontMetrics& font : *this) {
        if (font.GetFaceName().Wide() == face) byMatch[MatchOf(font, request.lfWeight, italic)].push_back(&font);
    }
    // Alternates join only the best group, so they never stand in for another style.
    AddAlternates(byMatch[kSameStyle], alternates_, face, request.lfWeight, italic);

    for (const Candidates& candidates : byMatch) {
        if (!candidates.empty()) return _FindClosestFontMetrics(candidates, request.lfHeight);
    }
    return nullptr;
}

const FontMetrics* FontManager::FindSimulatedScalableBitmapFont(const FontMetrics* font, std::int32_t height) const {
    // The given font leads the candidates, so it wins a tie.
    Candidates candidates = {font};
    AddAlternates(candidates, alternates_, font->GetFaceName().Wide(), font->GetWeight(), font->IsItalic());
    return _FindClosestFontMetrics(candidates, height);
}

// Names and styles are not compared here, and alternates are left out.
const FontMetrics* FontManager::FindBestMatchingRasterFontByHeight(std::int32_t height) const {
    Candidates candidates;
    for (const FontMetrics& font : *this) candidates.push_back(&font);
    return _FindClosestFontMetrics(candidates, height);
}

// The lowest score wins. Only a strictly lower one displaces the best so far, so equal scores keep
// the earliest candidate. A single candidate is returned without scoring, and no candidates give
// null.
const FontMetrics* FontManager::_FindClosestFontMetrics(const Candidates& candidates, std::int32_t height) {
    if (candidates.size() == 1) return candidates.front();
    const FontMetrics* best = nullptr;
    float lowest = 0;
    for (const FontMetrics* font : candidates) {
        const float score = font->ScoreForHeight(height);
        if (best && score >= lowest) continue;
        best = font;
        lowest = score;
    }
    return best;
}

// Counts entries up to the first with the same face name, not to this very entry. A name that is
// not listed gives 0, just as the first entry does.
int FontManager::GetFontIndex(const FontMetrics* font) const {
    int index = 0;
    for (const FontMetrics& listed : *this) {
        if (listed.GetFaceName() == font->GetFaceName()) return index;
        ++index;
    }
    return 0;
}

}  // namespace vornask
