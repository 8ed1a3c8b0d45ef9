#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "vornask/core/string.h"

namespace vornask {

/// The block of `EscapeCode::RegisterSerialNumber`. With `HasFile`, two terminated texts follow the header, of which
/// the second names the file.
struct QDSerialNumberRegistration {
    std::uint16_t HeaderSize;
    std::uint16_t HasFile;
    std::int32_t SequenceLength;
    std::int32_t Copies;
};
static_assert(sizeof(QDSerialNumberRegistration) == 12);

/// A serial number that the application keeps in a file, registered for one page.
struct StoredSerialNumber {
    bool enabled = false;  ///< Whether there is a file.
    OString fileName;
    std::optional<std::string> value;  ///< The number of the page's first label, once a field has asked for it.
    std::int32_t sequenceLength = 0;
    std::int32_t copies = 0;
    std::int32_t increment = 1;
};

}  // namespace vornask
