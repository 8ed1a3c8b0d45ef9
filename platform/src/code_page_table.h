#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

namespace vornask {

inline constexpr char16_t kReplacementCharacter = 0xFFFD;

/// A single- or double-byte code page in both directions. A code is a byte, or a lead byte times 256 plus a trail byte.
/// The table is read out of iconv on first use and never changes, so that conversions need no converter and no lock.
class CodePageTable {
public:
    /// Null for UTF-8 and for a code page that is not known.
    static const CodePageTable* Find(std::uint32_t codePage);

    bool IsLeadByte(std::uint8_t byte) const { return leadBytes_[byte]; }
    /// `kReplacementCharacter` for a code that stands for nothing.
    char16_t Decode(std::uint16_t code) const {
        return code < characters_.size() ? characters_[code] : kReplacementCharacter;
    }
    std::optional<std::uint16_t> Encode(char16_t character) const {
        const std::uint16_t code = codes_[character];
        return code != 0 || character == 0 ? std::optional(code) : std::nullopt;
    }

private:
    bool Load(std::uint32_t codePage);

    std::bitset<256> leadBytes_;
    std::vector<char16_t> characters_;
    std::vector<std::uint16_t> codes_;
};

}  // namespace vornask
