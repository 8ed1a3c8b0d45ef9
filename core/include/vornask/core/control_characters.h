#pragma once

#include <string>
#include <string_view>

#include "vornask/core/export.h"

/// How text spells the characters that cannot be typed.
namespace vornask::ControlCharacters {

/// When `enabled`, the escape character and two hexadecimal digits become that byte, and a doubled escape character
/// becomes one. The byte 0 is dropped, as it would end the data. All other text stays as it is.
VORNASK_CORE_EXPORT std::string InterpretFunctionCharacters(std::string_view text, char escape, bool enabled);

}  // namespace vornask::ControlCharacters
