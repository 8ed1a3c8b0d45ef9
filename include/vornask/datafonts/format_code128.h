#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "vornask/core/array.h"
#include "vornask/core/string.h"
#include "vornask/export.h"

namespace vornask {

namespace Code128Set {
enum : std::uint16_t { None = 0, A = 0x1000, B = 0x2000, C = 0x3000 };
}  // namespace Code128Set

/// Turns Code 128 data, whose controls are `Code128Byte`s, into the text of a printer language. The module gives the
/// printer's text for each control; one that it does not give is empty. All texts are raw bytes.
///
/// The data has its code sets chosen: a start, then the characters with every switch, shift and function. A byte above
/// 127 comes less 128 behind an FNC4, or behind two that latch the upper half, as Code 128 has it. Without an FNC4
/// text such a byte loses its high bit.
class VORNASK_EXPORT FormatCode128 {
public:
    /// Offered each ordinary byte with its `Code128Set`. When it answers true, `output` takes the byte's place.
    using EncodeCallback = bool (*)(std::uint16_t codeSet, unsigned char byte, OTypedArray<unsigned char>& output);

    FormatCode128() = default;
    explicit FormatCode128(OString data) : data_(std::move(data)) {}

    void StartA(const char* text) { startA_ = text; }
    void StartB(const char* text) { startB_ = text; }
    void StartC(const char* text) { startC_ = text; }
    void SwitchA(const char* text) { switchA_ = text; }
    void SwitchB(const char* text) { switchB_ = text; }
    void SwitchC(const char* text) { switchC_ = text; }
    void Shift(const char* text) { shift_ = text; }
    void FNC1(const char* text) { fnc1_ = text; }
    void FNC2(const char* text) { fnc2_ = text; }
    void FNC3(const char* text) { fnc3_ = text; }
    void FNC4A(const char* text) { fnc4A_ = text; }
    void FNC4B(const char* text) { fnc4B_ = text; }
    /// For a printer that has one text for starting in a set and for switching to it, or one FNC4 for both sets.
    void CodeA(const char* text) { startA_ = switchA_ = text; }
    void CodeB(const char* text) { startB_ = switchB_ = text; }
    void CodeC(const char* text) { startC_ = switchC_ = text; }
    void FNC4(const char* text) { fnc4A_ = fnc4B_ = text; }

    void SetEncodeCallback(EncodeCallback callback) { callback_ = callback; }
    void SetStartingCodeset(std::uint16_t codeSet) { codeSet_ = codeSet; }

    /// The data of the constructor, as a whole symbol.
    OString Format();
    /// Goes on from the current code set, so that a symbol can be formatted in pieces.
    OString Encode(const OString& text);

    /// Each answers whether it removed anything. The FNC1 may stand first, or behind the start character.
    static bool RemoveLeadingFNC1(OString& text);
    static bool RemoveStartCharAndFNC1(OString& text);
    /// Removes the starts and the switches, and with those FNC4.
    static bool RemoveCodesetCharacters(OString& text);

    /// Makes the symbol go on in set B, where a printer can count. Text that is not `formatted` is put into set B as a
    /// whole; of formatted text, only a last digit without a partner in set C.
    void SwitchToCodesetB(OString& text, bool formatted);

private:
    struct Control;

    static const Control* FindControl(std::uint16_t codeSet, std::uint8_t byte);
    void AppendOrdinary(std::string& result, char byte) const;
    void LeaveCodesetC(OString& text) const;

    OString data_;
    OString startA_ = OString::Raw();
    OString startB_ = OString::Raw();
    OString startC_ = OString::Raw();
    OString switchA_ = OString::Raw();
    OString switchB_ = OString::Raw();
    OString switchC_ = OString::Raw();
    OString shift_ = OString::Raw();
    OString fnc1_ = OString::Raw();
    OString fnc2_ = OString::Raw();
    OString fnc3_ = OString::Raw();
    OString fnc4A_ = OString::Raw();
    OString fnc4B_ = OString::Raw();
    EncodeCallback callback_ = nullptr;
    std::uint16_t codeSet_ = Code128Set::None;
};

}  // namespace vornask
