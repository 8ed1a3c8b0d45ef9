/*
 * Gives cached formats and graphics their identity and their saved form. Content is known by a
 * 32-bit checksum and a SHA-256 digest, taken from a format's bytes or a graphic's rows. Storage
 * carries only the checksum, so a loaded record has no digest until one is set again.
 */
#include "vornask/cache/cache_record.h"

#include <algorithm>

#include "vornask/core/byte_view.h"
#include "vornask/core/crc32.h"
#include "vornask/core/prtstream.h"
#include "vornask/fields/prtfield_image.h"

namespace vornask {
namespace {

/// A graphic's digest covers the shape of its rows too: the same bytes cut into other rows are another graphic.
SHA256 GraphicDigest(std::int32_t byteWidth, std::int32_t rowCount, std::int32_t planes) {
    // Two rows of 8 bytes and four rows of 4 hold the same 16 bytes; these numbers tell them
    // apart.
    const std::int32_t shape[] = {byteWidth, rowCount, planes};
    SHA256 digest;
    digest.Update(BytesOf(shape));
    return digest;
}

}  // namespace

void CacheRecord::SaveStorage(CacheRecordStorage& storage) const {
    // ID, age and hits are cut to 16 bits, so only values from 0 to 65535 come back unchanged.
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
    // A digest left from earlier content would not belong to the loaded checksum.
    digest_.reset();
}

std::uint32_t CacheRecord::GetUniqueID() const {
    // The location counts too, so the value changes when the item moves.
    CRC32_Calculator calculator;
    calculator.CRC32(GetType());
    calculator.CRC32(id_);
    calculator.CRC32(location_);
    return calculator.GetValue();
}

void CacheRecord_Format::SetData(const char* data, int length) {
    // The bytes are copied, so the caller's buffer may go; a negative length counts as empty.
    data_.assign(data, data + std::max(length, 0));
    _Checksum();
}

void CacheRecord_Format::_Checksum() {
    SetChecksum(CRC32(data_.data(), data_.size()));
    SetDigest(SHA256::Of(data_));
}

void CacheRecord_Format::Send(prtstream& stream) const { stream << data_; }

void CacheRecord_Graphic::Analyze(const prtfield_image* image) {
    SetSize(image->GetStoredSize());
    SetChecksum(image->GetChecksum());
    SHA256 digest = GraphicDigest(image->GetByteWidth(), image->GetRows(), image->GetPlanes());
    for (std::int32_t plane = 0; plane < image->GetPlanes(); ++plane) {
        for (std::int32_t row = 0; row < image->GetRows(); ++row) {
            digest.Update(image->GetRow(row, plane), image->GetByteWidth());
        }
    }
    SetDigest(digest.Finish());
}

// For bare rows of a single plane. The shape and the rows enter the digest in the same order as in
// Analyze, so an image of one plane with equal rows gets an equal digest.
void CacheRecord_Graphic::_Checksum(unsigned char** rows, int byteWidth, int rowCount) {
    CRC32_Calculator calculator;
    SHA256 digest = GraphicDigest(std::max(byteWidth, 0), std::max(rowCount, 0), 1);
    for (int row = 0; row < rowCount; ++row) {
        calculator.CRC32(rows[row], std::max(byteWidth, 0));
        digest.Update(rows[row], std::max(byteWidth, 0));
    }
    SetChecksum(calculator.GetValue());
    SetDigest(digest.Finish());
}

void prtfield_image::SetCacheRecord(CacheEngineBase* engine, CacheRecord_Graphic* record) {
    cacheEngine_ = engine;
    // The image only watches the record, which remains with the engine.
    record_ = CacheRecord::Watch(record);
}

}  // namespace vornask
