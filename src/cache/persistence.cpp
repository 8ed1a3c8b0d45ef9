// The cache between jobs: in the settings store, and as applications see it.

#include <algorithm>
#include <cstring>
#include <utility>

#include "vornask/cache/cache_engine.h"
#include "vornask/core/event_log.h"
#include "vornask/core/time_utility.h"

namespace vornask {
namespace {

constexpr char kCacheSize[] = "Settings:Cache Size";
constexpr char kCachingLocation[] = "Settings:Caching Location";
constexpr char kNonCachingLocation[] = "Settings:Non-Caching Location";
constexpr char kLastAutomaticFlush[] = "Cache:Last Automatic Flush";
constexpr char kFormatPool[] = "Format Cache";
constexpr char kGraphicPool[] = "Graphic Cache";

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
    const OAutoLock lock(registry.GetMutex());
    withoutStore_ = false;
    cacheSize_ = registry.GetDWORD(kCacheSize, cacheSize_);
    cachingLocation_ = registry.GetInt(kCachingLocation, cachingLocation_);
    nonCachingLocation_ = registry.GetInt(kNonCachingLocation, nonCachingLocation_);

    records_.clear();
    formats_.Load(registry, kFormatPool);
    graphics_.Load(registry, kGraphicPool);
    formats_.CanCache(false);
    graphics_.CanCache(false);
    storeOutdated_ = false;
    if (!lock.KeepsOthersOut()) {
        // What was read may change while the engine uses it.
        formats_.Clear();
        graphics_.Clear();
        GoWithoutStore();
    }
}

void CacheEngineBase::Save(PrinterRegistry& registry) {
    if (withoutStore_) return;
    const OAutoLock lock(registry.GetMutex());
    if (!lock.KeepsOthersOut()) return GoWithoutStore();
    registry.SetDWORD(kCacheSize, cacheSize_);
    registry.SetDWORD(kCachingLocation, cachingLocation_);
    registry.SetDWORD(kNonCachingLocation, nonCachingLocation_);
    formats_.Save(registry, kFormatPool, !inJob_);
    graphics_.Save(registry, kGraphicPool, !inJob_);
    storeOutdated_ = false;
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

void CacheEngineBase::SaveToPrinterSettings() {
    PrinterRegistry registry = GetPrinterSettings();
    Save(registry);
}

void CacheEngineBase::AutoFlush(prtstream& stream, const QDAutoFlushData& request) {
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
