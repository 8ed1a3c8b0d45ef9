#pragma once

#include "vornask/export.h"

namespace vornask::RLE_Utility {

/// How many bytes stand before the first pair of equal ones: all of them when there is no pair, 0 without data.
VORNASK_EXPORT int CountNonRepeatingBytes(const unsigned char* data, int length);

}  // namespace vornask::RLE_Utility
