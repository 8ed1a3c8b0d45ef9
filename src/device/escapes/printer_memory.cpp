// The escapes by which an application manages the printer's memory, and registers serial numbers.

#include <functional>
#include <optional>

#include "vornask/cache/cache_engine.h"

#include "device/escapes/escapes.h"

namespace vornask {
namespace {

/// During a job the engine is ahead of the settings store, and loading would forget what the job has stored and uses.
void LoadCache(prtdev& device) {
    if (!device.InDocument() || device.is_passthrough()) device.GetCacheEngine()->Load(device.GetRegistry());
    device.GetCacheEngine()->InitList();
}

void SaveCache(prtdev& device) {
    PrinterRegistry registry = device.GetRegistry();
    device.GetCacheEngine()->Save(registry);
}

/// Does what the application asks of the cache: on the records of the job that uses the printer's memory, and else on
/// the store's, saving them when `request` answers true.
void OnCache(prtdev& device, const std::function<bool()>& request) {
    CacheEngineBase& cache = *device.GetCacheEngine();
    if (cache.IsWithoutMemory()) return cache.OnStore(request);
    LoadCache(device);
    if (request()) SaveCache(device);
}

std::optional<std::string_view> SerialFileName(ByteView in) {
    const std::size_t start = in.ReadOrZero<std::uint16_t>();
    const auto skipped = in.String(start);
    return skipped ? in.String(start + skipped->size() + 1) : std::nullopt;
}

}  // namespace

std::uint32_t Escapes::DrawCachedGraphic(const EscapeCall& call) {
    call.device.prtdev::StartPage();
    if (const auto request = call.in.Read<QDDrawCachedGraphic>()) {
        call.device.DrawCachedGraphic(request->CacheID, request->X, request->Y);
    }
    return 1;
}

std::uint32_t Escapes::AutoFlushCache(const EscapeCall& call) {
    prtdev& device = call.device;
    device.prtdev::StartDocW();
    const auto request = call.in.Read<QDAutoFlushData>();
    if (!request || !device.cache_) return 1;

    // A raw job has no cache steps of its own to load before the flush and to save after it.
    if (!device.is_passthrough()) {
        device.cache_->AutoFlush(*device.stream_, *request);
        return 1;
    }
    OnCache(device, [&] {
        device.cache_->AutoFlush(*device.stream_, *request);
        return true;
    });
    return 1;
}

bool IsWholeCacheOperation(ByteView in) {
    const auto action = in.Read<std::uint16_t>();
    return action && (action != CacheAction::ClearLocation || in.Read<QDCacheOperation>());
}

std::uint32_t Escapes::CacheOperation(const EscapeCall& call) {
    prtdev& device = call.device;
    CacheEngineBase* cache = device.cache_;
    if (!call.in || !cache) return 1;

    device.ResetState();
    OnCache(device, [&] {
        switch (call.in.ReadOrZero<std::uint16_t>()) {
            case CacheAction::Flush: cache->Flush(*device.stream_); break;
            case CacheAction::Reset: cache->Reset(device.model_); break;
            case CacheAction::Clear: cache->Clear(); break;
            case CacheAction::ClearLocation:
                cache->ClearLocation(call.in.ReadOrZero<QDCacheOperation>().Location);
                break;
            default: break;
        }
        return true;
    });
    return 1;
}

std::uint32_t Escapes::GetCacheSettings(const EscapeCall& call) {
    if (!call.device.cache_) return 0;
    QDCacheSettings settings{};
    if (call.out) {
        OnCache(call.device, [&] {
            call.device.cache_->GetCacheSettings(&settings);
            return false;
        });
    }
    return call.Answer(BytesOf(settings));
}

std::uint32_t Escapes::SetCacheSettings(const EscapeCall& call) {
    if (!call.device.cache_) return 0;
    if (const auto settings = call.in.Read<QDCacheSettings>()) {
        OnCache(call.device, [&] {
            call.device.cache_->SetCacheSettings(&*settings);
            return true;
        });
    }
    return sizeof(QDCacheSettings);
}

std::uint32_t Escapes::GetCacheInfo(const EscapeCall& call) {
    if (!call.device.cache_) return 0;
    int size = 0;
    OnCache(call.device, [&] {
        size = call.device.cache_->GetCacheInfo(call.out);
        return false;
    });
    return size;
}

std::uint32_t Escapes::CacheRecordOperation(const EscapeCall& call) {
    prtdev& device = call.device;
    CacheEngineBase* cache = device.cache_;
    const auto request = call.in.Read<QDCacheRecordOperation>();
    if (!request || !cache) return 0;

    device.ResetState();
    // A job without the printer's memory sends no sample, since the job that uses it may replace the item first.
    const bool mayPrint = !cache->IsWithoutMemory();
    OnCache(device, [&] {
        CacheRecord* record = cache->FindRecordByUniqueID(request->UniqueID);
        if (!record) return false;
        switch (request->Action) {
            case CacheRecordAction::PrintSample:
                if (mayPrint) cache->PrintSample(*device.stream_, record);
                break;
            case CacheRecordAction::Delete: cache->Delete(*device.stream_, record, true); break;
            case CacheRecordAction::Lock: cache->SetLocked(*record, true); break;
            case CacheRecordAction::Unlock: cache->SetLocked(*record, false); break;
            default: break;
        }
        return true;
    });
    return 0;
}

bool IsWholeSerialNumberRegistration(ByteView in) {
    const auto size = in.Read<std::uint16_t>();
    return size && in.Holds(0, *size) && (!SizedHeader<QDSerialNumberRegistration>(in).HasFile || SerialFileName(in));
}

std::uint32_t Escapes::RegisterSerialNumber(const EscapeCall& call) {
    if (!call.in) return 1;
    const auto header = SizedHeader<QDSerialNumberRegistration>(call.in);
    call.device.state_.records.serialNumbers.push_back({
        .enabled = header.HasFile != 0,
        .fileName = header.HasFile ? SerialFileName(call.in).value_or("") : "",
        .sequenceLength = header.SequenceLength,
        .copies = header.Copies,
    });
    return 1;
}

}  // namespace vornask
