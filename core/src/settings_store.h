#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "vornask/core/event_log.h"
#include "vornask/core/registry.h"
#include "vornask/platform/files.h"

#include "settings_file.h"

namespace vornask {

/// The values behind the `ORegistry` handles of one printer, in memory and, when it has one, in a file.
class SettingsStore final : public OMutex {
public:
    /// How long the store waits for another process to let the file go. Saves take milliseconds.
    static constexpr std::chrono::seconds kLockPatience{2};

    SettingsStore() = default;
    SettingsStore(std::string directory, const std::string& fileName);

    template <class T>
    std::optional<T> Get(std::string_view name) const {
        const std::lock_guard lock(mutex_);
        const SettingValue* value = Find(name);
        const T* typed = value ? std::get_if<T>(value) : nullptr;
        return typed ? std::optional(*typed) : std::nullopt;
    }
    void Set(std::string name, SettingValue value);

    bool Lock() override;
    void Unlock(bool keepChanges) noexcept override;

private:
    const SettingValue* Find(std::string_view name) const;
    /// Locks the file and reads it, unless another user can change the folder, the file or its lock.
    void OpenTheFile();
    /// Keeps the values in memory from now on, as a store without a file does, since another user can change `path`.
    void Distrust(const std::string& path);
    void Reload();
    void SetDamagedFileAside();
    void Save();
    void Report(std::string_view problem) const;

    std::string directory_;
    std::string path_;  ///< Empty for a store in memory.
    OEventLog log_{kDriverEventLogName};

    mutable std::recursive_mutex mutex_;
    int depth_ = 0;
    File fileLock_;
    bool fileLocked_ = false;
    bool waitedInVain_ = false;    ///< Until the file is locked again, the store only tries.
    bool mayReplaceFile_ = false;  ///< The file is locked, and nothing in it would be lost.

    // A value is looked up in this order.
    Settings changed_;  ///< Set since the outermost `Lock`.
    Settings unsaved_;  ///< Set before, and not in the file.
    Settings saved_;
};

}  // namespace vornask
