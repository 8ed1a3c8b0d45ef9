#include "settings_store.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <new>
#include <random>
#include <utility>

namespace vornask {
namespace {

constexpr char kLockSuffix[] = ".lock";
constexpr char kClaimSuffix[] = ".claim";

/// Moves `newer` into `older` without allocating.
void Overlay(Settings& older, Settings& newer) noexcept {
    while (!newer.empty()) {
        auto result = older.insert(newer.extract(newer.begin()));
        if (!result.inserted) result.position->second = std::move(result.node.mapped());
    }
}

/// The first mark of a store whose file has none, or of one that goes without its file. Drawn at random, so that it is
/// not a mark that the store had before and that another store still remembers.
std::uint64_t FirstMark() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace

SettingsStore::SettingsStore(std::string directory, const std::string& fileName)
    : directory_(std::move(directory)), fileName_(fileName), path_(directory_ + '/' + fileName), mark_(std::nullopt) {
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
    if (depth_ == 0 && HasFile()) {
        try {
            OpenTheFile();
        } catch (...) {
            fileLock_.Close();
            folder_.Close();
            throw;
        }
    }
    ++depth_;
    lock.release();
    return !HasFile() || fileLocked_;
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
    // Changes that were forgotten are no save, but what was read under the lock may no longer be what is held.
    const bool forgotten = !keepChanges && !changed_.empty();
    changed_.clear();
    fileLock_.Close();
    folder_.Close();
    for (std::optional<std::uint64_t>* mark : std::exchange(toldOnUnlock_, {})) {
        *mark = forgotten ? std::nullopt : mark_;
    }
}

std::optional<std::uint64_t> SettingsStore::Mark() const {
    const std::lock_guard lock(mutex_);
    return mark_;
}

void SettingsStore::SetOnUnlock(std::optional<std::uint64_t>& mark) {
    const std::lock_guard lock(mutex_);
    if (std::find(toldOnUnlock_.begin(), toldOnUnlock_.end(), &mark) == toldOnUnlock_.end()) {
        toldOnUnlock_.push_back(&mark);
    }
}

void SettingsStore::ReadAgain() {
    const std::lock_guard lock(mutex_);
    readAgain_ = true;
}

bool SettingsStore::OpenBeside(File& file, std::string_view suffix) {
    const std::lock_guard lock(mutex_);
    if (depth_ == 0 || !HasFile() || !folder_.IsOpen()) {
        errno = ENOENT;
        return false;
    }
    return file.OpenPrivate(folder_, fileName_ + std::string(suffix));
}

bool SettingsStore::IsRefused() const {
    const std::lock_guard lock(mutex_);
    return refused_;
}

int SettingsStore::OpenClaim() {
    File claim;
    if (OpenBeside(claim, kClaimSuffix)) return claim.Release();
    if (IsRefused()) errno = EPERM;
    return -1;
}

void SettingsStore::OpenTheFile() {
    // Walked again at each outermost lock, so that a folder that is moved is seen alike by every process.
    const bool hasFolder = folder_.Open(directory_);
    if (!hasFolder && !folder_.Refused().empty()) return Distrust(folder_.Refused());
    // Asked before the lock is made, so that nothing is written beside another user's file.
    if (hasFolder && folder_.IsOthers(fileName_)) return Distrust(path_);
    // A process that holds the file for long is stuck, so it costs each process one wait, not one a lock.
    const auto patience = waitedInVain_ ? std::chrono::milliseconds(0) : kLockPatience;
    fileLocked_ = hasFolder && fileLock_.Lock(folder_, fileName_ + kLockSuffix, patience);
    if (hasFolder && !fileLocked_ && errno == EPERM) return Distrust(path_ + kLockSuffix);
    waitedInVain_ = !fileLocked_ && (errno == EWOULDBLOCK || waitedInVain_);
    mayReplaceFile_ = fileLocked_;
    Reload();
}

void SettingsStore::Distrust(const std::string& path) {
    log_.LogErrorEvent("Another user can change " + LoggedName(path) +
                       ", so the printer's settings are neither read from there nor saved.");
    fileLock_.Close();
    folder_.Close();
    fileLocked_ = false;
    refused_ = true;
    saved_.clear();
    mark_ = FirstMark();
}

void SettingsStore::Reload() {
    // Without the lock, another process may be saving while the file is read.
    const std::optional<std::uint64_t> mark = fileLocked_ ? ReadMark() : std::nullopt;
    const std::optional<FileIdentity> file = folder_.Identity(fileName_);
    const bool sameMark = mark && mark == readMark_;
    if (const bool readAgain = std::exchange(readAgain_, false); sameMark && file == readFile_ && !readAgain) return;
    // Changed by hand, or saved by an older version, since this store last read or wrote it: its mark tells nothing.
    const std::optional<std::uint64_t> markOfTheFile = sameMark && file != readFile_ ? std::nullopt : mark;
    // Until the file has been read as it is.
    mark_.reset();
    readMark_.reset();
    if (!file) {
        saved_.clear();
        mark_ = markOfTheFile;
        readMark_ = mark;
        readFile_.reset();
        return;
    }

    FileIdentity read;
    const auto text = File::ReadAll(folder_, fileName_, kLargestSettingsFile, &read);
    if (!text && errno == EPERM) return Distrust(path_);
    if (!text && errno != EFBIG) {
        mayReplaceFile_ = false;
        return Report("could not be read.");
    }
    auto settings = text ? ParseSettings(*text) : std::nullopt;
    if (!settings) SetDamagedFileAside();
    saved_ = settings ? std::move(*settings) : Settings();
    // A damaged file that is still there is read and reported again.
    if (settings || mayReplaceFile_) {
        mark_ = markOfTheFile;
        readMark_ = mark;
        readFile_ = settings ? std::optional(read) : std::nullopt;
    }
}

std::optional<std::uint64_t> SettingsStore::ReadMark() {
    char text[24];
    const char* end = text + fileLock_.Read(text, sizeof text).value_or(0);
    std::uint64_t mark = 0;
    const auto [last, error] = std::from_chars(text, end, mark);
    return error == std::errc() && last + 1 == end && *last == '\n' ? std::optional(mark) : std::nullopt;
}

bool SettingsStore::WriteMark(std::uint64_t mark) {
    // Through the lock that is held, which was checked when it was opened, and not by its name again.
    return fileLock_.Rewrite(std::to_string(mark) + '\n');
}

void SettingsStore::SetDamagedFileAside() {
    std::string aside = fileName_ + ".damaged";
    for (int number = 2; folder_.Exists(aside); ++number) aside = fileName_ + ".damaged-" + std::to_string(number);
    mayReplaceFile_ = mayReplaceFile_ && folder_.Rename(fileName_, aside);
    Report(mayReplaceFile_ ? "is damaged and was set aside as " + LoggedName(directory_ + '/' + aside) + "."
                           : "is damaged.");
}

void SettingsStore::Save() {
    const std::uint64_t mark = mark_ ? *mark_ + 1 : FirstMark();
    if (HasFile()) {
        Settings all = saved_;
        for (const auto& [name, value] : unsaved_) all.insert_or_assign(name, value);
        if (!mayReplaceFile_) return Report("could not be saved.");
        // Every save holds the lock, so a draft that is there now was left by one that was killed.
        folder_.RemoveAbandonedDrafts(fileName_);
        // The mark changes first, so that no store that reads it takes the new content for the old.
        FileIdentity written;
        if (!WriteMark(mark) || !File::Replace(folder_, fileName_, FormatSettings(all), &written)) {
            mark_.reset();
            readMark_.reset();
            return Report("could not be saved.");
        }
        // So that this store's own save does not make it read the file again.
        readMark_ = mark;
        readFile_ = written;
    }
    Overlay(saved_, unsaved_);
    mark_ = mark;
}

void SettingsStore::Report(std::string_view problem) const {
    log_.LogErrorEvent(("The settings file " + LoggedName(path_) + " ").append(problem));
}

}  // namespace vornask
