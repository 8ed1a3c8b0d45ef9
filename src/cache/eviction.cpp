// How items leave the printer: by age, to make room, or on request.

#include <algorithm>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "vornask/cache/cache_engine.h"

#include "cache/store_ledger.h"

namespace vornask {
namespace {

/// Sorts the records that are most worth keeping first.
auto RankOf(const CacheRecord& record) {
    return std::tuple(!record.IsCached(), !record.IsLocked(), record.GetAge(), -std::int64_t{record.GetHits()},
                      record.GetType(), record.GetID());
}

bool RanksBefore(const CacheRecord* a, const CacheRecord* b) { return RankOf(*a) < RankOf(*b); }

/// Gives out records from the one least worth keeping. Most admissions evict few or none, so it does not sort them all.
class EvictionQueue {
public:
    explicit EvictionQueue(std::vector<CacheRecord*> records) : records_(std::move(records)) {}

    bool IsEmpty() const { return records_.empty(); }
    CacheRecord* Pop() {
        if (!std::exchange(isHeap_, true)) std::make_heap(records_.begin(), records_.end(), RanksBefore);
        std::pop_heap(records_.begin(), records_.end(), RanksBefore);
        CacheRecord* last = records_.back();
        records_.pop_back();
        return last;
    }

private:
    std::vector<CacheRecord*> records_;
    bool isHeap_ = false;
};

/// How many records of a pool hold each of its identifiers, so that eviction sees one come free without a count.
class IdentifierHolders {
public:
    explicit IdentifierHolders(const prtcache& pool) : pool_(pool) {
        for (const CacheRecord* record : pool.GetRecords()) {
            if (pool.IsUsableID(record->GetID())) ++holders_[record->GetID()];
        }
    }

    /// Whether the identifier is free, now that a record that held it has gone.
    bool Release(std::int32_t id) { return pool_.IsUsableID(id) && --holders_[id] == 0; }

private:
    const prtcache& pool_;
    std::unordered_map<std::int32_t, std::uint32_t> holders_;
};

/// A cleaning takes a record out of use when its threshold reaches it, and adds to the age of all that are out of use.
void Age(CacheRecord& record, int threshold) {
    if (record.IsInUse() && record.GetAge() >= threshold) record.SetAge(0);
    if (!record.IsInUse()) record.IncrementAge();
}

}  // namespace

/// Holds the settings store's lock from a job's first deletion of an item that the store has until the deletions are
/// saved, so that the printer is told of no deletion that the store does not learn of.
class CacheEngineBase::DeletionHold {
public:
    explicit DeletionHold(CacheEngineBase& engine) : engine_(engine) {}

    bool Allows(const CacheRecord& record) { return record.IsNew() || Take(); }

