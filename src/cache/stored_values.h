#pragma once

// The cache's values in the settings store.

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vornask/cache/cache_blocks.h"
#include "vornask/core/registry.h"
#include "vornask/core/sha256.h"

namespace vornask {

class CacheRecord;

inline constexpr char kFormatPool[] = "Format Cache";
inline constexpr char kGraphicPool[] = "Graphic Cache";
/// How many times the printer's memory has been flushed or its records cleared, so that a job that runs meanwhile
/// learns of it. Missing until the first.
inline constexpr char kFlushCount[] = "Cache:Flush Count";

/// The values of a `QDCacheSettings`, in its order.
using StoredSettings = std::array<std::uint32_t, 7>;
static_assert(sizeof(StoredSettings) == sizeof(QDCacheSettings));

inline StoredSettings ToStored(const QDCacheSettings& settings) { return std::bit_cast<StoredSettings>(settings); }
inline QDCacheSettings FromStored(const StoredSettings& settings) { return std::bit_cast<QDCacheSettings>(settings); }
/// A value that the store lacks reads as the fallback's.
StoredSettings ReadSettings(const PrinterRegistry& registry, const StoredSettings& fallback);
void WriteSettings(PrinterRegistry& registry, const StoredSettings& settings);

/// One record in the store: its 20 bytes, and the digest kept beside them.
struct StoredRecord {
    static StoredRecord Of(const CacheRecord& record);

    /// Whether the two stand for one item under one identifier. Ages, hits and locks change as items are used, and are
    /// not part of it.
    bool IsSameItem(const StoredRecord& other) const;
    /// The record of an identifier whose item nobody knows: it has no digest and is not worth keeping.
    StoredRecord Doubtful() const;

    CacheRecordStorage image;
    std::optional<SHA256::Digest> digest;
};

/// The values of one pool's records, as they were read or written.
class StoredPool {
public:
    static StoredPool Read(const PrinterRegistry& registry, const std::string& pool);
    /// Writes the records, in this order, and answers what the store then holds.
    static StoredPool Write(PrinterRegistry& registry, const std::string& pool,
                            const std::vector<StoredRecord>& records);

    /// In stored order, one an identifier: the printer holds one item under each, so a later record that claims an
    /// identifier already taken is false.
    void ForEach(const std::function<void(const StoredRecord&)>& visit) const;
    std::vector<StoredRecord> Records() const;

    /// Without records, what the bytes hold does not matter.
    bool operator==(const StoredPool& other) const {
        return count_ == other.count_ && (count_ == 0 || (data_ == other.data_ && digests_ == other.digests_));
    }

private:
    std::uint32_t count_ = 0;
    std::string data_;
    std::string digests_;
};

/// The names of a pool's values in the settings store.
struct StoredPoolNames {
    explicit StoredPoolNames(const std::string& name)
        : pool(name),
          idMin("Settings:" + name + ":: ID Min"),
          idMax("Settings:" + name + ":: ID Max"),
          count("Cache:" + name + ":: Count"),
          data("Cache:" + name + ":: Data"),
          digests("Cache:" + name + ":: Digests") {}

    std::string pool;
    std::string idMin;
    std::string idMax;
    std::string count;
    std::string data;
    std::string digests;
};

}  // namespace vornask
