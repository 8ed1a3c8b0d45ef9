// Jobs of one printer at once, in several processes or as several devices of one, against what the printer holds in
// whichever order the jobs reach it.

#include <algorithm>
#include <csignal>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "caching_printer.h"
#include "support/system.h"

namespace vornask::test {
namespace {

using Memory = std::map<std::string, std::string>;

/// What a deletion that a job without the printer's memory sent leaves: a later recall there may find nothing, as
/// long as it finds nothing else.
constexpr char kErased[] = "(erased)";

/// The commands of one job, and the steps of the script at which it started and ended.
struct Sent {
    std::string commands;
    int started = 0;
    int ended = 0;

    /// A job that used the printer's memory stores and recalls under identifiers; one without it sends its items with
    /// their pages.
    bool UsedMemory() const {
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);) {
            if ((line.starts_with("store ") || line.starts_with("recall ")) && line.find("-1 ") == std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

/// Follows a job's commands on what the printer holds, and checks each recall against it.
void Print(Memory& memory, const std::string& commands, bool usedMemory = true) {
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) {
        std::string verb, name, content;
        std::istringstream(line) >> verb >> name >> content;
        if (name.ends_with("-1")) continue;
        if (verb == "store") memory[name] = content;
        if (verb == "delete" && usedMemory) memory.erase(name);
        if (verb == "delete" && !usedMemory) memory[name] = kErased;
        if (verb == "lost") memory.clear();
        if (verb == "recall" && memory[name] != kErased) {
            EXPECT_EQ(memory[name], content) << line;
        }
    }
}

/// A later job finds what it recalls.
void PrintLater(Memory& memory, const std::string& commands) {
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) {
        std::string verb, name, content;
        std::istringstream(line) >> verb >> name >> content;
        if (verb == "recall") {
            EXPECT_EQ(memory[name], content) << "later: " << line;
        }
        if (verb == "store") memory[name] = content;
    }
}

/// Whether the printer can get the jobs in this order: one that used the printer's memory and ended before another
/// that used it started reaches the printer first. Jobs that ran at the same time, and those without the memory, may
/// come in any order.
bool IsPossible(const std::vector<Sent>& jobs, const std::vector<std::size_t>& order) {
    for (std::size_t later = 0; later < order.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const Sent& first = jobs[order[earlier]];
            const Sent& second = jobs[order[later]];
            if (first.UsedMemory() && second.UsedMemory() && second.ended < first.started) return false;
        }
    }
    return true;
}

/// Follows the jobs in each order in which they can reach the printer, and then a later job.
void PrintInEveryOrder(const Memory& before, const std::vector<Sent>& jobs, const std::string& later) {
    std::vector<std::size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), 0);
    do {
        if (!IsPossible(jobs, order)) continue;
        std::ostringstream reached;
        for (const std::size_t job : order) reached << ' ' << job;
        SCOPED_TRACE("the printer gets the jobs" + reached.str());
        Memory memory = before;
        for (const std::size_t job : order) Print(memory, jobs[job].commands, jobs[job].UsedMemory());
        PrintLater(memory, later);
    } while (std::next_permutation(order.begin(), order.end()));
}

/// A device of this process, or of a child process of its own, that runs the steps it is given: "start", "draw a b"
/// (a page), "flush", "clear", "lock 0", "delete 0" (of a graphic's identifier), "settings", and "end", which answers
/// the job's commands.
class Job {
public:
    Job(const PrinterInfo& printer, bool inChild) : inChild_(inChild) {
        if (!inChild_) {
            printer_ = std::make_unique<CachingPrinter>(printer);
            return;
        }
        int toChild[2], toParent[2];
        EXPECT_EQ(pipe(toChild), 0);
        EXPECT_EQ(pipe(toParent), 0);
        child_ = fork();
        if (child_ == 0) {
            close(toChild[1]);
            close(toParent[0]);
            // Another job's child sees its parent go only once no other process keeps its pipe open.
            for (const int end : ParentEnds()) close(end);
            ServeParent(PrinterInfo(printer.GetDescription()), toChild[0], toParent[1]);
        }
        close(toChild[0]);
        close(toParent[1]);
        toChild_ = toChild[1];
        fromChild_ = toParent[0];
        ParentEnds().insert({toChild_, fromChild_});
    }

