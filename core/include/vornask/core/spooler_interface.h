#pragma once

#include <cstdint>

#include "vornask/core/export.h"
#include "vornask/core/string.h"

namespace vornask {

class PrinterModel;
class prtdev;

/// Where a job stream sends its bytes, and whom it asks about the page. Sizes are in dots, as the printer sees them.
class VORNASK_CORE_EXPORT SpoolerInterface {
public:
    virtual ~SpoolerInterface();

    virtual void Write(const void* data, std::uint32_t length) = 0;
    virtual int GetResolution() const = 0;
    virtual int GetXResolution() const = 0;
    virtual int GetYResolution() const = 0;
    virtual int GetPrintableWidth() const = 0;
    virtual int GetPrintableHeight() const = 0;
    virtual int GetPrintingOffsetX() const = 0;
    virtual int GetPrintingOffsetY() const = 0;
    virtual PrinterModel* GetModel() const = 0;
    virtual prtdev* GetDevice() const = 0;
    /// The value as given, or the tag that stands for it in a printer-code template.
    virtual OString Tag_FormatName(const OString& name) const = 0;
    virtual OString Tag_Copies(const OString& value) const = 0;
    virtual OString Tag_SerializedCount(const OString& value) const = 0;
    virtual OString Tag_BatchCount(const OString& value) const = 0;
    /// Passes a phase to the fields of the front side.
    virtual void Phase(int phase) = 0;
};

}  // namespace vornask