    /// False when the store cannot be locked, and the engine then goes without it.
    bool Take() {
        if (!engine_.UsesMemory()) return false;
        if (!engine_.inJob_ || lock_) return true;
        settings_.emplace(engine_.GetPrinterSettings());
        if (lock_.emplace(settings_->GetMutex()).KeepsOthersOut()) return true;
        lock_.reset();
        engine_.GoWithoutStore();
        return false;
    }

private:
    CacheEngineBase& engine_;
    std::optional<PrinterRegistry> settings_;
    std::optional<OAutoLock> lock_;
};

bool CacheEngineBase::InitList() {
    records_ = formats_.GetRecords();
    const std::vector<CacheRecord*> graphics = graphics_.GetRecords();
    records_.insert(records_.end(), graphics.begin(), graphics.end());
    memoryUsed_ = 0;
    for (const CacheRecord* record : records_) memoryUsed_ += record->GetSize();
    return false;
}

std::vector<CacheRecord*> CacheEngineBase::Prioritize() {
    InitList();
    std::vector<CacheRecord*> ranked = records_;
    std::sort(ranked.begin(), ranked.end(), RanksBefore);
    return ranked;
}

bool CacheEngineBase::Request(prtstream& stream, int type, std::uint32_t size) {
    if (!UsesMemory()) return false;
    const prtcache& pool = PoolOf(type);
    DeletionHold hold(*this);
    bool evicted = false;

    bool hasID = pool.FindID() != CacheRecord::kNoID;
    if (!hasID) {
        IdentifierHolders holders(pool);
        for (EvictionQueue queue(pool.GetRecords()); !hasID && !queue.IsEmpty();) {
            CacheRecord* record = queue.Pop();
            const std::int32_t id = record->GetID();
            if (!Kill(stream, record, hold)) continue;
            evicted = true;
            hasID = holders.Release(id);
        }
    }

    InitList();
    for (EvictionQueue queue(records_); hasID && memoryUsed_ + size > cacheSize_ && !queue.IsEmpty();) {
        CacheRecord* record = queue.Pop();
        const std::uint32_t freed = record->GetSize();
        if (!Kill(stream, record, hold)) continue;
        evicted = true;
        memoryUsed_ -= freed;
    }

    if (evicted) FinishDeleting(stream);
    return hasID;
}

void CacheEngineBase::Clean(prtstream& stream, int threshold) {
    for (const auto& record : unplaced_) Age(*record, threshold);
    std::erase_if(unplaced_, [](const auto& record) { return !record->IsInUse(); });

    DeletionHold hold(*this);
    bool deleted = false;
    for (CacheRecord* record : Prioritize()) {
        Age(*record, threshold);
        if (record->GetHits() == CacheRecord::kNotKept && Kill(stream, record, hold)) deleted = true;
    }
    if (deleted) FinishDeleting(stream);
}

bool CacheEngineBase::Kill(prtstream& stream, CacheRecord* record, DeletionHold& hold) {
    if (record->IsLocked() || record->IsInUse() || !hold.Allows(*record)) return false;
    DeleteFromPrinter(stream, record);
    _AddFragmentedLocation(record->GetLocation());
    Forget(record);
    return true;
}

void CacheEngineBase::Delete(prtstream& stream, CacheRecord* record, bool defragmentNow) {
    DeletionHold hold(*this);
    if (!record || !hold.Allows(*record)) return;
    if (onStore_) redo_.push_back({.type = record->GetType(), .id = record->GetID()});
    DeleteFromPrinter(stream, record);
    _AddFragmentedLocation(record->GetLocation());
    if (defragmentNow) _Defragment(stream);
    Forget(record);
    NoteDeletions();
}

void CacheEngineBase::Flush(prtstream& stream) {
    if (withoutMemory_) {
        return OnStore([&] {
            Flush(stream);
            return true;
        });
    }
    DeletionHold hold(*this);
    if (!hold.Take()) return;
    Format_DeleteAll(stream);
    Graphic_DeleteAll(stream);
    Clear();
    _AddFragmentedLocation(cachingLocation_);
    FinishDeleting(stream);
}

void CacheEngineBase::Format_DeleteAll(prtstream& stream) {
    CacheRecord_Format scratch;
    DeleteRange(stream, scratch);
}

void CacheEngineBase::Graphic_DeleteAll(prtstream& stream) {
    CacheRecord_Graphic scratch;
    DeleteRange(stream, scratch);
}

void CacheEngineBase::DeleteRange(prtstream& stream, CacheRecord& scratch) {
    const prtcache& pool = PoolOf(scratch.GetType());
    ledger_->Of(scratch.GetType()).NoteOursEverywhere();
    scratch.SetLocation(cachingLocation_);
    for (std::uint32_t id = pool.GetIDMin(); pool.IsUsableID(id); ++id) {
        scratch.SetID(static_cast<std::int32_t>(id));
        DeleteFromPrinter(stream, &scratch);
    }
}

void CacheEngineBase::Clear() {
    for (const int type : {CacheType::Format, CacheType::Graphic}) {
        while (ONode* record = PoolOf(type).GetHead()) Forget(static_cast<CacheRecord*>(record));
        ledger_->Of(type).NoteOursEverywhere();
    }
    ++ledger_->unsavedFlushes;
    storeOutdated_ = true;
    if (onStore_) redo_.push_back({.everything = true});
    InitList();
}

void CacheEngineBase::ClearLocation(std::int32_t location) {
    InitList();
    for (CacheRecord* record : std::exchange(records_, {})) {
        if (record->GetLocation() == location) Forget(record);
    }
    InitList();
}

void CacheEngineBase::Forget(CacheRecord* record) {
    records_.clear();
    if (!record->IsNew()) storeOutdated_ = true;
    const bool wasUnplaced = std::erase_if(unplaced_, [=](const auto& each) { return each.get() == record; }) != 0;
    if (!wasUnplaced) delete PoolOf(record->GetType()).Remove(record);
}

void CacheEngineBase::FinishDeleting(prtstream& stream) {
    _Defragment(stream);
    NoteDeletions();
}

void CacheEngineBase::NoteDeletions() {
    InitList();
    // Were the job to stop before its end, the next one would recall an identifier that now stands for something else.
    if (inJob_ && storeOutdated_) SaveToPrinterSettings();
}

void CacheEngineBase::_AddFragmentedLocation(std::int32_t location) {
    if (fragments_.Find(location) < 0) fragments_.Push(location);
}

void CacheEngineBase::_Defragment(prtstream& stream) {
    if (fragments_.IsEmpty()) return;
    Defragment(stream, fragments_);
    fragments_.RemoveAll();
}

}  // namespace vornask
