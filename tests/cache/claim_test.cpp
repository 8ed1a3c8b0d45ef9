// One job at a time uses a printer's memory: the claim, and what a job without it still does for the application.

#include <sys/wait.h>
#include <unistd.h>

#include "caching_printer.h"
#include "support/system.h"

namespace vornask::test {
namespace {

std::uint32_t UniqueIDOf(CachingPrinter& printer, std::int16_t type, std::int32_t id) {
    for (const QDCacheInfoEntry& entry : printer.Entries()) {
        if (entry.Type == type && entry.ID == id) return entry.UniqueID;
    }
    ADD_FAILURE() << "no record " << type << '/' << id;
    return 0;
}

/// Jobs one after the other, with the application's requests between them and in them, and what the store then holds.
std::string PrintOneJobAtATime(const std::string& folder) {
    const PrinterInfo info(PrinterDescription{.name = "P", .settingsDirectory = folder});
    CachingPrinter printer(info);
    std::string out = printer.PrintGraphics({"a", "b"});
    out += printer.PrintGraphics({"a", "c", "d"});
    printer.Escape(EscapeCode::CacheRecordOperation,
                   QDCacheRecordOperation{.UniqueID = UniqueIDOf(printer, CacheType::Graphic, 0),
                                          .Action = CacheRecordAction::Lock});
    out += printer.PrintGraphics({"e", "f", "g"});
    printer.Escape(EscapeCode::CacheRecordOperation,
                   QDCacheRecordOperation{.UniqueID = UniqueIDOf(printer, CacheType::Graphic, 1),
                                          .Action = CacheRecordAction::Delete});
    out += "-- between\n" + printer.Take();

    printer.StartJob();
    printer.DrawFormat("^XA");
    printer.DrawGraphic("a");
    printer.Escape(EscapeCode::CacheRecordOperation,
                   QDCacheRecordOperation{.UniqueID = UniqueIDOf(printer, CacheType::Graphic, 0),
                                          .Action = CacheRecordAction::Unlock});
    printer.Escape(EscapeCode::SetCacheSettings, QDCacheSettings{900, 0, 3, 0, 3, 1, 2});
    printer.EndPage();
    printer.EndDoc();
    out += "-- settings\n" + printer.Take();

    printer.StartJob();
    printer.DrawGraphic("h");
    printer.Escape(EscapeCode::AutoFlushCache,
                   QDAutoFlushData{.Year = 2020, .Month = 1, .Day = 1, .Mode = 0, .Flag = 1});
    printer.DrawGraphic("i");
    printer.EndPage();
    printer.EndDoc();
    out += "-- flush\n" + printer.Take();
    out += printer.PrintGraphics({"i", "j"});
    printer.Escape(EscapeCode::CacheOperation, QDCacheOperation{.Action = CacheAction::Flush});
    out += "-- between\n" + printer.Take();
    out += printer.PrintGraphics({"k"});
    return out;
}

TEST(MemoryClaim, APrinterUsedByOneJobAtATimePrintsAndSavesAsBefore) {
    const TempDir folder;
    // As the library printed and saved it before a job claimed the printer's memory.
    EXPECT_EQ(PrintOneJobAtATime(folder.Path()), R"--(store 1/G0 a
recall 1/G0 a
store 1/G1 b
recall 1/G1 b
recall 1/G0 a
store 1/G2 c
recall 1/G2 c
delete 1/G1
defragment 1
store 1/G1 d
recall 1/G1 d
delete 1/G2
defragment 1
store 1/G2 e
recall 1/G2 e
delete 1/G1
defragment 1
store 1/G1 f
recall 1/G1 f
store 1/G-1 g
recall 1/G-1 g
-- between
delete 1/G1
defragment 1
-- settings
store 1/F0 ^XA
recall 1/F0 ^XA
recall 1/G0 a
-- flush
store 1/G1 h
recall 1/G1 h
delete 1/F0
delete 1/F1
delete 1/F2
delete 1/F3
delete 1/G0
delete 1/G1
delete 1/G2
delete 1/G3
defragment 1
store 1/G0 i
recall 1/G0 i
recall 1/G0 i
store 1/G1 j
recall 1/G1 j
-- between
delete 1/F0
delete 1/F1
delete 1/F2
delete 1/F3
delete 1/G0
delete 1/G1
delete 1/G2
delete 1/G3
defragment 1
store 1/G0 k
recall 1/G0 k
)--");
    EXPECT_EQ(ReadFile(folder / "P.settings"), R"--(Vornask settings 1
Cache:Flush Count=number 2
Cache:Format Cache:: Count=number 0
Cache:Format Cache:: Data=bytes %03%00%00%00%01%00%00%00%00%00%01%00%01%00%00%00%F2|%DA%EA
Cache:Format Cache:: Digests=bytes %EB%84%E1%95%BB%99%CA%F7%CA%89%D1%B7%D41%D9%B7G%BB%E4H%D2%B4%A3%06Kn%BE%D88%08C%EFS%BE3o7%90:^%8C%87"%E1%F1%9E%88%B8%BFl@?%C6%11%01}%EDq%ED%88yqXY
Cache:Graphic Cache:: Count=number 1
Cache:Graphic Cache:: Data=bytes %01%00%00%00%01%00%00%00%00%00%01%00%01%00%00%00]Wb%08
Cache:Graphic Cache:: Digests=bytes %13\pP%B7%9B_%1E%B6"%EA%C5%8E%9C%B7%AF&%10%17%94%CA%F2"J%B3PD%DC(%88"%EB%B1%DF7%A1z%AD?{%F0VVo%B3%00%1B%F3%BB%D6%80%F9>k.%E1p!%EB%EB%D6%E5L%A9
Cache:Last Automatic Flush=number 14610
Settings:Cache Size=number 900
Settings:Caching Location=number 1
Settings:Format Cache:: ID Max=number 3
Settings:Format Cache:: ID Min=number 0
Settings:Graphic Cache:: ID Max=number 3
Settings:Graphic Cache:: ID Min=number 0
Settings:Non-Caching Location=number 2
end
)--");
}

}  // namespace
}  // namespace vornask::test
