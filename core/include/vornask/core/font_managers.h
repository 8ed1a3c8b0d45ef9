#pragma once

// The fonts that a printer has besides its resident ones. The managers answer from the model's `FontCatalog`, and what
// they hand out is good while the model lives. `Load` leaves out an alias, downloaded or optional font when the setting
// "Settings:Fonts/In Use/" followed by its name is false.

#include <memory>
#include <vector>

#include "vornask/core/data_font.h"
#include "vornask/core/export.h"
#include "vornask/core/font_catalog.h"

namespace vornask {

class PrinterModel;

/// Owns the data fonts and the utility fonts of one device.
class VORNASK_CORE_EXPORT DataFontManager {
public:
    /// Adds the model's data fonts.
    void Load(const PrinterModel* model);
    /// Adds the font "Printer Commands" or "Driver Commands".
    void AddUtilityFont(UtilityKind kind);

    bool IsEmpty() const { return fonts_.empty(); }
    auto begin() const { return fonts_.begin(); }
    auto end() const { return fonts_.end(); }

private:
    std::vector<std::unique_ptr<DataFont>> fonts_;
};

class VORNASK_CORE_EXPORT AliasFontManager {
public:
    void Load(const PrinterModel* model);

    /// The aliases of the resident font with that face name.
    std::vector<const AliasFont*> GetAliases(const OString& faceName) const;
    /// The alias that has the name of the requested face; null when there is none.
    const AliasFont* GetSubstitution(const LOGFONTW& request) const { return Find(FieldText(request.lfFaceName)); }
    /// A manager that was never loaded asks the model.
    bool IsNameSubstituted(const PrinterModel* model, const OString& name) const;

private:
    const AliasFont* Find(const OString& name) const;

    std::vector<const AliasFont*> aliases_;
    bool loaded_ = false;
};

class VORNASK_CORE_EXPORT DownloadedFontManager {
public:
    void Load(const PrinterModel* model);

    /// The fonts of the requested face, boldness and slant, those nearest to its height first. With `wildcard` the last
    /// character of the requested name, its asterisk, does not count.
    std::vector<const DownloadedFont*> GetMatchingFonts(const LOGFONTW& request, bool wildcard) const;
    /// The first font of each face, weight and slant.
    std::vector<const DownloadedFont*> GetUniqueFonts(bool scalableOnly) const;
    bool IsNameDownloaded(const OString& name) const;

private:
    std::vector<const DownloadedFont*> fonts_;
};

class VORNASK_CORE_EXPORT OptionalFontManager {
public:
    void Load(const PrinterModel* model);

    const std::vector<const OptionalFontInfo*>& GetCustomOptionalFonts() const { return fonts_; }
    /// The index of the font that is listed under that face name, or -1.
    int FindItem(const OString& faceName) const;
    /// Null for an index that there is no font for.
    const OptionalFontInfo* GetAt(int index) const;
    /// Empty for a face name that is not known.
    OString GetFontFileFullPathName(const OString& faceName) const;

private:
    std::vector<const OptionalFontInfo*> fonts_;
};

}  // namespace vornask
