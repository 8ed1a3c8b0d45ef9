#include "graphics/bit_row.h"

namespace vornask {

Word BitRow::AtEdge(std::int64_t x) const {
    const Word inside = LeftBits(width - x) & ~LeftBits(-x);
    if (inside == 0) return outside;

    // Reads the word nearest to `x` that the row has whole, or all of a shorter row, and moves that into place.
    const std::int64_t size = (width + 7) / 8;
    const std::int64_t first = std::max<std::int64_t>(std::min(x >> 3, size - kWordSize), 0);
    Word word = 0;
    if (size >= kWordSize) {
        word = LoadWord(bytes + first);
    } else {
        for (int byte = 0; byte < size; ++byte) word |= Word{bytes[byte]} << (kWordBits - 8 - 8 * byte);
    }
    const std::int64_t shift = x - first * 8;
    word = shift < 0 ? word >> -shift : word << shift;
    if (shift > 0 && first + kWordSize < size) word |= Word{bytes[first + kWordSize]} >> (8 - shift);
    return (word & inside) | (outside & ~inside);
}

void CopyShifted(const unsigned char* row, std::int64_t rowSize, std::int64_t x, unsigned char* out,
                 std::int64_t size) {
    const BitRow source{row, rowSize * 8, 0};
    WriteBits(out, size * 8, 0, [=](std::int64_t done) { return source.At(x + done); });
}

}  // namespace vornask
