#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vornask {

/// A set of bytes, one bit for each.
class CharacterSet {
public:
    /// The bytes from `first` to `last`.
    constexpr CharacterSet(int first, int last) {
        for (int byte = first; byte <= last; ++byte) Add(static_cast<std::uint8_t>(byte));
    }

    constexpr CharacterSet With(std::string_view bytes) const {
        CharacterSet more = *this;
        for (const char byte : bytes) more.Add(byte);
        return more;
    }

    constexpr bool Has(std::uint8_t byte) const { return (words_[byte / 16] & Bit(byte)) != 0; }

private:
    static constexpr std::uint16_t Bit(std::uint8_t byte) { return static_cast<std::uint16_t>(0x8000 >> byte % 16); }
    constexpr void Add(std::uint8_t byte) { words_[byte / 16] |= Bit(byte); }

    std::array<std::uint16_t, 16> words_{};
};

}  // namespace vornask
