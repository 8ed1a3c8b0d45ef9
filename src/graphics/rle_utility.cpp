/*
 * Counts the bytes before the first pair of equal neighbours: 1 2 3 3 gives 2.
 */
#include "vornask/graphics/rle_utility.h"

#include <algorithm>

namespace vornask {

int RLE_Utility::CountNonRepeatingBytes(const unsigned char* data, int length) {
    if (!data || length < 1) return 0;
    return static_cast<int>(std::adjacent_find(data, data + length) - data);
}

}  // namespace vornask
