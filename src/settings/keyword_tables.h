#pragma once

#include <span>

namespace vornask {

/// A value of a printer setting, and another form in which the same value may appear.
struct Keyword {
    const char* keyword;
    const char* alias = keyword;
};

/// The values of one setting.
using KeywordTable = std::span<const Keyword>;

/// The vocabulary of the family's printer settings, in its fixed order.
std::span<const KeywordTable> SettingKeywordTables();

}  // namespace vornask
