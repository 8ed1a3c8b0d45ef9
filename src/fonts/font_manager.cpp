// The steps of an enumeration, the filter that every entry passes, and the cached list.

#include "vornask/fonts/font_manager.h"

#include <algorithm>

#include "vornask/core/locale_utility.h"
#include "vornask/core/model_data_buffer.h"
#include "vornask/core/printer_model.h"

namespace vornask {
namespace {

constexpr std::string_view kMappingWritten = "MODEL:Screen Font Mapping";

OString CacheNameOf(const PrinterModel& model) { return model.GetPrinterName() + ":FontMetrics"; }

}  // namespace

/// While it lives, the filter compares a candidate only with the entries of its own name.
class FontManager::IndexScope {
public:
    // Builds the whole index before handing it to the manager. It holds plain pointers to listed
    // entries, so an entry that leaves the list must leave the index too, as AddFiltered arranges.
    explicit IndexScope(FontManager& manager) : manager_(manager) {
        NameIndex index;
        for (FontMetrics& font : manager) index[font.GetFaceName().Wide()].push_back(&font);
        manager.index_ = std::move(index);
    }
    ~IndexScope() { manager_.index_.reset(); }
    IndexScope(const IndexScope&) = delete;
    IndexScope& operator=(const IndexScope&) = delete;

private:
    FontManager& manager_;
};

// A narrower setting is joined with the wider one it depends on, so later code can test it alone:
// with bitmaps disabled, bitmapMagnifications and therefore bitmapWidths are false whatever the
// registry holds.
FontManager::Settings FontManager::ReadSettings(const ORegistry& registry) {
    const auto isOn = [&](const char* name, bool fallback) {
        return registry.GetBool(std::string("Settings:Fonts/") + name, fallback);
    };
    Settings is;
    is.mappingPending = !registry.GetBool(kMappingWritten);
    is.scalable = isOn("Scalable:: Enabled", true);
    is.scalableWidths = is.scalable && isOn("Scalable:: Enumerate Condensed & Expanded", true);
    if (is.scalable && isOn("Scalable:: Enumerate Percentages", false)) {
        OStringArray pieces;
        pieces.Split(registry.GetString("Settings:Fonts/Scalable:: Percentages"), ",");
        for (const OString& piece : pieces) is.percentages.push_back(piece.ToLong());
    }
    is.bitmap = isOn("Bitmap:: Enabled", true);
    is.bitmapAsScalable = is.bitmap && isOn("Bitmap:: Enumerate as Scalable", false);
    is.bitmapMagnifications = is.bitmap && isOn("Bitmap:: Enumerate Magnifications", true);
    is.bitmapWidths = is.bitmapMagnifications && isOn("Bitmap:: Enumerate Condensed & Expanded", true);
    is.downloaded = isOn("Downloaded:: List as Printer Fonts", false);
    is.utility = isOn("Utility:: Enabled", true);
    is.dataFonts = is.utility && isOn("Utility:: Data Fonts", true);
    is.printerCommands = is.utility && isOn("Utility:: Printer Commands", false);
    is.driverCommands = is.utility && isOn("Utility:: Driver Commands", false);
    is.pfmNames = registry.GetBool("Debug:Enumerate PFM Names");
    is.charSetsApart = isOn("Multiple Character Sets:: List Separately", false);
    return is;
}

void FontManager::Enumerate(const PrinterModel* model, const DownloadedFontManager* downloaded,
                            const OptionalFontManager* optional) {
    model_ = model;
    PrinterRegistry registry = model->GetRegistry();
    // All the screen-font mappings are saved in one step.
    const OAutoLock lock(registry.GetMutex());
    settings_ = ReadSettings(registry);

    // What is stored is the list before downloaded and custom fonts join it or other fonts are
    // taken out of it, so the step after this one runs afresh on a fetched list as on a built one.
    if (!CacheFetch()) {
        BuildList();
        CacheStore();
    }
    // Both managers are needed. If either is null, only data fonts stay listed.
    if (downloaded && optional) {
        _EnumDownloadedFonts(*downloaded);
        _EnumCustomFonts(*optional);
    } else {
        KeepOnlyDataFonts();
    }
    if (settings_.mappingPending) registry.SetBool(kMappingWritten, true);
}

// The index serves only this stage; fonts added later are compared with the whole list. Code-page
// copies are made from what is listed at that moment, so they follow the printer fonts and precede
// the data fonts, which get no such copies.
void FontManager::BuildList() {
    const IndexScope indexed(*this);
    if (settings_.scalable || settings_.bitmap) {
        _EnumeratePrinterFontGroups(model_->GetFontGroups());
        _EnumCodePageFonts();
    }
    if (settings_.utility) _EnumDataFonts();
}

void FontManager::KeepOnlyDataFonts() {
    for (FontMetrics* font = GetHead(); font;) {
        FontMetrics* const next = GetNext(font);
        if (!font->IsDataFont()) delete Remove(font);
        font = next;
    }
}

/// The first entry that cannot be listed together with the candidate.
FontMetrics* FontManager::FindRival(const FontMetrics& candidate) const {
    // Both branches meet the entries of one name in the same order, since AddFiltered puts a new
    // pointer at the same end as the list does. Compare is zero for different names, so the index
    // misses no rival.
    if (!index_) {
        for (FontMetrics& listed : *this) {
            if (listed.Compare(&candidate) != 0) return &listed;
        }
    } else if (const auto named = index_->find(candidate.GetFaceName().Wide()); named != index_->end()) {
        for (FontMetrics* listed : named->second) {
            if (listed->Compare(&candidate) != 0) return listed;
        }
    }
    return nullptr;
}

// Takes ownership of the candidate and returns true only if it was listed. Data fonts skip the
// comparison, so they are listed even beside an entry of the same name.
bool FontManager::AddFiltered(std::unique_ptr<FontMetrics> candidate) {
    FontMetrics* const rival = candidate->IsDataFont() ? nullptr : FindRival(*candidate);
    // Tested before the verdict of Compare is used: two bitmaps posing as scalable may differ in
    // size, and the loser would be gone. Kept in alternates_, it can still be chosen by height in
    // a search.
    if (rival && rival->IsSimulatedScalable() && candidate->IsSimulatedScalable()) {
        alternates_.push_back(std::move(candidate));
        return false;
    }
    if (rival && rival->Compare(candidate.get()) < 0) return false;

    // Entries in the system's code page go to the front, so a search that keeps the first of
    // equals prefers them.
    const bool atHead = LocaleUtility::CharSetToCodePage(candidate->GetCharSet()) == systemCodePage_;
    if (index_) {
        std::vector<FontMetrics*>& named = (*index_)[candidate->GetFaceName().Wide()];
        named.insert(atHead ? named.begin() : named.end(), candidate.get());
        // Without a rival the pointer is null and matches no element. With one, the index must not
        // keep a pointer to the entry deleted below.
        std::erase(named, rival);
    }
    delete Remove(rival);
    atHead ? AddHead(candidate.release()) : AddTail(candidate.release());
    return true;
}

bool FontManager::CacheFetch() {
    if (!model_ || !model_->UseDataCache() || model_->UseStockSpecificFonts()) return false;
    PrinterModelDataBuffer buffer(model_, CacheNameOf(*model_), PrinterModelDataBuffer::kRead);
    if (!buffer.IsLoaded() || buffer.IsEmpty()) return false;

    const std::int32_t count = buffer.FetchInt();
    if (count < 0 || buffer.HasFailed()) return false;
    // Read into a list apart, so a failure midway adds nothing to the manager's own list and
    // Enumerate can build it from the start. A count of zero is a successful fetch of an empty
    // list.
    OList_T<FontMetrics, OList> fetched;
    while (fetched.GetCount() < count) {
        fetched.AddTail(new FontMetrics);
        if (!fetched.GetTail()->CacheFetch(buffer)) return false;
        fetched.GetTail()->SetBitmapMagnificationLimit(model_->SupportsBitmapMagnificationLimit());
    }
    while (!fetched.IsEmpty()) AddTail(fetched.RemoveHead().release());
    return true;
}

void FontManager::CacheStore() const {
    if (!model_ || !model_->UseDataCache()) return;
    PrinterModelDataBuffer buffer(model_, CacheNameOf(*model_), PrinterModelDataBuffer::kWrite);
    buffer.StoreInt(GetCount());
    for (const FontMetrics& font : *this) font.CacheStore(buffer);
    buffer.Close();
}

void FontManager::SetDisplayFontMapping(const OString& name, const OStringArray& displayFonts) const {
    if (!model_) return;
    PrinterRegistry registry = model_->GetRegistry();
    const OAutoLock lock(registry.GetMutex());

    const std::string key = "LOCAL:Pellatrix Settings/Screen Font Mapping/" + name.ToUtf8();
    registry.SetMultiString(key, displayFonts);
    PrinterRegistry otherView = registry;
    otherView.SetView(1);
    otherView.SetMultiString(key, displayFonts);

    // This value holds a single name, so only the first display font is written, and the array
    // must not be empty.
    if (IsDownloadedFontEnumeration(name) && !displayFonts.IsEmpty()) {
        registry.SetString("CURRENT_USER:Software/Microsoft/Shared Tools/Font Mapping/" + name.ToUtf8(),
                           displayFonts[0]);
    }
}

}  // namespace vornask
