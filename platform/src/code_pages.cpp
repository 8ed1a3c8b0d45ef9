/*
 * Converts text between UTF-16 and either UTF-8 or a single- or double-byte code page. Both
 * directions run the same loop: `Input` makes a view of the caller's text, a step takes one
 * character off its front, and `Output` stores or counts the units that result. UTF-8 is worked
 * out arithmetically by the `Take` and `Put` helpers, while the other code pages go through
 * `CodePageTable`. A code page without a table produces no output, so the answer is 0.
 */
#include "vornask/platform/code_pages.h"

#include <string_view>

#include "code_page_table.h"

namespace vornask {
namespace {

/// Writes into the caller's buffer, or only counts when that has no room at all.
template <class Char>
class Output {
public:
    Output(Char* buffer, int capacity) : buffer_(buffer), capacity_(capacity) {}

    // Counts even what does not fit, so that `Result` can tell an overflow, answered as 0, from a
    // full buffer. The units that did fit stay written.
    void Put(std::uint32_t unit) {
        if (count_ < capacity_) buffer_[count_] = static_cast<Char>(unit);
        ++count_;
    }
    int Result() const { return capacity_ == 0 || count_ <= capacity_ ? count_ : 0; }

private:
    Char* buffer_;
    int capacity_;
    int count_ = 0;
};

template <class Char>
std::basic_string_view<Char> Input(const Char* text, int length) {
    // A negative length means text that ends in a null, which is converted and counted too: "ab"
    // with -1 gives three units.
    if (!text) return {};
    return {text, length < 0 ? std::char_traits<Char>::length(text) + 1 : static_cast<std::size_t>(length)};
}

template <class Char>
std::make_unsigned_t<Char> Take(std::basic_string_view<Char>& text) {
    const Char first = text.front();
    text.remove_prefix(1);
    // Without the unsigned type, a byte from 0x80 up could turn negative and spoil the comparisons
    // and shifts of the callers.
    return static_cast<std::make_unsigned_t<Char>>(first);
}

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateBits = 0x3FF;

constexpr bool IsSurrogate(char32_t unit) { return IsHighSurrogate(unit) || IsLowSurrogate(unit); }

char32_t TakeUtf16(std::u16string_view& text) {
    const char32_t unit = Take(text);
    // A high surrogate takes the next unit along only if that is a low one: D83D DE00 gives
    // 0x10000 + (0x3D << 10 | 0x200) = 0x1F600. A surrogate without its partner becomes the
    // replacement character, and the unit after it is read afresh.
    if (IsHighSurrogate(unit) && !text.empty() && IsLowSurrogate(text.front())) {
        return kFirstSupplementary + ((unit & kSurrogateBits) << 10 | (Take(text) & kSurrogateBits));
    }
    return IsSurrogate(unit) ? kReplacementCharacter : unit;
}

void PutUtf16(char32_t point, Output<char16_t>& out) {
    if (point < kFirstSupplementary) return out.Put(point);
    out.Put(kHighSurrogates | (point - kFirstSupplementary) >> 10);
    out.Put(kLowSurrogates | (point & kSurrogateBits));
}

char32_t TakeUtf8(std::string_view& bytes) {
    const std::uint8_t lead = Take(bytes);
    if (lead < 0x80) return lead;
    // These bytes are stray trailing bytes, leads of overlong forms, or leads of points beyond
    // 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t point = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        // The byte that breaks a sequence is not taken, so E2 82 41 gives one replacement
        // character and then "A".
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return kReplacementCharacter;
        point = point << 6 | (Take(bytes) & 0x3F);
    }
    // The smallest point that needs each number of trailing bytes; E0 80 80 comes to 0, below
    // 0x800, and is refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
    const bool valid = point >= kSmallest[trailing] && point <= kLastCodePoint && !IsSurrogate(point);
    return valid ? point : kReplacementCharacter;
}

void PutUtf8(char32_t point, Output<char>& out) {
    constexpr std::uint8_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < kFirstSupplementary ? 2 : 3;
    // The shift binds after the product: 0x20AC has two trailing bytes, so the lead is 0xE0 |
    // 0x20AC >> 12 = 0xE2, followed by 82 and AC.
    out.Put(kLeadBits[trailing] | point >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) out.Put(0x80 | (point >> 6 * i & 0x3F));
}

/// The ASCII character that may stand in for a Latin letter with a mark, or for a full-width form.
std::optional<std::uint16_t> LookAlike(char32_t point) {
    constexpr char32_t kFirstLatin = 0xC0;
    constexpr std::string_view kLatin =
        "AAAAAAACEEEEIIIIDNOOOOO OUUUUY  aaaaaaaceeeeiiii nooooo ouuuuy y"
        "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi  JjKk LlLlLl "
        " LlNnNnNn   OoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZz ";
    static_assert(kFirstLatin + kLatin.size() == 0x180);
    if (point - kFirstLatin < kLatin.size() && kLatin[point - kFirstLatin] != ' ') return kLatin[point - kFirstLatin];
    if (point >= U'\uFF01' && point <= U'\uFF5E') return static_cast<std::uint16_t>(point - U'\uFF01' + '!');
    return std::nullopt;
}

}  // namespace

std::uint32_t GetACP() { return 1252; }

bool IsDBCSLeadByteEx(std::uint32_t codePage, std::uint8_t byte) {
    const CodePageTable* table = CodePageTable::Find(codePage);
    return table && table->IsLeadByte(byte);
}

int MultiByteToWideChar(std::uint32_t codePage, std::uint32_t /*flags*/, const char* bytes, int length, char16_t* out,
                        int capacity) {
    std::string_view input = Input(bytes, length);
    Output output(out, capacity);
    if (codePage == CP_UTF8) {
        while (!input.empty()) PutUtf16(TakeUtf8(input), output);
    } else if (const CodePageTable* table = CodePageTable::Find(codePage)) {
        while (!input.empty()) {
            const std::uint8_t byte = Take(input);
            // A lead byte at the end of the input or before a null is decoded alone, so the null
            // survives as a character of its own.
            const bool pair = table->IsLeadByte(byte) && !input.empty() && input.front() != '\0';
            output.Put(table->Decode(pair ? static_cast<std::uint16_t>(byte << 8 | Take(input)) : byte));
        }
    }
    return output.Result();
}

int WideCharToMultiByte(std::uint32_t codePage, std::uint32_t flags, const char16_t* text, int length, char* out,
                        int capacity, const char* defaultChar, bool* usedDefaultChar) {
    std::u16string_view input = Input(text, length);
    Output output(out, capacity);
    bool usedDefault = false;
    if (codePage == CP_UTF8) {
        while (!input.empty()) PutUtf8(TakeUtf16(input), output);
    } else if (const CodePageTable* table = CodePageTable::Find(codePage)) {
        while (!input.empty()) {
            const char32_t point = TakeUtf16(input);
            // The table covers 16 bits, so a supplementary point must not be cut down to fit it;
            // its whole surrogate pair yields one default character.
            auto code = point < kFirstSupplementary ? table->Encode(static_cast<char16_t>(point)) : std::nullopt;
            if (!code && !(flags & WC_NO_BEST_FIT_CHARS)) code = LookAlike(point);
            if (!code) {
                code = static_cast<std::uint8_t>(defaultChar ? *defaultChar : '?');
                usedDefault = true;
            }
            // A double-byte code goes out lead byte first.
            if (*code > 0xFF) output.Put(*code >> 8);
            output.Put(*code);
        }
    }
    if (usedDefaultChar) *usedDefaultChar = usedDefault;
    return output.Result();
}

}  // namespace vornask
