#pragma once

// The text in which a printer's settings are kept:
//
//     Vornask settings 1
//     Cache:Format Cache:: Data=bytes %0C%00%00
//     Settings:Cache Size=number 4096
//     Settings:Fonts/Encoding=list 1252,850,
//     Settings:Passthrough/Ending Escape Sequence=text }$
//     end
//
// Names and texts are UTF-8. A byte that is not printable ASCII, and any of "%=,", is a '%' and two hexadecimal digits.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "vornask/core/string.h"

namespace vornask {

/// A number, a text, a list of texts or bytes.
using SettingValue = std::variant<std::uint32_t, OString, OStringArray, std::string>;
using Settings = std::map<std::string, SettingValue, std::less<>>;

/// More than a store ever writes. Its largest values, the records of two pools of 65,535 identifiers with a digest for
/// each, come to some 20 MB with every byte written as three; a larger file is damaged, and is not read.
constexpr std::size_t kLargestSettingsFile = std::size_t{256} << 20;

/// A plain file name, whatever the printer's name holds.
std::string SettingsFileName(const OString& printerName);

std::string FormatSettings(const Settings& settings);
/// Nothing for a text that is damaged or cut short.
std::optional<Settings> ParseSettings(std::string_view text);

}  // namespace vornask
