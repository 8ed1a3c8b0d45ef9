#include "cache/store_ledger.h"

#include <algorithm>
#include <utility>

#include "vornask/cache/cache_record.h"

namespace vornask {
void PoolLedger::Start(StoredPool loaded) {
    *this = {};
    known_ = std::move(loaded);
}

std::vector<std::int32_t> PoolLedger::Update(StoredPool now) {
    if (now == known_) return {};
    Known();
    std::map<std::int32_t, StoredRecord> before = std::move(*knownRecords_);
    known_ = std::move(now);
    knownRecords_.reset();

    std::vector<std::int32_t> changed;
    for (const auto& [id, record] : Known()) {
        const auto was = before.find(id);
        if (was == before.end() || !was->second.IsSameItem(record)) changed.push_back(id);
        if (was != before.end()) before.erase(was);
    }
    for (const auto& [id, record] : before) changed.push_back(id);
    std::sort(changed.begin(), changed.end());
    others_.insert(changed.begin(), changed.end());
    return changed;
}

const std::map<std::int32_t, StoredRecord>& PoolLedger::Known() const {
    if (!knownRecords_) {
        knownRecords_.emplace();
        known_.ForEach([this](const StoredRecord& record) { knownRecords_->emplace(record.image.ID, record); });
    }
    return *knownRecords_;
}

const StoredRecord* PoolLedger::Find(std::int32_t id) const {
    const auto found = Known().find(id);
    return found == Known().end() ? nullptr : &found->second;
}

std::vector<StoredRecord> PoolLedger::ToSave(const std::vector<CacheRecord*>& records, bool withNewRecords) const {
    std::vector<StoredRecord> saved;
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (auto stored = ToSave(**record, withNewRecords)) saved.push_back(*stored);
    }
    if (!HasOthers()) return saved;

    // Where the job holds nothing, it deleted the item; unless another acted there too, the store keeps none.
    std::unordered_set<std::int32_t> held;
    for (const CacheRecord* record : records) held.insert(record->GetID());
    for (const auto& [id, stored] : Known()) {
        if (!held.contains(id) && IsOthers(id)) saved.push_back(IsOurs(id) ? stored.Doubtful() : stored);
    }
    return saved;
}

std::optional<StoredRecord> PoolLedger::ToSave(const CacheRecord& record, bool withNewRecords) const {
    const bool saved = withNewRecords || !record.IsNew();
    const std::int32_t id = record.GetID();
    if (!IsOthers(id)) return saved ? std::optional(StoredRecord::Of(record)) : std::nullopt;

    const StoredRecord* stored = Find(id);
    if (!IsOurs(id)) return stored ? std::optional(*stored) : std::nullopt;
    if (saved) return StoredRecord::Of(record).Doubtful();
    return stored ? std::optional(stored->Doubtful()) : std::nullopt;
}

void PoolLedger::Saved(StoredPool stored) {
    known_ = std::move(stored);
    knownRecords_.reset();
}

}  // namespace vornask