    ~Job() {
        if (!inChild_) return;
        ParentEnds().erase(toChild_);
        ParentEnds().erase(fromChild_);
        close(toChild_);
        close(fromChild_);
        if (killed_) return;
        int status = -1;
        EXPECT_EQ(waitpid(child_, &status, 0), child_);
        EXPECT_EQ(status, 0);
    }

    std::string Run(const std::string& step) {
        if (!inChild_) return Perform(*printer_, step);
        Send(toChild_, step);
        return Receive(fromChild_).value_or("");
    }

    /// Ends the child process as a crash would, while it holds whatever it holds.
    void Kill() {
        ASSERT_TRUE(inChild_);
        kill(child_, SIGKILL);
        killed_ = true;
        int status = -1;
        EXPECT_EQ(waitpid(child_, &status, 0), child_);
    }

    int started = -1;

private:
    static std::set<int>& ParentEnds() {
        static std::set<int> ends;
        return ends;
    }
    static bool Send(int out, const std::string& bytes) {
        const auto size = static_cast<std::uint32_t>(bytes.size());
        return write(out, &size, sizeof size) == sizeof size &&
               write(out, bytes.data(), size) == static_cast<ssize_t>(size);
    }
    static std::optional<std::string> Receive(int in) {
        std::uint32_t size = 0;
        if (read(in, &size, sizeof size) != sizeof size) return std::nullopt;
        std::string bytes(size, '\0');
        for (std::size_t done = 0; done < size;) {
            const ssize_t got = read(in, bytes.data() + done, size - done);
            if (got <= 0) return std::nullopt;
            done += static_cast<std::size_t>(got);
        }
        return bytes;
    }

    [[noreturn]] static void ServeParent(const PrinterInfo& info, int in, int out) {
        auto printer = std::make_unique<CachingPrinter>(info);
        while (const auto step = Receive(in)) {
            if (!Send(out, Perform(*printer, *step))) _exit(1);
        }
        printer.reset();
        _exit(0);
    }

    static std::uint32_t UniqueIDOf(CachingPrinter& printer, std::int32_t id) {
        for (const QDCacheInfoEntry& entry : printer.Entries()) {
            if (entry.Type == CacheType::Graphic && entry.ID == id) return entry.UniqueID;
        }
        return 0;
    }

    static std::string Perform(CachingPrinter& printer, const std::string& step) {
        std::istringstream words(step);
        std::string verb;
        words >> verb;
        const auto onRecord = [&](std::uint32_t action) {
            std::int32_t id = 0;
            words >> id;
            printer.Escape(EscapeCode::CacheRecordOperation,
                           QDCacheRecordOperation{.UniqueID = UniqueIDOf(printer, id), .Action = action});
        };
        if (verb == "start") printer.StartJob();
        if (verb == "draw") {
            for (std::string graphic; words >> graphic;) printer.DrawGraphic(graphic);
            printer.EndPage();
        }
        if (verb == "flush") printer.Escape(EscapeCode::CacheOperation, QDCacheOperation{.Action = CacheAction::Flush});
        if (verb == "clear") printer.Escape(EscapeCode::CacheOperation, QDCacheOperation{.Action = CacheAction::Clear});
        if (verb == "settings") printer.Escape(EscapeCode::SetCacheSettings, kChangedSettings);
        if (verb == "lock") onRecord(CacheRecordAction::Lock);
        if (verb == "delete") onRecord(CacheRecordAction::Delete);
        if (verb != "end") return {};
        printer.EndDoc();
        return printer.Take();
    }

    bool inChild_;
    bool killed_ = false;
    std::unique_ptr<CachingPrinter> printer_;
    pid_t child_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;

public:
    static constexpr QDCacheSettings kChangedSettings = {500, 0, 2, 0, 2, 1, 3};
};

