#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vornask/core/export.h"
#include "vornask/core/string.h"

namespace vornask {

class PrinterModel;

/// One of the printer's encodings: a table of 256 characters, a double-byte code page, or UTF-8. Until it is loaded it
/// can translate nothing.
class VORNASK_CORE_EXPORT CodePage {
public:
    /// A table has the character of each byte, and 0 or U+FFFD for a byte that has none.
    static constexpr std::size_t kTableSize = 256;
    /// An output has room for this many bytes for each UTF-16 unit of the text, doubled markers included, and a
    /// terminator.
    static constexpr std::size_t kMostBytesPerCharacter = 4;

    struct TranslateResult {
        int length = 0;
        int untranslated = 0;       ///< The characters that became '?'.
        OString specialCharacters;  ///< The byte that now stands for each special character.
    };

    /// Takes the table of the model's encoding of that name, or else the code page that the name stands for, as "1252",
    /// "windows-1252" and "UTF-8" do. Answers false when there is neither.
    bool Load(const PrinterModel* model, const OString& name);
    void SetEncodingTable(const char16_t* table, const OString& name);

    const OString& GetName() const { return name_; }
    /// 0 for a table that is no known code page.
    std::uint32_t GetNumber() const { return number_; }
    bool IsUTF8() const { return number_ == kUtf8CodePage; }
    /// Empty for a double-byte code page and for UTF-8.
    std::u16string_view GetEncodingTable() const { return table_; }

    int CountTranslatable(const char16_t* text) const;
    /// Writes the terminated text in the printer's bytes. The byte of each of `specialCharacters` is doubled, so that
    /// data cannot open a tag, and `FieldData` undoes that. In UTF-8 that byte is the character's last, and is written
    /// doubled without the lead byte before it, which `FieldData` gives back when it undoes the doubling.
    TranslateResult Translate(const char16_t* text, char* out, const OString& specialCharacters) const;

private:
    /// Empty for a character that the code page lacks.
    std::string Encode(std::u16string_view character) const;
    char ByteOfSpecial(char16_t character) const;

    OString name_;
    std::uint32_t number_ = 0;
    std::u16string table_;
};

}  // namespace vornask
