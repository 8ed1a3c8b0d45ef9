#include "caching_printer.h"

namespace vornask::test {
namespace {

TEST(CacheEscapes, DoNothingWithoutAnEngine) {
    using namespace EscapeCode;
    TestPrinter printer;
    QDCacheSettings block{};
    for (const auto code : {DrawCachedGraphic, AutoFlushCache, CacheOperation})
        EXPECT_EQ(printer.Escape(code, block), 1);
    for (const auto code : {GetCacheSettings, SetCacheSettings, GetCacheInfo, CacheRecordOperation}) {
        EXPECT_EQ(printer.Escape(code, block, &block), 0);
    }
}

TEST(CacheEscapes, AnEndlessRangeIsKeptAsGivenButDeletedOnlyAsFarAsIdentifiersGo) {
    const PrinterInfo info(PrinterDescription{});
    const QDCacheSettings given = {9, 65533, UINT32_MAX, UINT32_MAX, UINT32_MAX, 1, 2};
    const CachingPrinter other(info, given);
    BasicTestPrinter<CachingDevice> printer(info);
    QDCacheSettings read{};
    EXPECT_EQ(printer.device.Escape(EscapeCode::GetCacheSettings, nullptr, &read), sizeof read);
    EXPECT_EQ(BytesOf(read), BytesOf(given));

    printer.Escape(EscapeCode::CacheOperation, std::uint16_t{CacheAction::Flush});
    EXPECT_EQ(printer.Output(), "delete 1/F65533\ndelete 1/F65534\ndefragment 1\n");
}

TEST(CacheEscapes, OperationsForgetWhatTheyName) {
    const std::pair<QDCacheOperation, std::size_t> cases[] = {{{CacheAction::Flush}, 0},
                                                              {{1}, 1},
                                                              {{CacheAction::Reset}, 1},
                                                              {{CacheAction::Clear}, 0},
                                                              {{CacheAction::ClearLocation, 0, 1}, 0},
                                                              {{CacheAction::ClearLocation, 0, 2}, 1}};
    for (const auto& [operation, left] : cases) {
        CachingPrinter printer;
        printer.PrintGraphics({"logo"});
        printer.Escape(EscapeCode::CacheOperation, operation);
        EXPECT_EQ(printer.Entries().size(), left);
        EXPECT_EQ(printer.Take().empty(), operation.Action != CacheAction::Flush);
    }
}

TEST(CacheEscapes, ARecordIsDescribedLockedSampledAndDeleted) {
    CachingPrinter printer;
    printer.PrintGraphics({"logo", "logo"});
    const QDCacheInfoEntry entry = printer.Entries().at(0);
    EXPECT_EQ(std::tuple(entry.Type, entry.Location, entry.Size, entry.Age, entry.Hits), std::tuple(1, 1, 4U, 1, 2));
    EXPECT_EQ(entry.Name, "1/G0" + std::string(27, '.'));

    const auto act = [&](std::uint32_t action) {
        printer.Escape(EscapeCode::CacheRecordOperation, QDCacheRecordOperation{entry.UniqueID, action});
        return printer.Take();
    };
    act(CacheRecordAction::Lock);
    EXPECT_TRUE(printer.Entries().at(0).Locked);
    act(CacheRecordAction::Unlock);
    EXPECT_FALSE(printer.Entries().at(0).Locked);
    EXPECT_EQ(act(CacheRecordAction::PrintSample), "sample 1/G0\n");
    EXPECT_EQ(act(CacheRecordAction::Delete), "delete 1/G0\ndefragment 1\n");
    EXPECT_EQ(act(CacheRecordAction::Delete), "");
}

TEST(CacheEscapes, AutomaticFlushesKeepTheirSchedule) {
    using namespace AutoFlushMode;
    const std::pair<QDAutoFlushData, bool> days[] = {
        {{2024, 2, 1, 0, Weekly}, true},     {{2024, 2, 7, 0, Weekly}, false},     {{2024, 2, 8, 0, Weekly}, true},
        {{2024, 2, 8, 0, Daily}, false},     {{2024, 2, 9, 0, Daily}, true},       {{2024, 3, 8, 0, Monthly}, false},
        {{2024, 3, 9, 0, Monthly}, true},    {{2025, 1, 1, 0, 4}, false},          {{2025, 13, 1, 0, Monthly}, false},
        {{2025, 1, 1, 0, OnRequest}, false}, {{2024, 3, 9, 0, OnRequest, 1}, true}};
    CachingPrinter printer;
    for (const auto& [request, flushes] : days) {
        printer.Escape(EscapeCode::AutoFlushCache, request);
        printer.EndDoc();
        EXPECT_EQ(!printer.Take().empty(), flushes) << request.Month << '/' << request.Day;
    }
}

TEST(CacheEscapes, InMidJobTheyKeepWhatTheJobHasStored) {
    CachingPrinter printer;
    printer.StartJob();
    printer.DrawGraphic("a");
    printer.Escape(EscapeCode::SetCacheSettings, kSmallMemory);
    printer.DrawGraphic("b");
    printer.EndDoc();
    EXPECT_EQ(printer.PrintGraphics({"a", "b"}), "recall 1/G0 a\nrecall 1/G1 b\n");
}

TEST(CacheEscapes, AKeptGraphicIsDrawnAlongThePrintersAxesUntilTheJobEnds) {
    struct Kept : prtcachegfx {
        explicit Kept(OPoint& where) : drawn(where) {
            SetCacheID(7);
            x_ = y_ = 50;
        }
        void Draw(prtdev* /*device*/, std::int32_t x, std::int32_t y) override { drawn = {x, y}; }
        OPoint& drawn;
    };
    const OPoint expected[][4] = {{{51, 52}, {52, 49}, {49, 48}, {48, 51}}, {{52, 49}, {49, 48}, {48, 51}, {51, 52}},
                                  {{51, 48}, {52, 51}, {49, 52}, {48, 49}}, {{49, 48}, {48, 51}, {51, 52}, {52, 49}},
                                  {{48, 51}, {51, 52}, {52, 49}, {49, 48}}, {{49, 52}, {48, 49}, {51, 48}, {52, 51}}};
    for (int system = 0; system < 6; ++system) {
        for (int turns = 0; turns < 4; ++turns) {
            BasicTestPrinter<CachingDevice> printer({.coordinateSystem = static_cast<CoordinateSystem>(system)},
                                                    {.orientation = turns});
            OPoint drawn;
            printer.device.engine.AddGraphicsObject(std::make_unique<Kept>(drawn));
            printer.Escape(EscapeCode::DrawCachedGraphic, QDDrawCachedGraphic{.X = 1, .Y = 2, .CacheID = 7});
            printer.Escape(EscapeCode::DrawCachedGraphic, QDDrawCachedGraphic{.CacheID = 8});
            printer.EndDoc();
            printer.device.DrawCachedGraphic(7, 0, 0);
            EXPECT_EQ(drawn, expected[system][turns]) << system << ", " << turns;
        }
    }
}

}  // namespace
}  // namespace vornask::test
