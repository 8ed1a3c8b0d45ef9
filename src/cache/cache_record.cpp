#include "vornask/cache/cache_record.h"

#include <algorithm>

#include "vornask/core/crc32.h"
#include "vornask/core/prtstream.h"
#include "vornask/fields/prtfield_image.h"

namespace vornask {

void CacheRecord::SaveStorage(CacheRecordStorage& storage) const {
    storage = {.Size = size_,
               .Location = location_,
               .ID = static_cast<std::uint16_t>(id_),
               .Age = static_cast<std::uint16_t>(age_),
               .Hits = static_cast<std::uint16_t>(hits_),
               .Locked = locked_,
               .Cached = cached_,
               .Checksum = checksum_};
}

void CacheRecord::LoadStorage(const CacheRecordStorage& storage) {
    size_ = storage.Size;
    location_ = storage.Location;
    id_ = storage.ID;
    age_ = storage.Age;
    hits_ = storage.Hits;
    locked_ = storage.Locked != 0;
    cached_ = storage.Cached != 0;
    checksum_ = storage.Checksum;
}

std::uint32_t CacheRecord::GetUniqueID() const {
    CRC32_Calculator calculator;
    calculator.CRC32(GetType());
    calculator.CRC32(id_);
    calculator.CRC32(location_);
    return calculator.GetValue();
}

void CacheRecord_Format::SetData(const char* data, int length) {
    data_.assign(data, data + std::max(length, 0));
    _Checksum();
}

void CacheRecord_Format::_Checksum() { SetChecksum(CRC32(data_.data(), data_.size())); }

void CacheRecord_Format::Send(prtstream& stream) const { stream << data_; }

void CacheRecord_Graphic::Analyze(const prtfield_image* image) {
    SetSize(image->GetStoredSize());
    SetChecksum(image->GetChecksum());
}

void CacheRecord_Graphic::_Checksum(unsigned char** rows, int byteWidth, int rowCount) {
    CRC32_Calculator calculator;
    for (int row = 0; row < rowCount; ++row) calculator.CRC32(rows[row], std::max(byteWidth, 0));
    SetChecksum(calculator.GetValue());
}

void prtfield_image::SetCacheRecord(CacheEngineBase* engine, CacheRecord_Graphic* record) {
    cacheEngine_ = engine;
    record_ = CacheRecord::Watch(record);
}

}  // namespace vornask
