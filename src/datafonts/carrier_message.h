#pragma once

// The envelope of the message that a MaxiCode of mode 2 or 3 carries (ISO/IEC 15434).

#include <cstddef>
#include <string_view>

namespace vornask::CarrierMessage {

enum : int { kNumericPostalMode = 2, kAlphanumericPostalMode = 3 };

inline constexpr char kGroupSeparator = '\x1D';
inline constexpr std::string_view kOpening = "[)>";
/// A header is this and the two digits of a year.
inline constexpr std::string_view kHeaderBeforeYear = "[)>\03601\035";
inline constexpr std::size_t kHeaderLength = kHeaderBeforeYear.size() + 2;
inline constexpr std::string_view kTrailer = "\036\004";

}  // namespace vornask::CarrierMessage
