#pragma once

#include <algorithm>

#include "vornask/core/string.h"

/// Lists of names taken as sets, in which order counts.
namespace vornask::OStringUtility {

inline bool Contains(const OStringArray& list, const OString& name, bool matchCase) {
    return std::any_of(list.begin(), list.end(),
                       [&](const OString& each) { return matchCase ? each == name : each.CompareNoCase(name) == 0; });
}

/// Keeps in `list` only what `other` has too.
inline void Intersect(OStringArray& list, const OStringArray& other, bool matchCase) {
    OStringArray kept;
    for (const OString& name : list) {
        if (Contains(other, name, matchCase)) kept.Add(name);
    }
    list = std::move(kept);
}

inline void AppendNoDuplicate(OStringArray& list, const OStringArray& more, bool matchCase) {
    for (const OString& name : more) {
        if (!Contains(list, name, matchCase)) list.Add(name);
    }
}

}  // namespace vornask::OStringUtility
