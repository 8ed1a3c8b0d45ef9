#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "vornask/core/byte_view.h"
#include "vornask/core/export.h"
#include "vornask/platform/gdi_types.h"

namespace vornask {

class PrinterModel;
class prtstream;

/// The bits of `prtconfig::Options`.
namespace ConfigOption {
enum : std::uint16_t {
    HalfTurn = 0x01,
    Mirror = 0x02,
    Negative = 0x04,
    DeviceGraphics = 0x10,  ///< The printer draws filled rectangles and outlines itself.
    ActAtEndOfPage = 0x40,  ///< The post-print action follows each page's last label, whatever its interval.
    CancelBatch = 0x80,     ///< A job begins by cancelling what the printer still has to print.
};
}  // namespace ConfigOption

/// The bits of `prtconfig::ColorOptions`.
namespace ColorOption {
enum : std::uint16_t { RGB24 = 0x01, MonochromeBlackLayer = 0x20 };
}  // namespace ColorOption

/// The job configuration: the driver's own bytes behind the DEVMODE. A language module may derive a longer one, and
/// says so in its `PrtConfigDependencies`.
struct VORNASK_CORE_EXPORT prtconfig {
    std::uint8_t ModuleData[1028];
    std::uint16_t Options;
    std::uint16_t Reserved1;
    std::int32_t MinDeviceGraphicMicrons;  ///< A rectangle smaller both ways is left to the graphics.
    std::int16_t Brightness;               ///< From -100 to 100, for halftoning.
    std::int16_t Contrast;
    std::uint8_t Reserved2[16];
    std::uint16_t ColorOptions;
    std::uint16_t Reserved3;

    bool Has(std::uint16_t option) const { return (Options & option) != 0; }
    void Set(std::uint16_t option, bool on) {
        Options = static_cast<std::uint16_t>(on ? Options | option : Options & ~option);
    }

    bool IsRGB24(const PrinterModel* model) const;
    bool DeviceDrawPaths(const PrinterModel* model) const;
    bool DeviceDrawBitmaps(const PrinterModel* model) const;
    /// Takes back what the model cannot do and brings values into their ranges.
    void Validate(const PrinterModel* model);

    /// Writes a command of the user's into the job, and ends its line unless it does so itself.
    static void SendPrinterCommand(prtstream& stream, const char* command);
};
static_assert(offsetof(prtconfig, Options) == 1028 && offsetof(prtconfig, MinDeviceGraphicMicrons) == 1032 &&
              offsetof(prtconfig, ColorOptions) == 1056 && sizeof(prtconfig) == 1060);

/// What the library must know of a language module's job configuration.
struct PrtConfigDependencies {
    std::uint16_t configurationSize = sizeof(prtconfig);
};

/// A copy of a DEVMODE and of the job configuration behind it. What the original lacks of either reads as 0.
class VORNASK_CORE_EXPORT DevMode {
public:
    DevMode();

    /// Reads `dmSize` and `dmDriverExtra` bytes. Pointers to the configuration taken before are no longer good.
    void CreateCopy(const DEVMODEW* devMode);
    /// Makes room for the module's configuration. Pointers to it stay good when there is room already.
    void SetPrtConfigDependencies(const PrtConfigDependencies& dependencies);

    /// The public part alone; the driver's bytes do not follow it in memory.
    const DEVMODEW* GetDevMode() const { return &devMode_; }
    prtconfig* GetConfiguration() { return configuration_.data(); }
    const prtconfig* GetConfiguration() const { return configuration_.data(); }
    /// The `dmDriverExtra` bytes of the configuration as it now is.
    ByteView GetDriverData() const { return {configuration_.data(), devMode_.dmDriverExtra}; }

private:
    void Reserve(std::size_t bytes);

    DEVMODEW devMode_{};
    std::vector<prtconfig> configuration_;  ///< A longer configuration runs on into the elements after the first.
};

namespace HalftoneUtility {

/// Neutral, but for the brightness and the contrast of the configuration.
VORNASK_CORE_EXPORT COLORADJUSTMENT GetColorAdjustment(const DevMode& devMode);

}  // namespace HalftoneUtility

}  // namespace vornask
