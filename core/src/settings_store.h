#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    /// Under the lock. Every save, in any process, gives what the store holds a mark that it has not had before, and
    /// the file's lock keeps it, so that a store reads the file only when another has saved since it last read or wrote
    /// it, or the file is not the one that it read or wrote. Nothing when the store cannot tell: when the file was
    /// changed otherwise, by hand or by a save of an older version, which leaves the lock's mark as it was.
    std::optional<std::uint64_t> Mark() const;
    /// Under the lock: `mark` is set to the store's mark when the outermost lock is let go, after what was set under it
    /// is saved or not. It must live until then.
    void SetOnUnlock(std::optional<std::uint64_t>& mark);
    /// The next outermost lock reads the file even when its mark has stayed, since it may have been changed by hand.
    void ReadAgain();
    /// Under the lock: opens the file of the printer's claim on its memory through `OpenBeside`, and answers its
    /// descriptor. -1 when it cannot, with `errno` as `OpenBeside` sets it, but EPERM when the folder is refused.
    int OpenClaim();

    /// Under the lock: opens a private file of this store's own beside its lock, named as the file with `suffix`
    /// added, for reading and writing, and makes it when it is missing. It is reached through the folder that the lock
    /// was reached through, and refused as the lock is: with `errno` EPERM when another user owns it, and EINVAL when
    /// it is a link of either kind or no plain file. False, with `errno` ENOENT, for a store that keeps its values in
    /// memory, or whose folder could not be opened at this lock.
    bool OpenBeside(File& file, std::string_view suffix);
    /// Whether the store keeps its values in memory because another user can change its folder, a folder on the way
    /// to it, its file or its lock. False for a store that never had a folder.
    bool IsRefused() const;

private:
    const SettingValue* Find(std::string_view name) const;
    bool HasFile() const { return !fileName_.empty() && !refused_; }
    /// Opens the folder, locks the file and reads it, unless another user can change the way to the folder, the
    /// folder, the file or its lock.
    void OpenTheFile();
    /// Keeps the values in memory from now on, as a store without a file does, since another user can change `path`.
    void Distrust(const std::string& path);
    /// Reads the file, unless it is the one that this store last read or wrote, and holds what it did then.
    void Reload();
    std::optional<std::uint64_t> ReadMark();
    bool WriteMark(std::uint64_t mark);
    void SetDamagedFileAside();
    void Save();
    void Report(std::string_view problem) const;

    std::string directory_;
    std::string fileName_;  ///< Empty for a store in memory.
    std::string path_;      ///< Of the file, as it is logged.
    bool refused_ = false;
    OEventLog log_{kDriverEventLogName};

    mutable std::recursive_mutex mutex_;
    int depth_ = 0;
    Folder folder_;  ///< Open under the outermost lock.
    File fileLock_;
    bool fileLocked_ = false;
    bool waitedInVain_ = false;    ///< Until the file is locked again, the store only tries.
    bool mayReplaceFile_ = false;  ///< The file is locked, and nothing in it would be lost.
    bool readAgain_ = false;
    /// Of what `saved_` holds: the file's, or this store's own count of saves when it has no file.
    std::optional<std::uint64_t> mark_ = 0;
    /// The lock's mark when this store last read or wrote the file; nothing when it must read the file again.
    std::optional<std::uint64_t> readMark_;
    /// The file that it then read or wrote; nothing when there was none.
    std::optional<FileIdentity> readFile_;
    std::vector<std::optional<std::uint64_t>*> toldOnUnlock_;

    // A value is looked up in this order.
    Settings changed_;  ///< Set since the outermost `Lock`.
    Settings unsaved_;  ///< Set before, and not in the file.
    Settings saved_;
};

}  // namespace vornask
