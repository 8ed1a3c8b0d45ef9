/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup, so they must stay in the
 * namespace of the types they show; a string is narrowed and then printed as a std::string would
 * be.
 */
#pragma once

// How failed checks show the library's values.

#include <ostream>

#include <gtest/gtest.h>

#include "vornask/core/geometry.h"
#include "vornask/core/string.h"

namespace vornask {

inline void PrintTo(const OString& text, std::ostream* out) { *out << testing::PrintToString(text.Narrow()); }

inline void PrintTo(const OPoint& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

inline void PrintTo(const OSize& size, std::ostream* out) { *out << size.cx << " x " << size.cy; }

inline void PrintTo(const ORect& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

}  // namespace vornask
