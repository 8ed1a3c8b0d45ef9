#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vornask/core/label_records.h"

namespace vornask {

/// The block of a `QDRFIDTagTypes`.
std::string ListRFIDTagTypes();
/// The block of a `QDRFIDTagFormats` with the schemes that apply to any of the tag types.
std::string ListRFIDTagFormats(std::uint32_t tagTypes);

/// What a tag will hold for the data of a record, and a terminator.
std::string EncodeRFIDRecord(const QDRFIDData& header, std::string_view data);

}  // namespace vornask
