#include "vornask/core/dev_mode.h"

#include <algorithm>
#include <string_view>

#include "vornask/core/printer_model.h"
#include "vornask/core/prtstream.h"

namespace vornask {

bool prtconfig::IsRGB24(const PrinterModel* model) const {
    return model->GetDescription().rgb24 && (ColorOptions & ColorOption::RGB24);
}

bool prtconfig::DeviceDrawPaths(const PrinterModel* model) const {
    return model->GetDescription().drawsPaths && Has(ConfigOption::DeviceGraphics);
}

bool prtconfig::DeviceDrawBitmaps(const PrinterModel* model) const {
    return model->GetDescription().drawsBitmaps && Has(ConfigOption::DeviceGraphics);
}

void prtconfig::Validate(const PrinterModel* model) {
    constexpr std::int16_t kMostAdjustment = 100;
    if (!model->CanMirror()) Set(ConfigOption::Mirror, false);
    if (!model->CanNegative()) Set(ConfigOption::Negative, false);
    MinDeviceGraphicMicrons = std::max(MinDeviceGraphicMicrons, 0);
    Brightness = std::clamp<std::int16_t>(Brightness, -kMostAdjustment, kMostAdjustment);
    Contrast = std::clamp<std::int16_t>(Contrast, -kMostAdjustment, kMostAdjustment);
}

void prtconfig::SendPrinterCommand(prtstream& stream, const char* command) {
    const std::string_view text = command ? command : "";
    stream << text;
    if (!text.empty() && !text.ends_with('\n') && !text.ends_with('\r')) stream << endl;
}

DevMode::DevMode() : configuration_(1) {}

void DevMode::CreateCopy(const DEVMODEW* devMode) {
    const ByteView original = ByteView::Unsized(devMode);
    const auto publicSize = original.ReadOrZero<std::uint16_t>(offsetof(DEVMODEW, dmSize));
    const auto copy = original.Sub(0, publicSize).ReadOrZero<DEVMODEW>();
    const ByteView driverData = original.Sub(publicSize, copy.dmDriverExtra);

    Reserve(driverData.size());
    std::fill(configuration_.begin(), configuration_.end(), prtconfig{});
    std::copy_n(driverData.data(), driverData.size(), reinterpret_cast<char*>(configuration_.data()));
    devMode_ = copy;
    devMode_.dmSize = sizeof devMode_;
}

void DevMode::SetPrtConfigDependencies(const PrtConfigDependencies& dependencies) {
    Reserve(dependencies.configurationSize);
}

void DevMode::Reserve(std::size_t bytes) {
    configuration_.resize(std::max(configuration_.size(), (bytes + sizeof(prtconfig) - 1) / sizeof(prtconfig)));
}

COLORADJUSTMENT HalftoneUtility::GetColorAdjustment(const DevMode& devMode) {
    constexpr std::uint16_t kOne = 10000;
    return {.caSize = sizeof(COLORADJUSTMENT),
            .caRedGamma = kOne,
            .caGreenGamma = kOne,
            .caBlueGamma = kOne,
            .caReferenceWhite = kOne,
            .caContrast = devMode.GetConfiguration()->Contrast,
            .caBrightness = devMode.GetConfiguration()->Brightness};
}

}  // namespace vornask
