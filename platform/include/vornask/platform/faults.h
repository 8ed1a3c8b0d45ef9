#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "vornask/platform/export.h"

namespace vornask {

enum class SystemCall { SpoolerWrite, FileCreate, FileWrite, FileSync, FileRename };

/// Lets a test make the calling thread's spooler and file writes come short or fail, for as long as it lives.
class VORNASK_PLATFORM_EXPORT ScopedFaults {
public:
    /// Asked before each call with the bytes that it is to write (0 for a call that writes none). Answers how many of
    /// them go through, or nothing to make the call fail.
    using Rule = std::function<std::optional<std::size_t>(SystemCall call, std::size_t bytes)>;

    explicit ScopedFaults(Rule rule);
    ~ScopedFaults();
    ScopedFaults(const ScopedFaults&) = delete;
    ScopedFaults& operator=(const ScopedFaults&) = delete;

    /// What the innermost rule of this thread allows; everything when there is none.
    static std::optional<std::size_t> Allow(SystemCall call, std::size_t bytes = 0);

private:
    Rule rule_;
    ScopedFaults* outer_;
};

}  // namespace vornask
