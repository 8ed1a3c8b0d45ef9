#pragma once

// What tests need of the machine: a scratch folder, outside programs and the event log.

#include <string>
#include <string_view>
#include <vector>

#include "vornask/platform/system.h"

namespace vornask::test {

/// A new, empty folder that is removed with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

private:
    std::string path_;
};

/// Empty for a file that is missing.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view content);

struct CommandResult {
    int status;
    std::string output;
};
CommandResult TryCommand(const std::string& shellCommand);
/// The standard output of a command that must succeed; a missing tool fails the test.
std::string RunCommand(const std::string& shellCommand);

/// Collects the error events that are logged while it lives.
class LoggedErrors {
public:
    LoggedErrors();
    ~LoggedErrors();

    std::vector<std::string> texts;

private:
    EventSink previous_;
};

}  // namespace vornask::test
