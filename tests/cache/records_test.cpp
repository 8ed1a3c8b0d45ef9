/*
 * Checks how cache records and their pool keep their state. A record is packed into fixed storage
 * and read back by another record; a pool picks identifiers within a range and goes through a save
 * and a load. The pool tests fill it from a list of identifiers and compare what it then gives or
 * holds. The last test covers a kept graphic's x position.
 */
#include <memory>

#include "vornask/cache/cache_engine.h"
#include "vornask/core/byte_view.h"
#include "vornask/core/crc32.h"

namespace vornask::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

void AddRecords(prtcache& pool, std::initializer_list<std::int32_t> ids) {
    for (const std::int32_t id : ids) {
        auto* record = new CacheRecord_Graphic;
        record->SetID(id);
        pool.AddTail(record);
    }
}

std::vector<std::int32_t> IDsOf(const prtcache& pool) {
    std::vector<std::int32_t> ids;
    for (const CacheRecord* record : pool.GetRecords()) ids.push_back(record->GetID());
    return ids;
}

TEST(CacheRecord, IsStoredInTwentyBytesAndReadBackUnsigned) {
    CacheRecord_Format record;
    record.SetData("123456789", 9);
    record.SetSize(0x0102);
    record.SetLocation(3);
    record.SetID(7);
    record.SetAge(-1);
    record.SetHits(-1);
    record.SetLocked(true);
    CacheRecordStorage storage{};
    record.SaveStorage(storage);
    // Low byte first: size and location take four bytes each, then identifier, age, hits and lock
    // two each. With the last four that makes twenty, none of them for the record's type. The s
    // suffix matters, since a plain literal would end at the first zero byte.
    EXPECT_EQ(BytesOf(storage), "\2\1\0\0\3\0\0\0\7\0\xFF\xFF\xFF\xFF\1\0\x26\x39\xF4\xCB"s);

    CacheRecord_Graphic loaded;
    loaded.LoadStorage(storage);
    EXPECT_FALSE(loaded.Match(record));  // Until it has the digest kept beside it.
    loaded.SetDigest(record.GetDigest());
    EXPECT_TRUE(loaded.Match(record) && loaded.IsLocked() && !loaded.IsCached());
    EXPECT_EQ(loaded.GetAge(), 65535);
    EXPECT_EQ(loaded.GetHits(), 65535);
    // The hash takes the identifier as four bytes, although storage keeps it in two.
    EXPECT_EQ(loaded.GetUniqueID(), CRC32("\1\0\7\0\0\0\3\0\0\0", 10));
}

TEST(CachePool, GivesTheLowestFreeIdentifier) {
    const struct {
        std::uint32_t min, max;
        std::int32_t free;
    } cases[] = {{0, 99, 2},         {0, 1, -1},
                 {3, 99, 4},         {5, 4, -1},
                 {0, UINT32_MAX, 2}, {65533, UINT32_MAX, 65533},
                 {65534, 70000, -1}, {UINT32_MAX, UINT32_MAX, -1}};
    prtcache_graphic pool;
    // 65534 is the highest identifier the pool gives. With it taken, 65534 to 70000 yields -1,
    // although no record here has 65535 or above.
    AddRecords(pool, {0, 1, 3, -1, 65534});
    for (const auto& each : cases) {
        pool.SetIDRange(each.min, each.max);
        EXPECT_EQ(pool.FindID(), each.free) << each.min << " to " << each.max;
    }
}

TEST(CachePool, IsSavedInReverseAndLoadsOnlyWholeRecords) {
    PrinterRegistry registry;
    prtcache_graphic pool;
    AddRecords(pool, {1, 2, 3});
    pool.Save(registry, "Graphic Cache");
    EXPECT_EQ(registry.GetDWORD("Settings:Graphic Cache:: ID Max"), 99);
    EXPECT_EQ(registry.GetDWORD("Cache:Graphic Cache:: Count"), 3);
    pool.Load(registry, "Graphic Cache");
    EXPECT_THAT(IDsOf(pool), ElementsAre(3, 2, 1));

    registry.SetDWORD("Cache:Graphic Cache:: Count", UINT32_MAX);
    // Three records fill 60 bytes, so 59 cut the third short. The data's length limits the load,
    // not the huge count.
    registry.SetBinary("Cache:Graphic Cache:: Data", registry.GetBinary("Cache:Graphic Cache:: Data").substr(0, 59));
    pool.Load(registry, "Graphic Cache");
    EXPECT_THAT(IDsOf(pool), ElementsAre(3, 2));

    // The pool is now 3, 2, 3, 1 and is saved as 1, 3, 2, 3, so loading drops the last 3.
    AddRecords(pool, {3, 1});
    pool.Save(registry, "Graphic Cache");
    pool.Load(registry, "Graphic Cache");
    EXPECT_THAT(IDsOf(pool), ElementsAre(1, 3, 2));  // The first of those that claim one identifier.
}

TEST(KeptGraphic, MovesToAByteBoundaryUnlessItIsInColour) {
    const auto adjusted = []<class Kept>(std::type_identity<Kept>) {
        struct Graphic : Kept {
            Graphic() {
                this->bitmap_.SetDimensions(8, 1, 1);
                this->bitmap_.Process();
                this->x_ = 19;
            }
        } graphic;
        graphic.AdjustX_ByteBoundary();
        return graphic.GetX();
    };
    // 19 goes down to the multiple of 8 below it, not to the nearer 20 or up to 24.
    EXPECT_EQ(adjusted(std::type_identity<prtcachegfx>()), 16);
    EXPECT_EQ(adjusted(std::type_identity<prtcachegfx_RGB24>()), 19);
}

}  // namespace
}  // namespace vornask::test
