#include "vornask/core/code_page.h"

#include <numeric>

#include "vornask/core/locale_utility.h"
#include "vornask/core/printer_model.h"

namespace vornask {
namespace {

constexpr char16_t kNoCharacter = 0xFFFD;

/// Calls `visit` with each character of a terminated text; a surrogate pair is one.
template <class Visit>
void ForEachCharacter(const char16_t* text, Visit visit) {
    for (std::u16string_view rest = text ? text : u""; !rest.empty();) {
        const bool pair = rest.size() > 1 && IsHighSurrogate(rest[0]) && IsLowSurrogate(rest[1]);
        visit(rest.substr(0, pair ? 2 : 1));
        rest.remove_prefix(pair ? 2 : 1);
    }
}

/// Empty unless the platform knows the code page and each of its bytes stands alone.
std::u16string TableOf(std::uint32_t codePage) {
    std::string bytes(CodePage::kTableSize, '\0');
    std::iota(bytes.begin(), bytes.end(), 0);
    std::u16string table(bytes.size(), u'\0');
    const int size = static_cast<int>(bytes.size());
    return MultiByteToWideChar(codePage, 0, bytes.data(), size, table.data(), size) == size ? table : u"";
}

}  // namespace

bool CodePage::Load(const PrinterModel* model, const OString& name) {
    name_ = name;
    number_ = 0;
    table_ = model->GetEncodingTable(name);
    if (!table_.empty()) {
        table_.resize(kTableSize);
        return true;
    }

    const OString encoding = LocaleUtility::CharSetLabelToEncoding(name);
    const std::uint32_t number = IsAllDigits(encoding.Narrow()) ? encoding.ToLong() : 0;
    if (encoding == "UTF-8" || number == kUtf8CodePage || number == CP_UTF8) {
        number_ = kUtf8CodePage;
    } else if (number != 0 && MultiByteToWideChar(number, 0, " ", 1, nullptr, 0) != 0) {
        number_ = number;
        table_ = TableOf(number);
    }
    return number_ != 0;
}

void CodePage::SetEncodingTable(const char16_t* table, const OString& name) {
    name_ = name;
    number_ = 0;
    table_.assign(table, kTableSize);
}

std::string CodePage::Encode(std::u16string_view character) const {
    if (number_ == 0) {
        const std::size_t byte =
            character.size() == 1 && character[0] != kNoCharacter ? table_.find(character[0], 1) : std::u16string::npos;
        return byte == std::u16string::npos ? "" : std::string(1, static_cast<char>(byte));
    }
    char bytes[kMostBytesPerCharacter];
    bool lacking = false;
    const int length = WideCharToMultiByte(IsUTF8() ? CP_UTF8 : number_, WC_NO_BEST_FIT_CHARS, character.data(),
                                           static_cast<int>(character.size()), bytes, sizeof bytes, nullptr, &lacking);
    return {bytes, lacking ? 0 : static_cast<std::size_t>(length)};
}

int CodePage::CountTranslatable(const char16_t* text) const {
    int count = 0;
    ForEachCharacter(text, [&](std::u16string_view character) {
        if (!Encode(character).empty()) count += static_cast<int>(character.size());
    });
    return count;
}

/// A special character that has no single byte here keeps the one that it has in tags.
char CodePage::ByteOfSpecial(char16_t character) const {
    const std::string bytes = Encode({&character, 1});
    return bytes.size() == 1 ? bytes[0] : static_cast<char>(character);
}

CodePage::TranslateResult CodePage::Translate(const char16_t* text, char* out, const OString& specialCharacters) const {
    std::string specialBytes;
    for (const char16_t special : specialCharacters.Wide()) specialBytes += ByteOfSpecial(special);
    TranslateResult result = {.specialCharacters = OString::Raw(specialBytes)};

    ForEachCharacter(text, [&](std::u16string_view character) {
        std::string bytes = Encode(character);
        if (bytes.empty()) {
            bytes = "?";
            ++result.untranslated;
        }
        // In UTF-8 the same byte also ends other characters, and what is doubled there is read back as the special one.
        const bool doubles = !IsUTF8() || specialCharacters.Find(character[0]) >= 0;
        if (IsUTF8() && doubles) bytes.erase(0, bytes.size() - 1);
        for (const char byte : bytes) {
            out[result.length++] = byte;
            if (doubles && specialBytes.find(byte) != std::string::npos) out[result.length++] = byte;
        }
    });
    out[result.length] = '\0';
    return result;
}

}  // namespace vornask
