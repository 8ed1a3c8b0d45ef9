#pragma once

#include <cstdint>
#include <string>

#include "vornask/platform/export.h"
#include "vornask/platform/files.h"
#include "vornask/platform/gdi_types.h"

namespace vornask {

/// What stands behind a printer handle: memory, or after `OpenFile` a file.
class VORNASK_PLATFORM_EXPORT PrinterPort {
public:
    /// Sends what is written from now on to the file, which is made or emptied.
    bool OpenFile(const std::string& path);
    /// Answers false when the system reports that something written to the file was lost.
    bool Close() { return file_.Close(); }

    /// The handle for `WritePrinter`, good for as long as the port lives.
    HANDLE GetHandle() { return this; }
    /// What was written to memory.
    std::string& Received() { return received_; }

    bool Write(std::string_view bytes);

private:
    bool toFile_ = false;
    File file_;
    std::string received_;
};

/// Sends bytes to the printer. It may take fewer than `length`; `*written` says how many it took.
VORNASK_PLATFORM_EXPORT bool WritePrinter(HANDLE printer, const void* data, std::uint32_t length,
                                          std::uint32_t* written);

}  // namespace vornask
