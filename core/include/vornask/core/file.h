#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vornask/core/export.h"
#include "vornask/core/string.h"
#include "vornask/platform/files.h"

namespace vornask {

/// A file that is read or written from its start. A path is the narrow view of its string, so a name outside the
/// system's code page needs a raw or a UTF-8 string.
class VORNASK_CORE_EXPORT OFile {
public:
    enum Mode : std::uint32_t { kRead = 0, kCreateAndWrite = 0x1001 };

    /// A file that cannot be opened reads as empty and refuses every write.
    OFile(const OString& path, Mode mode);

    /// Answers the bytes read, which are fewer than `size` only at the end of the file, and 0 after an error.
    std::size_t Read(void* buffer, std::size_t size) { return file_.Read(buffer, size).value_or(0); }
    bool Write(std::string_view bytes) { return sound_ = sound_ && file_.Write(bytes); }
    /// True when the file was opened and everything written to it arrived.
    bool Close() { return file_.Close() && sound_; }

    /// Gives the file new content atomically, keeping its permissions and following a link.
    static bool Replace(const OString& path, std::string_view content) { return File::Replace(path.Narrow(), content); }

private:
    File file_;
    bool sound_;
};

}  // namespace vornask
