#include "vornask/platform/files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "vornask/platform/faults.h"

namespace vornask {
namespace {

constexpr mode_t kNewFilePermissions = 0666;  // The umask takes the rest away.
constexpr int kMostLinks = 40;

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
    return path + ".new-" + std::to_string(getpid()) + "-" + std::to_string(drafts++);
}

}  // namespace

bool File::Open(const std::string& path, int flags) {
    Close();
    if ((flags & O_WRONLY) && !ScopedFaults::Allow(SystemCall::FileCreate)) return false;
    descriptor_ = Uninterrupted([&] { return open(path.c_str(), flags | O_CLOEXEC, kNewFilePermissions); });
    return descriptor_ >= 0;
}

bool File::OpenForReading(const std::string& path) { return Open(path, O_RDONLY); }

bool File::Create(const std::string& path) { return Open(path, O_WRONLY | O_CREAT | O_TRUNC); }

bool File::Lock(const std::string& path) {
    return Open(path, O_RDONLY | O_CREAT) && Uninterrupted([&] { return flock(descriptor_, LOCK_EX); }) == 0;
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

bool File::Sync() { return ScopedFaults::Allow(SystemCall::FileSync) && fsync(descriptor_) == 0; }

bool File::Close() { return descriptor_ < 0 || close(std::exchange(descriptor_, -1)) == 0; }

std::optional<std::string> File::ReadAll(const std::string& path) {
    File file;
    if (!file.OpenForReading(path)) return std::nullopt;
    std::string content;
    char chunk[4096];
    while (const auto got = file.Read(chunk, sizeof chunk)) {
        content.append(chunk, *got);
        if (*got < sizeof chunk) return content;
    }
    return std::nullopt;
}

bool File::Replace(const std::string& path, std::string_view content) {
    const auto target = FollowLinks(path);
    if (!target) return false;
    const std::string directory = target->has_parent_path() ? target->parent_path() : ".";
    const std::string draftName = DraftName(*target);

    // Renaming needs no right to the old file, so ask: what may not be written, or is no plain file, stays.
    struct stat old {};
    const bool existed = stat(target->c_str(), &old) == 0;
    if (existed && (!S_ISREG(old.st_mode) || access(target->c_str(), W_OK) != 0)) return false;

    File draft;
    if (!draft.Open(draftName, O_WRONLY | O_CREAT | O_EXCL)) return false;
    if (existed) std::ignore = fchown(draft.descriptor_, old.st_uid, old.st_gid);  // Not everyone may give it back.
    const bool replaced = (!existed || fchmod(draft.descriptor_, old.st_mode & ALLPERMS) == 0) &&
                          draft.Write(content) && draft.Sync() && draft.Close() && Rename(draftName, target->native());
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

bool File::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool File::CreateDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    errno = error.value();
    return !error;
}

}  // namespace vornask
