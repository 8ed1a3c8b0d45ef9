#pragma once

#include <string>

#include <sys/types.h>

#include "vornask/platform/export.h"

namespace vornask {

/// An exclusive hold on a file through one open descriptor, taken without waiting: no other descriptor of the file, in
/// this process or another, holds it meanwhile. The system gives it up when the process that took it ends, however it
/// ends. A program that the process executes does not inherit it, and a child that the process forks closes its copy
/// without giving up its parent's hold.
class VORNASK_PLATFORM_EXPORT FileClaim {
public:
    FileClaim() = default;
    /// Owns the descriptor from now on; -1 gives an empty claim.
    explicit FileClaim(int descriptor);
    FileClaim(FileClaim&& other) noexcept;
    FileClaim& operator=(FileClaim&& other) noexcept;
    FileClaim(const FileClaim&) = delete;
    FileClaim& operator=(const FileClaim&) = delete;
    ~FileClaim() { Release(); }

    /// The same text for every name and descriptor of one file; empty without a descriptor.
    const std::string& FileIdentity() const { return identity_; }
    /// Takes the hold, or answers false at once, with `errno` EWOULDBLOCK when another descriptor has it.
    bool Take();
    bool IsHeld() const { return held_; }
    /// Gives the hold up, in the process that took it, and closes the descriptor.
    void Release() noexcept;

private:
    int descriptor_ = -1;
    pid_t owner_ = 0;
    bool held_ = false;
    std::string identity_;
};

}  // namespace vornask
