/*
 * Keeps a stack of fault rules for each thread, linked through `outer_`, so scopes must end in
 * reverse order on the thread that began them.
 */
#include "vornask/platform/faults.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace vornask {
namespace {

thread_local ScopedFaults* innermost = nullptr;

}  // namespace

ScopedFaults::ScopedFaults(Rule rule) : rule_(std::move(rule)), outer_(std::exchange(innermost, this)) {}

ScopedFaults::~ScopedFaults() { innermost = outer_; }

std::optional<std::size_t> ScopedFaults::Allow(SystemCall call, std::size_t bytes) {
    if (!innermost) return bytes;
    // A rule can shorten a call but not lengthen it.
    if (const auto allowed = innermost->rule_(call, bytes)) return std::min(*allowed, bytes);
    errno = EIO;
    return std::nullopt;
}

}  // namespace vornask
