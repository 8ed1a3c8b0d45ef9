#include "vornask/core/driver_settings.h"

namespace vornask {

void DriverSettings::Load(const PrinterRegistry& registry) {
    const OString escape = registry.GetString("Settings:Data Fonts/Escape Character");
    escapeCharacter_ = escape.IsEmpty() ? kDefaultEscapeCharacter : *escape.c_str();
    fixBarFontsInOffice_ = registry.GetBool("Settings:Data Fonts/Fix Bar Fonts In Office");
}

}  // namespace vornask
