#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

/// What tells one version of a file from another that took its place or changed it: where it lies, its size and when it
/// last changed.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

/// A folder of the program's own, held open, so that its files are reached through what it is and not through its name
/// again: a folder that is moved or swapped after it was opened sends nothing elsewhere.
class VORNASK_PLATFORM_EXPORT Folder {
public:
    Folder() = default;
    ~Folder() { Close(); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    /// Opens the folder at `path`, a relative one through the working folder's own path, and answers whether only root
    /// and this process's user can change what it holds and the way to it. The path is walked from the root one name
    /// at a time, and each folder is looked at as it is reached:
    /// - a folder on the way must be root's or this user's, and neither its group nor others may write in it, unless
    ///   its sticky bit keeps each to their own names, or its group is this process's effective group and it carries
    ///   no access list beyond its mode (every member of that group is then trusted as this user is);
    /// - the folder itself must be root's or this user's, and neither group nor others may write in it without the
    ///   sticky bit;
    /// - a symbolic link is followed only where root or this user owns it, at most 40 of them;
    /// - a folder that is missing is made, only after the one above it passed, for its owner alone whatever the umask.
    /// After false, `Refused` names the folder or link that is not trusted, or is empty when something else stopped
    /// the walk, which `errno` then tells.
    bool Open(const std::string& path);
    bool IsOpen() const { return descriptor_ >= 0; }
    void Close();
    const std::string& Refused() const { return refused_; }

    /// What has the name in the folder, a link itself and not what it names; nothing when nothing has it.
    std::optional<FileIdentity> Identity(const std::string& name) const;
    /// Whether anything has the name, a link to nothing included.
    bool Exists(const std::string& name) const { return Identity(name).has_value(); }
    /// Whether another user than this process's owns what has the name, a link itself included.
    bool IsOthers(const std::string& name) const;
    bool Rename(const std::string& from, const std::string& to) const;
    /// Removes the drafts of `File::Replace` for the file of this name that were left by processes that have ended.
    /// Those of living processes, which may still be writing them, stay.
    void RemoveAbandonedDrafts(const std::string& name) const;

private:
    friend class File;

    int descriptor_ = -1;
    std::string refused_;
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
    /// Opens a private file (see `FileUse::Private`) of the open folder for reading and writing, making it when it is
    /// missing.
    bool OpenPrivate(const Folder& folder, const std::string& name);
    /// Waits at most `patience` until nobody else, in any process, holds the open file so, and then holds it until
    /// `Close`. After waiting in vain it answers false with `errno` EWOULDBLOCK, and the file stays open.
    bool Lock(std::chrono::milliseconds patience);
    /// Opens a private file for reading and writing, making it when it is missing, and locks it. A failure closes it.
    bool Lock(const std::string& path, std::chrono::milliseconds patience);
    bool Lock(const Folder& folder, const std::string& name, std::chrono::milliseconds patience);

    /// Reads until `size` bytes are in or the file ends, and answers their number; nothing on an error.
    std::optional<std::size_t> Read(void* buffer, std::size_t size);
    /// Writes all the bytes or answers false.
    bool Write(std::string_view bytes);
    /// Makes the bytes all that the open file holds, or answers false.
    bool Rewrite(std::string_view bytes);
    /// Answers false when the system reports that something written was lost.
    bool Close();
    /// Hands the open descriptor to the caller, who closes it from now on; -1 when none is open.
    int Release() { return std::exchange(descriptor_, -1); }

    /// The whole content; nothing when the file is missing or cannot be read, and nothing, with `errno` EFBIG, when it
    /// holds more than `most` bytes. Of such a file no more than `most` bytes are read, and none when the system knows
    /// its size.
    static std::optional<std::string> ReadAll(const std::string& path, FileUse use = FileUse::Shared,
                                              std::size_t most = SIZE_MAX);
    /// Gives the file new content in one step, so that after a crash or a failure it holds the old content or the new.
    /// The new content is written to a draft beside the file first, which is renamed into place.
    static bool Replace(const std::string& path, std::string_view content, FileUse use = FileUse::Shared);
    /// Of a private file in the open folder, as for a path; `identity` is then that of the file read or written.
    static std::optional<std::string> ReadAll(const Folder& folder, const std::string& name, std::size_t most,
                                              FileIdentity* identity = nullptr);
    static bool Replace(const Folder& folder, const std::string& name, std::string_view content,
                        FileIdentity* identity = nullptr);
    /// Makes the directory and those above it, each that it makes for its owner alone whatever the umask; true also
    /// when it is there already.
    static bool CreateDirectories(const std::string& path);

private:
    /// `name` is relative to the folder's descriptor, or to the working folder for AT_FDCWD.
    bool Open(int folder, const std::string& name, int flags, mode_t permissions = kSharedPermissions);
    /// Refuses a link and what is no plain file, and keeps the file to its owner.
    bool OpenPrivate(int folder, const std::string& name, int flags);
    /// Locks the file that was just opened, if it was; closes it when it cannot.
    bool LockOpened(bool opened, std::chrono::milliseconds patience);
    static std::optional<std::string> ReadAll(int folder, const std::string& name, FileUse use, std::size_t most,
                                              FileIdentity* identity);
    /// Leaves it to the caller to hasten the rename to the disk.
    static bool ReplaceIn(int folder, const std::string& name, std::string_view content, FileUse use);
    bool Sync();

    static constexpr mode_t kSharedPermissions = 0666;  // The umask takes the rest away.

    int descriptor_ = -1;
};

}  // namespace vornask
