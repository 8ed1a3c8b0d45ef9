#include "vornask/device/spooler_interface_gdi.h"

#include "vornask/device/prtdev.h"
#include "vornask/platform/spooler.h"

namespace vornask {

SpoolerInterface_GDI::SpoolerInterface_GDI(prtdev* device)
    : device_(device), printer_(device ? device->GetPrinterHandle() : nullptr) {}

void SpoolerInterface_GDI::Write(const void* data, std::uint32_t length) {
    if (suppressed_ || !printer_ || device_->HasOutputFailed()) return;
    for (const auto* rest = static_cast<const char*>(data); length > 0;) {
        std::uint32_t written = 0;
        // A spooler that takes nothing would never finish.
        if (!WritePrinter(printer_, rest, length, &written) || written == 0) return device_->ReportOutputFailure();
        rest += written;
        length -= written;
    }
}

int SpoolerInterface_GDI::GetXResolution() const { return device_ ? device_->GetXResolution() : 0; }

int SpoolerInterface_GDI::GetYResolution() const { return device_ ? device_->GetYResolution() : 0; }

OSize SpoolerInterface_GDI::PrintableSize() const {
    if (!device_) return {};
    const OSize page = {device_->GetPrintableWidth(), device_->GetPrintableHeight()};
    return device_->is_portrait() ? page : OSize{page.cy, page.cx};
}

OPoint SpoolerInterface_GDI::PrintingOffset() const {
    if (!device_) return {};
    const OPoint page = device_->GetStockMetrics()->GetPrintingOffset();
    return device_->is_portrait() ? page : OPoint{page.y, page.x};
}

PrinterModel* SpoolerInterface_GDI::GetModel() const { return device_ ? device_->GetModel() : nullptr; }

OString SpoolerInterface_GDI::Tag_FormatName(const OString& name) const {
    return device_ ? device_->Tag_FormatName(name) : name;
}

OString SpoolerInterface_GDI::Tag_Copies(const OString& value) const {
    return device_ ? device_->Tag_Copies(value) : value;
}

OString SpoolerInterface_GDI::Tag_SerializedCount(const OString& value) const {
    return device_ ? device_->Tag_SerializedCount(value) : value;
}

OString SpoolerInterface_GDI::Tag_BatchCount(const OString& value) const {
    return device_ ? device_->Tag_BatchCount(value) : value;
}

void SpoolerInterface_GDI::Phase(int phase) {
    if (device_) device_->Phase(phase, kFrontSide);
}

}  // namespace vornask
