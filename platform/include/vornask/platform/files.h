#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "vornask/platform/export.h"

namespace vornask {

/// Whose a file is, for `File::ReadAll` and `File::Replace`.
enum class FileUse {
    /// Anyone's: a link is followed, and a replaced file keeps its permissions.
    Shared,
    /// The program's own: a name that is a link of either kind, or anything but a plain file, is refused, and so, with
    /// `errno` EPERM, is a file that another user owns; a file that is made or replaced may be read and written by its
    /// owner alone, whatever the umask.
    Private,
};

/// An open file. After a failure `errno` says why.
class VORNASK_PLATFORM_EXPORT File {
public:
    File() = default;
    ~File() { Close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool OpenForReading(const std::string& path);
    /// Opens the file for writing, making it or emptying it.
    bool Create(const std::string& path);
    /// Opens a private file for reading and writing, making it when it is missing, and waits at most `patience` until
    /// nobody else, in any process, holds it so. `Close` lets it go. After waiting in vain it answers false with
    /// `errno` EWOULDBLOCK.
    bool Lock(const std::string& path, std::chrono::milliseconds patience);

    /// Reads until `size` bytes are in or the file ends, and answers their number; nothing on an error.
    std::optional<std::size_t> Read(void* buffer, std::size_t size);
    /// Writes all the bytes or answers false.
    bool Write(std::string_view bytes);
    /// Makes the bytes all that the open file holds, or answers false.
    bool Rewrite(std::string_view bytes);
    /// Answers false when the system reports that something written was lost.
    bool Close();

    /// The whole content; nothing when the file is missing or cannot be read, and nothing, with `errno` EFBIG, when it
    /// holds more than `most` bytes. Of such a file no more than `most` bytes are read, and none when the system knows
    /// its size.
    static std::optional<std::string> ReadAll(const std::string& path, FileUse use = FileUse::Shared,
                                              std::size_t most = SIZE_MAX);
    /// Gives the file new content in one step, so that after a crash or a failure it holds the old content or the new.
    /// The new content is written to a draft beside the file first, which is renamed into place.
    static bool Replace(const std::string& path, std::string_view content, FileUse use = FileUse::Shared);
    /// Removes the drafts of `Replace` for this path that were left by processes that have ended. Those of living
    /// processes, which may still be writing them, stay.
    static void RemoveAbandonedDrafts(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);
    /// Whether anything has the name, a link to nothing included.
    static bool Exists(const std::string& path);
    /// Makes the directory and those above it, each that it makes for its owner alone whatever the umask; true also
    /// when it is there already.
    static bool CreateDirectories(const std::string& path);
    /// Whether what this process's user keeps in the folder stays as they left it: the folder is theirs or the
    /// system's, and nobody else may write in it, unless the sticky bit keeps each to their own files there.
    static bool IsTrustedFolder(const std::string& path);

private:
    bool Open(const std::string& path, int flags, mode_t permissions = kSharedPermissions);
    /// Refuses a link and what is no plain file, and keeps the file to its owner.
    bool OpenPrivate(const std::string& path, int flags);
    bool Sync();

    static constexpr mode_t kSharedPermissions = 0666;  // The umask takes the rest away.

    int descriptor_ = -1;
};

}  // namespace vornask
