#pragma once

#include "vornask/core/geometry.h"
#include "vornask/core/spooler_interface.h"
#include "vornask/export.h"
#include "vornask/platform/gdi_types.h"

namespace vornask {

/// Sends a device's job to its printer handle. Once a write has failed it sends nothing more of that job, because a job
/// with a hole in it prints wrong labels. Without a device it writes nothing and answers 0 or null.
class VORNASK_EXPORT SpoolerInterface_GDI : public SpoolerInterface {
public:
    explicit SpoolerInterface_GDI(prtdev* device);

    /// A suppressed writer drops what it is given.
    void SetSuppressOutput(bool suppress) { suppressed_ = suppress; }

    void Write(const void* data, std::uint32_t length) override;
    int GetResolution() const override { return GetXResolution(); }
    int GetXResolution() const override;
    int GetYResolution() const override;
    int GetPrintableWidth() const override { return PrintableSize().cx; }
    int GetPrintableHeight() const override { return PrintableSize().cy; }
    int GetPrintingOffsetX() const override { return PrintingOffset().x; }
    int GetPrintingOffsetY() const override { return PrintingOffset().y; }
    PrinterModel* GetModel() const override;
    prtdev* GetDevice() const override { return device_; }
    OString Tag_FormatName(const OString& name) const override;
    OString Tag_Copies(const OString& value) const override;
    OString Tag_SerializedCount(const OString& value) const override;
    OString Tag_BatchCount(const OString& value) const override;
    void Phase(int phase) override;

private:
    OSize PrintableSize() const;
    OPoint PrintingOffset() const;

    prtdev* device_;
    HANDLE printer_;
    bool suppressed_ = false;
};

}  // namespace vornask
