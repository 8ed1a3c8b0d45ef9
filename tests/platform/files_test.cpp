/*
 * Tests reading and replacing files, walking to folders and writing to a printer port, on real
 * files in a temporary folder. ScopedFaults steps in where the system is called: its function gets
 * the call and the number of bytes, and answers how many may pass, or nothing to make the call
 * fail. A fault lasts as long as its object, so its scope decides which calls it affects.
 */
#include "vornask/platform/files.h"

#include <cerrno>
#include <filesystem>

#include <gmock/gmock.h>

#include "vornask/platform/faults.h"
#include "vornask/platform/spooler.h"

#include "support/system.h"

namespace vornask {
namespace {

namespace fs = std::filesystem;
using Allowed = std::optional<std::size_t>;

TEST(File, AShortWriteIsContinued) {
    const test::TempDir dir;
    const std::string content(8192, 'x');
    // At 1000 bytes a call, the 8192 bytes need nine writes. The fault is still in force for the
    // reading below.
    const ScopedFaults faults([](SystemCall, std::size_t) { return 1000; });
    EXPECT_TRUE(File::Replace(dir / "file", content));
    EXPECT_EQ(File::ReadAll(dir / "file"), content);
}

// A missing file and a folder both give no value, which a caller can tell from the empty string of
// an empty file.
TEST(File, WhatCannotBeReadIsNotTakenForEmpty) {
    const test::TempDir dir;
    EXPECT_EQ(File::ReadAll(dir / "missing"), std::nullopt);
    EXPECT_EQ(File::ReadAll(dir.Path()), std::nullopt);
}

TEST(File, NothingIsReadOfMoreThanTheBound) {
    const test::TempDir dir;
    test::WriteFile(dir / "file", "abcd");
    // The bound is inclusive: four bytes pass a bound of 4.
    EXPECT_EQ(File::ReadAll(dir / "file", FileUse::Private, 4), "abcd");
    // The system tells the size of the one, and learns that of the other only by reading it.
    for (const std::string& path : {dir / "file", std::string("/proc/self/status")}) {
        // Cleared first, so that the EFBIG below can only come from this call.
        errno = 0;
        EXPECT_EQ(File::ReadAll(path, FileUse::Shared, 3), std::nullopt) << path;
        EXPECT_EQ(errno, EFBIG) << path;
    }
}

TEST(File, AFailedReplaceLeavesTheOldContentAndNoDraft) {
    const test::TempDir dir;
    test::WriteFile(dir / "file", "old");
    for (const SystemCall failing :
         {SystemCall::FileCreate, SystemCall::FileWrite, SystemCall::FileSync, SystemCall::FileRename}) {
        const ScopedFaults faults(
            [=](SystemCall call, std::size_t bytes) { return call == failing ? Allowed() : bytes; });
        EXPECT_FALSE(File::Replace(dir / "file", "new"));
        EXPECT_EQ(test::ReadFile(dir / "file"), "old");
        // The one entry left is the file itself, so no draft stayed behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);
    }
}

TEST(File, ReplaceFollowsALinkAndKeepsPermissions) {
    const test::TempDir dir;
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    test::WriteFile(dir / "file", "old");
    fs::permissions(dir / "file", ownerOnly);
    fs::create_symlink("file", dir / "link");
    // A link to itself, which leads to no file that could be replaced.
    fs::create_symlink("loop", dir / "loop");

    EXPECT_TRUE(File::Replace(dir / "link", "new"));
    EXPECT_EQ(test::ReadFile(dir / "file"), "new");
    EXPECT_EQ(fs::status(dir / "file").permissions(), ownerOnly);
    EXPECT_FALSE(File::Replace(dir / "loop", "new"));
    EXPECT_FALSE(File::Replace(dir.Path(), "new"));
}

TEST(Folder, IsWalkedToOneNameAtATimeAndTellsWhyItStopped) {
    const test::TempDir dir;
    test::WriteFile(dir / "file", "");
    fs::create_directory(dir / "sub");
    fs::create_symlink("loop", dir / "loop");
    fs::create_symlink(".", dir / "here");
    // Leads out of the temporary folder to its parent, where the folder's own name is to be found.
    fs::create_symlink("sub/../..", dir / "up");
    // For the root the expected entry is this path without its leading slash, such as "tmp" for
    // "/tmp".
    const std::string parent = fs::path(dir.Path()).parent_path();
    const struct {
        std::string path;
        std::string holds;  ///< Empty where the walk stops.
        int reason = 0;
    } cases[] = {
        {dir / "here", "file"},  {dir / "sub/..", "file"},        {dir / "up", fs::path(dir.Path()).filename()},
        {"/", parent.substr(1)}, {dir / "file/sub", "", ENOTDIR}, {dir / "loop", "", ELOOP},
    };
    for (const auto& [path, holds, reason] : cases) {
        Folder folder;
        errno = 0;
        EXPECT_EQ(folder.Open(path), !holds.empty()) << path;
        // Refused stays empty even where the walk stops, and the reason is told through errno.
        EXPECT_EQ(folder.Refused(), "") << path;
        if (holds.empty()) {
            EXPECT_EQ(errno, reason) << path;
        } else {
            EXPECT_TRUE(folder.Exists(holds)) << path;
        }
    }
}

TEST(WritePrinter, SaysHowMuchItTook) {
    PrinterPort port;
    std::uint32_t written = 0;
    const ScopedFaults twoBytes([](SystemCall, std::size_t) { return 2; });
    {
        // While it lives, the inner fault takes the place of the outer one, which applies again
        // after the block.
        const ScopedFaults none([](SystemCall, std::size_t) { return Allowed(); });
        EXPECT_FALSE(WritePrinter(port.GetHandle(), "lost", 4, &written));
    }
    // Success doesn't mean that all was taken: two of the four bytes were, and a caller has to go
    // on from `written`.
    EXPECT_TRUE(WritePrinter(port.GetHandle(), "abcd", 4, &written));
    EXPECT_EQ(written, 2u);
    EXPECT_EQ(port.Received(), "ab");
}

TEST(WritePrinter, ReachesAFileAndReportsAFullDisk) {
    const test::TempDir dir;
    PrinterPort port;
    std::uint32_t written = 0;
    ASSERT_TRUE(port.OpenFile(dir / "job"));
    EXPECT_TRUE(WritePrinter(port.GetHandle(), "abcd", 4, &written) && port.Close());
    EXPECT_EQ(test::ReadFile(dir / "job"), "abcd");

    // Linux opens this device like any other file but answers each write with a full disk.
    // `written` has to fall back to 0 from the 4 of the write before.
    ASSERT_TRUE(port.OpenFile("/dev/full"));
    EXPECT_FALSE(WritePrinter(port.GetHandle(), "abcd", 4, &written));
    EXPECT_EQ(written, 0u);
}

}  // namespace
}  // namespace vornask
