// The cache between jobs: in the settings store, and as applications see it.

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "vornask/cache/cache_engine.h"
#include "vornask/core/event_log.h"
#include "vornask/core/time_utility.h"

#include "cache/store_ledger.h"
#include "foundation/scoped_value.h"

namespace vornask {
namespace {

constexpr char kLastAutomaticFlush[] = "Cache:Last Automatic Flush";

const char* PoolName(int type) { return type == CacheType::Graphic ? kGraphicPool : kFormatPool; }

/// 0 for a request without a schedule.
std::int32_t DaysBetweenFlushes(const QDAutoFlushData& request) {
    switch (request.Mode) {
        case AutoFlushMode::Daily: return 1;
        case AutoFlushMode::Weekly: return 7;
        case AutoFlushMode::Monthly: return TimeUtility::DaysInPreviousMonth(request.Month, request.Year);
        default: return 0;
    }
}

bool IsFlushDue(const QDAutoFlushData& request, std::int32_t today, std::int32_t last) {
    if (request.Mode == AutoFlushMode::OnRequest) return request.Flag != 0;
    const std::int32_t interval = DaysBetweenFlushes(request);
    return interval != 0 && today - interval >= last;
}

QDCacheInfoEntry EntryOf(const CacheRecord& record, const OString& name) {
    QDCacheInfoEntry entry = {.UniqueID = record.GetUniqueID(),
                              .Type = record.GetType(),
                              .Locked = record.IsLocked(),
                              .ID = record.GetID(),
                              .Location = record.GetLocation(),
                              .Size = record.GetSize(),
                              .Age = static_cast<std::uint16_t>(record.GetAge()),
                              .Hits = static_cast<std::uint16_t>(record.GetHits())};
    SetFieldText(entry.Name, name.Narrow());
    return entry;
}

}  // namespace

void CacheEngineBase::Load(const PrinterRegistry& registry) {
    // A job starts with what the file holds, whatever the mark of the last save says.
    registry.ReadAgain();
    const OAutoLock lock(registry.GetMutex());
    registry.GetChangeMarkOnUnlock(ledger_->mark);
    withoutStore_ = false;
    QDCacheSettings settings{};
    GetCacheSettings(&settings);
    ledger_->settings = ReadSettings(registry, ToStored(settings));
    settings = FromStored(ledger_->settings);
    SetCacheSettings(&settings);
    ledger_->flushes = registry.GetDWORD(kFlushCount);
    ledger_->unsavedFlushes = 0;

    records_.clear();
    for (const int type : {CacheType::Format, CacheType::Graphic}) {
        StoredPool stored = StoredPool::Read(registry, PoolName(type));
        PoolOf(type).Load(stored);
        PoolOf(type).CanCache(false);
        ledger_->Of(type).Start(std::move(stored));
    }
    storeOutdated_ = false;
    if (!lock.KeepsOthersOut()) {
        // What was read may change while the engine uses it.
        formats_.Clear();
        graphics_.Clear();
        GoWithoutStore();
    }
}

void CacheEngineBase::Save(PrinterRegistry& registry) {
    if (!UsesMemory()) return;
    const OAutoLock lock(registry.GetMutex());
    if (!lock.KeepsOthersOut()) return GoWithoutStore();
    TakeOthersChanges(registry);

    QDCacheSettings settings{};
    GetCacheSettings(&settings);
    ledger_->settings = ToStored(settings);
    WriteSettings(registry, ledger_->settings);
    if (ledger_->unsavedFlushes != 0) {
        ledger_->flushes += std::exchange(ledger_->unsavedFlushes, 0);
        registry.SetDWORD(kFlushCount, ledger_->flushes);
    }
    for (const int type : {CacheType::Format, CacheType::Graphic}) {
        PoolLedger& ledger = ledger_->Of(type);
        ledger.Saved(StoredPool::Write(registry, PoolName(type), ledger.ToSave(PoolOf(type).GetRecords(), !inJob_)));
    }
    storeOutdated_ = false;
}

void CacheEngineBase::TakeOthersChanges(const PrinterRegistry& registry) {
    registry.GetChangeMarkOnUnlock(ledger_->mark);
    // A setting that another has changed, and this job has not, becomes the other's.
    QDCacheSettings settings{};
    GetCacheSettings(&settings);
    StoredSettings ours = ToStored(settings);
    const StoredSettings stored = ReadSettings(registry, ledger_->settings);
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (ours[i] == ledger_->settings[i]) ours[i] = stored[i];
    }
    ledger_->settings = stored;
    settings = FromStored(ours);
    SetCacheSettings(&settings);

