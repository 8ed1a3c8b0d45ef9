// Whole jobs, sound and broken, against a model of the printer's memory.

#include <map>
#include <random>
#include <set>
#include <sstream>

#include "vornask/platform/faults.h"
#include "vornask/platform/files.h"

#include "caching_printer.h"
#include "support/system.h"

namespace vornask::test {
namespace {

using testing::StartsWith;

ScopedFaults Failing(SystemCall failing) {
    return ScopedFaults(
        [=](SystemCall call, std::size_t bytes) { return call == failing ? std::nullopt : std::optional(bytes); });
}

/// Obeys the commands, and fails the test for one that a sound driver would not send.
struct PrinterMemory {
    /// `commands` are those of one page.
    void Receive(const std::string& commands) {
        std::set<std::string> inUse;
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);) {
            std::string verb, name, content;
            std::istringstream(line) >> verb >> name >> content;
            if (name.ends_with("-1")) continue;
            if (verb == "delete") {
                EXPECT_FALSE(inUse.contains(name) || locked.contains(name)) << line;
                items.erase(name);
                ++deleted;
            } else if (verb == "store") {
                EXPECT_FALSE(items.contains(name) && !mayHoldStrays) << line;
                items[name] = content;
            } else if (verb == "recall") {
                EXPECT_EQ(items[name], content) << line;
                inUse.insert(name);
            }
        }
    }

    std::map<std::string, std::string> items;
    std::set<std::string> locked;
    bool mayHoldStrays = false;  ///< After a broken job the printer can hold more than the driver knows of.
    int deleted = 0;
};

class RandomJobs {
public:
    explicit RandomJobs(unsigned seed) : random_(seed) {}

    void PrintJob(bool mayBreak) {
        constexpr std::int32_t kOptimizations[] = {kCaching, kCaching | Optimization::StaticPage,
                                                   kCaching | Optimization::FormatMode, Optimization::FormatCaching, 0};
        CachingPrinter printer(info_, {12, 0, 2, 5, 8, 1, 2});
        LockOrUnlockOne(printer);
        printer.StartJob(kOptimizations[Below(std::size(kOptimizations))]);
        for (auto pages = 1 + Below(4); pages > 0; --pages) PrintPage(printer);

        if (mayBreak && Below(3) == 0) {
            memory.mayHoldStrays = true;
            if (Below(2) == 0) return;  // The job is never ended.
            const ScopedFaults faults = Failing(SystemCall::SpoolerWrite);
            printer.DrawGraphic(AnyContent());
            return printer.EndDoc();
        }
        printer.EndDoc();
        memory.Receive(printer.Take());
    }

    PrinterMemory memory;

private:
    std::size_t Below(std::size_t count) { return random_() % count; }
    std::string AnyContent() {
        const std::size_t item = Below(9);
        return std::string(1 + item % 4, static_cast<char>('a' + item));
    }

    void PrintPage(CachingPrinter& printer) {
        printer.DrawFormat(AnyContent());
        for (auto graphics = Below(5); graphics > 0; --graphics) {
            if (Below(8) == 0) printer.Entries();
            printer.DrawGraphic(AnyContent());
        }
        printer.EndPage();
        memory.Receive(printer.Take());
    }

    void LockOrUnlockOne(CachingPrinter& printer) {
        const auto entries = printer.Entries();
        if (entries.empty()) return;
        const QDCacheInfoEntry& entry = entries[Below(entries.size())];
        const bool lock = !entry.Locked && memory.locked.size() < 2;
        printer.Escape(
            EscapeCode::CacheRecordOperation,
            QDCacheRecordOperation{entry.UniqueID, lock ? CacheRecordAction::Lock : CacheRecordAction::Unlock});
        const std::string name(entry.Name, 4);
        memory.locked.erase(name);
        if (lock) memory.locked.insert(name);
    }

    std::minstd_rand random_;
    PrinterInfo info_{PrinterDescription{}};
};

TEST(CacheJobs, RandomJobsRecallOnlyWhatThePrinterHolds) {
    const LoggedErrors expected;
    for (unsigned seed = 1; seed <= 10 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        RandomJobs jobs(seed);
        for (int job = 0; job < 40; ++job) jobs.PrintJob(job >= 20);
        EXPECT_GT(jobs.memory.deleted, 40);
    }
}

TEST(CacheJobs, AJobThatFailsAtItsLastByteLeavesNoRecords) {
    const LoggedErrors expected;
    CachingPrinter printer;
    printer.PrintGraphics({"old"});
    printer.device.onStep = [&](const std::string& step) { printer.stream << (step == "EndDoc" ? "!" : ""); };
    {
        const ScopedFaults faults(
            [](SystemCall, std::size_t bytes) { return bytes == 1 ? std::nullopt : std::optional(bytes); });
        printer.PrintGraphics({"new"});
    }
    EXPECT_THAT(printer.PrintGraphics({"old", "new"}), StartsWith("recall 1/G0 old\nstore 1/G1 new\n"));
}

