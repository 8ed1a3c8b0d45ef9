#pragma once

#include "vornask/core/export.h"
#include "vornask/core/registry.h"

namespace vornask {

/// How the user wants text in data fonts to be read.
class VORNASK_CORE_EXPORT DriverSettings {
public:
    /// Reads "Escape Character" and "Fix Bar Fonts In Office" under "Settings:Data Fonts/".
    void Load(const PrinterRegistry& registry);

    /// What introduces a control character in a font that has function characters.
    char GetEscapeCharacter() const { return escapeCharacter_; }
    /// Whether to join the runs into which word processors break a line of text.
    bool GetFixBarFontsInOffice() const { return fixBarFontsInOffice_; }

private:
    static constexpr char kDefaultEscapeCharacter = '\\';

    char escapeCharacter_ = kDefaultEscapeCharacter;
    bool fixBarFontsInOffice_ = false;
};

}  // namespace vornask
