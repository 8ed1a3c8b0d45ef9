#include <bit>
#include <functional>

#include "vornask/core/crc32.h"

#include "caching_printer.h"

namespace vornask::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(CacheEngine, ASecondJobOnlyRecalls) {
    const PrinterInfo info(PrinterDescription{});
    for (const char* expected : {"store 1/F0 box\nrecall 1/F0 box\nstore 1/G0 logo\nrecall 1/G0 logo\n",
                                 "recall 1/F0 box\nrecall 1/G0 logo\n"}) {
        CachingPrinter printer(info);
        printer.StartJob();
        printer.DrawFormat("box");
        printer.DrawGraphic("logo");
        printer.EndPage();
        printer.EndDoc();
        EXPECT_EQ(printer.Take(), expected);
    }
}

/// Changes the last four bytes so that the CRC-32 of all of them becomes `target`, as anyone can.
std::string WithChecksum(std::string bytes, std::uint32_t target) {
    // Over messages of one length the CRC-32 is linear: find the bits whose effects add up to the change.
    const std::size_t at = bytes.size() - 4;
    const std::uint32_t now = CRC32(bytes.data(), bytes.size());
    std::vector<std::pair<std::uint32_t, std::uint32_t>> effects;  // Of flipping these bits.
    for (int bit = 0; bit < 32; ++bit) {
        std::string flipped = bytes;
        flipped[at + bit / 8] = static_cast<char>(flipped[at + bit / 8] ^ 1 << bit % 8);
        effects.emplace_back(CRC32(flipped.data(), flipped.size()) ^ now, 1u << bit);
    }
    for (std::size_t row = 0; row < effects.size(); ++row) {
        const std::uint32_t pivot = std::bit_floor(effects[row].first);
        for (std::size_t other = 0; other < effects.size(); ++other) {
            if (other == row || !(effects[other].first & pivot)) continue;
            effects[other].first ^= effects[row].first;
            effects[other].second ^= effects[row].second;
        }
    }
    std::uint32_t change = now ^ target;
    std::uint32_t flips = 0;
    for (const auto& [effect, bits] : effects) {
        if (change & std::bit_floor(effect)) {
            change ^= effect;
            flips ^= bits;
        }
    }
    for (int byte = 0; byte < 4; ++byte) bytes[at + byte] = static_cast<char>(bytes[at + byte] ^ flips >> 8 * byte);
    return bytes;
}

TEST(CacheEngine, AGraphicIsKnownByMoreThanItsChecksumAndSize) {
    const std::string logo = "the victim's logo";
    const std::string forged = WithChecksum("another's graphic", CRC32(logo.data(), logo.size()));
    ASSERT_EQ(CRC32(forged.data(), forged.size()), CRC32(logo.data(), logo.size()));
    ASSERT_EQ(forged.size(), logo.size());

    const PrinterInfo info(PrinterDescription{});
    CachingPrinter(info).PrintGraphics({forged});
    EXPECT_EQ(CachingPrinter(info).PrintGraphics({logo}), "store 1/G1 " + logo + "\nrecall 1/G1 " + logo + "\n");
}

TEST(CacheEngine, ARecordWithoutItsDigestIsStoredAgainOnce) {
    const std::function<void(PrinterRegistry&)> olderStores[] = {
        [](PrinterRegistry& registry) { registry.SetBinary("Cache:Graphic Cache:: Digests", ""); },
        [](PrinterRegistry& registry) {  // Rewritten by a driver that keeps no digests.
            std::string records = registry.GetBinary("Cache:Graphic Cache:: Data");
            records[offsetof(CacheRecordStorage, Hits)] = 7;
            registry.SetBinary("Cache:Graphic Cache:: Data", records);
        },
    };
    for (const auto& makeOlder : olderStores) {
        const PrinterInfo info(PrinterDescription{});
        CachingPrinter printer(info);
        printer.PrintGraphics({"logo"});
        PrinterRegistry registry = printer.device.GetRegistry();
        makeOlder(registry);
        EXPECT_EQ(printer.PrintGraphics({"logo"}), "store 1/G1 logo\nrecall 1/G1 logo\n");
        EXPECT_EQ(printer.PrintGraphics({"logo"}), "recall 1/G1 logo\n");
    }
}

