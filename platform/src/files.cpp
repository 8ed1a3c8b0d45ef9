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

namespace vornask {
namespace {

constexpr mode_t kPrivatePermissions = 0600;
constexpr mode_t kPrivateFolderPermissions = 0700;
constexpr int kMostLinks = 40;
constexpr std::string_view kDraftMark = ".new-";
/// A lock that is taken is tried again after a pause, which doubles up to this.
constexpr std::chrono::milliseconds kLongestPause{50};

template <class Call>
auto Uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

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

std::string DraftName(const std::string& path) {
    static std::atomic<unsigned> drafts;
    return path + std::string(kDraftMark) + std::to_string(getpid()) + "-" + std::to_string(drafts++);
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

bool IsDirectory(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

bool File::Open(const std::string& path, int flags, mode_t permissions) {
    Close();
    if ((flags & O_WRONLY) && !ScopedFaults::Allow(SystemCall::FileCreate)) return false;
    descriptor_ = Uninterrupted([&] { return open(path.c_str(), flags | O_CLOEXEC, permissions); });
    return descriptor_ >= 0;
}

bool File::OpenPrivate(const std::string& path, int flags) {
    // Asked before opening, since this user may not even be allowed to open another's file.
    if (struct stat named{}; lstat(path.c_str(), &named) == 0 && named.st_uid != geteuid()) {
        errno = EPERM;
        return false;
    }
    // Not blocking, so that a pipe in the file's place cannot stall the opening.
    if (!Open(path, flags | O_NOFOLLOW | O_NONBLOCK, kPrivatePermissions)) return false;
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

bool File::OpenForReading(const std::string& path) { return Open(path, O_RDONLY); }

bool File::Create(const std::string& path) { return Open(path, O_WRONLY | O_CREAT | O_TRUNC); }

bool File::Lock(const std::string& path, std::chrono::milliseconds patience) {
    if (!OpenPrivate(path, O_RDWR | O_CREAT)) return false;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (std::chrono::milliseconds pause{1};; pause = std::min(2 * pause, kLongestPause)) {
        if (Uninterrupted([&] { return flock(descriptor_, LOCK_EX | LOCK_NB); }) == 0) return true;
        const auto now = std::chrono::steady_clock::now();
        if (errno != EWOULDBLOCK || now >= deadline) break;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    }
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
    File file;
    if (!(use == FileUse::Private ? file.OpenPrivate(path, O_RDONLY) : file.OpenForReading(path))) return std::nullopt;
    // The size that the system knows is asked first, so that nothing of a file too large is read; it may still grow.
    struct stat status {};
    if (fstat(file.descriptor_, &status) == 0 && status.st_size > 0 &&
        static_cast<std::uintmax_t>(status.st_size) > most) {
        errno = EFBIG;
        return std::nullopt;
    }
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
    const bool isPrivate = use == FileUse::Private;
    const auto target = isPrivate ? std::optional<std::filesystem::path>(path) : FollowLinks(path);
    if (!target) return false;
    const std::string directory = target->has_parent_path() ? target->parent_path() : ".";
    const std::string draftName = DraftName(*target);

    // Renaming needs no right to the old file, so ask: what may not be written, or is no plain file, stays. A private
    // file's name is not followed, so a link of either kind there is refused too, and so is another user's file.
    struct stat old {};
    const bool existed = (isPrivate ? lstat(target->c_str(), &old) : stat(target->c_str(), &old)) == 0;
    const int refusal = !existed ? 0 : isPrivate ? PrivateRefusal(old) : S_ISREG(old.st_mode) ? 0 : EINVAL;
    if (refusal != 0 || (existed && access(target->c_str(), W_OK) != 0)) {
        errno = refusal != 0 ? refusal : EINVAL;
        return false;
    }

    File draft;
    if (!draft.Open(draftName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW,
                    isPrivate ? kPrivatePermissions : kSharedPermissions)) {
        return false;
    }
    if (existed && !isPrivate) std::ignore = fchown(draft.descriptor_, old.st_uid, old.st_gid);  // Not all may.
    // A private file's rights owe nothing to the umask; another file keeps those that it had.
    const bool permitted = isPrivate ? fchmod(draft.descriptor_, kPrivatePermissions) == 0
                                     : !existed || fchmod(draft.descriptor_, old.st_mode & ALLPERMS) == 0;
    const bool replaced =
        permitted && draft.Write(content) && draft.Sync() && draft.Close() && Rename(draftName, target->native());
    if (!replaced) {
        const int reason = errno;
        unlink(draftName.c_str());
        errno = reason;
        return false;
    }

    // The new content is in place either way; this only hastens the rename to the disk.
    if (File folder; folder.OpenForReading(directory)) fsync(folder.descriptor_);
    return true;
}

bool File::Rename(const std::string& from, const std::string& to) {
    return ScopedFaults::Allow(SystemCall::FileRename) && std::rename(from.c_str(), to.c_str()) == 0;
}

void File::RemoveAbandonedDrafts(const std::string& path) {
    const std::filesystem::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string prefix = target.filename().native() + std::string(kDraftMark);
    // Not a directory iterator of the standard library, which cannot report that memory has run out.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.c_str()), closedir);
    if (!entries) return;
    while (const dirent* entry = readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        const auto writer = DraftWriter(name.substr(prefix.size()));
        if (writer && !IsAlive(*writer)) unlinkat(dirfd(entries.get()), entry->d_name, 0);
    }
}

bool File::Exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

bool File::CreateDirectories(const std::string& path) {
    std::filesystem::path made;
    for (const auto& part : std::filesystem::path(path)) {
        made /= part;
        if (mkdir(made.c_str(), kPrivateFolderPermissions) == 0) {
            // The umask may have taken the owner's rights too.
            if (chmod(made.c_str(), kPrivateFolderPermissions) != 0) return false;
        } else if (const int reason = errno; !IsDirectory(made)) {
            errno = reason == EEXIST ? ENOTDIR : reason;
            return false;
        }
    }
    return true;
}

bool File::IsTrustedFolder(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    const bool ofThisUserOrTheSystem = status.st_uid == geteuid() || status.st_uid == 0;
    return ofThisUserOrTheSystem && ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (status.st_mode & S_ISVTX) != 0);
}

}  // namespace vornask
