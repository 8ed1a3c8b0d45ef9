#include "settings_store.h"

#include <cerrno>
#include <new>
#include <utility>

namespace vornask {
namespace {

/// Moves `newer` into `older` without allocating.
void Overlay(Settings& older, Settings& newer) noexcept {
    while (!newer.empty()) {
        auto result = older.insert(newer.extract(newer.begin()));
        if (!result.inserted) result.position->second = std::move(result.node.mapped());
    }
}

}  // namespace

SettingsStore::SettingsStore(std::string directory, const std::string& fileName)
    : directory_(std::move(directory)), path_(directory_ + '/' + fileName) {
    const OAutoLock readTheFile(*this);
}

const SettingValue* SettingsStore::Find(std::string_view name) const {
    for (const Settings* settings : {&changed_, &unsaved_, &saved_}) {
        if (const auto found = settings->find(name); found != settings->end()) return &found->second;
    }
    return nullptr;
}

void SettingsStore::Set(std::string name, SettingValue value) {
    const OAutoLock lock(*this);
    const SettingValue* old = Find(name);
    // The same value again is no change, unless the file still lacks something.
    if (!old || *old != value || !unsaved_.empty()) changed_.insert_or_assign(std::move(name), std::move(value));
}

bool SettingsStore::Lock() {
    std::unique_lock lock(mutex_);
    if (depth_ == 0 && !path_.empty()) {
        try {
            OpenTheFile();
        } catch (...) {
            fileLock_.Close();
            throw;
        }
    }
    ++depth_;
    lock.release();
    return path_.empty() || fileLocked_;
}

void SettingsStore::Unlock(bool keepChanges) noexcept {
    const std::lock_guard lock(mutex_, std::adopt_lock);
    if (--depth_ > 0) return;

    if (keepChanges && !changed_.empty()) {
        Overlay(unsaved_, changed_);
        try {
            Save();
        } catch (const std::bad_alloc&) {
            log_.LogErrorEvent("The printer's settings could not be saved: out of memory.");
        }
    }
    changed_.clear();
    fileLock_.Close();
}

void SettingsStore::OpenTheFile() {
    const bool hasFolder = File::CreateDirectories(directory_);
    if (hasFolder && !File::IsTrustedFolder(directory_)) return Distrust(directory_);
    // A process that holds the file for long is stuck, so it costs each process one wait, not one a lock.
    const auto patience = waitedInVain_ ? std::chrono::milliseconds(0) : kLockPatience;
    fileLocked_ = hasFolder && fileLock_.Lock(path_ + ".lock", patience);
    if (hasFolder && !fileLocked_ && errno == EPERM) return Distrust(path_ + ".lock");
    waitedInVain_ = !fileLocked_ && (errno == EWOULDBLOCK || waitedInVain_);
    mayReplaceFile_ = fileLocked_;
    Reload();
}

void SettingsStore::Distrust(const std::string& path) {
    log_.LogErrorEvent("Another user can change " + LoggedName(path) +
                       ", so the printer's settings are neither read from there nor saved.");
    fileLock_.Close();
    fileLocked_ = false;
    path_.clear();
    saved_.clear();
}

void SettingsStore::Reload() {
    if (!File::Exists(path_)) return saved_.clear();

    const auto text = File::ReadAll(path_, FileUse::Private, kLargestSettingsFile);
    if (!text && errno == EPERM) return Distrust(path_);
    if (!text && errno != EFBIG) {
        mayReplaceFile_ = false;
        return Report("could not be read.");
    }
    auto settings = text ? ParseSettings(*text) : std::nullopt;
    if (!settings) SetDamagedFileAside();
    saved_ = settings ? std::move(*settings) : Settings();
}

void SettingsStore::SetDamagedFileAside() {
    std::string aside = path_ + ".damaged";
    for (int number = 2; File::Exists(aside); ++number) aside = path_ + ".damaged-" + std::to_string(number);
    mayReplaceFile_ = mayReplaceFile_ && File::Rename(path_, aside);
    Report(mayReplaceFile_ ? "is damaged and was set aside as " + LoggedName(aside) + "." : "is damaged.");
}

void SettingsStore::Save() {
    if (!path_.empty()) {
        Settings all = saved_;
        for (const auto& [name, value] : unsaved_) all.insert_or_assign(name, value);
        if (!mayReplaceFile_) return Report("could not be saved.");
        // Every save holds the lock, so a draft that is there now was left by one that was killed.
        File::RemoveAbandonedDrafts(path_);
        if (!File::Replace(path_, FormatSettings(all), FileUse::Private)) return Report("could not be saved.");
    }
    Overlay(saved_, unsaved_);
}

void SettingsStore::Report(std::string_view problem) const {
    log_.LogErrorEvent(("The settings file " + LoggedName(path_) + " ").append(problem));
}

}  // namespace vornask