TEST(CacheEngine, EvictsWhatIsLeastWorthKeeping) {
    const struct {
        const char* rule;
        CacheRecordStorage kept, evicted;
    } cases[] = {
        {"static before locked and age", {.Age = 9, .Cached = 1}, {.Age = 1}},
        {"never a locked one", {.Age = 9, .Locked = 1}, {.Age = 1, .Cached = 1}},
        {"age before hits", {.Age = 1, .Hits = 1}, {.Age = 2, .Hits = 9}},
        {"hits", {.Hits = 5}, {.Hits = 1}},
    };
    for (auto each : cases) {
        CachingPrinter printer(PrinterInfo(PrinterDescription{}), {1000, 0, 1, 0, 1, 0, 0});
        each.kept.ID = 1;
        PrinterRegistry registry = printer.device.GetRegistry();
        registry.SetDWORD("Cache:Graphic Cache:: Count", 2);
        registry.SetBinary("Cache:Graphic Cache:: Data", std::string(BytesOf(each.kept)).append(BytesOf(each.evicted)));
        EXPECT_THAT(printer.PrintGraphics({"a"}), StartsWith("delete 0/G0\ndefragment 0\nstore 0/G0 a\n")) << each.rule;
    }
}

TEST(CacheEngine, RecordsThatClaimOneIdentifierStandForOneItem) {
    CachingPrinter printer(PrinterInfo(PrinterDescription{}), {1000, 0, 0, 0, 0, 0, 0});
    PrinterRegistry registry = printer.device.GetRegistry();
    const std::vector<CacheRecordStorage> records(3, {.Size = 1, .Age = 1});
    registry.SetDWORD("Cache:Graphic Cache:: Count", 3);
    registry.SetBinary("Cache:Graphic Cache:: Data", BytesOfAll(records));
    EXPECT_EQ(printer.PrintGraphics({"a"}), "delete 0/G0\ndefragment 0\nstore 0/G0 a\nrecall 0/G0 a\n");
}

TEST(CacheEngine, MakesRoomFromBothPoolsAndAdmitsOverBudget) {
    CachingPrinter printer(PrinterInfo(PrinterDescription{}), {6, 0, 9, 0, 9, 1, 2});
    printer.StartJob();
    printer.DrawFormat("ff");
    printer.DrawGraphic("aa");
    printer.DrawGraphic("bb");
    printer.EndDoc();
    EXPECT_EQ(printer.PrintGraphics({"cc"}), "delete 1/G1\ndefragment 1\nstore 1/G1 cc\nrecall 1/G1 cc\n");
    EXPECT_THAT(printer.PrintGraphics({"too large"}),
                StartsWith("delete 1/G0\ndelete 1/F0\ndelete 1/G1\ndefragment 1\nstore 1/G0 too large\n"));
}

TEST(CacheEngine, WhatMayNotBeCachedIsDeletedOnceOutOfUse) {
    const struct {
        std::int32_t optimization;
        bool lastsTheJob;
    } cases[] = {{0, false}, {Optimization::FormatMode, true}, {Optimization::StaticPage, true}};
    for (const auto& each : cases) {
        CachingPrinter printer;
        printer.StartJob(each.optimization);
        printer.DrawGraphic("a");
        printer.EndPage();
        EXPECT_EQ(printer.Take(), "store 2/G0 a\nrecall 2/G0 a\n");
        printer.StartPage();
        EXPECT_EQ(printer.Take(), each.lastsTheJob ? "" : "delete 2/G0\ndefragment 2\n");
        printer.EndDoc();
        EXPECT_EQ(printer.Take(), each.lastsTheJob ? "delete 2/G0\ndefragment 2\n" : "");
        EXPECT_TRUE(printer.Entries().empty());
    }
}

