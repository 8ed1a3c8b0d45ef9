// Two jobs of one printer at once, in two processes or as two devices of one, against what the printer holds in
// whichever order the jobs reach it.

#include <map>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "caching_printer.h"
#include "support/system.h"

namespace vornask::test {
namespace {

using Memory = std::map<std::string, std::string>;

/// Follows a job's commands on what the printer holds, and checks each recall against it.
void Print(Memory& memory, const std::string& commands) {
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) {
        std::string verb, name, content;
        std::istringstream(line) >> verb >> name >> content;
        if (name.ends_with("-1")) continue;
        if (verb == "store") memory[name] = content;
        if (verb == "delete") memory.erase(name);
        if (verb == "lost") memory.clear();
        if (verb == "recall") {
            EXPECT_EQ(memory[name], content) << line;
        }
    }
}

/// Follows two jobs in each order in which they can reach the printer, and then a later job.
void PrintInEitherOrder(const Memory& before, const std::string (&jobs)[2], const std::string& later) {
    for (const int printedFirst : {0, 1}) {
        Memory memory = before;
        Print(memory, jobs[printedFirst]);
        Print(memory, jobs[!printedFirst]);
        Print(memory, later);
    }
}

/// A job that draws graphics on one page, on a device of this process or of a child process of its own.
class Job {
public:
    Job(const PrinterInfo& printer, std::vector<std::string> graphics, bool inChild)
        : graphics_(std::move(graphics)), inChild_(inChild) {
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
            ServeParent(PrinterInfo(printer.GetDescription()), toChild[0], toParent[1]);
        }
        close(toChild[0]);
        close(toParent[1]);
        toChild_ = toChild[1];
        fromChild_ = toParent[0];
    }

    ~Job() {
        if (!inChild_) return;
        close(toChild_);
        close(fromChild_);
        int status = -1;
        EXPECT_EQ(waitpid(child_, &status, 0), child_);
        EXPECT_EQ(status, 0);
    }

    void Start() { Run('S'); }
    void Draw() { Run('D'); }
    /// The commands of the whole job.
    std::string End() { return Run('E'); }

private:
    std::string Run(char step) {
        if (!inChild_) return Perform(step);
        EXPECT_EQ(write(toChild_, &step, 1), 1);
        std::uint32_t size = 0;
        EXPECT_EQ(read(fromChild_, &size, sizeof size), sizeof size);
        std::string commands(size, '\0');
        for (std::size_t done = 0; done < size;) {
            const ssize_t got = read(fromChild_, commands.data() + done, size - done);
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        return commands;
    }

    [[noreturn]] void ServeParent(const PrinterInfo& printer, int in, int out) {
        printer_ = std::make_unique<CachingPrinter>(printer);
        for (char step = 0; read(in, &step, 1) == 1;) {
            const std::string commands = Perform(step);
            const auto size = static_cast<std::uint32_t>(commands.size());
            if (write(out, &size, sizeof size) != sizeof size ||
                write(out, commands.data(), size) != static_cast<ssize_t>(size)) {
                _exit(1);
            }
        }
        printer_.reset();
        _exit(0);
    }

    std::string Perform(char step) {
        CachingPrinter& printer = *printer_;
        switch (step) {
            case 'S': printer.StartJob(); break;
            case 'D':
                for (const std::string& graphic : graphics_) printer.DrawGraphic(graphic);
                break;
            default: printer.EndDoc(); return printer.Take();
        }
        return {};
    }

    std::vector<std::string> graphics_;
    bool inChild_;
    std::unique_ptr<CachingPrinter> printer_;
    pid_t child_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
};

TEST(TwoJobs, NoLaterJobRecallsWhatThePrinterMayNotHold) {
    const struct {
        const char* what;
        std::vector<std::string> before, first, second;
        bool laterOnlyRecalls;
    } cases[] = {
        {"both store under the lowest free identifier", {}, {"a"}, {"b"}, false},
        {"both evict the same item", {"x", "y", "z"}, {"a"}, {"b"}, false},
        {"one evicts what the other then draws", {"x", "y", "z"}, {"a"}, {"z"}, false},
        {"one evicts, the other only recalls", {"x", "y", "z"}, {"a"}, {"x"}, false},
        {"both only recall", {"x", "y"}, {"x"}, {"y"}, true},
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

                Job first(info, each.first, false);
                Job second(info, each.second, inChild);
                first.Start();
                second.Start();
                first.Draw();
                second.Draw();
                std::string jobs[2];
                for (const int ending : secondEndsFirst ? std::array{1, 0} : std::array{0, 1}) {
                    jobs[ending] = (ending == 0 ? first : second).End();
                }

                // Any later job, whichever graphic it draws first.
                for (const auto& graphics : {each.before, each.first, each.second}) {
                    for (const std::string& graphic : graphics) {
                        const TempDir copy;
                        WriteFile(copy / "P.settings", ReadFile(folder / "P.settings"));
                        const PrinterInfo later(PrinterDescription{.name = "P", .settingsDirectory = copy.Path()});
                        const std::string commands = CachingPrinter(later).PrintGraphics({graphic});
                        PrintInEitherOrder(before, jobs, commands);
                        EXPECT_TRUE(commands.starts_with("recall") || !each.laterOnlyRecalls) << commands;
                    }
                }
            }
        }
    }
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
        std::string jobs[] = {job.Take(), other.Take()};
        job.EndDoc();
        jobs[0] += job.Take();
        // An application clears the records when the printer has lost its memory.
        if (action == CacheAction::Clear) jobs[1] = "lost\n";

        for (const char* graphic : {"x", "a"}) {
            const std::string later = CachingPrinter(info).PrintGraphics({graphic});
            PrintInEitherOrder(before, jobs, later);
            EXPECT_THAT(later, testing::StartsWith("store")) << action;
        }
    }
}

TEST(TwoJobs, SettingsChangedMeanwhileAreKept) {
    const PrinterInfo info(PrinterDescription{});
    CachingPrinter job(info);
    CachingPrinter other(info);
    job.StartJob();
    job.DrawGraphic("a");
    const QDCacheSettings changed = {500, 1, 5, 2, 6, 3, 4};
    other.Escape(EscapeCode::SetCacheSettings, changed);
    job.EndDoc();
    QDCacheSettings read{};
    other.device.Escape(EscapeCode::GetCacheSettings, nullptr, &read);
    EXPECT_EQ(BytesOf(read), BytesOf(changed));
}

}  // namespace
}  // namespace vornask::test
