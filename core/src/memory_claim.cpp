#include "vornask/core/memory_claim.h"

#include <mutex>
#include <set>
#include <utility>

#include "vornask/core/event_log.h"

namespace vornask {
namespace {

/// The printers whose memory a job of this process has claimed, and those whose refusal has been logged.
struct ClaimTable {
    std::mutex mutex;
    std::set<std::string> held;
    std::set<std::string> reported;
};

ClaimTable& Table() {
    static ClaimTable table;
    return table;
}

}  // namespace

MemoryClaim::MemoryClaim(MemoryClaim&& other) noexcept
    : outcome_(std::exchange(other.outcome_, Outcome::None)),
      key_(std::move(other.key_)),
      file_(std::move(other.file_)) {}

MemoryClaim& MemoryClaim::operator=(MemoryClaim&& other) noexcept {
    if (&other == this) return *this;
    Release();
    outcome_ = std::exchange(other.outcome_, Outcome::None);
    key_ = std::move(other.key_);
    file_ = std::move(other.file_);
    return *this;
}

MemoryClaim MemoryClaim::Take(std::string key, FileClaim file) {
    MemoryClaim claim;
    claim.outcome_ = Outcome::HeldByAnother;
    ClaimTable& table = Table();
    const std::lock_guard lock(table.mutex);
    if (table.held.contains(key)) return claim;
    // A printer without a settings folder is taken to be driven by this process alone.
    if (!file.FileIdentity().empty() && !file.Take()) return claim;
    table.held.insert(key);
    claim.outcome_ = Outcome::Held;
    claim.key_ = std::move(key);
    claim.file_ = std::move(file);
    return claim;
}

MemoryClaim MemoryClaim::Refuse(const std::string& printer) {
    MemoryClaim claim;
    claim.outcome_ = Outcome::Refused;
    ClaimTable& table = Table();
    const std::lock_guard lock(table.mutex);
    if (table.reported.insert(printer).second) {
        OEventLog(kDriverEventLogName)
            .LogErrorEvent("The memory of the printer " + LoggedName(printer) +
                           " cannot be claimed in its settings folder, so no job uses it.");
    }
    return claim;
}

void MemoryClaim::Release() noexcept {
    file_.Release();
    if (outcome_ == Outcome::Held) {
        ClaimTable& table = Table();
        const std::lock_guard lock(table.mutex);
        table.held.erase(key_);
    }
    outcome_ = Outcome::None;
    key_.clear();
}

}  // namespace vornask
