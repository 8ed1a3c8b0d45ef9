#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "vornask/core/string.h"
#include "vornask/export.h"
#include "vornask/platform/font_types.h"

namespace vornask {

class FontMetrics;
class PrinterModelDataCache;

/// A view of an `IFIMETRICS` that has its names behind it. It owns nothing, and an empty one must not be read.
class GDI_IFIMetrics {
public:
    GDI_IFIMetrics(const IFIMETRICS* metrics = nullptr) : metrics_(metrics) {}

    operator const IFIMETRICS*() const { return metrics_; }
    const IFIMETRICS* operator->() const { return metrics_; }
    const IFIMETRICS& operator*() const { return *metrics_; }
    bool IsEmpty() const { return metrics_ == nullptr; }

    int GetAscent() const { return metrics_->fwdWinAscender; }
    int GetDescent() const { return metrics_->fwdWinDescender; }
    int GetCellHeight() const { return GetAscent() + GetDescent(); }
    int GetCharHeight() const { return metrics_->fwdUnitsPerEm; }
    int GetInternalLeading() const { return GetAscent() - metrics_->fwdTypoAscender; }
    int GetExternalLeading() const { return metrics_->fwdMacLineGap; }
    int GetAvgWidth() const { return metrics_->fwdAveCharWidth; }
    int GetMaxWidth() const { return metrics_->fwdMaxCharInc; }
    /// The family name.
    const char16_t* GetFaceName() const {
        return reinterpret_cast<const char16_t*>(reinterpret_cast<const char*>(metrics_) + metrics_->dpwszFamilyName);
    }

private:
    const IFIMETRICS* metrics_;
};

/// One face as GDI is told of it, at its natural size and in all its character sets. The entries of the font list that
/// it is made of must outlive it.
class VORNASK_EXPORT FontMetrics_32 {
public:
    /// Leaves `first` at its natural size. The faces that are given the same cache, which must outlive them, compute
    /// each glyph set only once.
    explicit FontMetrics_32(FontMetrics* first, PrinterModelDataCache* cache = nullptr);

    /// Adds another entry of the same face. GDI is told of the first 15 character sets.
    void AddCharSet(FontMetrics* entry);

    /// The ANSI entry, when the face has one.
    FontMetrics* GetFontMetrics() const { return members_.front(); }
    const IFIMETRICS* GetIFIMETRICS() const { return &block_.Metrics; }
    /// With the style, as in "Mono Bold".
    OString GetFaceName() const { return block_.FaceName; }
    OString GetFamilyName() const { return block_.FamilyName; }
    /// Owned by the face. Null when the system does not know the face's code page.
    const FD_GLYPHSET* GetGlyphSet();
    /// The advance width at the natural size, whatever size the entries are set to.
    std::uint16_t GetUnicodeCharWidth(char16_t character);

private:
    /// What GDI is handed. `cjThis` takes in the character sets only when there are several.
    struct FontBlock {
        IFIMETRICS Metrics;
        char16_t FamilyName[64];
        char16_t StyleName[64];
        char16_t FaceName[64];
        char16_t UniqueName[64];
        std::uint8_t CharSets[16];
    };
    static_assert(sizeof(FontBlock) == 720 && offsetof(FontBlock, CharSets) == 704);

    static constexpr std::size_t kPageSize = 256;
    using WidthPage = std::array<std::uint16_t, kPageSize>;

    void SetNames(const OString& family);
    std::uint16_t MeasureCharacter(char16_t character) const;

    FontBlock block_{};
    bool unicodeGlyphs_ = false;
    std::vector<std::unique_ptr<WidthPage>> widthPages_;  ///< By the high byte; 0 is a width that is not yet known.
    std::shared_ptr<FD_GLYPHSET> glyphSet_;
    std::vector<FontMetrics*> members_;
    PrinterModelDataCache* cache_;
};

}  // namespace vornask
