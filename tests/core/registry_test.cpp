/*
 * Checks the printer settings store as several processes and users would meet it: how values are
 * saved, locked, merged and recovered, and which folders and files the store follows. A store on
 * the printer P keeps its values in state/P.settings below the test's folder, with a .lock beside
 * it that also carries the mark of the last save. Saves go through a draft that is renamed into
 * place. Many tests open a second store to see what reached the disk, since the first one also
 * answers from memory. Others inject failing system calls, fork, or change owners, which needs
 * root.
 */
#include "vornask/core/registry.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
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
#include <sys/xattr.h>
#include <unistd.h>

#include "vornask/core/event_log.h"
#include "vornask/core/printer_info.h"
#include "vornask/platform/faults.h"
#include "vornask/platform/files.h"

#include "support/system.h"

namespace vornask {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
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

/// Every name under the folder, and the folder itself, with what it is, its permissions and its owners. Links are not
/// followed.
std::set<std::string> ListingOf(const std::string& folder) {
    std::set<std::string> listing;
    const auto add = [&](const fs::path& path) {
        struct stat status {};
        ASSERT_EQ(lstat(path.c_str(), &status), 0) << path;
        char owners[64];
        // st_mode in octal holds the kind of entry as well as the permissions, so a folder of mode
        // 0755 that root owns reads 40755 0:0.
        std::snprintf(owners, sizeof owners, " %o %u:%u", status.st_mode, status.st_uid, status.st_gid);
        listing.insert(path.lexically_relative(folder).native() + owners);
    };
    add(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) add(entry.path());
    return listing;
}

// Sets are sorted, which std::set_difference needs. An entry whose mode or owner changed differs
// as a string, so it shows up in both directions, as lost and as new.
std::vector<std::string> Without(const std::set<std::string>& these, const std::set<std::string>& those) {
    std::vector<std::string> rest;
    std::set_difference(these.begin(), these.end(), those.begin(), those.end(), std::back_inserter(rest));
    return rest;
}

constexpr uid_t kAnotherUser = 54321;
constexpr fs::perms kOwnerOnly = fs::perms::owner_all;
// The value that tells the tests whether a store followed the file: the file sets it to 1, and a
// store that did not take it from there answers false.
constexpr char kTrusting[] = "Settings:Passthrough/Passthrough Escape Text";

/// Lets another user write in the folder through its access list, whatever its mode says of its group.
void LetAnotherUserWrite(const std::string& folder) {
    // The kernel's binary form of an access list: a 4-byte version, then entries of 2 + 2 + 4 = 8
    // bytes with no padding between them.
    struct Entry {
        std::uint16_t tag, permissions;
        std::uint32_t id;
    };
    enum : std::uint16_t { Owner = 0x01, User = 0x02, Group = 0x04, Mask = 0x10, Others = 0x20 };
    constexpr std::uint32_t kVersion = 2, kNone = UINT32_MAX;
    // Entries stand in the order of their tags, and one for a named user calls for a Mask, as the
    // kernel rejects the list otherwise. The mode shows the mask as its group bits, so a folder of
    // mode 0770 still reads 0770, and the list alone tells of the other user.
    const Entry entries[] = {
        {Owner, 7, kNone}, {User, 7, kAnotherUser}, {Group, 7, kNone}, {Mask, 7, kNone}, {Others, 0, kNone}};
    std::string list(reinterpret_cast<const char*>(&kVersion), sizeof kVersion);
    list.append(reinterpret_cast<const char*>(entries), sizeof entries);
    ASSERT_EQ(setxattr(folder.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0)
        << std::strerror(errno);
}

/// Who has the settings folder, the file and its lock, what others may do in the folder, and which of them, if any, the
/// store must not trust.
struct Ownership {
    fs::perms folder = kOwnerOnly;
    uid_t folderOwner = geteuid();
    uid_t fileOwner = geteuid();
    std::optional<uid_t> lockOwner = geteuid();  ///< Nothing where there is no lock yet.
    // ExpectTrust uses the value as an index into its list of paths, so both must keep the same
    // order.
    enum { None, Folder, File, Lock } distrusted = None;
};

/// The way to a settings folder: `spool`, below the test's folder, holds the folder `state`, or a link of that name to
/// `target`, and root's link `run` leads to `spool`.
struct Way {
    const char* folder = "spool/state";  ///< As the printer names it, from the test's folder.
    mode_t spool = 0755;
    uid_t spoolOwner = geteuid();
    gid_t spoolGroup = getegid();
    bool othersInItsAccessList = false;
    enum { Folder, RelativeLink, AbsoluteLink } state = Folder;
    uid_t linkOwner = geteuid();
    bool fromTheWorkingFolder = false;  ///< The printer's folder is relative, and the test's folder the working one.
    const char* refused = nullptr;      ///< What the store must not trust, from the test's folder.
};

class Registry : public testing::Test {
protected:
    /// A store of its own on the printer's file, as another process would have.
    PrinterRegistry Open(const OString& name = "P") const {
        // A PrinterInfo made anew gives a store that knows nothing of earlier ones but what is in
        // the file. Nothing creates the folder here; the store has to.
        return PrinterInfo({.name = name, .settingsDirectory = dir / "state"}).GetRegistry();
    }

    static void CountUp(PrinterRegistry registry, int times) {
        for (int i = 0; i < times; ++i) {
            // Read and write stay under one lock; with a lock for each, two writers could read the
            // same count and lose a step.
            const OAutoLock lock(registry.GetMutex());
            registry.SetDWORD("count", registry.GetDWORD("count") + 1);
        }
    }

    /// Opens the store on a file that lets a document's text pass printer commands, in a folder set up as `how` says.
    /// A store that trusts it follows the file; one that does not logs once, and keeps its values from the file.
    void ExpectTrust(const Ownership& how) {
        const std::string folder = dir / "state";
        const std::string lock = file + ".lock";
        fs::remove_all(folder);
        fs::create_directories(folder);
        test::WriteFile(file, kTrustingFile);
        if (how.lockOwner) {
            test::WriteFile(lock, "");
            ASSERT_EQ(chown(lock.c_str(), *how.lockOwner, -1), 0);
        }
        // A group of -1 stays as it is. Giving a path to the user who already owns it needs no
        // privilege, so cases that change only modes run without root too.
        for (const auto& [path, owner] : {std::pair(file, how.fileOwner), {folder, how.folderOwner}}) {
            ASSERT_EQ(chown(path.c_str(), owner, -1), 0) << path;
        }
        fs::permissions(folder, how.folder);
        errors.texts.clear();
        // Taken after the set-up, as the log is cleared after it, so that what differs later is
        // the store's doing.
        const std::set<std::string> before = ListingOf(folder);

        PrinterRegistry registry = Open();
        registry.SetDWORD("a", 1);
        EXPECT_EQ(registry.GetDWORD("a"), 1u);
        // In the order of Ownership's enum. The comma appended below ends the path, so a message
        // about state/P.settings does not pass for one about state.
        const std::string distrusted[] = {"", folder, file, lock};
        if (how.distrusted == Ownership::None) {
            EXPECT_TRUE(registry.GetBool(kTrusting));
            EXPECT_THAT(errors.texts, IsEmpty());
            EXPECT_THAT(test::ReadFile(file), HasSubstr("\na=number 1\n"));
            return;
        }
        EXPECT_FALSE(registry.GetBool(kTrusting));
        EXPECT_THAT(errors.texts, ElementsAre(HasSubstr(distrusted[how.distrusted] + ",")));
        EXPECT_EQ(test::ReadFile(file), kTrustingFile);
        EXPECT_EQ(ListingOf(folder), before);
    }

    /// Opens the store in a folder that is reached as `way` says, whose file lets a document's text pass printer
    /// commands. A store that trusts the way follows the file and adds only its lock; one that does not logs once,
    /// keeps its values from the file and changes nothing.
    void ExpectWay(const Way& way) {
        for (const char* name : {"spool", "target", "run"}) fs::remove_all(dir / name);
        const std::string spool = dir / "spool";
        const std::string reached = way.state == Way::Folder ? "spool/state" : "target";
        fs::create_directories(dir / reached);
        fs::permissions(dir / reached, kOwnerOnly);
        test::WriteFile(dir / (reached + "/P.settings"), kTrustingFile);
        // The same mode that the store gives its own files, so it has nothing to correct here and
        // the listing gains just the lock.
        fs::permissions(dir / (reached + "/P.settings"), fs::perms::owner_read | fs::perms::owner_write);
        fs::create_directories(spool);
        if (way.state != Way::Folder) {
            const std::string link = spool + "/state";
            // The relative link is resolved from spool, where it lies, so ../target is the target
            // in the test's folder.
            fs::create_symlink(way.state == Way::RelativeLink ? "../target" : dir / "target", link);
            // lchown gives away the link itself; chown would follow it to target.
            ASSERT_EQ(lchown(link.c_str(), way.linkOwner, -1), 0);
        }
        fs::create_directory_symlink("spool", dir / "run");
        ASSERT_EQ(chown(spool.c_str(), way.spoolOwner, way.spoolGroup), 0);
        ASSERT_EQ(chmod(spool.c_str(), way.spool), 0);
        if (way.othersInItsAccessList) LetAnotherUserWrite(spool);
        errors.texts.clear();
        const std::set<std::string> before = ListingOf(dir.Path());

        const fs::path working = fs::current_path();
        // The working folder belongs to the whole process, so it is put back right after the save
        // that needs it.
        if (way.fromTheWorkingFolder) fs::current_path(dir.Path());
        const std::string folder = way.fromTheWorkingFolder ? way.folder : dir / way.folder;
        PrinterRegistry registry = PrinterInfo({.name = "P", .settingsDirectory = folder}).GetRegistry();
        registry.SetDWORD("a", 1);
        fs::current_path(working);

        const std::set<std::string> after = ListingOf(dir.Path());
        if (!way.refused) {
            EXPECT_TRUE(registry.GetBool(kTrusting));
            EXPECT_THAT(errors.texts, IsEmpty());
            EXPECT_THAT(test::ReadFile(dir / (reached + "/P.settings")), HasSubstr("\na=number 1\n"));
            // One new entry, the lock; the space after its name keeps a longer name from matching.
            // The listing does not show contents, so the saved value is read from the file above.
            EXPECT_THAT(Without(after, before), ElementsAre(testing::StartsWith(reached + "/P.settings.lock ")));
            EXPECT_THAT(Without(before, after), IsEmpty());
            return;
        }
        EXPECT_FALSE(registry.GetBool(kTrusting));
        EXPECT_THAT(errors.texts, ElementsAre(HasSubstr(dir / way.refused + ",")));
        EXPECT_EQ(after, before);
    }

    // A heading, a line of the form key=type value for each value, and end as the last line, by
    // which a file cut short can be told.
    static constexpr std::string_view kTrustingFile =
        "Vornask settings 1\nSettings:Passthrough/Passthrough Escape Text=number 1\nend\n";

    test::TempDir dir;
    // Built from dir, which is therefore declared first: members are initialised in the order of
    // declaration.
    const std::string file = dir / "state/P.settings";
    test::LoggedErrors errors;
};

TEST_F(Registry, ValuesOfEveryTypeAndContentComeBackFromTheFile) {
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    // Empty items at both ends and a comma inside one would be lost if the list were simply joined
    // with commas and split.
    const OStringArray list = {"", "a,b", u"日本", ""};
    PrinterRegistry writer = Open();
    writer.SetDWORD("a=b\n%", UINT32_MAX);
    writer.SetString("text", OString::Raw(bytes));
    writer.SetMultiString("list", list);
    writer.SetBinary("bytes", bytes);
    // From here values go to another view, so the number 5 does not replace the string of the same
    // name.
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
    // One entry, the state folder: the file for the name ../out has to lie inside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(Registry, ASaveKeepsWhatAnotherSavedMeanwhile) {
    PrinterRegistry first = Open();
    PrinterRegistry second = Open();
    first.SetDWORD("a", 1);
    // This store was opened before a was saved. Its save must take up the file's present values
    // first, or a would be lost; the save of c does the same for b.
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
            // The mark is filled in when the lock is released, so the inner block has to end
            // before mark is returned.
            const OAutoLock lock(registry.GetMutex());
            registry.GetChangeMarkOnUnlock(mark);
            registry.SetDWORD("a", value);
        }
        return mark;
    };
    const auto markOf = [](const PrinterRegistry& registry) {
        // Taking the lock is what brings in another store's save, so the mark read under it is up
        // to date.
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
        // Returning nothing makes the system call fail; returning the byte count lets it go ahead.
        const ScopedFaults faults(
            [=](SystemCall call, std::size_t bytes) { return call == failing ? std::nullopt : std::optional(bytes); });
        // The second round sets 20 once more, and it still counts as a save to be made because the
        // first did not reach the file.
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
    // The last good save was 3 + 10; neither 20 nor the forgotten change reached the file.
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
    // No mark at all, a mark with no line end, one with a stray letter, and one beyond 64 bits:
    // none counts as a mark, so the file is read at each lock.
    for (const char* lock : {"", "12", "12x\n", "99999999999999999999999\n"}) {
        test::WriteFile(file + ".lock", lock);
        // Twice, because the first read must not leave the store believing that it is up to date.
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
    // Both registries come from the same PrinterInfo and share its store, so init on one refreshes
    // what the other returns, without a lock being taken here.
    PrinterRegistry bound;
    bound.init(printer);
    EXPECT_EQ(registry.GetDWORD("a"), 31u);
}

TEST_F(Registry, AFileChangedOtherwiseDuringAJobIsReadBeforeItsNextSave) {
    // Neither changes the lock's mark: by hand, in place, and by an older version, which renames a file of the same
    // size into place.
    const std::pair<bool, std::string> changes[] = {
        {true, std::string(kTrusting) + "=number 1"},
        {false, "a=number 7"},
    };
    for (const auto& [inPlace, line] : changes) {
        SCOPED_TRACE(line);
        fs::remove_all(dir / "state");
        PrinterRegistry job = Open();
        job.SetDWORD("a", 1);
        std::string text = test::ReadFile(file);
        // The added line goes before end, which must stay last. The replaced line keeps its ten
        // characters, so the size of the file gives no hint of the change.
        text = inPlace ? text.insert(text.find("end\n"), line + "\n") : text.replace(text.find("a=number 1"), 10, line);
        if (inPlace) {
            test::WriteFile(file, text);
        } else {
            ASSERT_TRUE(File::Replace(file, text, FileUse::Private));
        }

        job.SetDWORD("b", 2);
        EXPECT_THAT(test::ReadFile(file), AllOf(HasSubstr("\n" + line + "\n"), HasSubstr("\nb=number 2\n")));
        EXPECT_EQ(job.GetBool(kTrusting), inPlace);
        EXPECT_EQ(job.GetDWORD("a"), inPlace ? 1u : 7u);
    }
}

TEST_F(Registry, TheMutexHoldsAcrossProcessesAndThreads) {
    const PrinterRegistry registry = Open();
    // Forked before the thread starts: a child inherits just the calling thread, and a lock that
    // another thread held at that moment would have nobody to release it.
    const pid_t child = fork();
    if (child == 0) {
        CountUp(registry, 30);
        // Leaves at once, without the clean-up of the fixture, which belongs to the parent.
        _exit(0);
    }
    std::thread other(CountUp, registry, 30);
    CountUp(registry, 30);
    other.join();
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_EQ(Open().GetDWORD("count"), 90u);
}

TEST_F(Registry, TheFolderAndTheFilesAreTheOwnersWhateverTheUmask) {
    // 0777 takes all permissions from a newly created name, so the store cannot leave its modes to
    // creation.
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
    // Under the sticky bit a name can be renamed or removed by its owner, the folder's owner and
    // root, not by others who may write there. That is why 01777 passes and 0770 does not. A
    // folder further up may be 0770, as the cases for the way show.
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
    // The third case has no lock beforehand, and the unchanged listing in ExpectTrust shows that
    // the store leaves none behind when it refuses the file.
    const Ownership cases[] = {
        {.folderOwner = kAnotherUser, .distrusted = Ownership::Folder},
        {.fileOwner = kAnotherUser, .distrusted = Ownership::File},
        {.folder = fs::perms::all | fs::perms::sticky_bit,
         .fileOwner = kAnotherUser,
         .lockOwner = std::nullopt,
         .distrusted = Ownership::File},
        {.lockOwner = kAnotherUser, .distrusted = Ownership::Lock},
    };
    for (const Ownership& how : cases) {
        SCOPED_TRACE(how.distrusted);
        ExpectTrust(how);
    }
}

TEST_F(Registry, EveryFolderOnTheWayIsOneThatOthersCannotChange) {
    // 0770 is accepted for the process's own group, and refused once an access list lets another
    // user in, though the mode is the same. The last case goes in through run but is refused for
    // spool, the folder the link leads to.
    const Way cases[] = {
        {},
        {.spool = 01777},
        {.spool = 0770},
        {.state = Way::RelativeLink},
        {.folder = "run/state", .state = Way::AbsoluteLink},
        {.spool = 0757, .refused = "spool"},
        {.spool = 0770, .othersInItsAccessList = true, .refused = "spool"},
        {.folder = "run/state", .spool = 0777, .fromTheWorkingFolder = true, .refused = "spool"},
    };
    for (const Way& way : cases) {
        SCOPED_TRACE(testing::Message() << way.folder << " " << std::oct << way.spool << " " << way.state);
        ExpectWay(way);
    }
}

TEST_F(Registry, AFolderOrLinkOnTheWayThatAnotherUserOwnsIsNotTrusted) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can give a folder or a link to another user.";
    // A folder is judged before the names in it: the first case has both a foreign spool and a
    // foreign link, and spool is the one logged. Under the sticky bit spool itself passes, so
    // there the link is named.
    const Way cases[] = {
        {.spoolOwner = kAnotherUser, .state = Way::AbsoluteLink, .linkOwner = kAnotherUser, .refused = "spool"},
        {.spool = 0770, .spoolGroup = kAnotherUser, .refused = "spool"},
        {.spool = 01777, .state = Way::AbsoluteLink, .linkOwner = kAnotherUser, .refused = "spool/state"},
        {.spoolOwner = kAnotherUser, .fromTheWorkingFolder = true, .refused = "spool"},
    };
    for (const Way& way : cases) {
        SCOPED_TRACE(testing::Message() << way.refused << " " << std::oct << way.spool << " " << way.state);
        ExpectWay(way);
    }
}

TEST_F(Registry, NothingLandsOutsideTheFolderWhileAnotherUserSwapsIt) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can be the library while another user swaps its folder.";
    const std::string spool = dir / "spool";
    const std::string state = spool + "/state";
    const std::string outside = dir / "outside";   // Root's, and one that the library would trust.
    fs::permissions(dir.Path(), fs::perms(0755));  // So that the other user reaches `spool`.
    // Another user's folder above, or root's sticky folder, in which that user can only add names.
    for (const mode_t spoolMode : {mode_t{0755}, mode_t{01777}}) {
        SCOPED_TRACE(testing::Message() << std::oct << spoolMode);
        for (const char* name : {"spool", "outside"}) fs::remove_all(dir / name);
        fs::create_directories(state);
        fs::create_directories(outside);
        fs::permissions(outside, fs::perms(0755));
        ASSERT_EQ(chown(spool.c_str(), spoolMode == 01777 ? 0 : kAnotherUser, -1), 0);
        ASSERT_EQ(chmod(spool.c_str(), spoolMode), 0);
        errors.texts.clear();

        const pid_t swapper = fork();
        if (swapper == 0) {
            // The group goes first, since after setuid the process may no longer change it.
            if (setgid(kAnotherUser) != 0 || setuid(kAnotherUser) != 0) _exit(1);
            const std::string moved = spool + "/moved";
            // Each for a while: a link to root's folder, the user's own folder, and the folder as it was.
            for (const auto pause = std::chrono::microseconds(200);; std::this_thread::sleep_for(pause)) {
                // Results are ignored because a step may fail, as the store works in between and
                // the sticky bit keeps this user from renaming root's folder.
                std::ignore = rename(state.c_str(), moved.c_str());
                std::ignore = symlink(outside.c_str(), state.c_str());
                std::this_thread::sleep_for(pause);
                std::ignore = unlink(state.c_str());
                if (mkdir(state.c_str(), 0777) == 0) std::ignore = chmod(state.c_str(), 0777);
                std::this_thread::sleep_for(pause);
                std::ignore = rmdir(state.c_str());
                std::ignore = rename(moved.c_str(), state.c_str());
            }
        }
        for (std::uint32_t save = 0; save < 200; ++save) {
            // Root's own folder is taken away again, so that the other user may put something in its place.
            if (struct stat status{}; lstat(state.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
                                      status.st_uid == 0 && spoolMode == 01777) {
                fs::remove_all(state);
            }
            PrinterRegistry registry = PrinterInfo({.name = "P", .settingsDirectory = state}).GetRegistry();
            registry.SetDWORD("a", save);
        }
        // Stopped and reaped before the checks, so nothing moves while the tree is walked.
        kill(swapper, SIGKILL);
        ASSERT_EQ(waitpid(swapper, nullptr, 0), swapper);

        EXPECT_THAT(ListingOf(outside), ElementsAre(". 40755 0:0"));
        // The walk does not enter linked folders, so a file is found where it really lies.
        for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
            if (!entry.path().filename().native().starts_with("P.settings")) continue;
            struct stat folder {};
            ASSERT_EQ(lstat(entry.path().parent_path().c_str(), &folder), 0);
            EXPECT_EQ(folder.st_uid, 0u) << entry.path() << " lies in another user's folder";
        }
        if (spoolMode == 0755) {
            EXPECT_THAT(errors.texts, testing::Each(HasSubstr(spool + ",")));
        }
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
            // Different from the mode the store gives its own files, so a chmod through the link
            // would show.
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
    // The holder is in this same process, so the lock has to stand between separate opens of the
    // file, not just between processes.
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
    // The child sends a byte through the pipe once its draft is written, so the parent kills it at
    // that very point.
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
    // Until it is reaped a killed process still exists under its id, and its draft would look like
    // that of a living one.
    ASSERT_EQ(waitpid(killed, nullptr, 0), killed);
    ASSERT_THAT(DraftsOf(file), ElementsAre(testing::StartsWith("P.settings.new-" + std::to_string(killed) + "-")));

    const pid_t living = fork();
    if (living == 0) {
        pause();
        _exit(0);
    }
    const std::string livingDraft = "P.settings.new-" + std::to_string(living) + "-0";
    test::WriteFile(dir / ("state/" + livingDraft), "");
    // The lock held by the killed process was released with it, so this save can go ahead and
    // clear its draft.
    registry.SetDWORD("b", 3);
    kill(living, SIGKILL);
    waitpid(living, nullptr, 0);
    EXPECT_THAT(DraftsOf(file), ElementsAre(livingDraft));
    // 1 + 3: had the killed save's value of 2 come through, the sum would be 5.
    EXPECT_EQ(Open().GetDWORD("a") + Open().GetDWORD("b"), 4u);
    close(stopped[0]);
    close(stopped[1]);
}

TEST_F(Registry, AnExceptionUndoesTheChangesUnderTheMutex) {
    PrinterRegistry registry = Open();
    const auto interrupted = [&] {
        // The exception destroys this lock while the change is unsaved, and what was set under it
        // has to go from memory as well as stay out of the file.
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
    // Each shorter cut of the sound file, down to the empty one, counts as damaged, even where
    // just the last line end is missing.
    for (std::size_t size = 0; size < sound.size(); ++size) damaged.push_back(sound.substr(0, size));
    for (const char* line : {"b=number 4294967296", "b=number -1", "b=text %4", "b=list x", "b=colour 1", "b"}) {
        // The sound line for a stays, and still the default comes back: one bad line rejects the
        // whole file.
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
        // The first number in statm is the size of the address space in pages. With 512 MiB on top
        // of it the child can work, but cannot take in 3 GiB.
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
    // U+0085 and U+009F are control characters that UTF-8 writes in two bytes, and both bytes are
    // escaped. Backslashes, accented letters and a lone byte C2 pass unchanged. The length 5 is
    // given because that text starts with a zero.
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
        // Just the first rename fails, the one that sets the file aside; the save's own would
        // succeed if it were tried.
        return call == SystemCall::FileRename && renames++ == 0 ? std::nullopt : std::optional(bytes);
    });
    registry.SetDWORD("a", 1);
    EXPECT_EQ(test::ReadFile(file), "damaged");
}

TEST_F(Registry, ASaveThatFailsAtAnyStepIsLoggedAndMadeUpFor) {
    PrinterRegistry registry = Open();
    // Round n lets the system call with index n fail, until a save gets through without reaching
    // that index.
    for (std::uint32_t failing = 0;; ++failing) {
        errors.texts.clear();
        std::uint32_t calls = 0;
        {
            const ScopedFaults faults([&](SystemCall, std::size_t) {
                // Calls that may succeed are held to ten bytes, so longer writes have to go on in
                // pieces.
                return calls++ == failing ? std::nullopt : std::optional<std::size_t>(10);
            });
            registry.SetDWORD("value", failing + 1);
        }
        // The save ended before reaching the call that was to fail, so each of its steps has had
        // its turn; there must be at least five.
        if (calls <= failing) {
            EXPECT_GT(failing, 4u);
            break;
        }
        EXPECT_THAT(errors.texts, ElementsAre(HasSubstr("could not be saved")));
        // The file still has the value of the round before, and in round 0 there is none, which
        // reads as 0.
        EXPECT_EQ(Open().GetDWORD("value"), failing);
        EXPECT_EQ(registry.GetDWORD("value"), failing + 1);

        // The same value again, yet it must be saved, as the failed save left the file behind.
        registry.SetDWORD("value", failing + 1);
        ASSERT_EQ(Open().GetDWORD("value"), failing + 1);
    }
}

}  // namespace
}  // namespace vornask
