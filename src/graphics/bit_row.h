#pragma once

// Rows of bits, read and written 64 at a time. The leftmost bit is the highest of its word.

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vornask {

using Word = std::uint64_t;
inline constexpr int kWordBits = 64;
inline constexpr int kWordSize = sizeof(Word);
inline constexpr Word kAllSet = ~Word{0};

/// The leftmost `count` bits of a word; all or none beyond 0 to 64.
constexpr Word LeftBits(std::int64_t count) {
    if (count <= 0) return 0;
    return count >= kWordBits ? kAllSet : ~(kAllSet >> count);
}

/// Exchanges each run of `width` bits that `low` marks with the run to its left.
constexpr Word SwapNeighbours(Word word, int width, Word low) { return (word >> width & low) | (word & low) << width; }

/// Compilers make one instruction of this.
constexpr Word ReverseBytes(Word word) {
    word = SwapNeighbours(word, 8, 0x00FF00FF00FF00FF);
    word = SwapNeighbours(word, 16, 0x0000FFFF0000FFFF);
    return word >> 32 | word << 32;
}

constexpr Word ReverseBitsOfEachByte(Word word) {
    word = SwapNeighbours(word, 4, 0x0F0F0F0F0F0F0F0F);
    word = SwapNeighbours(word, 2, 0x3333333333333333);
    return SwapNeighbours(word, 1, 0x5555555555555555);
}

constexpr Word ReverseBits(Word word) { return ReverseBytes(ReverseBitsOfEachByte(word)); }

constexpr Word InEveryByte(unsigned char byte) { return byte * (kAllSet / UINT8_MAX); }

inline Word LoadWord(const unsigned char* bytes) {
    Word word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return ReverseBytes(word);
}

/// Stores the bytes that hold the leftmost `count` bits, a whole word at most.
inline void StoreWord(unsigned char* bytes, Word word, std::int64_t count = kWordBits) {
    if (count >= kWordBits) {
        word = ReverseBytes(word);
        std::memcpy(bytes, &word, sizeof word);
        return;
    }
    for (; count > 0; count -= 8, word <<= 8) *bytes++ = static_cast<unsigned char>(word >> (kWordBits - 8));
}

/// A row of `width` bits that goes on for ever on both sides with those of `outside`, which are all set or all clear.
struct BitRow {
    const unsigned char* bytes;
    std::int64_t width;
    Word outside;

    /// The 64 bits from `x` on.
    Word At(std::int64_t x) const {
        if (x < 0 || x + kWordBits >= width) return AtEdge(x);
        const unsigned char* at = bytes + (x >> 3);
        const int shift = static_cast<int>(x & 7);
        return LoadWord(at) << shift | Word{at[sizeof(Word)]} >> (8 - shift);
    }

    Word AtEdge(std::int64_t x) const;
};

/// Writes `count` bits, of which `wordAt(i)` gives those from `i` on. The bits of `filler` finish the last byte.
template <class WordAt>
void WriteBits(unsigned char* out, std::int64_t count, Word filler, WordAt wordAt) {
    std::int64_t done = 0;
    for (; done + kWordBits <= count; done += kWordBits, out += sizeof(Word)) StoreWord(out, wordAt(done));
    if (done >= count) return;
    const Word used = LeftBits(count - done);
    StoreWord(out, (wordAt(done) & used) | (filler & ~used), count - done);
}

/// Fills `size` bytes with the bits of a row of `rowSize` bytes from bit `x` on; clear where the row has none.
void CopyShifted(const unsigned char* row, std::int64_t rowSize, std::int64_t x, unsigned char* out, std::int64_t size);

}  // namespace vornask
