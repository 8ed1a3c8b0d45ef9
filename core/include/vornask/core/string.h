#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "vornask/core/export.h"
#include "vornask/platform/code_pages.h"

namespace vornask {

/// Every byte stands for the character of the same value.
inline constexpr std::uint32_t kRawCodePage = 64999;
/// The number under which printers know UTF-8.
inline constexpr std::uint32_t kUtf8CodePage = 1208;

/// 16-bit text with a code page, and its narrow view in that code page.
///
/// Narrow bytes put in come back unchanged; a character that the code page lacks shows as '?' in the narrow view.
/// Positions and counts are in 16-bit characters, and those out of range are cut to the text. Where two strings meet
/// and either is raw, the other one is taken byte for byte. A null pointer is an empty text. Reading changes nothing,
/// so threads may share a constant string.
class VORNASK_CORE_EXPORT OString {
public:
    OString() = default;
    /// Narrow text in the system's code page.
    OString(std::string_view bytes) { *this = bytes; }
    OString(const char* bytes) { *this = bytes; }
    OString(const std::string& bytes) { *this = bytes; }
    OString(std::u16string_view text) { *this = text; }
    OString(const char16_t* text) { *this = text; }
    OString(const std::u16string& text) { *this = text; }

    static OString CreateUsingCodePage(std::string_view bytes, std::uint32_t codePage);
    static OString Raw(std::string_view bytes = {}) { return CreateUsingCodePage(bytes, kRawCodePage); }

    /// Assigning plain text keeps this string's code page; assigning an `OString` takes that one's.
    OString& operator=(std::string_view bytes);
    OString& operator=(const char* bytes) { return *this = std::string_view(bytes ? bytes : ""); }
    OString& operator=(const std::string& bytes) { return *this = std::string_view(bytes); }
    OString& operator=(std::u16string_view text);
    OString& operator=(const char16_t* text) { return *this = std::u16string_view(text ? text : u""); }
    OString& operator=(const std::u16string& text) { return *this = std::u16string_view(text); }

    const std::u16string& Wide() const { return wide_; }
    const std::string& Narrow() const { return narrow_; }
    const char* c_str() const { return narrow_.c_str(); }
    std::string ToUtf8() const;
    /// The number that the text begins with, as `ParseLong` reads it.
    std::int32_t ToLong() const;

    int GetLength() const { return static_cast<int>(wide_.size()); }
    bool IsEmpty() const { return wide_.empty(); }
    /// 0 outside the text.
    char16_t operator[](int index) const { return index >= 0 && index < GetLength() ? wide_[index] : u'\0'; }

    std::uint32_t GetCodePage() const { return codePage_; }
    /// Keeps the characters and changes their narrow view; for the raw code page it is `SetRaw`.
    void SetCodePage(std::uint32_t codePage);
    /// Keeps the bytes, each of which becomes one character.
    void SetRaw();

    /// The first position at or after `start`, or -1. An empty text is never found.
    int Find(const OString& text, int start = 0) const;
    int Find(char16_t character, int start = 0) const;
    int FindOneOf(const OString& characters, int start = 0) const;
    int ReverseFind(char16_t character) const;

    /// The pieces keep the code page.
    OString Mid(int start, int count = INT32_MAX) const;
    OString Left(int count) const { return Mid(0, count); }
    OString Right(int count) const { return Mid(GetLength() - std::clamp(count, 0, GetLength())); }

    void Empty() { *this = std::string_view(); }
    void Truncate(int length) { Delete(std::max(length, 0), INT32_MAX); }
    void Delete(int start, int count = 1);
    void Insert(int position, const OString& text);
    /// Replaces every occurrence, and answers their number.
    int Replace(const OString& from, const OString& to);
    void TrimLeft(std::u16string_view characters = kBlanks);
    void Trim(std::u16string_view characters = kBlanks);