    const std::uint32_t flushes = registry.GetDWORD(kFlushCount, ledger_->flushes);
    const bool flushedByOthers = std::exchange(ledger_->flushes, flushes) != flushes;
    for (const int type : {CacheType::Format, CacheType::Graphic}) {
        PoolLedger& ledger = ledger_->Of(type);
        if (flushedByOthers) ledger.NoteOthersEverywhere();
        DoubtRecords(type, ledger.Update(StoredPool::Read(registry, PoolName(type))), flushedByOthers);
        TakeInLocks(type);
    }
}

void CacheEngineBase::TakeInLocks(int type) {
    const PoolLedger& ledger = ledger_->Of(type);
    const auto& known = ledger.Known();
    for (CacheRecord* record : PoolOf(type).GetRecords()) {
        if (ledger.IsLockOurs(record->GetID())) continue;
        const auto stored = known.find(record->GetID());
        if (stored != known.end() && stored->second.IsSameItem(StoredRecord::Of(*record))) {
            record->SetLocked(stored->second.image.Locked != 0);
        }
    }
}

void CacheEngineBase::SetLocked(CacheRecord& record, bool locked) {
    record.SetLocked(locked);
    ledger_->Of(record.GetType()).NoteLock(record.GetID());
}

void CacheEngineBase::DoubtRecords(int type, const std::vector<std::int32_t>& ids, bool everywhere) {
    if (ids.empty() && !everywhere) return;
    prtcache& pool = PoolOf(type);
    std::map<std::int32_t, CacheRecord*> held;
    for (CacheRecord* record : pool.GetRecords()) held.emplace(record->GetID(), record);
    // What this job stored itself is in the printer for the rest of the job, whatever another job does before or after.
    for (const auto& [id, record] : held) {
        if (!record->IsNew() && (everywhere || std::binary_search(ids.begin(), ids.end(), id))) record->SetDigest({});
    }
    // Where it holds nothing, it takes the other's record without a digest, so as not to give that identifier out.
    bool added = false;
    for (const auto& [id, stored] : ledger_->Of(type).Known()) {
        if (held.contains(id) || !(everywhere || std::binary_search(ids.begin(), ids.end(), id))) continue;
        pool.AddStored(stored.Doubtful());
        added = true;
    }
    if (added) InitList();
}

void CacheEngineBase::LookForOtherJobs() {
    if (!inJob_ || !UsesMemory()) return;
    const PrinterRegistry registry = GetPrinterSettings();
    const OAutoLock lock(registry.GetMutex());
    if (!lock.KeepsOthersOut()) return GoWithoutStore();
    // Nobody has saved since the job last read or wrote the store, so it holds what the job knows.
    if (ledger_->mark && registry.GetChangeMark() == ledger_->mark) return;
    TakeOthersChanges(registry);
}

void CacheEngineBase::GoWithoutStore() {
    withoutStore_ = true;
    if (std::exchange(reportedThisJob_, true)) return;
    const auto log = OEventLog::NewOEventLog(kDriverEventLogName);
    if (log && log->IsLogEnabled(kLogErrors)) {
        log->LogErrorEvent(
            "The printer's settings could not be locked, so this job does not use the printer's memory.");
    }
}

void CacheEngineBase::GoWithoutMemory() {
    records_.clear();
    formats_.Clear();
    graphics_.Clear();
    InitList();
    if (claim_.GetOutcome() != MemoryClaim::Outcome::HeldByAnother || std::exchange(reportedThisJob_, true)) return;
    const auto log = OEventLog::NewOEventLog(kDriverEventLogName);
    if (log && log->IsLogEnabled(kLogErrors)) {
        log->LogErrorEvent("Another job is using the printer's memory, so this job does not use it.");
    }
}

void CacheEngineBase::OnStore(const std::function<bool()>& request) {
    PrinterRegistry registry = GetPrinterSettings();
    {
        const ScopedValue betweenJobs(inJob_, false);
        const ScopedValue withMemory(withoutMemory_, false);
        const ScopedValue noted(onStore_, true);
        Load(registry);
        InitList();
        if (request()) Save(registry);
    }
    GoWithoutMemory();
}

