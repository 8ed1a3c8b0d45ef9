/*
 * Rewrites encoded Code 128 data with the strings that a printer uses for starts, switches, shifts
 * and functions. Encode walks the bytes and looks each one up under the set in force, because the
 * same byte can mean different things in different sets. The set is kept in codeSet_, which still
 * holds the last set after Format, and SwitchToCodesetB relies on that when it is given formatted
 * text. The static helpers work on raw data and do not touch this state.
 */
#include "vornask/datafonts/format_code128.h"

#include <algorithm>

#include "vornask/core/label_records.h"

namespace vornask {
namespace {

namespace Byte = Code128Byte;

bool IsStart(int byte) { return byte >= Byte::StartA && byte <= Byte::StartC; }
bool IsSwitch(int byte) { return byte >= Byte::CodeC && byte <= Byte::CodeA; }

}  // namespace

/// In the set `from`, `byte` is written as `text` and leads to the set `to`.
struct FormatCode128::Control {
    std::uint16_t from;
    std::uint8_t byte;
    OString FormatCode128::*text;
    // A row that names no target leaves the set as it is.
    std::uint16_t to = from;
};

// CodeB switches when the set is A or C, but is an FNC4 when it is B, and CodeA mirrors this. A
// byte without a row for its set is ordinary, as Shift and CodeC are in set C. The start codes
// have rows only for None, so they count only before a set is chosen.
const FormatCode128::Control* FormatCode128::FindControl(std::uint16_t codeSet, std::uint8_t byte) {
    using namespace Code128Set;
    using F = FormatCode128;
    static constexpr Control kControls[] = {
        {None, Byte::FNC3, &F::fnc3_},        {None, Byte::FNC2, &F::fnc2_},
        {None, Byte::CodeB, &F::fnc4B_},      {None, Byte::CodeA, &F::fnc4A_},
        {None, Byte::FNC1, &F::fnc1_},        {None, Byte::StartA, &F::startA_, A},
        {None, Byte::StartB, &F::startB_, B}, {None, Byte::StartC, &F::startC_, C},

        {A, Byte::FNC3, &F::fnc3_},           {A, Byte::FNC2, &F::fnc2_},
        {A, Byte::Shift, &F::shift_, B},      {A, Byte::CodeC, &F::switchC_, C},
        {A, Byte::CodeB, &F::switchB_, B},    {A, Byte::CodeA, &F::fnc4A_},
        {A, Byte::FNC1, &F::fnc1_},

        {B, Byte::FNC3, &F::fnc3_},           {B, Byte::FNC2, &F::fnc2_},
        {B, Byte::Shift, &F::shift_, A},      {B, Byte::CodeC, &F::switchC_, C},
        {B, Byte::CodeB, &F::fnc4B_},         {B, Byte::CodeA, &F::switchA_, A},
        {B, Byte::FNC1, &F::fnc1_},

        {C, Byte::CodeB, &F::switchB_, B},    {C, Byte::CodeA, &F::switchA_, A},
        {C, Byte::FNC1, &F::fnc1_},
    };
    if (byte < Byte::FNC3) return nullptr;
    const Control* control =
        std::ranges::find_if(kControls, [=](const Control& each) { return each.from == codeSet && each.byte == byte; });
    return control == std::end(kControls) ? nullptr : control;
}

OString FormatCode128::Format() {
    codeSet_ = Code128Set::None;
    return Encode(data_);
}

OString FormatCode128::Encode(const OString& text) {
    std::string result;
    std::uint16_t beforeShift = Code128Set::None;
    // Does nothing unless a shift is open, so it can be called after each ordinary byte.
    const auto endShift = [&] {
        if (beforeShift != Code128Set::None) codeSet_ = std::exchange(beforeShift, Code128Set::None);
    };
    for (const char byte : text.Narrow()) {
        if (const Control* control = FindControl(codeSet_, byte)) {
            result += (this->*control->text).Narrow();
            // The old set has to be saved before the next line overwrites it. In set B, a shift
            // makes the set A for one ordinary byte, and then B returns.
            if (control->byte == Byte::Shift) beforeShift = codeSet_;
            codeSet_ = control->to;
        } else {
            // The byte is written before the shift ends, since the callback must be told the
            // shifted set.
            AppendOrdinary(result, byte);
            endShift();
        }
    }
    // A shift at the very end has no byte to close it, and codeSet_ must not be left on the
    // shifted set.
    endShift();
    return OString::Raw(result);
}

void FormatCode128::AppendOrdinary(std::string& result, char byte) const {
    // Without a callback, or when it answers false, the byte is copied unchanged.
    if (OTypedArray<unsigned char> output; callback_ && callback_(codeSet_, byte, output)) {
        result.append(output.begin(), output.end());
    } else {
        result += byte;
    }
}

// A start code in front of the FNC1 stays where it is.
bool FormatCode128::RemoveLeadingFNC1(OString& text) {
    text.SetRaw();
    const int at = IsStart(text[0]) ? 1 : 0;
    if (text[at] != Byte::FNC1) return false;
    text.Delete(at);
    return true;
}

bool FormatCode128::RemoveStartCharAndFNC1(OString& text) {
    text.SetRaw();
    if (!IsStart(text[0]) || text[1] != Byte::FNC1) return false;
    text.Delete(0, 2);
    return true;
}

bool FormatCode128::RemoveCodesetCharacters(OString& text) {
    std::string bytes = text.Narrow();
    const bool removed = std::erase_if(bytes, [](std::uint8_t byte) { return IsStart(byte) || IsSwitch(byte); }) != 0;
    text = OString::Raw(bytes);
    return removed;
}

// Raw data loses its set codes and gets a new start, whereas formatted text is only extended, by
// what its last set requires. Text that already ends in set B is left alone.
void FormatCode128::SwitchToCodesetB(OString& text, bool formatted) {
    if (!formatted) {
        RemoveCodesetCharacters(text);
        text = startB_ + text;
    } else if (codeSet_ == Code128Set::C) {
        LeaveCodesetC(text);
    } else if (codeSet_ != Code128Set::B) {
        text += switchB_;
    }
    codeSet_ = Code128Set::B;
}

// Finds the last code that led into set C and moves an odd last digit behind a switch to set B.
// After a start in C, "12345" becomes "1234", the switch and "5", while a single "7" becomes the
// start of B and "7".
void FormatCode128::LeaveCodesetC(OString& text) const {
    text.SetRaw();
    int codeAt = 0;
    int codeLength = startC_.GetLength();
    // A printer's start code may contain its switch code.
    const int from = text.Find(startC_) == 0 ? codeLength : 0;
    // The step uses the length just stored, so the search goes on behind the switch that was
    // found.
    for (int at = text.Find(switchC_, from); at >= 0; at = text.Find(switchC_, at + codeLength)) {
        codeAt = at;
        codeLength = switchC_.GetLength();
    }

    const int digits = std::max(text.GetLength() - codeAt - codeLength, 0);
    // The digit must be copied before the text is cut.
    const OString unpaired = text.Right(digits % 2);
    // A set C that holds no pair is left out. When the symbol began with it, it now begins in set B.
    text.Truncate(digits < 2 ? codeAt : text.GetLength() - unpaired.GetLength());
    text << (text.IsEmpty() ? startB_ : switchB_) << unpaired;
}

}  // namespace vornask
