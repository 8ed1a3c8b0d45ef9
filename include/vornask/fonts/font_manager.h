#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vornask/core/font_managers.h"
#include "vornask/core/list.h"
#include "vornask/export.h"
#include "vornask/fonts/font_metrics.h"

namespace vornask {

class ORegistry;
class prtdev;

/// The printer's font list: one entry for each face, size, style and character set that the driver offers. The entries
/// of the system's own code page come first. Nothing here reports an error: a font that cannot be read is left out.
class VORNASK_EXPORT FontManager : public OList_T<FontMetrics, OList> {
public:
    static constexpr const char* CondensedFontSuffix = "(Cond.)";
    static constexpr const char* ExpandedFontSuffix = "(Exp.)";

    // ---- Building the list -----------------------------------------------------------------------------------------

    /// Adds the fonts of the device's printer, as its settings ask. The device's model must outlive the manager's use.
    void EnumFontsW(prtdev* device);
    /// Lists the candidate, perhaps in the place of an entry that it beats, and answers true. Otherwise it is kept as
    /// an alternate bitmap font or destroyed.
    bool AddFiltered(std::unique_ptr<FontMetrics> candidate);
    /// Frees the further sizes of the bitmap fonts that are offered as scalable.
    void FreeAlternateBitmapFonts() { alternates_.clear(); }

    /// These three work on the model of the last `EnumFontsW`, and do nothing before the first. Fetching appends the
    /// cached list, or answers false and leaves the list as it was.
    bool CacheFetch();
    void CacheStore() const;
    /// Tells applications which screen fonts show the font of that name.
    void SetDisplayFontMapping(const OString& name, const OStringArray& displayFonts) const;

    // ---- Finding fonts. Choosing among several leaves each of them at its natural size. ----------------------------

    /// The entry of the requested face that comes nearest in style, and then in height; null when it is not listed.
    /// `lfHeight` is that of the cell when above 0, of the characters when below, as `FontMetrics::ScaleFont` takes it.
    /// The entry is not sized to it: a single candidate keeps the size that it last had.
    const FontMetrics* FindBestSubstitution(const LOGFONTW& request) const;
    /// The best size for that height among a font that is offered as scalable and its alternates.
    const FontMetrics* FindSimulatedScalableBitmapFont(const FontMetrics* font, std::int32_t height) const;
    /// Null only for an empty list.
    const FontMetrics* FindBestMatchingRasterFontByHeight(std::int32_t height) const;
    /// The position of the first entry with the font's face name; 0 also when there is none.
    int GetFontIndex(const FontMetrics* font) const;
    /// The data font behind an entry, which the manager owns; null when there is none.
    DataFont* GetDataFont(const FontMetrics* font);
    /// Whether the name's first asterisk is its last character, as in the names of downloaded fonts. An empty name has
    /// none.
    static bool IsDownloadedFontEnumeration(const OString& name) {
        return !name.IsEmpty() && name.Find(u'*') == name.GetLength() - 1;
    }

private:
    struct Settings {
        bool mappingPending = false;
        bool scalable = false;
        bool scalableWidths = false;  ///< Condensed and expanded copies, as for `bitmapWidths`.
        std::vector<std::int32_t> percentages;
        bool bitmap = false;
        bool bitmapAsScalable = false;
        bool bitmapMagnifications = false;
        bool bitmapWidths = false;
        bool downloaded = false;
        bool utility = false;
        bool dataFonts = false;
        bool printerCommands = false;
        bool driverCommands = false;
        bool pfmNames = false;
        bool charSetsApart = false;
    };

    /// The entries of each face name, in the list's order.
    using NameIndex = std::unordered_map<std::u16string, std::vector<FontMetrics*>>;
    class IndexScope;
    using Candidates = std::vector<const FontMetrics*>;

    static Settings ReadSettings(const ORegistry& registry);
    /// Both managers are null for a printer that can print nothing but data fonts.
    void Enumerate(const PrinterModel* model, const DownloadedFontManager* downloaded,
                   const OptionalFontManager* optional);
    void BuildList();
    void KeepOnlyDataFonts();
    void Offer(const FontMetrics& font) { AddFiltered(std::make_unique<FontMetrics>(font)); }

    void _EnumeratePrinterFontGroups(const OStringArray& groupNames);
    std::optional<FontMetrics> LoadResidentFont(const OString& pfmName, const FontGroup& group) const;
    void _EnumerateBaseFont(FontMetrics& font, const FontGroup& group);
    void OfferStyles(const FontMetrics& font, bool vertical);
    void OfferMagnifications(const FontMetrics& font, bool vertical);
    void OfferWidths(const FontMetrics& font, bool vertical);
    void MapDisplayFonts(const FontMetrics& font, const OString& prefix) const;
    void _ScaleAliasFonts(const OStringArray& baseNames, const AliasFontManager& aliases);
    std::vector<FontMetrics*> _FindAliasFontMetrics(const OString& aliasName) const;
    void _EnumCodePageFonts();

    void _LoadDataFonts();
    void _EnumDataFonts();
    void _EnumDownloadedFonts(const DownloadedFontManager& downloaded);
    void _EnumCustomFonts(const OptionalFontManager& optional);

    FontMetrics* FindRival(const FontMetrics& candidate) const;
    static const FontMetrics* _FindClosestFontMetrics(const Candidates& candidates, std::int32_t height);

    const PrinterModel* model_ = nullptr;
    DataFontManager dataFonts_;
    std::uint32_t systemCodePage_ = GetACP();
    Settings settings_;
    std::vector<std::unique_ptr<FontMetrics>> alternates_;
    std::optional<NameIndex> index_;  ///< Only while the list is being built, when nobody else can change it.
};

}  // namespace vornask
