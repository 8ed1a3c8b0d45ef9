#pragma once

// The bytes that open tags in field text and placeholders in print data. In raw text they are also the characters.

#include <string>
#include <string_view>

#include "vornask/core/string.h"

namespace vornask {

inline constexpr char kDel = '\x7F';
inline constexpr char kPilcrow = '\xB6';
inline constexpr char kSectionSign = '\xA7';
inline constexpr char16_t kWideDel = 0x7F;
inline constexpr char16_t kWidePilcrow = 0xB6;

/// Closes a template or clock tag.
inline constexpr std::string_view kTagEnd = ");]";
inline constexpr std::u16string_view kWideTagEnd = u");]";

/// The two markers, DEL and then pilcrow, as raw text.
inline OString MarkerCharacters() { return OString::Raw(std::string{kDel, kPilcrow}); }

}  // namespace vornask
