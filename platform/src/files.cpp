#include "vornask/platform/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#include <tuple>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "vornask/platform/faults.h"

#include "descriptor.h"

namespace vornask {
namespace {

constexpr mode_t kPrivatePermissions = 0600;
constexpr std::string_view kDraftMark = ".new-";
/// A lock that is taken is tried again after a pause, which doubles up to this.
constexpr std::chrono::milliseconds kLongestPause{50};

/// The file that `path` finally names, whether that exists or not; nothing for a loop of links.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path) {
    for (int links = 0; links < kMostLinks; ++links) {
        std::error_code notALink;
        const auto target = std::filesystem::read_symlink(path, notALink);
        if (notALink) return path;
        path = path.parent_path() / target;
    }
    errno = ELOOP;
    return std::nullopt;
}

std::string DraftName(const std::string& name) {
    static std::atomic<unsigned> drafts;
    return name + std::string(kDraftMark) + std::to_string(getpid()) + "-" + std::to_string(drafts++);
}

/// The process that writes a draft whose name ends in `suffix`, "PID-N"; nothing for another name.
std::optional<pid_t> DraftWriter(std::string_view suffix) {
    const char* end = suffix.data() + suffix.size();
    pid_t writer = 0;
    unsigned draft = 0;
    const auto [dash, pidError] = std::from_chars(suffix.data(), end, writer);
    if (pidError != std::errc() || writer <= 0 || dash == end || *dash != '-') return std::nullopt;
    const auto [last, draftError] = std::from_chars(dash + 1, end, draft);
    return draftError == std::errc() && last == end ? std::optional(writer) : std::nullopt;
}

bool IsAlive(pid_t process) { return kill(process, 0) == 0 || errno != ESRCH; }

/// Why a private file may not be used; 0 when it may. A second name, which a hard link is, may lie anywhere.
int PrivateRefusal(const struct stat& status) {
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1) return EINVAL;
    return status.st_uid == geteuid() ? 0 : EPERM;
}

FileIdentity IdentityOf(const struct stat& status) {
    return {.device = status.st_dev,
            .inode = status.st_ino,
            .size = status.st_size,
            .changedSeconds = status.st_ctim.tv_sec,
            .changedNanoseconds = status.st_ctim.tv_nsec};
}

/// Both names are relative to the folder's descriptor, or to the working folder for AT_FDCWD.
bool RenameIn(int folder, const std::string& from, const std::string& to) {
    return ScopedFaults::Allow(SystemCall::FileRename) && renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

}  // namespace

bool File::Open(int folder, const std::string& name, int flags, mode_t permissions) {
    Close();
    if ((flags & O_WRONLY) && !ScopedFaults::Allow(SystemCall::FileCreate)) return false;
    descriptor_ = Uninterrupted([&] { return openat(folder, name.c_str(), flags | O_CLOEXEC, permissions); });
    return descriptor_ >= 0;
}

bool File::OpenPrivate(int folder, const std::string& name, int flags) {
    // Asked before opening, since this user may not even be allowed to open another's file.
    if (struct stat named{};
        fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_uid != geteuid()) {
        errno = EPERM;
        return false;
    }
    // Not blocking, so that a pipe in the file's place cannot stall the opening.
    if (!Open(folder, name, flags | O_NOFOLLOW | O_NONBLOCK, kPrivatePermissions)) return false;
    struct stat status {};
    if (const int refusal = fstat(descriptor_, &status) == 0 ? PrivateRefusal(status) : errno; refusal != 0) {
        Close();
        errno = refusal;
        return false;
    }
    // Also a file that an older version made with the umask's permissions.
    if ((status.st_mode & ALLPERMS) != kPrivatePermissions) std::ignore = fchmod(descriptor_, kPrivatePermissions);
    return true;
}

bool File::OpenPrivate(const Folder& folder, const std::string& name) {
    return OpenPrivate(folder.descriptor_, name, O_RDWR | O_CREAT);
}

