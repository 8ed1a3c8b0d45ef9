/*
 * Collects printer output in memory and passes it to the spooler in large pieces; without a
 * spooler, flush() leaves it collected.
 */
#include "vornask/core/prtstream.h"

#include <algorithm>

namespace vornask {
namespace {

constexpr std::size_t kFlushSize = 64 * 1024;

}  // namespace

SpoolerInterface::~SpoolerInterface() = default;

prtstream::~prtstream() = default;

void prtstream::write(const void* data, std::size_t size) {
    (captured_ ? *captured_ : collected_).append(static_cast<const char*>(data), size);
    if (collected_.size() >= kFlushSize) flush();
}

void prtstream::flush() {
    if (!spooler_) return;
    for (std::string_view rest = collected_; !rest.empty();) {
        const auto size = static_cast<std::uint32_t>(std::min<std::size_t>(rest.size(), UINT32_MAX));
        spooler_->Write(rest.data(), size);
        rest.remove_prefix(size);
    }
    collected_.clear();
}

void prtstream::clear() { collected_.clear(); }

// These bytes go out ahead of any that write() has collected, so call flush() first where the
// order matters.
void prtstream::WriteThrough(const void* data, std::uint32_t size) {
    if (spooler_) spooler_->Write(data, size);
}

}  // namespace vornask
