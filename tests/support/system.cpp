/*
 * Wraps the scratch folders, files, shell commands and event sink that tests use. TempDir and
 * LoggedErrors tie a change to the machine or the process to the lifetime of an object and undo it
 * in their destructors, whereas the file and command helpers keep no state between calls.
 */
#include "support/system.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace vornask::test {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "vornask-XXXXXX") {
    // mkdtemp replaces the six X characters inside path_ itself, so path_ names the real folder
    // from here on.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::string& path, std::string_view content) {
    // The flush makes a failed write show in the stream's state before it is tested. ASSERT_TRUE
    // leaves only this function, so the calling test runs on.
    ASSERT_TRUE(std::ofstream(path, std::ios::binary) << content << std::flush) << path;
}

CommandResult TryCommand(const std::string& shellCommand) {
    // Only standard output comes through the pipe; standard error goes wherever the test's own
    // goes.
    FILE* pipe = popen(shellCommand.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + shellCommand);
    std::string output;
    char chunk[4096];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, got);
    // A command that was ended by a signal has no exit code and is reported as -1.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string RunCommand(const std::string& shellCommand) {
    const CommandResult result = TryCommand(shellCommand);
    EXPECT_EQ(result.status, 0) << shellCommand;
    return result.output;
}

// The sink captures `this`, so the object must stay where it is until its destructor puts the
// previous sink back. Nested objects have to end in reverse order.
LoggedErrors::LoggedErrors()
    : previous_(SetEventSink([this](std::string_view, std::string_view text) { texts.emplace_back(text); })) {}

LoggedErrors::~LoggedErrors() { SetEventSink(std::move(previous_)); }

}  // namespace vornask::test
