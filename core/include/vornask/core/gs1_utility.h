#pragma once

#include "vornask/core/export.h"
#include "vornask/core/string.h"

/// The application identifiers (AIs) of the GS1 standard.
namespace vornask::GS1Utility {

VORNASK_CORE_EXPORT bool Is2DigitAI(int identifier);
VORNASK_CORE_EXPORT bool Is3DigitAI(int identifier);
/// Takes the first three of the four digits.
VORNASK_CORE_EXPORT bool Is4DigitAI(int firstThreeDigits);

/// The length of the value that ends the data, which is the field that a counter may run in without reaching an
/// identifier. FNC1 is written "^1", and as a separator also GS. Answers 0 when the data does not end in a whole value
/// of a known identifier.
VORNASK_CORE_EXPORT int GetSerialFieldLength(const OString& data);

}  // namespace vornask::GS1Utility
