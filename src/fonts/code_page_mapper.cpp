/*
 * Chooses the encoding in which a text is sent to the printer and translates the text with the
 * matching code page. RefreshEncodingSettings loads the order of preference from the registry and
 * the model, and the lookups then narrow it to what a class of fonts supports. Lists and code
 * pages are cached in this object, and callers receive pointers into those caches. Selection
 * counts how many characters each candidate can translate and favors earlier candidates on a tie.
 */
#include "vornask/fonts/code_page_mapper.h"

#include <algorithm>
#include <utility>

#include "vornask/core/crc32.h"
#include "vornask/core/locale_utility.h"
#include "vornask/core/printer_model.h"
#include "vornask/core/string_utility.h"
#include "vornask/foundation/tagged_data_parser.h"

namespace vornask {
namespace {

constexpr std::string_view kOrderSetting = "Settings:Fonts/Encoding";
constexpr std::string_view kChecksumSetting = "Settings:Fonts/Encoding Validated Checksum";

// The order matters: ValidateCustomizedEncodings must feed the lists in the same sequence for its
// stored value to match.
std::uint32_t ChecksumOf(const OStringArray& customized, const OStringArray& defaults) {
    CRC32_Calculator checksum;
    checksum.CRC32(customized);
    checksum.CRC32(defaults);
    return checksum.GetValue();
}

template <class Lookups, class Make>
const OStringArray* CachedEncodings(Lookups& lookups, const OString& encodingClass, Make make) {
    // make runs once for each class, until the cache is cleared. The pointer returned belongs to
    // the cache.
    for (const auto& lookup : lookups) {
        if (lookup.encodingClass == encodingClass) return &lookup.encodings;
    }
    lookups.push_front({encodingClass, make()});
    return &lookups.front().encodings;
}

int LengthOf(const char16_t* text) { return text ? static_cast<int>(std::u16string_view(text).size()) : 0; }

int CountTranslatable(const CodePage* codePage, const char16_t* text) {
    // The -1 ranks a missing code page below one that translates nothing, which gives 0.
    return codePage ? codePage->CountTranslatable(text) : -1;
}

/// `translatable` counts the characters that a candidate translates, and is -1 for one that is no code page.
template <class Count>
int BestCandidate(int candidates, const char16_t* text, Count translatable) {
    // A single candidate wins without being tested, even if it is no code page.
    if (candidates == 1) return 0;
    const int all = LengthOf(text);
    int best = -1;
    // Stops as soon as a candidate translates everything, and replaces the best one just for a
    // higher count. For 5 characters and counts of 3, 5 and 5 the result is 1 and the third is not
    // tested. Without any usable candidate it stays -1.
    for (int index = 0, most = -1; index < candidates && most < all; ++index) {
        if (const int count = translatable(index); count > most) {
            most = count;
            best = index;
        }
    }
    return best;
}

/// The pieces of a tagged text, freed with this object.
struct Pieces : OPointerArray<ParsedSubstring*> {
    ~Pieces() override { RemoveAll(); }
};

}  // namespace

void CodePageMapper::RefreshEncodingSettings() {
    if (!model_->IsTextSupported()) return;
    // The defaults are read again after SetPrintSystemEncoding, which may have reordered them.
    if (refreshPending_ || defaults_.IsEmpty()) defaults_ = model_->GetDefaultEncodings();
    refreshPending_ = false;

    const PrinterRegistry registry = model_->GetRegistry();
    customized_ = registry.GetMultiString(kOrderSetting);
    if (!customized_.IsEmpty() && NeedToValidateEncodings()) ValidateCustomizedEncodings();
    // The preferred lists derive from the order just read and have to be built anew; the supported
    // ones depend on the model alone and stay.
    preferred_.clear();
    selectionAlgorithm_ = registry.GetInt("Settings:Fonts/Code Page Select Logic");
}

// Covers both lists, so a change to the customized order or to the printer's defaults leads to a
// new validation.
bool CodePageMapper::NeedToValidateEncodings() const {
    return ChecksumOf(customized_, defaults_) != model_->GetRegistry().GetDWORD(kChecksumSetting);
}

void CodePageMapper::ValidateCustomizedEncodings() {
    CRC32_Calculator read;
    read.CRC32(customized_);
    // Drops entries that the defaults lack, then adds the defaults that are missing: "B, X"
    // against "A, B" becomes "B, A".
    OStringUtility::Intersect(customized_, defaults_, false);
    OStringUtility::AppendNoDuplicate(customized_, defaults_, false);
    CRC32_Calculator validated;
    validated.CRC32(customized_);

    PrinterRegistry registry = model_->GetRegistry();
    // The list and its checksum are written under one lock so that they stay a matching pair.
    const OAutoLock bothAtOnce(registry.GetMutex());
    // A list that validation left as it was is not written, so that it cannot undo another process's newer one.
    if (validated.GetValue() != read.GetValue()) registry.SetMultiString(kOrderSetting, customized_);
    // Continues the checksum of the list over the defaults, which gives the value that ChecksumOf
    // computes.
    validated.CRC32(defaults_);
    registry.SetDWORD(kChecksumSetting, validated.GetValue());
}

// Moves the wanted encoding to the front of the list in use. An empty label stands for the
// system's ANSI code page. US-ASCII is satisfied by the first encoding that is not a UTF one, and
// counts as success even if there is none.
bool CodePageMapper::SetPrintSystemEncoding(const OString& label) {
    OStringArray& active = customized_.IsEmpty() ? defaults_ : customized_;
    const bool ascii = LocaleUtility::Is_US_ASCII(label);
    const OString wanted = label.IsEmpty() ? std::to_string(GetACP()) : LocaleUtility::CharSetLabelToEncoding(label);
    const auto found = std::find_if(active.begin(), active.end(), [&](const OString& encoding) {
        return ascii ? !encoding.StartsWithNoCase("UTF-") : encoding.CompareNoCase(wanted) == 0;
    });
    // Shifts the entries before it back by one and keeps their order: moving C in "A, B, C" gives
    // "C, A, B".
    if (found != active.end()) std::rotate(active.begin(), found, found + 1);
    // The new order lasts until the next refresh, which then reads the defaults again as well.
    refreshPending_ = true;
    return ascii || found != active.end();
}

const OStringArray* CodePageMapper::FindSupportedEncodings(const OString& encodingClass) {
    return CachedEncodings(supported_, encodingClass, [&] { return model_->GetAvailableEncodings(encodingClass); });
}

// Takes the active order and keeps what the printer supports for the class.
const OStringArray* CodePageMapper::FindPreferredEncodings(const OString& encodingClass) {
    return CachedEncodings(preferred_, encodingClass, [&] {
        OStringArray encodings = Active();
        OStringUtility::Intersect(encodings, *FindSupportedEncodings(encodingClass), false);
        return encodings;
    });
}

OString CodePageMapper::GetPreferredEncoding() const { return Active().IsEmpty() ? OString() : Active()[0]; }

int CodePageMapper::GetPreferredTrueTypeEncodings(OStringArray& encodings) {
    encodings = *FindPreferredEncodings(model_->GetTrueTypeClassName());
    return encodings.GetSize();
}

int CodePageMapper::GetPreferredTTSymbolEncodings(OStringArray& encodings) {
    encodings = *FindPreferredEncodings(model_->GetTrueTypeSymbolFontClassName());
    return encodings.GetSize();
}

// A sole supported encoding is used whatever the preferences say. Otherwise the text decides if it
// is not empty and the selection setting is 0; in other cases the first preferred encoding is
// taken. The result is empty if no preferred encoding is supported.
OString CodePageMapper::GetPrinterEncoding(const char16_t* text, const OString& encodingClass) {
    const OStringArray& supported = *FindSupportedEncodings(encodingClass);
    if (supported.GetSize() == 1) return supported[0];
    const OStringArray& preferred = *FindPreferredEncodings(encodingClass);
    if (preferred.IsEmpty()) return {};
    const bool byText = LengthOf(text) > 0 && selectionAlgorithm_ == 0;
    // No usable code page gives -1, which falls back to the first entry.
    return preferred[byText ? std::max(FindBestEncoding(text, preferred), 0) : 0];
}

int CodePageMapper::FindBestEncoding(const char16_t* text, const OStringArray& encodings) {
    return BestCandidate(encodings.GetSize(), text, [&](int index) {
        // A UTF encoding counts as translating the whole text, so it wins unless an earlier
        // candidate does so too.
        if (encodings[index].StartsWithNoCase("UTF")) return LengthOf(text);
        return CountTranslatable(MapToPrinterCodePage(encodings[index]), text);
    });
}

int CodePageMapper::FindBestEncodingTable(const char16_t* text, const OPointerArray<const char16_t*>& tables) {
    return BestCandidate(tables.GetSize(), text,
                         [&](int index) { return CountTranslatable(FindCodePage(tables[index]), text); });
}

// The model may map an encoding to a code page of another name; without a mapping the encoding's
// own name is used.
const CodePage* CodePageMapper::MapToPrinterCodePage(const OString& encoding) {
    const OString mapping = model_->GetCodePageMapping(encoding);
    const OString& name = mapping.IsEmpty() ? encoding : mapping;
    return name.IsEmpty() ? nullptr : Find(name, nullptr);
}

const CodePage* CodePageMapper::FindCodePage(const char16_t* table) {
    if (!table) return nullptr;
    // The name is made from the table's contents, so equal tables at different addresses share one
    // code page. The table must have kTableSize entries.
    return Find(OString("Table:") << CRC32(table, CodePage::kTableSize * sizeof *table), table);
}

// Looks in the cache first and ignores case. A new code page is built from the table if there is
// one, and is otherwise loaded from the model by name.
const CodePage* CodePageMapper::Find(const OString& name, const char16_t* table) {
    for (const CodePage& known : codePages_) {
        if (known.GetName().CompareNoCase(name) == 0) return &known;
    }
    CodePage codePage;
    if (table) {
        codePage.SetEncodingTable(table, name);
    } else {
        codePage.Load(model_, name);
    }
    return &codePages_.emplace_front(std::move(codePage));
}

// Lays out a header, two terminated texts and the table in one block, with offsets from the start
// of the block. A null block writes nothing and just returns the size, so a caller can ask for it
// first. An encoding without a code page gives 0.
std::uint32_t CodePageMapper::GetEncodingInformation(const char* encoding, void* block) {
    const CodePage* codePage = MapToPrinterCodePage(encoding);
    if (!codePage) return 0;

    const std::string classes = model_->GetEncodingClasses(encoding).Narrow();
    const std::string select = model_->GetCodePageSelect(encoding).Narrow();
    const std::u16string_view table = codePage->GetEncodingTable();
    // Each text has its place and its terminator's even when it is empty, and then nothing is written there.
    QDEncodingInformation header{};
    const std::size_t classesAt = sizeof header;
    const std::size_t selectAt = classesAt + classes.size() + 1;
    const std::size_t textsEnd = selectAt + select.size() + 1;
    // Rounds up to an even offset for the 16-bit table: 27 becomes 28, and 28 stays.
    const std::size_t tableAt = textsEnd + textsEnd % sizeof(char16_t);
    // An offset of 0 in the header means that the part is absent.
    if (!classes.empty()) header.Classes = static_cast<std::uint16_t>(classesAt);
    if (!select.empty()) header.Select = static_cast<std::uint16_t>(selectAt);
    if (!table.empty()) header.Table = static_cast<std::uint16_t>(tableAt);

    if (auto* out = static_cast<char*>(block)) {
        BytesOf(header).copy(out, sizeof header);
        for (const auto& [at, text] : {std::pair(classesAt, &classes), std::pair(selectAt, &select)}) {
            if (!text->empty()) std::copy_n(text->c_str(), text->size() + 1, out + at);
        }
        for (std::size_t index = 0; index < table.size(); ++index) {
            // Copied as bytes, so the block itself need not be aligned.
            BytesOf(table[index]).copy(out + tableAt + index * sizeof(char16_t), sizeof(char16_t));
        }
    }
    return static_cast<std::uint32_t>(table.empty() ? textsEnd : tableAt + table.size() * sizeof(char16_t));
}

// Translates text that may contain tags: the data between them goes through the code page, while
// the tags are copied unchanged. The caller provides room in out for the whole result and its
// terminator. A null argument gives an empty result and writes nothing.
CodePage::TranslateResult CodePageMapper::Translate(const CodePage* codePage, const char16_t* text, char* out,
                                                    const OString& specialCharacters) {
    if (!codePage || !text || !out) return {};
    if (!TaggedDataParser::IsTaggedData(text)) return codePage->Translate(text, out, specialCharacters);

    Pieces pieces;
    TaggedDataParser::ParseTaggedData(text, pieces);
    // Translating an empty text gives the result its starting values before any piece is added.
    CodePage::TranslateResult result = codePage->Translate(u"", out, specialCharacters);
    for (const ParsedSubstring* piece : pieces) {
        if (piece->IsData()) {
            // Each piece is written where the last one ended, and the lengths and the untranslated
            // counts add up.
            const auto translated = codePage->Translate(piece->GetString(), out + result.length, specialCharacters);
            result.length += translated.length;
            result.untranslated += translated.untranslated;
        } else {
            for (const char16_t character : std::u16string_view(piece->GetString())) {
                // Keeps the low byte of each character, without a look at the code page.
                out[result.length++] = static_cast<char>(character);
            }
        }
    }
    // Needed because a tag at the end is copied without a terminator.
    out[result.length] = '\0';
    return result;
}

}  // namespace vornask
