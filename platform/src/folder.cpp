// The walk that opens a folder by what each folder on the way to it is, and never by its name again.

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "vornask/platform/files.h"

#include "descriptor.h"

namespace vornask {
namespace {

constexpr mode_t kPrivateFolderPermissions = 0700;
/// The size of an access list that holds only the rights of the owner, the group and others, which the mode shows: a
/// header of four bytes and three entries of eight. One that names a user or a group has more, and a mask too.
constexpr ssize_t kAccessListOfTheModeAlone = 4 + 3 * 8;

enum class Place { OnTheWay, Last };

/// The names of the path in order, without the empty ones and ".", which lead nowhere.
std::deque<std::string> NamesOf(std::string_view path) {
    std::deque<std::string> names;
    while (!path.empty()) {
        const std::size_t end = std::min(path.find('/'), path.size());
        if (const std::string_view name = path.substr(0, end); !name.empty() && name != ".") names.emplace_back(name);
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return names;
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + '/' + name;
}

/// Whether the folder's access list gives rights to more than its owner, its group and others. It is read through a
/// descriptor opened for reading, which a descriptor that only finds the folder is not; one that cannot be read counts.
bool HasAccessListBeyondItsMode(int folder) {
    const Descriptor readable(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable) return true;
    const ssize_t size = fgetxattr(readable.Get(), "system.posix_acl_access", nullptr, 0);
    if (size < 0) return errno != ENODATA && errno != ENOTSUP;
    return size > kAccessListOfTheModeAlone;
}

/// Whether nobody but root and this user, and on the way members of this process's effective group, can change the
/// names in the folder.
bool IsTrusted(int folder, const struct stat& status, Place place) {
    if (status.st_uid != 0 && status.st_uid != geteuid()) return false;
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (status.st_mode & S_ISVTX) != 0) return true;
    return place == Place::OnTheWay && (status.st_mode & S_IWOTH) == 0 && status.st_gid == getegid() &&
           !HasAccessListBeyondItsMode(folder);
}

/// Opens a folder without following a link: the one that is walked to for reading, which `fsync` and `fdopendir` need,
/// and those on the way only to be found, so that a folder that may only be searched still serves.
Descriptor OpenFolder(int at, const std::string& name, Place place) {
    const int access = place == Place::Last ? O_RDONLY : O_PATH;
    return Descriptor(openat(at, name.c_str(), access | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

/// Makes the folder for its owner alone, whatever the umask, and opens it for reading without following a link that
/// may have taken its place. After a failure `errno` says why, EEXIST where something had the name already.
Descriptor MakeFolder(int at, const std::string& name) {
    if (mkdirat(at, name.c_str(), kPrivateFolderPermissions) != 0) return Descriptor();
    Descriptor made = OpenFolder(at, name, Place::Last);
    // The umask may have taken the owner's rights too.
    if (made && fchmod(made.Get(), kPrivateFolderPermissions) != 0) made.Reset();
    if (made || errno != EACCES) return made;
    // It took even the right to read it, so the mode is set through the system's name for a descriptor that only
    // finds the folder, which names that folder and no link.
    const Descriptor found(openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!found || chmod(("/proc/self/fd/" + std::to_string(found.Get())).c_str(), kPrivateFolderPermissions) != 0) {
        return Descriptor();
    }
    return Descriptor(openat(found.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

/// Opens the folder as `open` does, and makes it first when it is missing.
template <class Open>
Descriptor OpenOrMake(int at, const std::string& name, Open open) {
    Descriptor folder = open();
    if (folder || errno != ENOENT) return folder;
    folder = MakeFolder(at, name);
    return folder || errno != EEXIST ? std::move(folder) : open();  // Another made it meanwhile.
}

std::optional<std::string> TargetOf(int link) {
    std::string target(PATH_MAX, '\0');
    const ssize_t size = readlinkat(link, "", target.data(), target.size());
    if (size < 0) return std::nullopt;
    target.resize(size);
    return target;
}

}  // namespace

bool Folder::Open(const std::string& path) {
    Close();
    refused_.clear();
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    std::deque<std::string> names;
    if (path.front() != '/') {
        const std::unique_ptr<char, decltype(&std::free)> working(getcwd(nullptr, 0), std::free);
        if (!working) return false;
        names = NamesOf(working.get());
    }
    for (std::string& name : NamesOf(path)) names.push_back(std::move(name));

    std::string walked = "/";
    Descriptor at;
    bool atTheEnd = false;  ///< `at` is the folder that the walk ends in, opened for reading.
    // Judges the folder that was reached, and walks on from it.
    const auto enter = [&](Descriptor folder, const std::string& name, Place place) {
        walked = name.empty() ? walked : Joined(walked, name);
        struct stat status {};
        if (!folder || fstat(folder.Get(), &status) != 0) return false;
        if (!IsTrusted(folder.Get(), status, place)) {
            refused_ = walked;
            return false;
        }
        at = std::move(folder);
        atTheEnd = place == Place::Last;
        return true;
    };
    const auto enterTheRoot = [&] {
        walked = "/";
        return enter(Descriptor(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)), "", Place::OnTheWay);
    };
    if (!enterTheRoot()) return false;

    for (int links = 0; !names.empty();) {
        const std::string name = std::move(names.front());
        names.pop_front();
        const Place place = names.empty() ? Place::Last : Place::OnTheWay;
        Descriptor folder = OpenOrMake(at.Get(), name, [&] { return OpenFolder(at.Get(), name, place); });
        if (folder || (errno != ENOTDIR && errno != ELOOP)) {
            if (!enter(std::move(folder), name, place)) return false;
            continue;
        }

        // Perhaps a symbolic link, which is followed only where root or this user owns it.
        const Descriptor link(openat(at.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (!link || fstat(link.Get(), &status) != 0) return false;
        if (!S_ISLNK(status.st_mode)) {
            errno = ENOTDIR;
            return false;
        }
        if (status.st_uid != 0 && status.st_uid != geteuid()) {
            refused_ = Joined(walked, name);
            return false;
        }
        const auto target = TargetOf(link.Get());
        if (!target || ++links > kMostLinks) {
            if (target) errno = ELOOP;
            return false;
        }
        std::deque<std::string> targetNames = NamesOf(*target);
        names.insert(names.begin(), targetNames.begin(), targetNames.end());
        if (target->starts_with('/') && !enterTheRoot()) return false;
    }
    // Where the walk ended on a folder that was only found, as for "/" or a link to ".".
    if (!atTheEnd && !enter(Descriptor(openat(at.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)), "", Place::Last)) {
        return false;
    }
    descriptor_ = at.Release();
    return true;
}

bool File::CreateDirectories(const std::string& path) {
    // A link on the way is followed, as by any program that is given a path.
    Descriptor at(open(path.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const std::string& name : NamesOf(path)) {
        if (!at) return false;
        const int from = at.Get();
        at = OpenOrMake(from, name,
                        [&] { return Descriptor(openat(from, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)); });
    }
    return static_cast<bool>(at);
}

}  // namespace vornask
