#include "vornask/core/registry.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "vornask/core/event_log.h"
#include "vornask/core/printer_info.h"
#include "vornask/platform/faults.h"
#include "vornask/platform/files.h"

#include "support/system.h"

namespace vornask {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

fs::perms PermissionsOf(const std::string& path) { return fs::symlink_status(path).permissions(); }

/// The drafts of the file, by the process that wrote them.
std::vector<std::string> DraftsOf(const std::string& file) {
    std::vector<std::string> drafts;
    for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path())) {
        const std::string name = entry.path().filename();
        if (name.starts_with(fs::path(file).filename().native() + ".new-")) drafts.push_back(name);
    }
    return drafts;
}

constexpr uid_t kAnotherUser = 54321;
constexpr fs::perms kOwnerOnly = fs::perms::owner_all;

/// Who has the settings folder, the file and its lock, what others may do in the folder, and which of them, if any, the
/// store must not trust.
struct Ownership {
    fs::perms folder = kOwnerOnly;
    uid_t folderOwner = geteuid();
    uid_t fileOwner = geteuid();
    uid_t lockOwner = geteuid();
    enum { None, Folder, File, Lock } distrusted = None;
};

class Registry : public testing::Test {
protected:
    /// A store of its own on the printer's file, as another process would have.
    PrinterRegistry Open(const OString& name = "P") const {
        return PrinterInfo({.name = name, .settingsDirectory = dir / "state"}).GetRegistry();
    }

    static void CountUp(PrinterRegistry registry, int times) {
        for (int i = 0; i < times; ++i) {
            const OAutoLock lock(registry.GetMutex());
            registry.SetDWORD("count", registry.GetDWORD("count") + 1);
        }
    }

    /// Opens the store on a file that lets a document's text pass printer commands, in a folder set up as `how` says.
    /// A store that trusts it follows the file; one that does not logs once, and keeps its values from the file.
    void ExpectTrust(const Ownership& how) {
        const std::string folder = dir / "state";
        const std::string lock = file + ".lock";
        const std::string content = "Vornask settings 1\nSettings:Passthrough/Passthrough Escape Text=number 1\nend\n";
        fs::remove_all(folder);
        fs::create_directories(folder);
        test::WriteFile(file, content);
        test::WriteFile(lock, "");
        for (const auto& [path, owner] :
             {std::pair(file, how.fileOwner), {lock, how.lockOwner}, {folder, how.folderOwner}}) {
            ASSERT_EQ(chown(path.c_str(), owner, -1), 0) << path;
        }
        fs::permissions(folder, how.folder);
        errors.texts.clear();

        PrinterRegistry registry = Open();
        registry.SetDWORD("a", 1);
        EXPECT_EQ(registry.GetDWORD("a"), 1u);
        const std::string distrusted[] = {"", folder, file, lock};
        if (how.distrusted == Ownership::None) {
            EXPECT_TRUE(registry.GetBool("Settings:Passthrough/Passthrough Escape Text"));
            EXPECT_THAT(errors.texts, IsEmpty());
            EXPECT_THAT(test::ReadFile(file), HasSubstr("\na=number 1\n"));
            return;
        }
        EXPECT_FALSE(registry.GetBool("Settings:Passthrough/Passthrough Escape Text"));
        EXPECT_THAT(errors.texts, ElementsAre(HasSubstr(distrusted[how.distrusted] + ",")));
        ;
        EXPECT_EQ(test::ReadFile(file), content);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
    }

    test::TempDir dir;
    const std::string file = dir / "state/P.settings";
    test::LoggedErrors errors;
};

TEST_F(Registry, ValuesOfEveryTypeAndContentComeBackFromTheFile) {
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    const OStringArray list = {"", "a,b", u"日本", ""};
    PrinterRegistry writer = Open();
    writer.SetDWORD("a=b\n%", UINT32_MAX);
    writer.SetString("text", OString::Raw(bytes));
    writer.SetMultiString("list", list);
    writer.SetBinary("bytes", bytes);
    writer.SetView(1);
    writer.SetDWORD("text", 5);

    const PrinterRegistry reader = Open();
    std::filesystem::remove(file);  // Reads need it no more.
    EXPECT_EQ(reader.GetDWORD("a=b\n%"), UINT32_MAX);
    EXPECT_EQ(reader.GetString("text").Narrow(), bytes);
    EXPECT_EQ(reader.GetMultiString("list"), list);
    EXPECT_EQ(reader.GetBinary("bytes"), bytes);
    EXPECT_EQ(reader.GetDWORD("text", 9), 9u);
    EXPECT_THAT(errors.texts, IsEmpty());
}

