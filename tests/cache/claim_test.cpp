// One job at a time uses a printer's memory: the claim, and what a job without it still does for the application.

#include <filesystem>

#include <sys/stat.h>

#include "vornask/platform/faults.h"

#include "caching_printer.h"
#include "support/system.h"

namespace vornask::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Whether a job that starts now uses the printer's memory: it stores its item under an identifier, not with its page.
bool ANewJobUsesTheMemory(const PrinterInfo& info) {
    static int probes = 0;
    const std::string commands = CachingPrinter(info).PrintGraphics({"probe" + std::to_string(++probes)});
    EXPECT_THAT(commands, testing::StartsWith("store ")) << commands;
    return commands.starts_with("store 1/G");
}

std::string Counted(std::string_view bytes) {
    return std::string(BytesOf(static_cast<std::uint16_t>(bytes.size()))).append(bytes);
}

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

TEST(MemoryClaim, EndsAtTheEndOfTheDocumentWhateverItsJobSkipped) {
    using Printer = std::unique_ptr<CachingPrinter>;
    const struct {
        const char* what;
        std::function<void(Printer&, const PrinterInfo&)> beforeStart, inJob;
        bool endsAtOnce;
    } cases[] = {
        {"an ordinary job", {}, {}, false},
        {"a raw write in the middle of the job",
         {},
         [](Printer& job, const PrinterInfo&) { job->Escape(EscapeCode::RawWrite, Counted("raw\n")); },
         false},
        {"a stored template",
         [](Printer& job, const PrinterInfo&) {
             job->Escape(EscapeCode::SetTemplateInformation, TemplateInformationBlock(0, "system=oracle/xml"));
         },
         {},
         false},
        {"delayed clearing", {}, [](Printer& job, const PrinterInfo&) { job->engine.DelayClearData(true); }, false},
        {"a reset that hands the job to another device",
         {},
         [](Printer& job, const PrinterInfo& info) {
             auto target = std::make_unique<CachingPrinter>(info);
             target->device.ResetDCW(&target->device, &job->device);
             job = std::move(target);
         },
         false},
        {"an engine that is detached",
         {},
         [](Printer& job, const PrinterInfo&) { job->device.SetCacheEngine(nullptr); },
         true},
        {"an engine that is destroyed with its device",
         {},
         [](Printer& job, const PrinterInfo&) { job.reset(); },
         true},
    };
    for (const bool withFolder : {true, false}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::Message() << each.what << (withFolder ? "" : ", without a folder"));
            const TempDir folder;
            const PrinterInfo info(
                PrinterDescription{.name = "P", .settingsDirectory = withFolder ? folder.Path() : ""});
            auto job = std::make_unique<CachingPrinter>(info);
            if (each.beforeStart) each.beforeStart(job, info);
            job->StartJob(each.beforeStart ? kCaching | Optimization::TemplateFile : kCaching);
            job->DrawGraphic("a");
            {
                const LoggedErrors errors;
                EXPECT_FALSE(ANewJobUsesTheMemory(info));
                EXPECT_THAT(errors.texts, testing::ElementsAre(HasSubstr("Another job is using the printer's memory")));
            }
            if (each.inJob) each.inJob(job, info);
            EXPECT_EQ(ANewJobUsesTheMemory(info), each.endsAtOnce);
            if (!job) continue;
            job->DrawGraphic("b");
            job->EndPage();
            job->EndDoc();
            EXPECT_TRUE(ANewJobUsesTheMemory(info));
        }
    }
}

TEST(MemoryClaim, APrinterWhoseFolderIsRefusedPrintsEveryJobWithoutTheMemory) {
    const TempDir folder;
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    const LoggedErrors errors;
    const PrinterInfo info(PrinterDescription{.name = "P", .settingsDirectory = folder.Path()});
    for (int job = 0; job < 2; ++job) EXPECT_FALSE(ANewJobUsesTheMemory(info));
    EXPECT_EQ(std::count_if(errors.texts.begin(), errors.texts.end(),
                            [](const std::string& text) { return text.find("cannot be claimed") != text.npos; }),
              1);
    EXPECT_FALSE(std::filesystem::exists(folder / "P.settings.claim"));
}

TEST(MemoryClaim, AJobWithoutTheMemoryDoesItsApplicationsRequestsOnTheStore) {
    const TempDir folder;
    const PrinterInfo info(PrinterDescription{.name = "P", .settingsDirectory = folder.Path()});
    CachingPrinter(info).PrintGraphics({"x", "y"});
    CachingPrinter holder(info);
    holder.StartJob();
    CachingPrinter job(info);
    job.StartJob();
    job.DrawGraphic("a");
    job.Take();

    // What the store holds, and the job's own item is not among it.
    EXPECT_EQ(job.Entries().size(), 2);
    job.Escape(EscapeCode::CacheRecordOperation,
               QDCacheRecordOperation{.UniqueID = UniqueIDOf(job, CacheType::Graphic, 0),
                                      .Action = CacheRecordAction::PrintSample});
    EXPECT_EQ(job.Take(), "");
    QDCacheSettings settings{};
    job.device.Escape(EscapeCode::GetCacheSettings, nullptr, &settings);
    EXPECT_EQ(BytesOf(settings), BytesOf(kSmallMemory));

    job.Escape(EscapeCode::AutoFlushCache, QDAutoFlushData{.Year = 2020, .Month = 1, .Day = 1, .Mode = 0, .Flag = 1});
    EXPECT_THAT(job.Take(), HasSubstr("delete 1/G0\n"));
    EXPECT_THAT(ReadFile(folder / "P.settings"), HasSubstr("Cache:Flush Count=number 1\n"));
    EXPECT_TRUE(job.Entries().empty());
    job.DrawGraphic("a");
    EXPECT_EQ(job.Take(), "store 2/G-1 a\nrecall 2/G-1 a\n");
    job.EndPage();
    job.EndDoc();
    // Done again once the job's commands have gone.
    EXPECT_THAT(ReadFile(folder / "P.settings"), HasSubstr("Cache:Flush Count=number 2\n"));
}

}  // namespace
}  // namespace vornask::test
