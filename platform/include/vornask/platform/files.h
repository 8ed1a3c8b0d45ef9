#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "vornask/platform/export.h"

namespace vornask {

/// An open file. After a failure `errno` says why.
class VORNASK_PLATFORM_EXPORT File {
public:
    File() = default;
    ~File() { Close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool OpenForReading(const std::string& path);
    /// Opens the file for writing, making it or emptying it.
    bool Create(const std::string& path);
    /// Opens the file, making it when it is missing, and waits until nobody else, in any process, holds it so.
    /// `Close` lets it go.
    bool Lock(const std::string& path);

    /// Reads until `size` bytes are in or the file ends, and answers their number; nothing on an error.
    std::optional<std::size_t> Read(void* buffer, std::size_t size);
    /// Writes all the bytes or answers false.
    bool Write(std::string_view bytes);
    /// Answers false when the system reports that something written was lost.
    bool Close();

    /// The whole content; nothing when the file is missing or cannot be read.
    static std::optional<std::string> ReadAll(const std::string& path);
    /// Gives the file new content in one step, so that after a crash or a failure it holds the old content or the new.
    /// It keeps its permissions, and a link to it is followed.
    static bool Replace(const std::string& path, std::string_view content);
    static bool Rename(const std::string& from, const std::string& to);
    static bool Exists(const std::string& path);
    /// Makes the directory and those above it; true also when it is there already.
    static bool CreateDirectories(const std::string& path);

private:
    bool Open(const std::string& path, int flags);
    bool Sync();

    int descriptor_ = -1;
};

}  // namespace vornask
