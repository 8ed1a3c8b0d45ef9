/*
 * Owns a descriptor and holds an exclusive `flock` on it from a successful `Take` until `Release`,
 * which also closes it.
 */
#include "vornask/platform/file_claim.h"

#include <cerrno>
#include <utility>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "descriptor.h"

namespace vornask {

FileClaim::FileClaim(int descriptor) : descriptor_(descriptor) {
    struct stat status {};
    if (descriptor_ >= 0 && fstat(descriptor_, &status) == 0) {
        // Device and inode together tell files apart whatever their names; the identity stays
        // empty if `fstat` fails.
        identity_ = std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino);
    }
}

// The source is left without descriptor or hold, so its own `Release` does nothing.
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
    // Does not wait: a lock held elsewhere fails at once, with the reason in `errno`.
    held_ = Uninterrupted([&] { return flock(descriptor_, LOCK_EX | LOCK_NB); }) == 0;
    // Lets `Release` recognise a forked child, which must not unlock for its parent.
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
