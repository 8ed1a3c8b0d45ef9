#pragma once

// What a job knows of the settings store that the other jobs of its printer share with it.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

#include "cache/stored_values.h"

namespace vornask {

/// For one pool: what the store held when the job last read or wrote it, and under which identifiers the job and
/// others have acted since the job loaded it. To act is to store or delete an item, or to empty the pool; to recall or
/// age one is not.
///
/// The printer may get two jobs in either order, so where both acted on one identifier, nobody knows what it holds
/// there. The record is then kept without a digest: it is never recalled, keeps its identifier until it is evicted, and
/// ages out.
class PoolLedger {
public:
    /// Forgets what was acted on.
    void Start(StoredPool loaded);

    void NoteOurs(std::int32_t id) {
        if (!oursEverywhere_) ours_.insert(id);
    }
    void NoteOursEverywhere() { oursEverywhere_ = true; }
    void NoteOthersEverywhere() { othersEverywhere_ = true; }
    bool IsOurs(std::int32_t id) const { return oursEverywhere_ || ours_.contains(id); }
    bool IsOthers(std::int32_t id) const { return othersEverywhere_ || others_.contains(id); }
    bool HasOthers() const { return othersEverywhere_ || !others_.empty(); }
    /// The job locked or unlocked the item itself, which no other's lock then overrides.
    void NoteLock(std::int32_t id) { locks_.insert(id); }
    bool IsLockOurs(std::int32_t id) const { return locks_.contains(id); }

    /// Takes what the store holds now as known, and answers the identifiers, in order, under which another job has
    /// changed the item since it was last known.
    std::vector<std::int32_t> Update(StoredPool now);
    /// The records that the store holds, as last known, by identifier.
    const std::map<std::int32_t, StoredRecord>& Known() const;
    /// What the job saves of its records, which are in the pool's order: its own where only it acted, and the store's
    /// where only others did.
    std::vector<StoredRecord> ToSave(const std::vector<CacheRecord*>& records, bool withNewRecords) const;
    /// The store holds this now, as the job wrote it.
    void Saved(StoredPool stored);

private:
    std::optional<StoredRecord> ToSave(const CacheRecord& record, bool withNewRecords) const;
    const StoredRecord* Find(std::int32_t id) const;

    StoredPool known_;
    mutable std::optional<std::map<std::int32_t, StoredRecord>> knownRecords_;  ///< Read from `known_` when asked.
    std::unordered_set<std::int32_t> ours_;
    std::unordered_set<std::int32_t> others_;
    std::unordered_set<std::int32_t> locks_;
    bool oursEverywhere_ = false;
    bool othersEverywhere_ = false;
};

/// For the whole cache.
struct StoreLedger {
    PoolLedger& Of(int type) { return pools[type == CacheType::Graphic ? 1 : 0]; }

    std::array<PoolLedger, 2> pools;
    StoredSettings settings{};  ///< As last known.
    std::uint32_t flushes = 0;  ///< As last known.
    std::uint32_t unsavedFlushes = 0;
    /// The store's change mark when the job last read or wrote it; nothing when it cannot tell.
    std::optional<std::uint64_t> mark;
};

}  // namespace vornask
