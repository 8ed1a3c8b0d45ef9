#pragma once

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace vornask {

/// A descriptor of the system's, closed with this object; false when it is none.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    ~Descriptor() { Reset(); }
    Descriptor(Descriptor&& other) noexcept : descriptor_(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        Reset(other.Release());
        return *this;
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }
    int Release() { return std::exchange(descriptor_, -1); }
    /// Keeps `errno`, which tells why the one that is let go was wanted no more.
    void Reset(int descriptor = -1) {
        const int reason = errno;
        if (descriptor_ >= 0) close(descriptor_);
        descriptor_ = descriptor;
        errno = reason;
    }

private:
    int descriptor_;
};

/// Calls again what a signal interrupted.
template <class Call>
auto Uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

/// The most symbolic links that one name may pass through, as the system counts them.
constexpr int kMostLinks = 40;

}  // namespace vornask
