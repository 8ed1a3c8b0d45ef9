#include "vornask/cache/prtcache.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "vornask/cache/cache_engine.h"
#include "vornask/core/byte_view.h"

namespace vornask {
namespace {

/// The names of a pool's values in the settings store.
struct ValueNames {
    explicit ValueNames(const std::string& pool)
        : idMin("Settings:" + pool + ":: ID Min"),
          idMax("Settings:" + pool + ":: ID Max"),
          count("Cache:" + pool + ":: Count"),
          data("Cache:" + pool + ":: Data"),
          digests("Cache:" + pool + ":: Digests") {}

    std::string idMin;
    std::string idMax;
    std::string count;
    std::string data;
    std::string digests;
};

/// Beside the records, the store keeps the digest of their content: first the digest of the records' bytes, so that
/// the list is ignored once something that does not know it has written other records, then one digest a record in
/// their order, 32 zero bytes for a record that has none.
class StoredDigests {
public:
    StoredDigests(std::string_view records, std::string_view digests)
        : digests_(digests.starts_with(BytesOf(SHA256::Of(records))) ? digests.substr(kDigestSize) : "") {}

    std::optional<SHA256::Digest> Of(std::size_t index) const {
        const auto digest = ByteView(digests_).Read<SHA256::Digest>(index * kDigestSize);
        return digest == SHA256::Digest() ? std::optional<SHA256::Digest>() : digest;
    }

    static std::string For(std::string_view records, const std::vector<std::optional<SHA256::Digest>>& digests) {
        std::string bytes(BytesOf(SHA256::Of(records)));
        for (const auto& digest : digests) bytes += BytesOf(digest.value_or(SHA256::Digest()));
        return bytes;
    }

private:
    static constexpr std::size_t kDigestSize = sizeof(SHA256::Digest);

    std::string_view digests_;
};

}  // namespace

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
    const ValueNames names(name.ToUtf8());
    SetIDRange(registry.GetDWORD(names.idMin, idMin_), registry.GetDWORD(names.idMax, idMax_));
    Clear();

    const std::string data = registry.GetBinary(names.data);
    const std::string digests = registry.GetBinary(names.digests);
    const StoredDigests stored(data, digests);
    const auto count = std::min<std::size_t>(registry.GetDWORD(names.count), data.size() / sizeof(CacheRecordStorage));
    // The printer holds one item under an identifier, so a record that claims one already taken is false.
    std::vector<bool> taken(UINT16_MAX + 1);
    for (std::size_t index = 0; index < count; ++index) {
        const auto storage = ByteView(data).ReadOrZero<CacheRecordStorage>(index * sizeof(CacheRecordStorage));
        if (taken[storage.ID]) continue;
        taken[storage.ID] = true;
        auto* record = static_cast<CacheRecord*>(NewNode());
        record->LoadStorage(storage);
        record->SetDigest(stored.Of(index));
        AddTail(record);
    }
}

void prtcache::Save(PrinterRegistry& registry, const OString& name, bool withNewRecords) const {
    std::string data;
    std::vector<std::optional<SHA256::Digest>> digests;
    for (const ONode* node = GetTail(); node; node = GetPrev(node)) {
        const auto& record = static_cast<const CacheRecord&>(*node);
        if (record.IsNew() && !withNewRecords) continue;
        CacheRecordStorage storage{};
        record.SaveStorage(storage);
        data += BytesOf(storage);
        digests.push_back(record.GetDigest());
    }

    const ValueNames names(name.ToUtf8());
    const OAutoLock inOneStep(registry.GetMutex());
    registry.SetDWORD(names.idMin, idMin_);
    registry.SetDWORD(names.idMax, idMax_);
    registry.SetDWORD(names.count, static_cast<std::uint32_t>(data.size() / sizeof(CacheRecordStorage)));
    if (data.empty()) return;
    registry.SetBinary(names.data, data);
    registry.SetBinary(names.digests, StoredDigests::For(data, digests));
}

}  // namespace vornask