/// Runs a script of steps, such as "A start; B start; A draw x; A end; B end", on the jobs that it names, A as a device
/// of this process, and answers each job's commands.
std::vector<Sent> RunScript(const PrinterInfo& info, const std::string& script, bool inChild) {
    std::map<char, std::unique_ptr<Job>> jobs;
    std::vector<Sent> sent;
    std::istringstream steps(script);
    int at = 0;
    for (std::string step; std::getline(steps >> std::ws, step, ';'); ++at) {
        const char name = step[0];
        const std::string what = step.substr(2);
        auto& made = jobs[name];
        if (!made) made = std::make_unique<Job>(info, inChild && name != 'A');
        Job& job = *made;
        if (what == "start") job.started = at;
        const std::string commands = job.Run(what);
        if (what == "end") sent.push_back({commands, job.started, at});
    }
    return sent;
}

/// Prints the graphics on a later job, on a copy of the printer's settings, whichever it draws first. It must store
/// those of `stored`, which the printer has lost.
void CheckLaterJobs(const std::string& folder, const Memory& before, const std::vector<Sent>& jobs,
                    const std::vector<std::string>& graphics, const std::vector<std::string>& stored = {}) {
    for (const std::string& graphic : graphics) {
        const TempDir copy;
        WriteFile(copy / "P.settings", ReadFile(folder + "/P.settings"));
        const PrinterInfo later(PrinterDescription{.name = "P", .settingsDirectory = copy.Path()});
        const std::string commands = CachingPrinter(later).PrintGraphics({graphic});
        PrintInEveryOrder(before, jobs, commands);
        if (std::find(stored.begin(), stored.end(), graphic) != stored.end()) {
            EXPECT_THAT(commands, testing::Not(testing::StartsWith("recall"))) << graphic;
        }
    }
}

TEST(TwoJobs, NoLaterJobRecallsWhatThePrinterMayNotHold) {
    const struct {
        const char* what;
        std::vector<std::string> before;
        std::string first, second;
        bool laterOnlyRecalls;
    } cases[] = {
        {"both store under the lowest free identifier", {}, "a", "b", false},
        {"both evict the same item", {"x", "y", "z"}, "a", "b", false},
        {"one evicts what the other then draws", {"x", "y", "z"}, "a", "z", false},
        {"one evicts, the other only recalls", {"x", "y", "z"}, "a", "x", false},
        {"both only recall", {"x", "y"}, "x", "y", true},
    };
    for (const bool inChild : {true, false}) {
        for (const bool secondEndsFirst : {false, true}) {
            for (const auto& each : cases) {
                SCOPED_TRACE(testing::Message() << each.what << (inChild ? ", in two processes" : ", in one")
                                                << (secondEndsFirst ? ", the second ends first" : ""));
                const TempDir folder;
                const PrinterInfo info(PrinterDescription{.name = "P", .settingsDirectory = folder.Path()});
                Memory before;
                Print(before, CachingPrinter(info).PrintGraphics(each.before));
                const std::string script = "A start; B start; A draw " + each.first + "; B draw " + each.second +
                                           (secondEndsFirst ? "; B end; A end" : "; A end; B end");
                const std::vector<Sent> jobs = RunScript(info, script, inChild);

                // Any later job, whichever graphic it draws first.
                for (const auto& graphics : {each.before, std::vector<std::string>{each.first, each.second}}) {
                    for (const std::string& graphic : graphics) {
                        const TempDir copy;
                        WriteFile(copy / "P.settings", ReadFile(folder / "P.settings"));
                        const PrinterInfo later(PrinterDescription{.name = "P", .settingsDirectory = copy.Path()});
                        const std::string commands = CachingPrinter(later).PrintGraphics({graphic});
                        PrintInEveryOrder(before, jobs, commands);
                        EXPECT_TRUE(commands.starts_with("recall") || !each.laterOnlyRecalls) << commands;
                    }
                }
            }
        }
    }
}

