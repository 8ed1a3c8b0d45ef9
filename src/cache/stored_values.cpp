#include "cache/stored_values.h"

#include <algorithm>
#include <string_view>

#include "vornask/cache/cache_record.h"
#include "vornask/core/byte_view.h"

namespace vornask {
namespace {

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

    static std::string For(std::string_view records, const std::vector<StoredRecord>& stored) {
        std::string bytes(BytesOf(SHA256::Of(records)));
        for (const StoredRecord& record : stored) bytes += BytesOf(record.digest.value_or(SHA256::Digest()));
        return bytes;
    }

private:
    static constexpr std::size_t kDigestSize = sizeof(SHA256::Digest);

    std::string_view digests_;
};

/// The names of the values of a `QDCacheSettings`, in its order.
const std::array<std::string, 7>& SettingNames() {
    static const std::array<std::string, 7> names = {"Settings:Cache Size",
                                                     StoredPoolNames(kFormatPool).idMin,
                                                     StoredPoolNames(kFormatPool).idMax,
                                                     StoredPoolNames(kGraphicPool).idMin,
                                                     StoredPoolNames(kGraphicPool).idMax,
                                                     "Settings:Caching Location",
                                                     "Settings:Non-Caching Location"};
    return names;
}

}  // namespace

StoredSettings ReadSettings(const PrinterRegistry& registry, const StoredSettings& fallback) {
    StoredSettings settings{};
    for (std::size_t i = 0; i < settings.size(); ++i) settings[i] = registry.GetDWORD(SettingNames()[i], fallback[i]);
    return settings;
}

void WriteSettings(PrinterRegistry& registry, const StoredSettings& settings) {
    for (std::size_t i = 0; i < settings.size(); ++i) registry.SetDWORD(SettingNames()[i], settings[i]);
}

StoredRecord StoredRecord::Of(const CacheRecord& record) {
    StoredRecord stored{.image = {}, .digest = record.GetDigest()};
    record.SaveStorage(stored.image);
    return stored;
}

bool StoredRecord::IsSameItem(const StoredRecord& other) const {
    return image.ID == other.image.ID && image.Size == other.image.Size && image.Location == other.image.Location &&
           image.Checksum == other.image.Checksum && digest == other.digest;
}

StoredRecord StoredRecord::Doubtful() const {
    StoredRecord doubtful = *this;
    doubtful.digest.reset();
    doubtful.image.Cached = 0;
    return doubtful;
}

StoredPool StoredPool::Read(const PrinterRegistry& registry, const std::string& pool) {
    const StoredPoolNames names(pool);
    StoredPool stored;
    stored.count_ = registry.GetDWORD(names.count);
    if (stored.count_ == 0) return stored;
    stored.data_ = registry.GetBinary(names.data);
    stored.digests_ = registry.GetBinary(names.digests);
    return stored;
}

StoredPool StoredPool::Write(PrinterRegistry& registry, const std::string& pool,
                             const std::vector<StoredRecord>& records) {
    StoredPool stored;
    stored.count_ = static_cast<std::uint32_t>(records.size());
    for (const StoredRecord& record : records) stored.data_ += BytesOf(record.image);

    const StoredPoolNames names(pool);
    registry.SetDWORD(names.count, stored.count_);
    if (records.empty()) return stored;
    stored.digests_ = StoredDigests::For(stored.data_, records);
    registry.SetBinary(names.data, stored.data_);
    registry.SetBinary(names.digests, stored.digests_);
    return stored;
}

void StoredPool::ForEach(const std::function<void(const StoredRecord&)>& visit) const {
    const StoredDigests digests(data_, digests_);
    const auto count = std::min<std::size_t>(count_, data_.size() / sizeof(CacheRecordStorage));
    std::vector<bool> taken(UINT16_MAX + 1);
    for (std::size_t index = 0; index < count; ++index) {
        const auto image = ByteView(data_).ReadOrZero<CacheRecordStorage>(index * sizeof(CacheRecordStorage));
        if (taken[image.ID]) continue;
        taken[image.ID] = true;
        visit({.image = image, .digest = digests.Of(index)});
    }
}

std::vector<StoredRecord> StoredPool::Records() const {
    std::vector<StoredRecord> records;
    ForEach([&](const StoredRecord& record) { records.push_back(record); });
    return records;
}

}  // namespace vornask
