#include "vornask/device/driver_layer.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "vornask/core/quendral_utility.h"
#include "vornask/device/prtdev.h"
#include "vornask/platform/gdi_engine.h"

namespace vornask {

DriverLayer::~DriverLayer() {
    SetDevice(nullptr);
    SetModel(nullptr);
}

void DriverLayer::SetModel(PrinterModel* model) {
    if (model != model_) PrinterModel::Destroy(&model_);
    model_ = model;
}

void DriverLayer::SetDevice(prtdev* device) {
    if (device != device_) prtdev::Destroy(&device_);
    device_ = device;
}

bool DriverLayer_Windows::GetTOM(QDTextOutModifier& modifier) {
    const QDTextOutModifier* oldest = modifiers_.FrontTOMNode();
    if (!oldest) return false;
    modifier = *oldest;
    const bool hostPops = GetDevice() && GetDevice()->IsHostVersionAtLeast("11.30.199");
    if (!hostPops) modifiers_.PopTOMNode();
    return true;
}

void DriverLayer_Windows::SetSerializationParameters(const void* parameters) {
    serialization_ = QuendralUtility::CloneSerializationParameters(parameters);
}

DriverLayer_Win32::DriverLayer_Win32() : eventLog_(PrinterEventLog::NewPrinterEventLog()) {}

DriverLayer_Win32::~DriverLayer_Win32() {
    // The device goes while the layer that it points at is still whole.
    SetDevice(nullptr);
    SetPalette(nullptr);
}

void DriverLayer_Win32::SetPalette(HPALETTE palette) {
    if (palette_ && palette != palette_) EngDeletePalette(palette_);
    palette_ = palette;
}

void DriverLayer_Win32::EnumerateFontMetrics() {
    FontManager& fonts = *GetFontManager();
    FreeFontMetrics();
    fonts.FreeAlternateBitmapFonts();
    fonts.Clear();
    fonts.EnumFontsW(GetDevice());

    PrinterModelDataCache& cache = GetDevice()->GetModel()->GetDataCache();
    std::unordered_map<std::uint32_t, FontMetrics_32*> faceOfID;
    for (FontMetrics& font : fonts) {
        FontMetrics_32*& face = faceOfID[font.GetUnicodeFaceID()];
        if (face) {
            face->AddCharSet(&font);
        } else {
            face = faces_.emplace_back(std::make_unique<FontMetrics_32>(&font, &cache)).get();
        }
    }
}

HSURF DriverLayer_Win32::CreateSurface(const OSize& size, std::uint32_t format, std::uint32_t flags) {
    const std::int64_t rowBits = std::int64_t{std::max(BitsPerPixelOfFormat(format), 1)} * size.cx;
    return EngCreateBitmap({size.cx, size.cy}, MathUtility::Saturate((rowBits + 31) / 32 * 4), format, flags, nullptr);
}

void DriverLayer_Win32::FillSurface(HSURF surface, std::uint8_t value) {
    if (SURFOBJ* locked = EngLockSurface(surface)) {
        std::memset(locked->pvBits, value, locked->cjBits);
        EngUnlockSurface(locked);
    }
}

}  // namespace vornask