TEST(TwoJobs, NoOrderOfJobsMakesALabelPrintAnothersItem) {
    const struct {
        const char* what;
        std::vector<std::string> before;
        std::string script;
        /// What a later job must store, since the application had the printer forget it.
        std::vector<std::string> forgotten;
    } cases[] = {
        {"both store under the lowest free identifier, and the first one's next job recalls its item",
         {},
         "A start; B start; A draw a; B draw b; A end; A start; A draw a; B end; A end"},
        {"a third device starts after the first job ended",
         {},
         "A start; B start; A draw a; B draw b; A end; C start; C draw a b; B end; C end"},
        {"one evicts and stores under the freed identifier between two pages of the other",
         {"x", "y", "z"},
         "A start; B start; B draw z; A draw a; B draw y; A end; B end"},
        {"a long job evicts what a job that started later has recalled",
         {"x", "y", "z"},
         "B start; A start; A draw z; A end; B draw a; B end"},
        {"a running job flushed before the other started, and ends first",
         {"x"},
         "A start; A flush; B start; B draw x; A end; B end"},
        {"a job without the memory flushes while the other runs",
         {"x", "y"},
         "A start; A draw x; B start; B flush; A draw y a; B end; A end",
         {"x", "y"}},
        {"a job without the memory clears the records while the other runs",
         {"x", "y"},
         "A start; B start; B clear; A draw y a; A end; B end",
         {"x"}},
        {"a job without the memory deletes an item, and the other stores under its identifier",
         {"x", "y", "z"},
         "A start; B start; B delete 0; A draw y z a; A end; B end",
         {"x", "a"}},
        {"a job without the memory deletes an item, and a job that claims the memory later stores under its identifier",
         {"x"},
         "A start; B start; B delete 0; A end; C start; C draw a; C end; B end",
         {"x", "a"}},
        {"a job claims the memory after a flush was written, and ends before the flushing job",
         {"x"},
         "A start; B start; B flush; A end; C start; C draw x; C end; B end",
         {"x"}},
        {"a job claims the memory after a flush was written, and the flushing job ends while it runs",
         {"x"},
         "A start; B start; B flush; A end; C start; C draw x; B end; C draw y; C end",
         {"x", "y"}},
    };
    for (const bool inChild : {false, true}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::Message() << each.what << (inChild ? ", in several processes" : ", in one"));
            const TempDir folder;
            const PrinterInfo info(PrinterDescription{.name = "P", .settingsDirectory = folder.Path()});
            Memory before;
            Print(before, CachingPrinter(info).PrintGraphics(each.before));
            const std::vector<Sent> jobs = RunScript(info, each.script, inChild);
            CheckLaterJobs(folder.Path(), before, jobs, {"x", "y", "z", "a", "b"}, each.forgotten);
        }
    }
}

TEST(TwoJobs, NoOrderOfStartingOrEndingThreeJobsMakesALabelPrintAnothersItem) {
    const std::vector<std::string> draws = {"draw a x", "draw b y", "draw a z"};
    std::vector<char> starting = {'A', 'B', 'C'};
    do {
        std::vector<char> ending = {'A', 'B', 'C'};
        do {
            for (const bool lastStartsLate : {false, true}) {
                SCOPED_TRACE(testing::Message() << "started " << std::string(starting.begin(), starting.end())
                                                << ", ended " << std::string(ending.begin(), ending.end())
                                                << (lastStartsLate ? ", the last after the first end" : ""));
                const auto start = [&](char job) {
                    return std::string(1, job) + " start; " + job + ' ' + draws[job - 'A'] + "; ";
                };
                std::string script;
                for (int index = 0; index < (lastStartsLate ? 2 : 3); ++index) script += start(starting[index]);
                for (const char job : ending) {
                    script += std::string(1, job) + " end; ";
                    if (lastStartsLate && job == ending[0]) script += start(starting[2]);
                }
                // The last to start cannot end before it started.
                if (lastStartsLate && ending[0] == starting[2]) continue;
                const TempDir folder;
                const PrinterInfo info(PrinterDescription{.name = "P", .settingsDirectory = folder.Path()});
                Memory before;
                Print(before, CachingPrinter(info).PrintGraphics({"x", "y", "z"}));
                const std::vector<Sent> jobs = RunScript(info, script, true);
                CheckLaterJobs(folder.Path(), before, jobs, {"x", "y", "z", "a", "b"});
            }
        } while (std::next_permutation(ending.begin(), ending.end()));
    } while (std::next_permutation(starting.begin(), starting.end()));
}