bool File::OpenForReading(const std::string& path) { return Open(AT_FDCWD, path, O_RDONLY); }

bool File::Create(const std::string& path) { return Open(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC); }

bool File::Lock(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (std::chrono::milliseconds pause{1};; pause = std::min(2 * pause, kLongestPause)) {
        if (Uninterrupted([&] { return flock(descriptor_, LOCK_EX | LOCK_NB); }) == 0) return true;
        const auto now = std::chrono::steady_clock::now();
        if (errno != EWOULDBLOCK || now >= deadline) return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    }
}

bool File::Lock(const std::string& path, std::chrono::milliseconds patience) {
    return LockOpened(OpenPrivate(AT_FDCWD, path, O_RDWR | O_CREAT), patience);
}

bool File::Lock(const Folder& folder, const std::string& name, std::chrono::milliseconds patience) {
    return LockOpened(OpenPrivate(folder, name), patience);
}

bool File::LockOpened(bool opened, std::chrono::milliseconds patience) {
    if (!opened) return false;
    if (Lock(patience)) return true;
    const int reason = errno;
    Close();
    errno = reason;
    return false;
}

std::optional<std::size_t> File::Read(void* buffer, std::size_t size) {
    std::size_t total = 0;
    while (total < size) {
        const auto got =
            Uninterrupted([&] { return read(descriptor_, static_cast<char*>(buffer) + total, size - total); });
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        total += got;
    }
    return total;
}

bool File::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto allowed = ScopedFaults::Allow(SystemCall::FileWrite, bytes.size());
        if (!allowed) return false;
        const auto written = Uninterrupted([&] { return write(descriptor_, bytes.data(), *allowed); });
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool File::Rewrite(std::string_view bytes) {
    return lseek(descriptor_, 0, SEEK_SET) == 0 && ftruncate(descriptor_, 0) == 0 && Write(bytes);
}

bool File::Sync() { return ScopedFaults::Allow(SystemCall::FileSync) && fsync(descriptor_) == 0; }

bool File::Close() { return descriptor_ < 0 || close(std::exchange(descriptor_, -1)) == 0; }

std::optional<std::string> File::ReadAll(const std::string& path, FileUse use, std::size_t most) {
    return ReadAll(AT_FDCWD, path, use, most, nullptr);
}

std::optional<std::string> File::ReadAll(const Folder& folder, const std::string& name, std::size_t most,
                                         FileIdentity* identity) {
    return ReadAll(folder.descriptor_, name, FileUse::Private, most, identity);
}

std::optional<std::string> File::ReadAll(int folder, const std::string& name, FileUse use, std::size_t most,
                                         FileIdentity* identity) {
    File file;
    if (!(use == FileUse::Private ? file.OpenPrivate(folder, name, O_RDONLY) : file.Open(folder, name, O_RDONLY))) {
        return std::nullopt;
    }
    // The size that the system knows is asked first, so that nothing of a file too large is read; it may still grow.
    struct stat status {};
    const bool known = fstat(file.descriptor_, &status) == 0;
    if (known && status.st_size > 0 && static_cast<std::uintmax_t>(status.st_size) > most) {
        errno = EFBIG;
        return std::nullopt;
    }
    // Taken before reading: a change made meanwhile makes it another file, which is read again.
    if (identity) *identity = known ? IdentityOf(status) : FileIdentity();
    std::string content;
    char chunk[4096];
    while (const auto got = file.Read(chunk, sizeof chunk)) {
        if (*got > most - content.size()) {
            errno = EFBIG;
            return std::nullopt;
        }
        content.append(chunk, *got);
        if (*got < sizeof chunk) return content;
    }
    return std::nullopt;
}