TEST(CacheJobs, ATextOnlyJobAndAStoredTemplateLeaveNoRecords) {
    CachingPrinter printer;
    printer.device.GetRegistry().SetBool("Settings:Passthrough/Enable TextOnly Mode", true);
    EXPECT_EQ(printer.PrintGraphics({"a"}), "");
    EXPECT_TRUE(printer.Entries().empty());

    printer.device.GetRegistry().SetBool("Settings:Passthrough/Enable TextOnly Mode", false);
    printer.Escape(EscapeCode::SetTemplateInformation, TemplateInformationBlock(0, "system=oracle/xml"));
    printer.StartJob(kCaching | Optimization::TemplateFile);
    ASSERT_TRUE(printer.device.IsTemplateStored());
    printer.DrawGraphic("a");
    printer.Escape(EscapeCode::SetCacheSettings, kSmallMemory);
    printer.EndDoc();
    EXPECT_TRUE(printer.Entries().empty());
}

TEST(CacheJobs, AFailedSaveLeavesTheOldRecordsWhole) {
    using enum SystemCall;
    for (const SystemCall failing : {FileCreate, FileWrite, FileSync, FileRename}) {
        const TempDir folder;
        const PrinterDescription description = {.settingsDirectory = folder.Path()};
        {
            CachingPrinter printer{PrinterInfo(description)};
            printer.PrintGraphics({"old"});
            const LoggedErrors errors;
            const ScopedFaults faults = Failing(failing);
            printer.PrintGraphics({"new"});
            EXPECT_EQ(errors.texts.size(), 1);
        }
        EXPECT_EQ(CachingPrinter(PrinterInfo(description)).PrintGraphics({"old", "new"}),
                  "recall 1/G0 old\nstore 1/G1 new\nrecall 1/G1 new\n");
    }
}

TEST(CacheJobs, AJobThatCannotLockTheStorePrintsWithoutTheCache) {
    const TempDir folder;
    const PrinterInfo info(PrinterDescription{.name = "P", .settingsDirectory = folder.Path()});
    CachingPrinter printer(info);
    printer.PrintGraphics({"logo"});
    const std::string settings = ReadFile(folder / "P.settings");
    {
        File otherProcess;
        ASSERT_TRUE(otherProcess.Lock(folder / "P.settings.lock", std::chrono::milliseconds(0)));
        const LoggedErrors errors;
        printer.StartJob();
        for (const char* graphic : {"logo", "new", "new"}) printer.DrawGraphic(graphic);
        printer.Escape(EscapeCode::CacheOperation, QDCacheOperation{.Action = CacheAction::Flush});
        printer.EndDoc();
        EXPECT_EQ(printer.Take(),
                  "store 2/G-1 logo\nrecall 2/G-1 logo\nstore 2/G-1 new\nrecall 2/G-1 new\n"
                  "store 2/G-1 new\nrecall 2/G-1 new\n");
        EXPECT_THAT(errors.texts, testing::ElementsAre(testing::HasSubstr("does not use the printer's memory")));
        EXPECT_EQ(ReadFile(folder / "P.settings"), settings);
    }
    EXPECT_EQ(printer.PrintGraphics({"logo", "new"}), "recall 1/G0 logo\nstore 1/G1 new\nrecall 1/G1 new\n");
}

TEST(CacheJobs, ALockLostDuringAJobSendsNoDeletionThatCannotBeSaved) {
    const TempDir folder;
    const PrinterInfo info(PrinterDescription{.name = "P", .settingsDirectory = folder.Path()});
    CachingPrinter printer(info);
    printer.PrintGraphics({"a", "b", "c"});
    printer.StartJob();
    printer.Take();
    {
        File otherProcess;
        ASSERT_TRUE(otherProcess.Lock(folder / "P.settings.lock", std::chrono::milliseconds(0)));
        const LoggedErrors errors;
        printer.DrawGraphic("new");
        printer.EndDoc();
        EXPECT_EQ(printer.Take(), "store 2/G-1 new\nrecall 2/G-1 new\n");
        EXPECT_THAT(errors.texts, testing::ElementsAre(testing::HasSubstr("does not use the printer's memory")));
    }
    EXPECT_EQ(printer.PrintGraphics({"a", "b", "c"}), "recall 1/G0 a\nrecall 1/G1 b\nrecall 1/G2 c\n");
}

}  // namespace
}  // namespace vornask::test