TEST(CacheEngine, TheFlagsSayHowLongAGraphicIsInUse) {
    const struct {
        std::uint32_t flags;
        int age;
        bool cached;
    } uses[] = {{GraphicUse::ByPage, -1, false},
                {GraphicUse::ThisPage, -1, true},
                {GraphicUse::Static, -2, true},
                {GraphicUse::ThisPage, -2, true},
                {GraphicUse::ByPage, -2, false}};
    CachingPrinter printer;
    printer.StartJob();
    for (const auto& use : uses) {
        const CacheRecord* record = printer.DrawGraphic("a", use.flags).GetCacheRecord();
        EXPECT_EQ(record->GetAge(), use.age);
        EXPECT_EQ(record->IsCached(), use.cached);
    }
}

TEST(CacheEngine, ATemporaryFormatHasNoIdentifierAndEvictsNothing) {
    CachingPrinter printer(PrinterInfo(PrinterDescription{}), {0, 0, 9, 0, 9, 1, 2});
    printer.PrintGraphics({"a"});
    printer.StartJob(0);
    printer.StartPage();
    printer.engine.AllowTemporaryFormat(true);
    printer.DrawFormat("box");
    EXPECT_EQ(printer.Take(), "store 2/F-1 box\nrecall 2/F-1 box\n");
}

TEST(CacheEngine, ARecordWithoutAnIdentifierLastsAsLongAsItIsInUse) {
    CachingPrinter printer;
    printer.StartJob();
    for (const char* pixels : {"a", "b", "c"}) printer.DrawGraphic(pixels);
    const prtfield_image fourth = printer.DrawGraphic("d");
    EXPECT_TRUE(fourth.GetCacheRecord()->IsTemporary());
    printer.EndPage();
    printer.StartPage();
    EXPECT_FALSE(fourth.GetCacheRecord());
    EXPECT_THAT(printer.Take(), Not(HasSubstr("delete")));
}

TEST(CacheEngine, NoDestroyedRecordIsReached) {
    const std::function<void(CachingPrinter&)> destroyers[] = {
        [](CachingPrinter& printer) { printer.engine.Flush(printer.stream); },
        [](CachingPrinter& printer) { printer.engine.Clear(); },
        [](CachingPrinter& printer) { printer.engine.ClearLocation(1); },
        [](CachingPrinter& printer) { printer.engine.Load(printer.device.GetRegistry()); },
    };
    for (const auto& destroy : destroyers) {
        CachingPrinter printer;
        printer.StartJob(kCaching | Optimization::StaticPage);
        printer.DrawFormat("box");
        const prtfield_image image = printer.DrawGraphic("logo");
        printer.engine.InitList();
        destroy(printer);
        printer.Take();

        printer.engine.SelectFormat(printer.stream);
        printer.engine.Recall(printer.stream, image);
        EXPECT_EQ(printer.Take(), "");
        EXPECT_FALSE(printer.engine.GetStaticFormat() || printer.engine.GetCurrentGraphic());
        EXPECT_EQ(printer.engine.GetCacheInfo(nullptr), sizeof(QDCacheInfo));
    }
}

TEST(CacheEngine, GoesWithTheJobToAnotherDevice) {
    const PrinterInfo info(PrinterDescription{});
    auto source = std::make_unique<CachingPrinter>(info);
    source->PrintGraphics({"old"});
    source->StartJob();
    const prtfield_image image = source->DrawGraphic("new");
    source->engine.AddGraphicsObject(std::make_unique<prtcachegfx>());

    CachingPrinter target(info);
    target.device.ResetDCW(&target.device, &source->device);
    source.reset();
    EXPECT_EQ(target.Entries().size(), 2);
    EXPECT_TRUE(target.engine.FindGraphicsObject(0));
    target.engine.Recall(target.stream, image);
    EXPECT_EQ(target.Take(), "recall 1/G1 new\n");
    target.EndDoc();
    EXPECT_EQ(target.PrintGraphics({"old", "new"}), "recall 1/G0 old\nrecall 1/G1 new\n");
}

}  // namespace
}  // namespace vornask::test
