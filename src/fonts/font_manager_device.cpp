/*
 * Fills the list for one device; where device fonts are not allowed, null managers make Enumerate
 * keep only data fonts.
 */
#include "vornask/device/prtdev.h"
#include "vornask/fonts/font_manager.h"

namespace vornask {

void FontManager::EnumFontsW(prtdev* device) {
    if (device->AllowDeviceFonts()) {
        Enumerate(device->GetModel(), device->GetDownloadedFontManager(), device->GetOptionalFontManager());
    } else {
        Enumerate(device->GetModel(), nullptr, nullptr);
    }
}

}  // namespace vornask