void CacheEngineBase::RedoOnStore() {
    if (redo_.empty()) return;
    PrinterRegistry registry = GetPrinterSettings();
    const OAutoLock lock(registry.GetMutex());
    if (!lock.KeepsOthersOut()) {
        redo_.clear();
        const auto log = OEventLog::NewOEventLog(kDriverEventLogName);
        if (log && log->IsLogEnabled(kLogErrors)) {
            log->LogErrorEvent(
                "The printer's settings could not be locked, so they do not learn what this job deleted.");
        }
        return;
    }
    for (const StoreChange& change : std::exchange(redo_, {})) {
        if (change.everything) {
            for (const int type : {CacheType::Format, CacheType::Graphic})
                StoredPool::Write(registry, PoolName(type), {});
            registry.SetDWORD(kFlushCount, registry.GetDWORD(kFlushCount) + 1);
            continue;
        }
        // Whatever the store holds there now may have been stored before the deletion reached the printer.
        std::vector<StoredRecord> records = StoredPool::Read(registry, PoolName(change.type)).Records();
        const auto held = std::find_if(records.begin(), records.end(), [&](const StoredRecord& record) {
            return record.image.ID == static_cast<std::uint16_t>(change.id);
        });
        if (held == records.end()) continue;
        *held = held->Doubtful();
        StoredPool::Write(registry, PoolName(change.type), records);
    }
}

void CacheEngineBase::SaveToPrinterSettings() {
    PrinterRegistry registry = GetPrinterSettings();
    Save(registry);
}

void CacheEngineBase::AutoFlush(prtstream& stream, const QDAutoFlushData& request) {
    if (withoutMemory_) {
        return OnStore([&] {
            AutoFlush(stream, request);
            return true;
        });
    }
    if (withoutStore_) return;
    PrinterRegistry registry = GetPrinterSettings();
    const std::int32_t today = TimeUtility::DaysSince1980(request.Month, request.Day, request.Year);
    if (!IsFlushDue(request, today, registry.GetInt(kLastAutomaticFlush))) return;
    registry.SetDWORD(kLastAutomaticFlush, today);
    Flush(stream);
}

void CacheEngineBase::GetCacheSettings(QDCacheSettings* settings) const {
    *settings = {.CacheSize = cacheSize_,
                 .FormatIDMin = formats_.GetIDMin(),
                 .FormatIDMax = formats_.GetIDMax(),
                 .GraphicIDMin = graphics_.GetIDMin(),
                 .GraphicIDMax = graphics_.GetIDMax(),
                 .CachingLocation = cachingLocation_,
                 .NonCachingLocation = nonCachingLocation_};
}

void CacheEngineBase::SetCacheSettings(const QDCacheSettings* settings) {
    cacheSize_ = settings->CacheSize;
    formats_.SetIDRange(settings->FormatIDMin, settings->FormatIDMax);
    graphics_.SetIDRange(settings->GraphicIDMin, settings->GraphicIDMax);
    cachingLocation_ = settings->CachingLocation;
    nonCachingLocation_ = settings->NonCachingLocation;
}

int CacheEngineBase::GetCacheInfo(void* buffer) const {
    const auto size = static_cast<int>(sizeof(QDCacheInfo) + records_.size() * sizeof(QDCacheInfoEntry));
    if (!buffer) return size;

    auto append = [end = static_cast<char*>(buffer)](const auto& part) mutable {
        std::memcpy(end, &part, sizeof part);
        end += sizeof part;
    };
    append(QDCacheInfo{.HeaderSize = sizeof(QDCacheInfo),
                       .TotalSize = static_cast<std::uint16_t>(size),
                       .Count = static_cast<std::uint16_t>(records_.size()),
                       .EntrySize = sizeof(QDCacheInfoEntry),
                       .CacheSize = cacheSize_,
                       .MemoryUsed = static_cast<std::uint32_t>(std::min<std::uint64_t>(memoryUsed_, UINT32_MAX))});
    for (const CacheRecord* record : records_) append(EntryOf(*record, Name(record)));
    return size;
}

CacheRecord* CacheEngineBase::FindRecordByUniqueID(std::uint32_t uniqueID) const {
    const auto found = std::find_if(records_.begin(), records_.end(),
                                    [=](const CacheRecord* record) { return record->GetUniqueID() == uniqueID; });
    return found == records_.end() ? nullptr : *found;
}

}  // namespace vornask
