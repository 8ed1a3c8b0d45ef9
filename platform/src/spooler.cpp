/*
 * Plays a printer port, whose bytes go to a file after OpenFile and otherwise gather in memory.
 */
#include "vornask/platform/spooler.h"

#include <new>

#include "vornask/platform/faults.h"

namespace vornask {

bool PrinterPort::OpenFile(const std::string& path) {
    // Set even if the creation fails, so later writes never fall back to memory.
    toFile_ = true;
    return file_.Create(path);
}

bool PrinterPort::Write(std::string_view bytes) {
    if (toFile_) return file_.Write(bytes);
    try {
        received_ += bytes;
        return true;
    } catch (const std::bad_alloc&) {
        return false;  // The memory is this port's disk, and it is full.
    }
}

bool WritePrinter(HANDLE printer, const void* data, std::uint32_t length, std::uint32_t* written) {
    *written = 0;
    // The allowed count, not the length, is written and reported; after a failure `written` stays
    // zero.
    const auto allowed = ScopedFaults::Allow(SystemCall::SpoolerWrite, length);
    if (!printer || !allowed) return false;
    if (!static_cast<PrinterPort*>(printer)->Write({static_cast<const char*>(data), *allowed})) return false;
    *written = static_cast<std::uint32_t>(*allowed);
    return true;
}

}  // namespace vornask
