#include "vornask/cache/prtcache.h"

#include <algorithm>
#include <vector>

#include "vornask/cache/cache_engine.h"

#include "cache/stored_values.h"

namespace vornask {

void prtcache::Reset(const PrinterModel* /*model*/) {
    SetIDRange(0, kDefaultIDMax);
    canCache_ = false;
}

void prtcache::SetIDRange(std::uint32_t min, std::uint32_t max) {
    idMin_ = min;
    idMax_ = max;
}

void prtcache::StealCachedContentsFrom(prtcache& other) {
    if (&other == this) return;
    canCache_ = other.canCache_;
    SetIDRange(other.idMin_, other.idMax_);
    while (!other.IsEmpty()) AddTail(other.Remove(other.GetHead()));
}

std::vector<CacheRecord*> prtcache::GetRecords() const {
    std::vector<CacheRecord*> records;
    records.reserve(GetCount());
    for (ONode* node = GetHead(); node; node = GetNext(node)) records.push_back(static_cast<CacheRecord*>(node));
    return records;
}

std::int32_t prtcache::FindID() const {
    std::vector<bool> taken(std::min<std::uint32_t>(idMax_, kHighestID) + 1);
    for (const CacheRecord* record : GetRecords()) {
        if (IsUsableID(record->GetID())) taken[record->GetID()] = true;
    }
    for (std::uint32_t id = idMin_; IsUsableID(id); ++id) {
        if (!taken[id]) return static_cast<std::int32_t>(id);
    }
    return CacheRecord::kNoID;
}

void prtcache::Add(CacheRecord* record) {
    record->SetID(FindID());
    if (engine_) record->SetLocation(canCache_ ? engine_->GetCachingLocation() : engine_->GetTemporaryLocation());
    if (!record->IsTemporary()) AddTail(record);
}

CacheRecord* prtcache::FindMatch(const CacheRecord& content) const {
    for (CacheRecord* record : GetRecords()) {
        if (record->Match(content)) return record;
    }
    return nullptr;
}

std::uint32_t prtcache::GetMemoryUsed() const {
    std::uint64_t used = 0;
    for (const CacheRecord* record : GetRecords()) used += record->GetSize();
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(used, UINT32_MAX));
}

void prtcache::Load(const PrinterRegistry& registry, const OString& name) {
    const StoredPoolNames names(name.ToUtf8());
    SetIDRange(registry.GetDWORD(names.idMin, idMin_), registry.GetDWORD(names.idMax, idMax_));
    Load(StoredPool::Read(registry, names.pool));
}

void prtcache::Load(const StoredPool& stored) {
    Clear();
    stored.ForEach([this](const StoredRecord& record) { AddStored(record); });
}

CacheRecord* prtcache::AddStored(const StoredRecord& stored) {
    auto* record = static_cast<CacheRecord*>(NewNode());
    record->LoadStorage(stored.image);
    record->SetDigest(stored.digest);
    AddTail(record);
    return record;
}

void prtcache::Save(PrinterRegistry& registry, const OString& name, bool withNewRecords) const {
    std::vector<StoredRecord> records;
    for (const ONode* node = GetTail(); node; node = GetPrev(node)) {
        const auto& record = static_cast<const CacheRecord&>(*node);
        if (!record.IsNew() || withNewRecords) records.push_back(StoredRecord::Of(record));
    }
    const StoredPoolNames names(name.ToUtf8());
    const OAutoLock inOneStep(registry.GetMutex());
    registry.SetDWORD(names.idMin, idMin_);
    registry.SetDWORD(names.idMax, idMax_);
    StoredPool::Write(registry, names.pool, records);
}

}  // namespace vornask
