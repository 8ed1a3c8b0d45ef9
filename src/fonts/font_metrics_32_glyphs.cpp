// The characters of a face, and their widths.

#include <algorithm>

#include "vornask/core/locale_utility.h"
#include "vornask/core/printer_info.h"
#include "vornask/core/record_block.h"
#include "vornask/fonts/font_metrics.h"
#include "vornask/fonts/font_metrics_32.h"
#include "vornask/platform/gdi_engine.h"

namespace vornask {
namespace {

/// Stands for all of Unicode in the key of a glyph set.
constexpr std::uint32_t kAllOfUnicode = 0;
constexpr std::size_t kRunsOffset = offsetof(FD_GLYPHSET, awcrun);

/// The ideographs, kana and Hangul syllables.
constexpr bool IsFullWidth(char16_t character) {
    return (character >= 0x3000 && character <= 0x9FFF) || (character >= 0xAC00 && character <= 0xD7FF) ||
           (character >= 0xF900 && character <= 0xFAFF);
}

/// The bytes of a set with the same runs, whose glyph handles are the characters themselves.
std::string WithoutHandles(const FD_GLYPHSET& set) {
    const auto size = static_cast<std::uint32_t>(kRunsOffset + set.cRuns * sizeof(WCRUN));
    const std::uint32_t header[] = {size, GS_UNICODE_HANDLES, set.cGlyphsSupported, set.cRuns};
    static_assert(sizeof header == kRunsOffset);

    std::string bytes(BytesOf(header));
    const ByteView source(&set, size);
    while (bytes.size() < size) {
        const auto run = source.ReadOrZero<WCRUN>(bytes.size());
        const std::size_t end = bytes.size() + sizeof run;
        bytes.append(BytesOf(run.wcLow)).append(BytesOf(run.cGlyphs)).resize(end);
    }
    return bytes;
}

/// Empty for a code page that the system does not know.
std::string ComputeGlyphSet(std::uint32_t codePage) {
    if (codePage == kAllOfUnicode) {
        constexpr std::uint16_t kGlyphs = 0xFFFF - u' ';
        return WithoutHandles({.cGlyphsSupported = kGlyphs, .cRuns = 1, .awcrun = {{u' ', kGlyphs}}});
    }
    const std::unique_ptr<FD_GLYPHSET, void (*)(void*)> set(EngComputeGlyphSet(static_cast<int>(codePage), 0, 256),
                                                            GlobalFree);
    return set ? WithoutHandles(*set) : std::string();
}

/// Measured on a copy, because the entry may be set to the size of a text.
std::uint16_t NaturalWidth(const FontMetrics& font, char byte) {
    const FontMetrics copy = font;  // NOLINT(performance-unnecessary-copy-initialization): scaling changes it
    copy.ScaleFont(0, 0);
    return copy.GetCharWidthW(byte);
}

}  // namespace

const FD_GLYPHSET* FontMetrics_32::GetGlyphSet() {
    if (glyphSet_) return glyphSet_.get();
    const std::uint32_t codePage =
        unicodeGlyphs_ ? kAllOfUnicode : LocaleUtility::CharSetToCodePage(block_.Metrics.jWinCharSet);
    const std::string key = "GlyphSet:" + std::to_string(codePage);

    std::string bytes = cache_ ? cache_->GetData(key).value_or("") : "";
    if (bytes.empty()) {
        bytes = ComputeGlyphSet(codePage);
        if (bytes.empty()) return nullptr;
        if (cache_) cache_->SetData(key, bytes);
    }
    glyphSet_ = AllocateRecord(FD_GLYPHSET{}, bytes.size());
    bytes.copy(reinterpret_cast<char*>(glyphSet_.get()), bytes.size());
    return glyphSet_.get();
}

std::uint16_t FontMetrics_32::GetUnicodeCharWidth(char16_t character) {
    const IFIMETRICS& face = block_.Metrics;
    if (IsFullWidth(character)) return face.fwdMaxCharInc;
    if (face.flInfo & (FM_INFO_CONSTANT_WIDTH | FM_INFO_DBCS_FIXED_PITCH)) return face.fwdAveCharWidth;

    widthPages_.resize(kPageSize);
    auto& page = widthPages_[character / kPageSize];
    if (!page) page = std::make_unique<WidthPage>();
    std::uint16_t& width = (*page)[character % kPageSize];
    if (width == 0) width = MeasureCharacter(character);
    if (width == 0) width = face.fwdAveCharWidth;
    return width;
}

/// 0 for a character that none of the face's character sets has.
std::uint16_t FontMetrics_32::MeasureCharacter(char16_t character) const {
    constexpr char16_t kLastAscii = 0x7F;
    if (character <= kLastAscii) return NaturalWidth(*members_.front(), static_cast<char>(character));

    for (const FontMetrics* member : members_) {
        char bytes[2];
        bool lacking = false;
        const int length =
            WideCharToMultiByte(LocaleUtility::CharSetToCodePage(member->GetCharSet()), WC_NO_BEST_FIT_CHARS,
                                &character, 1, bytes, sizeof bytes, nullptr, &lacking);
        if (length > 0 && !lacking) return NaturalWidth(*member, bytes[0]);
    }
    return 0;
}

}  // namespace vornask
