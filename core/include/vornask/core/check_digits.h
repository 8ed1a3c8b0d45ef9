#pragma once

// The check characters of linear bar codes. A character that the code does not have counts as 0.

#include <string>
#include <string_view>

#include "vornask/core/export.h"

namespace vornask {

/// Of Code 39.
VORNASK_CORE_EXPORT char CheckDigit_MOD43(std::string_view data);
/// Of the GS1 numbers, UPC and EAN among them.
VORNASK_CORE_EXPORT char CheckDigit_UCC_MOD10(std::string_view digits);
VORNASK_CORE_EXPORT char CheckDigit_MSI_MOD10(std::string_view digits);

/// The 11 digits of the UPC-A that the 7 digits of a UPC-E stand for, both with their number system and without their
/// check digit. Empty for any other length.
VORNASK_CORE_EXPORT std::string UPCE_Expand(std::string_view digits);

}  // namespace vornask
