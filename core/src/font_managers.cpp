#include "vornask/core/font_managers.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "vornask/core/printer_model.h"

namespace vornask {
namespace {

template <class Font>
std::vector<const Font*> FontsInUse(const PrinterModel* model, std::vector<Font> FontCatalog::*kind) {
    const PrinterRegistry settings = model->GetRegistry();
    std::vector<const Font*> fonts;
    for (const Font& font : model->GetDescription().fonts.*kind) {
        if (settings.GetBool("Settings:Fonts/In Use/" + font.name.ToUtf8(), true)) fonts.push_back(&font);
    }
    return fonts;
}

template <class Font, class Test>
std::vector<const Font*> Select(const std::vector<const Font*>& fonts, Test test) {
    std::vector<const Font*> selected;
    std::copy_if(fonts.begin(), fonts.end(), std::back_inserter(selected), test);
    return selected;
}

/// GDI tells faces apart by their first 31 characters, in either case.
bool IsSameFace(const OString& one, const OString& other) {
    return one.Left(kMaxFaceNameLength).CompareNoCase(other.Left(kMaxFaceNameLength)) == 0;
}

template <class Font>
int IndexOfFace(const std::vector<const Font*>& fonts, const OString& name) {
    const auto found =
        std::find_if(fonts.begin(), fonts.end(), [&](const Font* font) { return IsSameFace(font->name, name); });
    return found == fonts.end() ? -1 : static_cast<int>(found - fonts.begin());
}

std::int64_t DistanceInHeight(const DownloadedFont& font, std::int64_t height) {
    if (font.type == DownloadedFont::kScalable || height == 0) return 0;
    return std::abs(std::abs(height) - (height < 0 ? font.characterHeight : font.cellHeight));
}

}  // namespace

void DataFontManager::Load(const PrinterModel* model) {
    for (const DataFontDescription& font : model->GetDescription().fonts.dataFonts) {
        fonts_.push_back(DataFont::Create(font, model->GetXResolution()));
    }
}

void DataFontManager::AddUtilityFont(UtilityKind kind) {
    const char* name = kind == UtilityKind::PrinterCommand ? "Printer Commands" : "Driver Commands";
    fonts_.push_back(std::make_unique<DataFont>(DataFontDescription{.name = name, .record = kind}));
}

void AliasFontManager::Load(const PrinterModel* model) {
    aliases_ = FontsInUse(model, &FontCatalog::aliases);
    loaded_ = true;
}

std::vector<const AliasFont*> AliasFontManager::GetAliases(const OString& faceName) const {
    return Select(aliases_, [&](const AliasFont* alias) { return IsSameFace(alias->baseName, faceName); });
}

bool AliasFontManager::IsNameSubstituted(const PrinterModel* model, const OString& name) const {
    return IndexOfFace(loaded_ ? aliases_ : FontsInUse(model, &FontCatalog::aliases), name) >= 0;
}

const AliasFont* AliasFontManager::Find(const OString& name) const {
    const int index = IndexOfFace(aliases_, name);
    return index < 0 ? nullptr : aliases_[index];
}

void DownloadedFontManager::Load(const PrinterModel* model) { fonts_ = FontsInUse(model, &FontCatalog::downloaded); }

std::vector<const DownloadedFont*> DownloadedFontManager::GetMatchingFonts(const LOGFONTW& request,
                                                                           bool wildcard) const {
    OString face = FieldText(request.lfFaceName);
    if (wildcard) face.Truncate(face.GetLength() - 1);

    auto matches = Select(fonts_, [&](const DownloadedFont* font) {
        return IsSameFace(font->name, face) && font->IsBold() == (request.lfWeight > FW_NORMAL) &&
               font->italic == (request.lfItalic != 0);
    });
    std::stable_sort(matches.begin(), matches.end(), [&](const DownloadedFont* one, const DownloadedFont* other) {
        return DistanceInHeight(*one, request.lfHeight) < DistanceInHeight(*other, request.lfHeight);
    });
    return matches;
}

std::vector<const DownloadedFont*> DownloadedFontManager::GetUniqueFonts(bool scalableOnly) const {
    std::vector<const DownloadedFont*> unique;
    for (const DownloadedFont* font : fonts_) {
        if (scalableOnly && font->type != DownloadedFont::kScalable) continue;
        const auto isAlike = [&](const DownloadedFont* other) {
            return IsSameFace(font->name, other->name) && font->weight == other->weight &&
                   font->italic == other->italic;
        };
        if (std::none_of(unique.begin(), unique.end(), isAlike)) unique.push_back(font);
    }
    return unique;
}

bool DownloadedFontManager::IsNameDownloaded(const OString& name) const { return IndexOfFace(fonts_, name) >= 0; }

void OptionalFontManager::Load(const PrinterModel* model) { fonts_ = FontsInUse(model, &FontCatalog::optional); }

int OptionalFontManager::FindItem(const OString& faceName) const { return IndexOfFace(fonts_, faceName); }

const OptionalFontInfo* OptionalFontManager::GetAt(int index) const {
    return index >= 0 && index < std::ssize(fonts_) ? fonts_[index] : nullptr;
}

OString OptionalFontManager::GetFontFileFullPathName(const OString& faceName) const {
    const OptionalFontInfo* font = GetAt(FindItem(faceName));
    return font ? font->file.path : OString();
}

}  // namespace vornask
