#include "vornask/core/crc32.h"

#include <array>
#include <cstring>
#include <utility>

namespace vornask {
namespace {

constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320;

using Word = std::uint64_t;
using Table = std::array<std::uint32_t, 256>;

/// Large blocks are cut into words that are dealt to this many lanes, whose remainders the processor works on at once.
constexpr std::size_t kLanes = 5;
constexpr std::size_t kRoundSize = kLanes * sizeof(Word);

constexpr Table kByteTable = [] {
    Table table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit) remainder = remainder >> 1 ^ (remainder & 1 ? kReflectedPolynomial : 0);
        table[byte] = remainder;
    }
    return table;
}();

constexpr std::uint32_t Step(std::uint32_t remainder, std::uint8_t byte) {
    return remainder >> 8 ^ kByteTable[(remainder ^ byte) & 0xFF];
}

/// Table i gives what byte i of a word leaves over when its lane's next word is reached.
constexpr auto kLaneTables = [] {
    std::array<Table, sizeof(Word)> tables{};
    Table table = kByteTable;
    for (std::size_t bytesAfter = 1; bytesAfter < kRoundSize; ++bytesAfter) {
        for (std::uint32_t& remainder : table) remainder = Step(remainder, 0);
        if (const std::size_t index = kRoundSize - 1 - bytesAfter; index < tables.size()) tables[index] = table;
    }
    return tables;
}();

std::uint32_t StepBytes(std::uint32_t remainder, const std::uint8_t* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) remainder = Step(remainder, bytes[i]);
    return remainder;
}

template <std::size_t... Index>
inline std::uint32_t StepLane(std::uint32_t remainder, const std::uint8_t* bytes, std::index_sequence<Index...>) {
    Word word = 0;
    std::memcpy(&word, bytes, sizeof word);
    word ^= remainder;
    return (kLaneTables[Index][word >> 8 * Index & 0xFF] ^ ...);
}

}  // namespace

std::uint32_t CRC32(const void* data, std::size_t size, std::uint32_t seed) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (size < 2 * kRoundSize) return ~StepBytes(~seed, bytes, size);

    std::array<std::uint32_t, kLanes> lanes = {~seed};
    for (; size >= 2 * kRoundSize; size -= kRoundSize) {
#pragma GCC unroll 5
        for (std::uint32_t& lane : lanes) {
            lane = StepLane(lane, bytes, std::make_index_sequence<sizeof(Word)>());
            bytes += sizeof(Word);
        }
    }

    // The last round joins the lanes.
    std::uint32_t remainder = 0;
    for (const std::uint32_t lane : lanes) {
        remainder = StepBytes(remainder ^ lane, bytes, sizeof(Word));
        bytes += sizeof(Word);
    }
    return ~StepBytes(remainder, bytes, size - kRoundSize);
}

void CRC32_Calculator::CRC32(const OString& text) {
    CRC32(text.Wide().c_str(), (text.Wide().size() + 1) * sizeof(char16_t));
}

void CRC32_Calculator::CRC32(const OStringArray& texts) {
    for (const OString& text : texts) CRC32(text);
}

}  // namespace vornask