bool File::Replace(const std::string& path, std::string_view content, FileUse use) {
    const auto target = use == FileUse::Private ? std::optional<std::filesystem::path>(path) : FollowLinks(path);
    if (!target || !ReplaceIn(AT_FDCWD, *target, content, use)) return false;
    // The new content is in place either way; this only hastens the rename to the disk.
    const std::string directory = target->has_parent_path() ? target->parent_path() : ".";
    if (File folder; folder.OpenForReading(directory)) fsync(folder.descriptor_);
    return true;
}

bool File::Replace(const Folder& folder, const std::string& name, std::string_view content, FileIdentity* identity) {
    if (!ReplaceIn(folder.descriptor_, name, content, FileUse::Private)) return false;
    // After the rename, which changed the file's time of change.
    if (identity) *identity = folder.Identity(name).value_or(FileIdentity());
    fsync(folder.descriptor_);
    return true;
}

bool File::ReplaceIn(int folder, const std::string& name, std::string_view content, FileUse use) {
    const bool isPrivate = use == FileUse::Private;
    const std::string draftName = DraftName(name);

    // Renaming needs no right to the old file, so ask: what may not be written, or is no plain file, stays. A private
    // file's name is not followed, so a link of either kind there is refused too, and so is another user's file.
    struct stat old {};
    const bool existed = fstatat(folder, name.c_str(), &old, isPrivate ? AT_SYMLINK_NOFOLLOW : 0) == 0;
    const int refusal = !existed ? 0 : isPrivate ? PrivateRefusal(old) : S_ISREG(old.st_mode) ? 0 : EINVAL;
    if (refusal != 0 || (existed && faccessat(folder, name.c_str(), W_OK, 0) != 0)) {
        errno = refusal != 0 ? refusal : EINVAL;
        return false;
    }

    File draft;
    if (!draft.Open(folder, draftName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW,
                    isPrivate ? kPrivatePermissions : kSharedPermissions)) {
        return false;
    }
    if (existed && !isPrivate) std::ignore = fchown(draft.descriptor_, old.st_uid, old.st_gid);  // Not all may.
    // A private file's rights owe nothing to the umask; another file keeps those that it had.
    const bool permitted = isPrivate ? fchmod(draft.descriptor_, kPrivatePermissions) == 0
                                     : !existed || fchmod(draft.descriptor_, old.st_mode & ALLPERMS) == 0;
    const bool replaced =
        permitted && draft.Write(content) && draft.Sync() && draft.Close() && RenameIn(folder, draftName, name);
    if (!replaced) {
        const int reason = errno;
        unlinkat(folder, draftName.c_str(), 0);
        errno = reason;
    }
    return replaced;
}

void Folder::Close() {
    if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
}

std::optional<FileIdentity> Folder::Identity(const std::string& name) const {
    struct stat status {};
    if (fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return IdentityOf(status);
}

bool Folder::IsOthers(const std::string& name) const {
    struct stat status {};
    return fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && status.st_uid != geteuid();
}

bool Folder::Rename(const std::string& from, const std::string& to) const { return RenameIn(descriptor_, from, to); }

void Folder::RemoveAbandonedDrafts(const std::string& name) const {
    const std::string prefix = name + std::string(kDraftMark);
    // Not a directory iterator of the standard library, which cannot report that memory has run out.
    Descriptor copy(fcntl(descriptor_, F_DUPFD_CLOEXEC, 0));
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(copy ? fdopendir(copy.Get()) : nullptr, closedir);
    if (!entries) return;
    copy.Release();
    // The copy shares its place in the folder with the folder's own descriptor, which an earlier look moved.
    rewinddir(entries.get());
    while (const dirent* entry = readdir(entries.get())) {
        const std::string_view entryName = entry->d_name;
        if (!entryName.starts_with(prefix)) continue;
        const auto writer = DraftWriter(entryName.substr(prefix.size()));
        if (writer && !IsAlive(*writer)) unlinkat(descriptor_, entry->d_name, 0);
    }
}

}  // namespace vornask
