#pragma once

#include "vornask/core/printer_description.h"

namespace vornask {

/// Quarter turns anticlockwise.
namespace Turn {
enum : int { None, Anticlockwise, Half, Clockwise, Count };
}

constexpr int AddTurns(int a, int b) { return ((a & 3) + (b & 3)) % Turn::Count; }

constexpr bool IsSideways(int turns) { return turns % 2 != 0; }

/// What brings an upright graphic into the printer's axes.
constexpr int TurnsFor(CoordinateSystem system) {
    switch (system) {
        case CoordinateSystem::SW: return Turn::Anticlockwise;
        case CoordinateSystem::WN: return Turn::Half;
        case CoordinateSystem::NE: return Turn::Clockwise;
        default: return Turn::None;
    }
}

}  // namespace vornask