TEST_F(Registry, APrintersNameCannotLeadOutOfTheDirectory) {
    Open("../out").SetDWORD("a", 1);
    EXPECT_EQ(Open("../out").GetDWORD("a"), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(Registry, ASaveKeepsWhatAnotherSavedMeanwhile) {
    PrinterRegistry first = Open();
    PrinterRegistry second = Open();
    first.SetDWORD("a", 1);
    second.SetDWORD("b", 2);
    first.SetDWORD("c", 3);
    const PrinterRegistry reader = Open();
    EXPECT_THAT((std::array{reader.GetInt("a"), reader.GetInt("b"), reader.GetInt("c")}), ElementsAre(1, 2, 3));
}

TEST_F(Registry, EverySaveGivesTheStoreANewMarkAndALockReadsWhatAnotherSaved) {
    PrinterRegistry mine = Open();
    PrinterRegistry other = Open();
    std::optional<std::uint64_t> mark;
    const auto save = [&](PrinterRegistry& registry, std::uint32_t value) {
        {
            const OAutoLock lock(registry.GetMutex());
            registry.GetChangeMarkOnUnlock(mark);
            registry.SetDWORD("a", value);
        }
        return mark;
    };
    const auto markOf = [](const PrinterRegistry& registry) {
        const OAutoLock lock(registry.GetMutex());
        return registry.GetChangeMark();
    };

    std::set<std::uint64_t> marks;
    for (std::uint32_t value = 1; value <= 3; ++value) {
        const auto saved = save(mine, value);
        ASSERT_TRUE(saved);
        EXPECT_TRUE(marks.insert(*saved).second);
        EXPECT_EQ(save(mine, value), saved) << "the same value again is no save";
        EXPECT_EQ(markOf(mine), saved);

        const auto others = save(other, value + 10);
        ASSERT_TRUE(others);
        EXPECT_TRUE(marks.insert(*others).second);
        EXPECT_EQ(markOf(mine), others);
        EXPECT_EQ(mine.GetDWORD("a"), value + 10);
    }

    // A save that fails, and changes that are forgotten, leave a mark that nobody can rely on.
    for (const SystemCall failing : {SystemCall::FileCreate, SystemCall::FileRename}) {
        const ScopedFaults faults(
            [=](SystemCall call, std::size_t bytes) { return call == failing ? std::nullopt : std::optional(bytes); });
        EXPECT_EQ(save(mine, 20), std::nullopt);
    }
    const auto forget = [&] {
        const OAutoLock lock(mine.GetMutex());
        mine.GetChangeMarkOnUnlock(mark);
        mine.SetDWORD("b", 1);
        throw std::runtime_error("interrupted");
    };
    mark = 0;
    EXPECT_THROW(forget(), std::runtime_error);
    EXPECT_EQ(mark, std::nullopt);
    EXPECT_EQ(Open().GetDWORD("a"), 13u);
    EXPECT_THAT(errors.texts, ElementsAre(HasSubstr("could not be saved"), HasSubstr("could not be saved")));
}

TEST_F(Registry, AFileWrittenOtherwiseIsReadWhenItsLockHasNoMarkAndWhenAsked) {
    const PrinterInfo printer({.name = "P", .settingsDirectory = dir / "state"});
    PrinterRegistry registry = printer.GetRegistry();
    registry.SetDWORD("a", 1);
    const std::string saved = test::ReadFile(file);
    const auto writtenWith = [&](std::uint32_t value) {
        std::string text = saved;
        return text.replace(text.find("a=number 1"), 10, "a=number " + std::to_string(value));
    };
    const auto read = [&] {
        const OAutoLock lock(registry.GetMutex());
        return registry.GetDWORD("a");
    };

    // As an older version saves, or one that was killed while it marked its save.
    std::uint32_t value = 1;
    for (const char* lock : {"", "12", "12x\n", "99999999999999999999999\n"}) {
        test::WriteFile(file + ".lock", lock);
        for (int again = 0; again < 2; ++again) {
            test::WriteFile(file, writtenWith(++value));
            EXPECT_EQ(read(), value) << lock;
        }
    }

    // By hand, which leaves the mark: a job reads it at its start, as a device does that binds to the printer.
    registry.SetDWORD("a", 1);
    test::WriteFile(file, writtenWith(30));
    registry.ReadAgain();
    EXPECT_EQ(read(), 30u);
    test::WriteFile(file, writtenWith(31));
    PrinterRegistry bound;
    bound.init(printer);
    EXPECT_EQ(registry.GetDWORD("a"), 31u);
}

TEST_F(Registry, TheMutexHoldsAcrossProcessesAndThreads) {
    const PrinterRegistry registry = Open();
    const pid_t child = fork();
    if (child == 0) {
        CountUp(registry, 30);
        _exit(0);
    }
    std::thread other(CountUp, registry, 30);
    CountUp(registry, 30);
    other.join();
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_EQ(Open().GetDWORD("count"), 90u);
}

TEST_F(Registry, TheFolderAndTheFilesAreTheOwnersWhateverTheUmask) {
    for (const mode_t umaskOfTheProcess : {0000, 0022, 0077, 0777}) {
        fs::remove_all(dir / "state");
        const mode_t before = umask(umaskOfTheProcess);
        Open().SetDWORD("a", 1);
        umask(before);
        EXPECT_EQ(PermissionsOf(dir / "state"), fs::perms::owner_all) << umaskOfTheProcess;
        for (const std::string& path : {file, file + ".lock"}) {
            EXPECT_EQ(PermissionsOf(path), fs::perms::owner_read | fs::perms::owner_write) << path;
        }
        EXPECT_EQ(Open().GetDWORD("a"), 1u);
    }
}

TEST_F(Registry, AFolderThatOthersMayWriteInIsTrustedOnlyUnderTheStickyBit) {
    using enum fs::perms;
    const Ownership cases[] = {
        {.folder = owner_all | group_all, .distrusted = Ownership::Folder},
        {.folder = owner_all | others_write | others_exec, .distrusted = Ownership::Folder},
        {.folder = owner_all | group_read | group_exec | others_read | others_exec},
        {.folder = all | sticky_bit},
        {.folder = owner_all | group_all | sticky_bit},
    };
    for (const Ownership& how : cases) {
        SCOPED_TRACE(static_cast<int>(how.folder));
        ExpectTrust(how);
    }
}

TEST_F(Registry, WhatAnotherUserOwnsIsNotTrusted) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can give a folder or a file to another user.";
    const Ownership cases[] = {
        {.folderOwner = kAnotherUser, .distrusted = Ownership::Folder},
        {.fileOwner = kAnotherUser, .distrusted = Ownership::File},
        {.folder = fs::perms::all | fs::perms::sticky_bit, .fileOwner = kAnotherUser, .distrusted = Ownership::File},
        {.lockOwner = kAnotherUser, .distrusted = Ownership::Lock},
    };
    for (const Ownership& how : cases) {
        SCOPED_TRACE(how.distrusted);
        ExpectTrust(how);
    }
}

TEST_F(Registry, ALinkInPlaceOfTheFileOrItsLockIsRefused) {
    const std::string outside = dir / "outside";
    const fs::perms outsidePermissions = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
    for (const bool hard : {false, true}) {
        for (const std::string& path : {file, file + ".lock"}) {
            fs::remove_all(dir / "state");
            fs::create_directories(dir / "state");
            test::WriteFile(outside, "outside");
            fs::permissions(outside, outsidePermissions);
            hard ? fs::create_hard_link(outside, path) : fs::create_symlink(outside, path);
            errors.texts.clear();
            Open().SetDWORD("a", 1);
            EXPECT_EQ(test::ReadFile(outside), "outside") << path;
            EXPECT_EQ(PermissionsOf(outside), outsidePermissions) << path;
            EXPECT_TRUE(fs::is_symlink(path) || fs::hard_link_count(path) == 2) << path;
            EXPECT_THAT(errors.texts, testing::Contains(HasSubstr("could not be saved"))) << path;
        }
    }
}

TEST_F(Registry, ALockHeldByAnotherIsWaitedForABoundedTime) {
    PrinterRegistry registry = Open();
    registry.SetDWORD("a", 1);
    File holder;
    ASSERT_TRUE(holder.Lock(file + ".lock", std::chrono::milliseconds(0)));

    registry.SetDWORD("a", 2);
    registry.SetDWORD("a", 3);
    EXPECT_THAT(errors.texts, ElementsAre(HasSubstr("could not be saved"), HasSubstr("could not be saved")));
    EXPECT_THAT(test::ReadFile(file), HasSubstr("\na=number 1\n"));

    holder.Close();
    registry.SetDWORD("a", 4);
    EXPECT_EQ(Open().GetDWORD("a"), 4u);
}

TEST_F(Registry, ASaveRemovesTheDraftsOfKilledSavesAndNoOthers) {
    PrinterRegistry registry = Open();
    registry.SetDWORD("a", 1);
    int stopped[2];
    ASSERT_EQ(pipe(stopped), 0);
    const pid_t killed = fork();
    if (killed == 0) {  // Stops between writing its draft and renaming it.
        const ScopedFaults stopBeforeRenaming([&](SystemCall call, std::size_t bytes) {
            if (call == SystemCall::FileRename) {
                std::ignore = write(stopped[1], "!", 1);
                pause();
            }
            return std::optional(bytes);
        });
        Open().SetDWORD("a", 2);
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(stopped[0], &signal, 1), 1);
    kill(killed, SIGKILL);
    ASSERT_EQ(waitpid(killed, nullptr, 0), killed);
    ASSERT_THAT(DraftsOf(file), ElementsAre(testing::StartsWith("P.settings.new-" + std::to_string(killed) + "-")));

    const pid_t living = fork();
    if (living == 0) {
        pause();
        _exit(0);
    }
    const std::string livingDraft = "P.settings.new-" + std::to_string(living) + "-0";
    test::WriteFile(dir / ("state/" + livingDraft), "");
    registry.SetDWORD("b", 3);
    kill(living, SIGKILL);
    waitpid(living, nullptr, 0);
    EXPECT_THAT(DraftsOf(file), ElementsAre(livingDraft));
    EXPECT_EQ(Open().GetDWORD("a") + Open().GetDWORD("b"), 4u);
    close(stopped[0]);
    close(stopped[1]);
}

TEST_F(Registry, AnExceptionUndoesTheChangesUnderTheMutex) {
    PrinterRegistry registry = Open();
    const auto interrupted = [&] {
        const OAutoLock lock(registry.GetMutex());
        registry.SetDWORD("half", 1);
        throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(interrupted(), std::runtime_error);
    EXPECT_EQ(registry.GetDWORD("half") + Open().GetDWORD("half"), 0u);
}

TEST_F(Registry, ADamagedFileIsSetAsideAndReadsAsDefaults) {
    Open().SetDWORD("a", 1);
    const std::string sound = test::ReadFile(file);
    std::vector<std::string> damaged = {sound + "x"};
    for (std::size_t size = 0; size < sound.size(); ++size) damaged.push_back(sound.substr(0, size));
    for (const char* line : {"b=number 4294967296", "b=number -1", "b=text %4", "b=list x", "b=colour 1", "b"}) {
        damaged.push_back(std::string(sound).insert(sound.find("a="), line + std::string("\n")));
    }

    for (std::size_t i = 0; i < damaged.size(); ++i) {
        test::WriteFile(file, damaged[i]);
        EXPECT_EQ(Open().GetDWORD("a", 7), 7u) << damaged[i];
        const std::string aside = file + (i == 0 ? ".damaged" : ".damaged-" + std::to_string(i + 1));
        EXPECT_EQ(File::ReadAll(aside), damaged[i]);
    }
    EXPECT_EQ(errors.texts.size(), damaged.size());
}

TEST_F(Registry, AFileLargerThanAnyStoreIsSetAsideUnread) {
    constexpr std::uintmax_t kSize = 3ull << 30;
    fs::create_directories(dir / "state");
    test::WriteFile(file, "Vornask settings 1\n");
    fs::resize_file(file, kSize);  // Sparse: it takes no room on the disk.

    const pid_t child = fork();
    if (child == 0) {  // On a machine that has not the memory to read it.
        rlimit memory{};
        getrlimit(RLIMIT_AS, &memory);
        memory.rlim_cur = std::stoull(test::ReadFile("/proc/self/statm")) * sysconf(_SC_PAGESIZE) + (512 << 20);
        setrlimit(RLIMIT_AS, &memory);
        try {
            PrinterRegistry registry = Open();
            registry.SetDWORD("a", 1);
            _exit(registry.GetDWORD("a") == 1 ? 0 : 1);
        } catch (const std::bad_alloc&) {
            _exit(2);
        }
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(fs::file_size(file + ".damaged"), kSize);
    EXPECT_EQ(Open().GetDWORD("a"), 1u);
}

TEST(LoggedName, EscapesEveryControlCharacterAndNothingElse) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\nThe printer is on fire.", "a\\x0AThe printer is on fire."},
        {std::string_view("\0\t\r\x1B\x7F", 5), "\\x00\\x09\\x0D\\x1B\\x7F"},
        {"next\u0085line\u009F", "next\\xC2\\x85line\\xC2\\x9F"},
        {"C:\\Labels\\\u00E9t\u00E9 \u65E5\u672C", "C:\\Labels\\\u00E9t\u00E9 \u65E5\u672C"},
        {"\xC2", "\xC2"},
    };
    for (const auto& [name, logged] : cases) EXPECT_EQ(LoggedName(name), logged);
}

TEST_F(Registry, AFolderNameCannotForgeALineOfTheLog) {
    const std::string folder = dir / "state\nThe printer is on fire.";
    PrinterRegistry registry = PrinterInfo({.name = "P\r", .settingsDirectory = folder}).GetRegistry();
    test::WriteFile(folder + "/P%0D.settings", "damaged");
    registry.SetDWORD("a", 1);
    ASSERT_THAT(errors.texts, ElementsAre(HasSubstr("damaged")));
    EXPECT_THAT(errors.texts[0], HasSubstr("state\\x0AThe printer"));
    EXPECT_EQ(errors.texts[0].find_first_of("\r\n"), std::string::npos);
}

TEST_F(Registry, ADamagedFileThatCannotBeSetAsideIsNotOverwritten) {
    PrinterRegistry registry = Open();
    test::WriteFile(file, "damaged");
    int renames = 0;
    const ScopedFaults faults([&](SystemCall call, std::size_t bytes) {
        return call == SystemCall::FileRename && renames++ == 0 ? std::nullopt : std::optional(bytes);
    });
    registry.SetDWORD("a", 1);
    EXPECT_EQ(test::ReadFile(file), "damaged");
}

TEST_F(Registry, ASaveThatFailsAtAnyStepIsLoggedAndMadeUpFor) {
    PrinterRegistry registry = Open();
    for (std::uint32_t failing = 0;; ++failing) {
        errors.texts.clear();
        std::uint32_t calls = 0;
        {
            const ScopedFaults faults([&](SystemCall, std::size_t) {
                return calls++ == failing ? std::nullopt : std::optional<std::size_t>(10);
            });
            registry.SetDWORD("value", failing + 1);
        }
        if (calls <= failing) {
            EXPECT_GT(failing, 4u);
            break;
        }
        EXPECT_THAT(errors.texts, ElementsAre(HasSubstr("could not be saved")));
        EXPECT_EQ(Open().GetDWORD("value"), failing);
        EXPECT_EQ(registry.GetDWORD("value"), failing + 1);

        registry.SetDWORD("value", failing + 1);
        ASSERT_EQ(Open().GetDWORD("value"), failing + 1);
    }
}

}  // namespace
}  // namespace vornask
