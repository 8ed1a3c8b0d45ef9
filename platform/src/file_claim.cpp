#include "vornask/platform/file_claim.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vornask {
namespace {

constexpr mode_t kPrivatePermissions = 0600;

template <class Call>
auto Uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

}  // namespace

int FileClaim::OpenPrivate(const std::string& path) {
    // Not blocking, so that a pipe in the file's place cannot stall the opening.
    const int descriptor = Uninterrupted([&] {
        return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, kPrivatePermissions);
    });
    if (descriptor < 0) return -1;
    struct stat status {};
    int refusal = fstat(descriptor, &status) == 0 ? 0 : errno;
    if (refusal == 0 && (!S_ISREG(status.st_mode) || status.st_nlink != 1)) refusal = EINVAL;
    if (refusal == 0 && status.st_uid != geteuid()) refusal = EPERM;
    if (refusal != 0) {
        close(descriptor);
        errno = refusal;
        return -1;
    }
    return descriptor;
}

FileClaim::FileClaim(int descriptor) : descriptor_(descriptor) {
    struct stat status {};
    if (descriptor_ >= 0 && fstat(descriptor_, &status) == 0) {
        identity_ = std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino);
    }
}

FileClaim::FileClaim(FileClaim&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      owner_(other.owner_),
      held_(std::exchange(other.held_, false)),
      identity_(std::move(other.identity_)) {}

FileClaim& FileClaim::operator=(FileClaim&& other) noexcept {
    if (&other == this) return *this;
    Release();
    descriptor_ = std::exchange(other.descriptor_, -1);
    owner_ = other.owner_;
    held_ = std::exchange(other.held_, false);
    identity_ = std::move(other.identity_);
    return *this;
}

bool FileClaim::Take() {
    if (held_) return true;
    if (descriptor_ < 0) {
        errno = EBADF;
        return false;
    }
    held_ = Uninterrupted([&] { return flock(descriptor_, LOCK_EX | LOCK_NB); }) == 0;
    if (held_) owner_ = getpid();
    return held_;
}

void FileClaim::Release() noexcept {
    if (descriptor_ < 0) return;
    // A child that was forked shares the hold with its parent, and closing its copy alone leaves the parent's.
    if (held_ && owner_ == getpid()) flock(descriptor_, LOCK_UN);
    close(descriptor_);
    descriptor_ = -1;
    held_ = false;
    identity_.clear();
}

}  // namespace vornask
