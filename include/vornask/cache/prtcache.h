#pragma once

#include <cstdint>
#include <vector>

#include "vornask/cache/cache_record.h"
#include "vornask/core/list.h"
#include "vornask/core/registry.h"
#include "vornask/core/string.h"
#include "vornask/export.h"

namespace vornask {

class CacheEngineBase;
class PrinterModel;
class StoredPool;
struct StoredRecord;

/// The records of one kind of item, which it owns, and the range of identifiers that the printer stores them under.
class VORNASK_EXPORT prtcache : public OList {
public:
    /// The settings store keeps 16 bits of an identifier, and the next value stands for none.
    static constexpr std::int32_t kHighestID = 65534;

    /// Takes the other pool's range and leave to cache, and moves its records to the end of this one.
    virtual void StealCachedContentsFrom(prtcache& other);

    /// The range becomes 0 to 99, and nothing may be cached. The records stay.
    void Reset(const PrinterModel* model);
    /// The engine whose locations new records are given.
    void SetEngine(const CacheEngineBase* engine) { engine_ = engine; }
    bool CanCache() const { return canCache_; }
    void CanCache(bool allow) { canCache_ = allow; }

    std::uint32_t GetIDMin() const { return idMin_; }
    std::uint32_t GetIDMax() const { return idMax_; }
    void SetIDRange(std::uint32_t min, std::uint32_t max);
    /// Whether the pool gives this identifier out: it is in the range, and not above `kHighestID`.
    bool IsUsableID(std::int64_t id) const { return id >= idMin_ && id <= idMax_ && id <= kHighestID; }
    /// The lowest free identifier, or `CacheRecord::kNoID`.
    std::int32_t FindID() const;

    /// Gives the record an identifier and a location, and takes it over. A record for which no identifier is free
    /// becomes temporary and stays the caller's.
    void Add(CacheRecord* record);
    /// In the pool's order.
    std::vector<CacheRecord*> GetRecords() const;
    /// The first record with the same content, or null.
    CacheRecord* FindMatch(const CacheRecord& content) const;
    /// The sum of the records' sizes, held within 32 bits.
    std::uint32_t GetMemoryUsed() const;

    /// `name` is the pool's in the store. Saving and loading reverses the order of the records.
    void Load(const PrinterRegistry& registry, const OString& name);
    /// Replaces the records with those that were read from the store. The range stays.
    void Load(const StoredPool& stored);
    /// Appends a record made from one in the store, and answers it.
    CacheRecord* AddStored(const StoredRecord& stored);
    void Save(PrinterRegistry& registry, const OString& name, bool withNewRecords = true) const;

protected:
    ONode* NewNode() const override { return new CacheRecord; }

private:
    static constexpr std::uint32_t kDefaultIDMax = 99;

    std::uint32_t idMin_ = 0;
    std::uint32_t idMax_ = kDefaultIDMax;
    const CacheEngineBase* engine_ = nullptr;
    bool canCache_ = false;
};

class VORNASK_EXPORT prtcache_format : public prtcache {
protected:
    ONode* NewNode() const override { return new CacheRecord_Format; }
};

class VORNASK_EXPORT prtcache_graphic : public prtcache {
protected:
    ONode* NewNode() const override { return new CacheRecord_Graphic; }
};

}  // namespace vornask
