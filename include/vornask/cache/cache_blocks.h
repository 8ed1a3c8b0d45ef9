#pragma once

// The layouts in which the settings store and applications see the printer's memory.

#include <cstddef>
#include <cstdint>

namespace vornask {

namespace CacheType {
enum : std::int16_t { Format = 0, Graphic = 1 };
}  // namespace CacheType

/// One record in the settings store. Its type follows from the pool that it is stored under.
struct CacheRecordStorage {
    std::uint32_t Size;
    std::int32_t Location;
    std::uint16_t ID;
    std::uint16_t Age;
    std::uint16_t Hits;
    std::uint8_t Locked;
    std::uint8_t Cached;
    std::uint32_t Checksum;
};
static_assert(sizeof(CacheRecordStorage) == 20 && offsetof(CacheRecordStorage, Locked) == 14);

struct QDCacheSettings {
    /// The printer memory for stored items, in bytes. It decides only what is evicted: before an item is stored, what
    /// is least worth keeping is evicted until the item fits. One larger than this first evicts all that can be
    /// evicted, and is then stored all the same.
    std::uint32_t CacheSize;
    std::uint32_t FormatIDMin;
    std::uint32_t FormatIDMax;
    std::uint32_t GraphicIDMin;
    std::uint32_t GraphicIDMax;
    std::int32_t CachingLocation;
    std::int32_t NonCachingLocation;
};
static_assert(sizeof(QDCacheSettings) == 28);

namespace AutoFlushMode {
enum : std::uint16_t { OnRequest = 0, Daily = 1, Weekly = 2, Monthly = 3 };
}  // namespace AutoFlushMode

/// Today's date, and how often the printer's memory is to be emptied.
struct QDAutoFlushData {
    std::uint16_t Year;
    std::uint16_t Month;
    std::uint16_t Day;
    std::uint16_t Reserved;
    std::uint16_t Mode;
    std::uint16_t Flag;  ///< With `AutoFlushMode::OnRequest`, asks for a flush now.
};
static_assert(sizeof(QDAutoFlushData) == 12 && offsetof(QDAutoFlushData, Mode) == 8);

/// The answer of `CacheEngineBase::GetCacheInfo`: this header, and an entry for each record.
struct QDCacheInfo {
    std::uint16_t HeaderSize;
    std::uint16_t TotalSize;  ///< The low 16 bits.
    std::uint16_t Count;
    std::uint16_t EntrySize;
    std::uint32_t CacheSize;
    std::uint32_t MemoryUsed;
};
static_assert(sizeof(QDCacheInfo) == 16);

struct QDCacheInfoEntry {
    std::uint32_t UniqueID;
    std::int16_t Type;
    std::uint16_t Locked;
    std::int32_t ID;
    std::int32_t Location;
    std::uint32_t Size;
    std::uint16_t Age;
    std::uint16_t Hits;
    char Name[32];
};
static_assert(sizeof(QDCacheInfoEntry) == 56 && offsetof(QDCacheInfoEntry, Name) == 24);

/// The block of `EscapeCode::DrawCachedGraphic`. The position counts from where the graphic was kept.
struct QDDrawCachedGraphic {
    std::uint16_t Reserved[2];
    std::int32_t X;
    std::int32_t Y;
    std::uint32_t CacheID;
};
static_assert(sizeof(QDDrawCachedGraphic) == 16);

namespace CacheAction {
enum : std::uint16_t { Flush = 0, Reset = 2, Clear = 3, ClearLocation = 4 };
}  // namespace CacheAction

/// The block of `EscapeCode::CacheOperation`. It may end before a location that is not needed.
struct QDCacheOperation {
    std::uint16_t Action;
    std::uint16_t Reserved;
    std::int32_t Location;
};
static_assert(sizeof(QDCacheOperation) == 8);

namespace CacheRecordAction {
enum : std::uint32_t { PrintSample = 0, Delete = 1, Lock = 2, Unlock = 3 };
}  // namespace CacheRecordAction

/// The block of `EscapeCode::CacheRecordOperation`.
struct QDCacheRecordOperation {
    std::uint32_t UniqueID;
    std::uint32_t Action;
};
static_assert(sizeof(QDCacheRecordOperation) == 8);

}  // namespace vornask
