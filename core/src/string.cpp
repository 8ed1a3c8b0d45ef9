/*
 * Keeps a text in two views, as bytes in a code page and as UTF-16 characters, and changes both
 * together. Assigning either view derives the other through Decode or Encode. Searches work on the
 * characters, and most edits change a copy of them and assign it back, which encodes the bytes
 * anew. Where a raw string meets one with a code page, the bytes count and not the characters,
 * which CharactersOf and TakesBytesOf settle for the searches and edits.
 */
#include "vornask/core/string.h"

#include "vornask/core/math_utility.h"

namespace vornask {
namespace {

std::uint32_t PlatformCodePage(std::uint32_t codePage) { return codePage == kUtf8CodePage ? CP_UTF8 : codePage; }

/// Characters below this value are their own bytes. The system's code page gives some of 0x80 to 0x9F other meanings
/// on the way in, but lets those control characters out unchanged, so that raw text survives a passage through it.
char16_t IdentityLimit(std::uint32_t codePage, bool decoding) {
    return codePage == kRawCodePage || (codePage == CP_ACP && !decoding) ? 0x100 : 0x80;
}

template <class Char>
bool AllBelow(std::basic_string_view<Char> text, char16_t limit) {
    // Both limits are powers of two, so the combined bits stay below the limit exactly when every
    // character does. An empty text passes too, which keeps it away from the platform's
    // conversions, where a size of 0 is an error.
    unsigned bits = 0;
    for (const Char character : text) bits |= static_cast<std::make_unsigned_t<Char>>(character);
    return bits < limit;
}

std::u16string Decode(std::string_view bytes, std::uint32_t codePage) {
    // As many characters as there are bytes is room enough, and is already the right length when
    // each byte becomes one character.
    std::u16string text(bytes.size(), u'\0');
    if (!AllBelow(bytes, IdentityLimit(codePage, true))) {
        const int size = static_cast<int>(bytes.size());
        const int length = MultiByteToWideChar(PlatformCodePage(codePage), 0, bytes.data(), size, text.data(), size);
        if (length > 0) {
            text.resize(length);
            return text;
        }
    }
    // Reached by plain text and also when the conversion fails; each byte then becomes the
    // character of the same value.
    std::transform(bytes.begin(), bytes.end(), text.begin(), [](unsigned char byte) { return char16_t{byte}; });
    return text;
}

std::string Encode(std::u16string_view text, std::uint32_t codePage) {
    // Enough for UTF-8: a single UTF-16 unit takes up to 3 bytes, and a surrogate pair takes 4 for
    // its two units.
    constexpr std::size_t kMostBytesPerCharacter = 3;
    std::string bytes;
    if (!AllBelow(text, IdentityLimit(codePage, false))) {
        bytes.resize(text.size() * kMostBytesPerCharacter);
        bytes.resize(WideCharToMultiByte(PlatformCodePage(codePage), WC_NO_BEST_FIT_CHARS, text.data(),
                                         static_cast<int>(text.size()), bytes.data(), static_cast<int>(bytes.size())));
        // A failed conversion returns 0 and leaves the string empty, and the text is then written
        // as raw bytes, with a question mark for each character above 0xFF.
        if (!bytes.empty()) return bytes;
    }
    // A code page that the platform does not know counts as raw, both ways.
    bytes.resize(text.size());
    std::transform(text.begin(), text.end(), bytes.begin(),
                   [](char16_t character) { return character <= 0xFF ? static_cast<char>(character) : '?'; });
    return bytes;
}

int Position(std::size_t found) { return found == std::u16string::npos ? -1 : static_cast<int>(found); }

}  // namespace

OString OString::CreateUsingCodePage(std::string_view bytes, std::uint32_t codePage) {
    OString text;
    // Must come before the assignment, which decodes the bytes by this code page.
    text.codePage_ = codePage;
    text = bytes;
    return text;
}

OString& OString::operator=(std::string_view bytes) {
    // Converted before either member changes, so that a failed allocation leaves both views as
    // they were. The bytes are kept as given, even where decoding them loses something.
    std::u16string wide = Decode(bytes, codePage_);
    narrow_ = bytes;
    wide_ = std::move(wide);
    return *this;
}

OString& OString::operator=(std::u16string_view text) {
    std::string narrow = Encode(text, codePage_);
    wide_ = text;
    narrow_ = std::move(narrow);
    return *this;
}

std::string OString::ToUtf8() const { return Encode(wide_, kUtf8CodePage); }

std::int32_t OString::ToLong() const { return ParseLong(narrow_); }

// Keeps the characters and encodes the bytes anew, whereas SetRaw keeps the bytes and reads the
// characters anew. In UTF-8, ü is the bytes C3 BC; SetRaw turns it into the two characters U+00C3
// and U+00BC.
void OString::SetCodePage(std::uint32_t codePage) {
    if (codePage == kRawCodePage) return SetRaw();
    if (codePage == codePage_) return;
    narrow_ = Encode(wide_, codePage);
    codePage_ = codePage;
}

void OString::SetRaw() {
    if (codePage_ == kRawCodePage) return;
    wide_ = Decode(narrow_, kRawCodePage);
    codePage_ = kRawCodePage;
}

bool OString::TakesBytesOf(const OString& other) const {
    return codePage_ == kRawCodePage || other.codePage_ == kRawCodePage;
}

// When exactly one of the two is raw, the other's bytes are read in this string's code page;
// otherwise its characters serve as they are.
std::u16string OString::CharactersOf(const OString& other) const {
    return TakesBytesOf(other) && codePage_ != other.codePage_ ? Decode(other.narrow_, codePage_) : other.wide_;
}

// An empty text is never found, although the standard search would find it at the start. Split
// relies on this to end when its separator is empty.
int OString::Find(const OString& text, int start) const {
    return text.IsEmpty() ? -1 : Position(wide_.find(CharactersOf(text), std::max(start, 0)));
}

int OString::Find(char16_t character, int start) const { return Position(wide_.find(character, std::max(start, 0))); }

int OString::FindOneOf(const OString& characters, int start) const {
    return Position(wide_.find_first_of(CharactersOf(characters), std::max(start, 0)));
}

int OString::ReverseFind(char16_t character) const { return Position(wide_.rfind(character)); }

OString OString::Mid(int start, int count) const {
    OString piece;
    piece.codePage_ = codePage_;
    // The start is clamped because substr throws beyond the end; a count that reaches too far is
    // cut there.
    piece = std::u16string_view(wide_).substr(std::clamp(start, 0, GetLength()), std::max(count, 0));
    return piece;
}

void OString::Delete(int start, int count) {
    // A start outside the text deletes nothing, while a count that runs past the end is cut.
    // Insert, in contrast, clamps its position.
    if (start < 0 || start >= GetLength() || count <= 0) return;
    *this = std::u16string(wide_).erase(start, count);
}

void OString::Insert(int position, const OString& text) {
    *this = std::u16string(wide_).insert(std::clamp(position, 0, GetLength()), CharactersOf(text));
}

int OString::Replace(const OString& from, const OString& to) {
    const std::u16string old = CharactersOf(from);
    const std::u16string replacement = CharactersOf(to);
    if (old.empty()) return 0;

    std::u16string result;
    std::size_t done = 0;
    int count = 0;
    // The search goes on behind each match in the unchanged text, so a replacement that contains
    // the old text is not replaced again. With X replaced by YY, aXbX gives aYYbYY and a count of
    // 2.
    for (std::size_t at = 0; (at = wide_.find(old, done)) != std::u16string::npos; done = at + old.size(), ++count) {
        result.append(wide_, done, at - done).append(replacement);
    }
    // Without a match nothing is assigned, and the bytes stay exactly as they were.
    if (count > 0) *this = result.append(wide_, done);
    return count;
}

void OString::TrimLeft(std::u16string_view characters) {
    // When nothing but these characters is left, the search yields npos, and the minimum makes
    // that the whole length.
    Delete(0, static_cast<int>(std::min(wide_.find_first_not_of(characters), wide_.size())));
}

void OString::Trim(std::u16string_view characters) {
    // When no other character is found, Position gives -1 and the text is cut to length 0.
    Truncate(Position(wide_.find_last_not_of(characters)) + 1);
    TrimLeft(characters);
}

OString& OString::operator+=(const OString& text) {
    // Both pieces are copied before either member grows, so a string can be appended to itself.
    const std::u16string characters = CharactersOf(text);
    const bool sameBytes = TakesBytesOf(text) || codePage_ == text.codePage_;
    const std::string bytes = sameBytes ? text.narrow_ : Encode(characters, codePage_);
    // Room first, so that the two views cannot part when memory runs out.
    wide_.reserve(wide_.size() + characters.size());
    narrow_ += bytes;
    wide_ += characters;
    return *this;
}

int OString::CompareNoCase(const OString& other) const {
    const auto [mine, theirs] =
        std::mismatch(wide_.begin(), wide_.end(), other.wide_.begin(), other.wide_.end(),
                      [](char16_t a, char16_t b) { return ToUpperAscii(a) == ToUpperAscii(b); });
    // When one text begins with the other, the shorter sorts first: ab against ABCD gives 2 - 4 =
    // -2.
    if (mine == wide_.end() || theirs == other.wide_.end()) return GetLength() - other.GetLength();
    return ToUpperAscii(*mine) - ToUpperAscii(*theirs);
}

void OStringArray::Split(const OString& text, const OString& separator) {
    std::vector<OString> pieces;
    // In the text, the separator may take another number of characters than it has itself.
    const int separatorLength = static_cast<int>(text.CharactersOf(separator).size());
    int start = 0;
    for (int end = 0; (end = text.Find(separator, start)) >= 0; start = end + separatorLength) {
        pieces.push_back(text.Mid(start, end - start));
    }
    // A separator at the end leaves an empty last piece: "a,b," splits into a, b and an empty
    // string. An empty text gives no pieces at all.
    if (!text.IsEmpty()) pieces.push_back(text.Mid(start));
    // Replaced only now, so the text may be one of the array's own strings.
    strings_ = std::move(pieces);
}

std::int32_t ParseLong(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\v\f"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    std::int64_t value = 0;
    // Stops at the first digit that takes the value beyond 32 bits, so the 64-bit sum cannot
    // overflow however long the text is. The lower limit still works: -2147483648 is collected as
    // 2147483648 and negated afterwards. Text without digits gives 0.
    for (std::size_t i = 0; i < text.size() && IsDigit(text[i]) && value <= INT32_MAX; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return MathUtility::Saturate(negative ? -value : value);
}

}  // namespace vornask
