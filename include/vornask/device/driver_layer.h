#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "vornask/core/dev_mode.h"
#include "vornask/core/event_log.h"
#include "vornask/core/geometry.h"
#include "vornask/core/printer_model.h"
#include "vornask/device/tom_queue.h"
#include "vornask/export.h"
#include "vornask/fonts/font_manager.h"
#include "vornask/fonts/font_metrics_32.h"
#include "vornask/foundation/label_data.h"
#include "vornask/platform/gdi_types.h"

namespace vornask {

class prtdev;

/// What GDI knows as the driver's physical device. It owns the device, the printer model and the font list.
class VORNASK_EXPORT DriverLayer {
public:
    DriverLayer() = default;
    DriverLayer(const DriverLayer&) = delete;
    DriverLayer& operator=(const DriverLayer&) = delete;
    virtual ~DriverLayer();

    /// Takes the model over. Set it before the device, which needs it.
    void SetModel(PrinterModel* model);
    PrinterModel* GetModel() const { return model_; }
    /// Takes the device over, and destroys the one before it. Both go through `prtdev::Release`.
    void SetDevice(prtdev* device);
    prtdev* GetDevice() const { return device_; }
    FontManager* GetFontManager() { return &fonts_; }

private:
    prtdev* device_ = nullptr;
    PrinterModel* model_ = nullptr;
    FontManager fonts_;
};

/// Adds the job's DEVMODE, and what the application sends ahead of a text run.
class VORNASK_EXPORT DriverLayer_Windows : public DriverLayer {
public:
    /// Copies the DEVMODE and the job configuration behind it.
    void SetDevMode(const DEVMODEW* devMode) { devMode_.CreateCopy(devMode); }
    const DEVMODEW* GetDevMode() const { return devMode_.GetDevMode(); }
    ByteView GetDriverData() const { return devMode_.GetDriverData(); }
    prtconfig* GetConfiguration() { return devMode_.GetConfiguration(); }
    void SetPrtConfigDependencies(const PrtConfigDependencies& dependencies) {
        devMode_.SetPrtConfigDependencies(dependencies);
    }

    void AddTOM(const QDTextOutModifier* modifier) { modifiers_.AddTOM(modifier); }
    /// Copies the oldest modifier, or answers false. It leaves the queue unless the host is one that pops it itself.
    bool GetTOM(QDTextOutModifier& modifier);
    void PopTOMNode() { modifiers_.PopTOMNode(); }
    void ClearTOMQueue() { modifiers_.Clear(); }

    /// Keeps a copy of a `QDSerializationParameters`, which need not be aligned, for the next field.
    void SetSerializationParameters(const void* parameters);
    /// Hands the parameters out once.
    SerializationParametersPtr GetSerializationParameters() { return std::exchange(serialization_, nullptr); }
    /// Forgets parameters that no field took.
    void ClearSerializationParameters() { serialization_ = nullptr; }

protected:
    DevMode devMode_;

private:
    TOMQueue modifiers_;
    SerializationParametersPtr serialization_;
};

/// Adds GDI's handles, faces and surfaces, and the event log.
class VORNASK_EXPORT DriverLayer_Win32 : public DriverLayer_Windows {
public:
    DriverLayer_Win32();
    ~DriverLayer_Win32() override;

    static DriverLayer_Win32* GetLayer(DHPDEV device) { return static_cast<DriverLayer_Win32*>(device); }
    static DriverLayer_Win32* GetLayer(const SURFOBJ* surface) { return GetLayer(surface->dhpdev); }

    HDEV GetHDEV() const { return hdev_; }
    void SetHDEV(HDEV hdev) { hdev_ = hdev; }
    HDC GetDC() const { return dc_; }
    void SetDC(HDC dc) { dc_ = dc; }
    std::uint32_t GetClipID() const { return clipID_; }
    void SetClipID(std::uint32_t id) { clipID_ = id; }
    /// Takes the palette over.
    void SetPalette(HPALETTE palette);
    /// Kept for the language module; the library never reads them.
    std::array<HANDLE, 5>& GdiHandles() { return gdiHandles_; }

    std::shared_ptr<OEventLog> GetEventLog() const { return eventLog_; }
    void SetPrinterName(const OString& name) { eventLog_->SetPrinterName(name); }
    COLORADJUSTMENT GetColorAdjustment() const { return HalftoneUtility::GetColorAdjustment(devMode_); }

    /// Builds the font list that `GetFontManager` answers, and its faces, for the device, which must be enabled. The
    /// earlier ones are destroyed. Until the first call the list is empty, and finds no font.
    void EnumerateFontMetrics();
    void FreeFontMetrics() { faces_.clear(); }
    int GetFontCount() const { return static_cast<int>(faces_.size()); }
    /// GDI counts the faces from 1. Null for a face that there is not.
    FontMetrics_32* GetFontMetrics(int face) const {
        return face >= 1 && face <= GetFontCount() ? faces_[face - 1].get() : nullptr;
    }

    /// A bitmap surface of a `BMF_` format whose rows are whole 32-bit words; null for an impossible size. The caller
    /// deletes it with `EngDeleteSurface`.
    static HSURF CreateSurface(const OSize& size, std::uint32_t format, std::uint32_t flags);
    /// Sets every byte of the surface.
    static void FillSurface(HSURF surface, std::uint8_t value);

private:
    std::array<HANDLE, 5> gdiHandles_{};
    HPALETTE palette_ = nullptr;
    std::uint32_t clipID_ = 0;
    HDEV hdev_ = nullptr;
    HDC dc_ = nullptr;
    std::shared_ptr<PrinterEventLog> eventLog_;
    std::vector<std::unique_ptr<FontMetrics_32>> faces_;
};

}  // namespace vornask