    OString& operator+=(const OString& text);
    OString& operator<<(const OString& text) { return *this += text; }
    OString& operator<<(char byte) { return *this += CreateUsingCodePage({&byte, 1}, codePage_); }
    OString& operator<<(char16_t character) { return *this += std::u16string_view(&character, 1); }
    /// Appends the number in decimal.
    template <std::integral Number>
    OString& operator<<(Number number) {
        return *this += std::to_string(number);
    }
    /// The result has the code page of `left`.
    friend OString operator+(OString left, const OString& right) { return std::move(left += right); }

    /// Below, at or above 0 as this text sorts before, with or after the other, by character value.
    int Compare(const OString& other) const { return wide_.compare(other.wide_); }
    /// The same, with ASCII letters of either case counting as equal.
    int CompareNoCase(const OString& other) const;
    bool StartsWithNoCase(const OString& prefix) const { return Left(prefix.GetLength()).CompareNoCase(prefix) == 0; }
    friend bool operator==(const OString& left, const OString& right) { return left.wide_ == right.wide_; }

private:
    friend class OStringArray;

    static constexpr std::u16string_view kBlanks = u" \t\r\n";

    bool TakesBytesOf(const OString& other) const;
    std::u16string CharactersOf(const OString& other) const;

    std::u16string wide_;
    std::string narrow_;
    std::uint32_t codePage_ = CP_ACP;
};

/// A list of strings.
class VORNASK_CORE_EXPORT OStringArray {
public:
    OStringArray() = default;
    OStringArray(std::initializer_list<OString> strings) : strings_(strings) {}

    /// Becomes the pieces of `text` between its separators, empty ones included; an empty text has none.
    void Split(const OString& text, const OString& separator);
    void Add(OString text) { strings_.push_back(std::move(text)); }
    void RemoveAll() { strings_.clear(); }

    int GetSize() const { return static_cast<int>(strings_.size()); }
    bool IsEmpty() const { return strings_.empty(); }
    OString& operator[](int index) { return strings_[index]; }
    const OString& operator[](int index) const { return strings_[index]; }
    auto begin() { return strings_.begin(); }
    auto end() { return strings_.end(); }
    auto begin() const { return strings_.begin(); }
    auto end() const { return strings_.end(); }

    friend bool operator==(const OStringArray&, const OStringArray&) = default;

private:
    std::vector<OString> strings_;
};

constexpr bool IsDigit(int character) { return character >= '0' && character <= '9'; }
inline constexpr std::string_view kHexDigits = "0123456789ABCDEF";

constexpr bool IsHexDigit(int character) {
    return IsDigit(character) || (character >= 'A' && character <= 'F') || (character >= 'a' && character <= 'f');
}
/// Only for a hexadecimal digit.
constexpr int HexValue(int digit) { return IsDigit(digit) ? digit - '0' : digit - (digit >= 'a' ? 'a' : 'A') + 10; }

template <class Char>
constexpr Char ToUpperAscii(Char character) {
    return character >= 'a' && character <= 'z' ? static_cast<Char>(character - 'a' + 'A') : character;
}

/// True for a text of at least one character that holds nothing but decimal digits.
constexpr bool IsAllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

/// `atol` in 32 bits: blanks, a sign, then decimal digits. Answers 0 for no number and the nearest limit for one too
/// big.
VORNASK_CORE_EXPORT std::int32_t ParseLong(std::string_view text);

/// The text of a fixed-size field: up to its terminator, or all but the last character when it has none.
template <class Char, std::size_t N>
std::basic_string_view<Char> FieldText(const Char (&field)[N]) {
    return {field, std::find(field, field + N - 1, Char{})};
}

/// Fills a fixed-size field with as much of the text as leaves room for a terminator, and zeros after it.
template <class Char, std::size_t N>
void SetFieldText(Char (&field)[N], std::type_identity_t<std::basic_string_view<Char>> text) {
    std::fill(field + text.copy(field, N - 1), field + N, Char{});
}

}  // namespace vornask
