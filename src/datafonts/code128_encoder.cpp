// Code 128 with every start, switch and shift written out, so that the printer has nothing left to choose.

#include <algorithm>
#include <utility>

#include "vornask/core/check_digits.h"

#include "datafonts/barcode_encoder.h"

namespace vornask {
namespace {

using Code128Byte::CodeA;
using Code128Byte::CodeB;
using Code128Byte::CodeC;

/// The function characters until the sets are chosen.
constexpr char kFNC1 = '\x81';
constexpr char kFNC2 = '\x82';
constexpr char kFNC3 = '\x83';
constexpr char kFNC4 = '\x84';
constexpr std::string_view kFunctions = "\x81\x82\x83\x84";

constexpr CharacterSet kSetA = CharacterSet(0x00, 0x5F).With(kFunctions);
constexpr CharacterSet kSetB = CharacterSet(0x20, 0x7F).With(kFunctions);
constexpr CharacterSet kSetC = CharacterSet('0', '9').With({&kFNC1, 1});
constexpr CharacterSet kAnySet = CharacterSet(0x00, 0x7F).With(kFunctions);

constexpr char kHighBit = '\x80';

/// How many characters of the same half must follow for two FNC4 to be worth more than one before each.
constexpr int kFollowersToLatch = 4;
constexpr int kFollowersToUnlatch = 2;

/// How long a run of digits must be for set C to be worth it. A leading FNC1, which counts as two, is no help.
constexpr std::size_t kDigitsToStartInC = 2;
constexpr std::size_t kDigitsToSwitchToC = 4;
constexpr std::size_t kDigitsOfFNC1 = 2;

bool IsHigh(char byte) { return (byte & kHighBit) != 0; }
char Low(char byte) { return static_cast<char>(byte & ~kHighBit); }
std::uint8_t OtherSet(std::uint8_t set) { return set == CodeA ? CodeB : CodeA; }

char Take(std::string_view& text) {
    const char first = text.front();
    text.remove_prefix(1);
    return first;
}

void Put(std::string& data, std::uint8_t byte) { data += static_cast<char>(byte); }

/// A character or a function as it is written in `set`.
void PutInSet(std::string& data, char byte, std::uint8_t set) {
    switch (byte) {
        case kFNC1: return Put(data, Code128Byte::FNC1);
        case kFNC2: return Put(data, Code128Byte::FNC2);
        case kFNC3: return Put(data, Code128Byte::FNC3);
        case kFNC4: return Put(data, set);
        default: return Put(data, Low(byte));
    }
}

std::uint8_t StartOf(std::uint8_t set) {
    return set == CodeA ? Code128Byte::StartA : set == CodeB ? Code128Byte::StartB : Code128Byte::StartC;
}

/// The set that "^A", "^B" or "^C" at the start of the text asks for; else 0.
std::uint8_t SetCommand(std::string_view text) {
    const char letter = text.size() >= 2 && text[0] == '^' ? ToUpperAscii(text[1]) : '\0';
    if (letter < 'A' || letter > 'C') return 0;
    return letter == 'A' ? CodeA : letter == 'B' ? CodeB : CodeC;
}

/// Set C has only pairs, so a run of digits of odd length gets a leading zero.
void PadDigits(std::string& data, std::string_view following) {
    if ((std::ranges::find_if_not(following, IsDigit) - following.begin()) % 2 != 0) data += '0';
}

/// Whether the text begins with `count` items that are functions or of the given half.
bool StaysInHalf(std::string_view text, bool high, int count) {
    for (; count > 0; --count) {
        const bool function = StartsWithFunction(text);
        if (text.empty() || (!function && IsHigh(text.front()) != high)) return false;
        text.remove_prefix(function ? 2 : 1);
    }
    return true;
}

/// Writes the next byte of `text` in seven bits. One FNC4 changes the half of one character, and two change `latched`.
void SpellWithFNC4(std::string_view& text, std::string& data, bool& latched) {
    const char byte = Take(text);
    if (IsHigh(byte) != latched) {
        const bool caret = byte == '^' && !text.empty();
        const bool toggle = caret ? !IsHigh(text.front())
                                  : StaysInHalf(text, !latched, latched ? kFollowersToUnlatch : kFollowersToLatch);
        data.append(toggle ? 2 : 1, kFNC4);
        latched = latched != toggle;
    }
    data += Low(byte);
}

/// FNC4 does not reach into set C. The digits under it get their high bit back, which keeps them out of every run.
void ProtectDigitsUnderFNC4(std::string& data) {
    bool latched = false;
    bool pending = false;
    for (char& byte : data) {
        if (byte == kFNC4) {
            latched = latched != pending;
            pending = !pending;
        } else if (!IsHigh(byte)) {
            if (IsDigit(byte) && (latched || pending)) byte |= kHighBit;
            pending = false;
        }
    }
}

bool IsWorthSetC(std::string_view text, std::size_t count, std::size_t least) {
    return count >= least + (text.starts_with(kFNC1) ? kDigitsOfFNC1 : 0);
}

}  // namespace

const CharacterSet& DataFontEncoder_BarCode::Code128Characters() const {
    switch (Code128SetMode()) {
        case Code128Mode::FixedA: return kSetA;
        case Code128Mode::FixedB: return kSetB;
        case Code128Mode::FixedC: return kSetC;
        default: return kAnySet;
    }
}

std::uint8_t DataFontEncoder_BarCode::DefaultCode128Set() const {
    return Code128SetMode() == Code128Mode::AutomaticA ? CodeA : CodeB;
}

void DataFontEncoder_BarCode::TranslateCode128Functions() {
    const bool caretMode = Code128SetMode() == Code128Mode::Caret;
    const bool automatic = !caretMode && &Code128Characters() == &kAnySet;
    // This byte would be spelt with a NUL, which ends the data.
    std::erase(data_, kHighBit);

    const std::string source = std::exchange(data_, {});
    data_.reserve(source.size());
    bool latched = false;
    for (std::string_view text = source; !text.empty();) {
        if (StartsWithFunction(text)) {
            data_ += kFunctions[text[1] - '1'];
            text.remove_prefix(2);
        } else if (automatic) {
            SpellWithFNC4(text, data_, latched);
        } else {
            if (caretMode && text.starts_with("^^")) data_ += Take(text);
            data_ += Take(text);
        }
    }
}

void DataFontEncoder_BarCode::CutCode128(std::size_t length) {
    data_.resize(length);
    // Alone or as a pair that latches, an FNC4 belongs to the character after it.
    while (!data_.empty() && data_.back() == kFNC4) data_.pop_back();
}

void DataFontEncoder_BarCode::EncodeCode128() {
    if (HasLeadingFNC1()) AddGS1CheckDigits();
    switch (Code128SetMode()) {
        case Code128Mode::Caret: return EncodeCode128Caret();
        case Code128Mode::FixedA: return EncodeCode128SetA();
        case Code128Mode::FixedB: return EncodeCode128SetB();
        case Code128Mode::FixedC: return EncodeCode128SetC();
        default: return EncodeCode128Auto();
    }
}

/// Completes a lone SSCC or GTIN that lacks only its check digit.
void DataFontEncoder_BarCode::AddGS1CheckDigits() {
    if ((data_.starts_with("00") && data_.size() == 19) || (data_.starts_with("01") && data_.size() == 15)) {
        AppendChar(CheckDigit_UCC_MOD10(std::string_view(data_).substr(2)));
    }
}

/// Begins the data anew with the start of a symbol, and answers what it was.
std::string DataFontEncoder_BarCode::StartCode128(std::uint8_t set) {
    std::string source = std::exchange(data_, {});
    data_.reserve(2 * source.size());
    Put(data_, StartOf(set));
    if (HasLeadingFNC1() && Code128SetMode() != Code128Mode::Caret) Put(data_, Code128Byte::FNC1);
    return source;
}

void DataFontEncoder_BarCode::EncodeCode128Fixed(std::uint8_t set) {
    const std::string source = StartCode128(set);
    if (set == CodeC) PadDigits(data_, source);
    for (std::string_view text = source; !text.empty();) {
        const char byte = Take(text);
        PutInSet(data_, byte, set);
        if (set == CodeC && byte == kFNC1) PadDigits(data_, text);
    }
}

void DataFontEncoder_BarCode::EncodeCode128Auto() {
    ProtectDigitsUnderFNC4(data_);
    const std::size_t leading = CountCode128Digits(data_, true);
    std::uint8_t set = CodeC;
    if (!IsWorthSetC(data_, leading, kDigitsToStartInC)) set = PickCode128SetAB(data_, DefaultCode128Set());

    const std::string source = StartCode128(set);
    std::string_view text = source;
    if (set == CodeC) set = PackCode128Digits(text, data_, leading);

    while (!text.empty()) {
        const char byte = Take(text);
        if (PickCode128SetAB({&byte, 1}, set) != set) {
            // Switching pays only when the next character that has a say wants the other set too.
            const std::uint8_t next = PickCode128SetAB(text, set);
            Put(data_, next == set ? std::uint8_t{Code128Byte::Shift} : next);
            set = next;
        }
        PutInSet(data_, byte, set);

        const std::size_t count = CountCode128Digits(text, text.starts_with(kFNC1));
        if (IsWorthSetC(text, count, kDigitsToSwitchToC)) {
            Put(data_, CodeC);
            set = PackCode128Digits(text, data_, count);
        }
    }
}

void DataFontEncoder_BarCode::EncodeCode128Caret() {
    const std::uint8_t asked = SetCommand(data_);
    std::uint8_t set = asked ? asked : PickCode128SetAB(std::string_view(data_).substr(0, 1), CodeB);
    const std::string source = StartCode128(set);
    std::string_view text = std::string_view(source).substr(asked ? 2 : 0);
    if (set == CodeC) PadDigits(data_, text);

    bool shifted = false;
    while (!text.empty()) {
        if (const std::uint8_t next = SetCommand(text)) {
            text.remove_prefix(2);
            Put(data_, set = next);
            if (set == CodeC) PadDigits(data_, text);
        } else if (const char byte = Take(text); byte == '^') {
            const char command = text.empty() ? '\0' : ToUpperAscii(Take(text));
            if (command == '^' && set != CodeC) data_ += '^';
            if (command == '^' || command == 'S') shifted = command == 'S';
        } else {
            if (IsValidCode128Character(byte, set, shifted)) {
                if (shifted) Put(data_, Code128Byte::Shift);
                PutInSet(data_, byte, shifted ? OtherSet(set) : set);
                if (set == CodeC && byte == kFNC1) PadDigits(data_, text);
            }
            shifted = false;
        }
    }
}

std::uint8_t DataFontEncoder_BarCode::PickCode128SetAB(std::string_view text, std::uint8_t fallback) {
    for (const char byte : text) {
        if (kSetA.Has(byte) != kSetB.Has(byte)) return kSetA.Has(byte) ? CodeA : CodeB;
    }
    return fallback;
}

std::size_t DataFontEncoder_BarCode::CountCode128Digits(std::string_view text, bool truncate) {
    std::size_t count = 0;
    for (const char byte : text) {
        if (!IsDigit(byte) && (byte != kFNC1 || count % 2 != 0)) break;
        count += byte == kFNC1 ? kDigitsOfFNC1 : 1;
    }
    return count % 2 == 0 ? count : truncate ? count - 1 : 0;
}

std::uint8_t DataFontEncoder_BarCode::PackCode128Digits(std::string_view& source, std::string& destination,
                                                        std::size_t count) const {
    for (std::size_t packed = 0; packed < count;) {
        const char byte = Take(source);
        PutInSet(destination, byte, CodeC);
        packed += byte == kFNC1 ? kDigitsOfFNC1 : 1;
    }
    if (source.empty()) return CodeC;
    const std::uint8_t set = PickCode128SetAB(source, DefaultCode128Set());
    Put(destination, set);
    return set;
}

bool DataFontEncoder_BarCode::IsValidCode128Character(std::uint8_t byte, std::uint8_t set, bool shifted) {
    if (set == CodeC) return !shifted && kSetC.Has(byte);
    return ((shifted ? OtherSet(set) : set) == CodeA ? kSetA : kSetB).Has(byte);
}

}  // namespace vornask
