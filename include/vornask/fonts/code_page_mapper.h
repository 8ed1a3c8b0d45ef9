#pragma once

#include <cstdint>
#include <list>

#include "vornask/core/array.h"
#include "vornask/core/code_page.h"
#include "vornask/core/string.h"
#include "vornask/export.h"

namespace vornask {

class PrinterModel;

/// The answer to `EscapeCode::GetEncodingInformation`. Each is an offset from the start of the block, or 0 for nothing.
struct QDEncodingInformation {
    std::uint16_t Classes;  ///< Terminated text.
    std::uint16_t Select;   ///< The terminated printer command that selects the encoding.
    std::uint16_t Table;    ///< 256 characters of 16 bits.
};

/// Chooses the printer's encoding for a run of text, and translates the run. The code pages that it hands out are good
/// until it is assigned to or destroyed.
class VORNASK_EXPORT CodePageMapper {
public:
    explicit CodePageMapper(const PrinterModel* model) : model_(model) {}
    void SetModel(const PrinterModel* model) { model_ = model; }

    /// Reads the user's order of the encodings, and brings it into line with the model's; writes it back only when
    /// that changed it.
    void RefreshEncodingSettings();
    /// 0 chooses by the text; anything else takes the first preferred encoding.
    int GetCodePageSelectionAlgorithm() const { return selectionAlgorithm_; }
    /// Puts the encoding of a print system first, until the next refresh. An empty label stands for the system's code
    /// page. Answers false when the printer has no such encoding.
    bool SetPrintSystemEncoding(const OString& label);

    /// Empty when the printer has no encodings.
    OString GetPreferredEncoding() const;
    /// Fill `encodings` in the order of preference, and answer their number.
    int GetPreferredTrueTypeEncodings(OStringArray& encodings);
    int GetPreferredTTSymbolEncodings(OStringArray& encodings);
    /// The encoding for a text, which may be null, in a font of that encoding class. Empty when there is none.
    OString GetPrinterEncoding(const char16_t* text, const OString& encodingClass);
    /// The index of the first that translates all of the text, else of the first that translates most; -1 for none.
    int FindBestEncoding(const char16_t* text, const OStringArray& encodings);
    int FindBestEncodingTable(const char16_t* text, const OPointerArray<const char16_t*>& tables);

    /// Null for an empty name. An encoding that cannot be loaded has a code page that translates nothing.
    const CodePage* MapToPrinterCodePage(const OString& encoding);
    /// The code page of a table of 256 characters; null for null.
    const CodePage* FindCodePage(const char16_t* table);
    /// Writes a `QDEncodingInformation` and what it points at, unless `block` is null, and answers its size. An empty
    /// text and the byte before an even table keep their places but are not written.
    std::uint32_t GetEncodingInformation(const char* encoding, void* block);

    /// `CodePage::Translate` for field text: template and clock tags pass byte for byte, and only the data in and
    /// around them is translated. Nothing is written when an argument is null.
    static CodePage::TranslateResult Translate(const CodePage* codePage, const char16_t* text, char* out,
                                               const OString& specialCharacters);

private:
    /// The encodings of one encoding class.
    struct EncodingsLookup {
        OString encodingClass;
        OStringArray encodings;
    };

    const OStringArray& Active() const { return customized_.IsEmpty() ? defaults_ : customized_; }
    bool NeedToValidateEncodings() const;
    void ValidateCustomizedEncodings();
    const OStringArray* FindSupportedEncodings(const OString& encodingClass);
    const OStringArray* FindPreferredEncodings(const OString& encodingClass);
    const CodePage* Find(const OString& name, const char16_t* table);

    const PrinterModel* model_;
    std::list<CodePage> codePages_;
    std::list<EncodingsLookup> supported_;
    std::list<EncodingsLookup> preferred_;
    int selectionAlgorithm_ = 0;
    OStringArray defaults_;
    OStringArray customized_;
    bool refreshPending_ = false;
};

}  // namespace vornask