TEST(TwoJobs, WhatAJobWithoutTheMemoryAsksOfTheStoreIsKept) {
    const struct {
        const char* what;
        const char* step;
        /// Checked on the printer's folder.
        std::function<void(const std::string&)> check;
    } cases[] = {
        {"settings", "settings",
         [](const std::string& folder) {
             EXPECT_THAT(ReadFile(folder + "/P.settings"), testing::HasSubstr("Settings:Cache Size=number 500\n"));
         }},
        {"a lock", "lock 0",
         [](const std::string& folder) {
             CachingPrinter later(PrinterInfo(PrinterDescription{.name = "P", .settingsDirectory = folder}));
             const auto entries = later.Entries();
             const bool locked = std::any_of(entries.begin(), entries.end(), [](const QDCacheInfoEntry& entry) {
                 return entry.Type == CacheType::Graphic && entry.ID == 0 && entry.Locked;
             });
             EXPECT_TRUE(locked);
             // Locked, the item is not evicted to make room.
             EXPECT_THAT(later.PrintGraphics({"n"}), testing::Not(testing::HasSubstr("delete 1/G0")));
         }},
    };
    for (const bool inJob : {true, false}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::Message()
                         << each.what << (inJob ? ", in a job without the memory" : ", between jobs"));
            const TempDir folder;
            const PrinterInfo info(PrinterDescription{.name = "P", .settingsDirectory = folder.Path()});
            CachingPrinter(info).PrintGraphics({"x", "y", "z"});
            const std::string step = std::string("B ") + each.step;
            RunScript(info,
                      inJob ? "A start; A draw y; B start; " + step + "; A draw z a; A end; B end"
                            : "A start; A draw y; " + step + "; A draw z a; A end",
                      true);
            each.check(folder.Path());
        }
    }
}

TEST(TwoJobs, AClaimEndsWithTheProcessThatTookItAndNoOther) {
    const TempDir folder;
    const PrinterInfo info(PrinterDescription{.name = "P", .settingsDirectory = folder.Path()});
    CachingPrinter(info).PrintGraphics({"x"});
    // Made before the claim is taken, so that only the claim's file can keep it out.
    Job other(info, true);
    const auto printedByAnotherProcess = [&] {
        other.Run("start");
        other.Run("draw x");
        return other.Run("end");
    };
    {
        CachingPrinter holder(info);
        holder.StartJob();
        // A process that the holder forks lets its copy of the claim go, and the holder keeps it.
        const pid_t child = fork();
        if (child == 0) {
            holder.device.SetCacheEngine(nullptr);
            _exit(0);
        }
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
        EXPECT_EQ(printedByAnotherProcess(), "store 2/G-1 x\nrecall 2/G-1 x\n");
        holder.EndDoc();
    }
    EXPECT_EQ(printedByAnotherProcess(), "recall 1/G0 x\n");

    Job killed(info, true);
    killed.Run("start");
    killed.Run("draw x");
    EXPECT_EQ(CachingPrinter(info).PrintGraphics({"x"}), "store 2/G-1 x\nrecall 2/G-1 x\n");
    killed.Kill();
    EXPECT_EQ(CachingPrinter(info).PrintGraphics({"x"}), "recall 1/G0 x\n");
}

TEST(TwoJobs, AFlushOrAClearingMeanwhileIsNotUndone) {
    for (const std::uint16_t action : {CacheAction::Flush, CacheAction::Clear}) {
        const PrinterInfo info(PrinterDescription{});
        CachingPrinter job(info);
        CachingPrinter other(info);
        Memory before;
        Print(before, job.PrintGraphics({"x"}));
        job.StartJob();
        job.DrawGraphic("a");
        other.Escape(EscapeCode::CacheOperation, QDCacheOperation{.Action = action});
        std::vector<Sent> jobs = {{job.Take(), 0}, {other.Take(), 1}};
        job.EndDoc();
        jobs[0].commands += job.Take();
        // An application clears the records when the printer has lost its memory.
        if (action == CacheAction::Clear) jobs[1].commands = "lost\n";

        for (const char* graphic : {"x", "a"}) {
            const std::string later = CachingPrinter(info).PrintGraphics({graphic});
            PrintInEveryOrder(before, jobs, later);
            EXPECT_THAT(later, testing::StartsWith("store")) << action;
        }
    }
}

}  // namespace
}  // namespace vornask::test
