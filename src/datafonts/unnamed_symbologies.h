#pragma once

#include <cstdint>

/// The symbologies that the framework knows only by number, named here for their rules.
namespace vornask::Symbology {

enum : std::uint16_t {
    TwoDigits = 11,
    FiveDigits = 12,
    AlphanumericPostal = 19,
    SingleLetter = 23,
    FixedRatio = 36,
    CheckedDigits = 39,
};

}  // namespace vornask::Symbology
