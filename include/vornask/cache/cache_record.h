#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vornask/cache/cache_blocks.h"
#include "vornask/core/list.h"
#include "vornask/core/sha256.h"
#include "vornask/export.h"

namespace vornask {

class prtfield_image;
class prtstream;

/// What the driver remembers of one item in the printer's memory.
class VORNASK_EXPORT CacheRecord : public ONode {
public:
    static constexpr std::int32_t kNoID = -1;
    /// The ages of an item in use.
    static constexpr int kOnCurrentPage = -1;
    static constexpr int kOnStaticPage = -2;
    /// The hits of an item that was stored without leave to cache it, and is deleted once it is out of use.
    static constexpr int kNotKept = -1;

    /// A `CacheType`.
    virtual std::int16_t GetType() const { return CacheType::Format; }

    /// The bytes that the item takes in the printer.
    std::uint32_t GetSize() const { return size_; }
    void SetSize(std::uint32_t size) { size_ = size; }
    std::int32_t GetLocation() const { return location_; }
    void SetLocation(std::int32_t location) { location_ = location; }
    std::int32_t GetID() const { return id_; }
    void SetID(std::int32_t id) { id_ = id; }
    /// A temporary item has no identifier.
    bool IsTemporary() const { return id_ < 0; }
    void SetTemporary() { id_ = kNoID; }

    /// The cleanings since the item was last used; negative while it is in use.
    int GetAge() const { return age_; }
    void SetAge(int age) { age_ = age; }
    void IncrementAge() { ++age_; }
    bool IsInUse() const { return age_ < 0; }
    int GetHits() const { return hits_; }
    void SetHits(int hits) { hits_ = hits; }
    void IncrementHits() { ++hits_; }
    /// A locked item is never evicted.
    bool IsLocked() const { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }
    /// A cached item is static, and so expected to stay in the printer.
    bool IsCached() const { return cached_; }
    void SetCached(bool cached) { cached_ = cached; }
    /// A new item was stored by the latest job, and is in the printer only if that job gets there.
    bool IsNew() const { return new_; }
    void SetNew(bool isNew) { new_ = isNew; }

    /// The identifier, the age and the hits keep their low 16 bits, and read back unsigned.
    void SaveStorage(CacheRecordStorage& storage) const;
    void LoadStorage(const CacheRecordStorage& storage);
    /// How applications name the record: a checksum of its type, identifier and location.
    std::uint32_t GetUniqueID() const;
    /// The SHA-256 of the item's content. The 20 bytes in the settings store do not hold it, so a record read from them
    /// has none until it is given the one kept beside them.
    const std::optional<SHA256::Digest>& GetDigest() const { return digest_; }
    void SetDigest(const std::optional<SHA256::Digest>& digest) { digest_ = digest; }
    /// Whether the two stand for the same content: their checksums, sizes and digests agree. A record without a digest
    /// matches none, since a checksum alone is easily forged.
    bool Match(const CacheRecord& other) const {
        return checksum_ == other.checksum_ && size_ == other.size_ && digest_ && digest_ == other.digest_;
    }

    /// A pointer to the record, or to none, that expires when the record is destroyed. It cannot keep it alive.
    template <class Record>
    static std::weak_ptr<Record> Watch(Record* record) {
        if (!record) return {};
        return std::shared_ptr<Record>(record->life_.token, record);
    }

protected:
    void SetChecksum(std::uint32_t checksum) { checksum_ = checksum; }

private:
    /// Belongs to one record, and is not passed on to its copies.
    struct Life {
        Life() = default;
        Life(const Life& /*other*/) {}
        Life& operator=(const Life& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

        std::shared_ptr<void> token = std::make_shared<char>();
    };

    std::uint32_t size_ = 0;
    std::int32_t location_ = 0;
    std::int32_t id_ = 0;
    int age_ = 0;
    int hits_ = 1;
    bool locked_ = false;
    bool cached_ = false;
    bool new_ = false;
    std::uint32_t checksum_ = 0;
    std::optional<SHA256::Digest> digest_;
    Life life_;
};

/// A label format. Only a record made in this job has the format's commands; after that the printer alone keeps them.
class VORNASK_EXPORT CacheRecord_Format : public CacheRecord {
public:
    /// Copies the commands, and takes the checksum and the digest from them.
    void SetData(const char* data, int length);
    void Send(prtstream& stream) const;

protected:
    void _Checksum();

private:
    std::string data_;
};

class VORNASK_EXPORT CacheRecord_Graphic : public CacheRecord {
public:
    std::int16_t GetType() const override { return CacheType::Graphic; }

    /// Takes the size and the checksum from the image, and the digest from its rows and their size.
    void Analyze(const prtfield_image* image);

protected:
    void _Checksum(unsigned char** rows, int byteWidth, int rowCount);
};

}  // namespace vornask
