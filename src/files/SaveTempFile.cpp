/*
 * Creates, locks and clears away the hidden files that saves write beside their target, with the
 * path and folder helpers this needs. createSaveTempFile returns a file whose exclusive lock marks
 * it as in use; removeStaleSaveTempFiles looks for matching names and deletes the files whose lock
 * it can take. Opening and locking are two steps, so both sides check after locking that the path
 * still names the file they opened.
 */
#include "files/SaveTempFile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace haldrim {

namespace {

constexpr int kTempAttempts = 100;
// The content is nobody else's business until it is complete and takes
// its permissions.
constexpr mode_t kPrivateMode = 0600;
constexpr std::string_view kMarker = ".haldrim-save-";

std::string tempPrefix(const std::string& name) {
    return "." + name + std::string(kMarker);
}

bool isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether entry is "<prefix><pid>-<number>" for this target's prefix.
bool isTempOf(std::string_view entry, const std::string& prefix) {
    if (entry.substr(0, prefix.size()) != prefix) {
        return false;
    }
    // For "120-3" the parts are 120 and 3. The split is at the first dash, so "120-3-4" is
    // refused, its second part not being a number.
    const std::string_view owner = entry.substr(prefix.size());
    const std::size_t dash = owner.find('-');
    return dash != std::string_view::npos && isNumber(owner.substr(0, dash)) &&
           isNumber(owner.substr(dash + 1));
}

// Whether path still names the file open as fd; another save may have
// removed it and a new file taken the name.
bool stillNamed(int fd, const std::string& path) {
    // Device and inode together identify a file. lstat does not follow a symbolic link, so a link
    // that took the name does not pass for the file it points to.
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

int lock(int fd, int operation) {
    while (::flock(fd, operation) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

struct FolderCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

void removeIfUnheld(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a pipe that has such a name, and O_NOFOLLOW
    // refuses a symbolic link.
    constexpr int kFlags = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
    // A leftover may have been given permissions without read access.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | kFlags));
    if (!file.valid()) {
        file.reset(::open(path.c_str(), O_WRONLY | kFlags));
    }
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return;
    }
    // LOCK_NB makes a file held by a running save fail at once instead of waiting for that save to
    // end.
    if (lock(file.get(), LOCK_EX | LOCK_NB) == 0 && stillNamed(file.get(), path)) {
        ::unlink(path.c_str());
    }
}

}  // namespace

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int flushFolderOf(const std::string& path) {
    const std::string folder = folderOf(path);
    FileDescriptor opened(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened.valid()) {
        return 0;
    }
    // EINVAL and EROFS mean that this folder cannot be flushed, not that a flush went wrong, so
    // they count as success.
    return ::fsync(opened.get()) == 0 || errno == EINVAL || errno == EROFS ? 0 : errno;
}

int createSaveTempFile(const std::string& target, std::string& tempPath, FileDescriptor& file) {
    // Kept between calls, so that a further save by this process starts with a new number.
    static unsigned attempt = 0;
    const std::string owner = std::to_string(::getpid()) + "-";
    std::string prefix = folderOf(target) + tempPrefix(nameOf(target)) + owner;
    for (int i = 0; i < kTempAttempts; ++i) {
        tempPath = prefix + std::to_string(++attempt);
        // Created exclusively, so that nothing else is ever overwritten.
        file.reset(
            ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kPrivateMode));
        if (!file.valid()) {
            const int error = errno;
            // The dot and the marker add 15 bytes, so a name of 250 would pass the usual limit of
            // 255 before the numbers are added. The short form leaves the name out; if that is too
            // long as well, the error is returned.
            const std::string shortPrefix = folderOf(target) + std::string(kMarker) + owner;
            if (error == ENAMETOOLONG && prefix != shortPrefix) {
                prefix = shortPrefix;
            } else if (error != EEXIST) {
                return error;
            }
            continue;
        }
        // Where the file system has no locks, no save can tell that this
        // file is in use, and none removes it.
        const int locked = lock(file.get(), LOCK_EX);
        // A cleanup may lock and remove the new file before this process has locked it. The
        // content would then go to a file without a name, so the next number is tried.
        if (locked != 0 || stillNamed(file.get(), tempPath)) {
            return 0;
        }
    }
    file.reset(-1);
    return EEXIST;
}

void removeStaleSaveTempFiles(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::unique_ptr<DIR, FolderCloser> dir(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!dir) {
        return;
    }
    const std::string prefix = tempPrefix(nameOf(target));
    const std::string shortPrefix(kMarker);
    // Gathered first, so that the folder does not change while it is being read.
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (isTempOf(entry->d_name, prefix) || isTempOf(entry->d_name, shortPrefix)) {
            leftovers.push_back(folder + entry->d_name);
        }
    }
    for (const std::string& path : leftovers) {
        removeIfUnheld(path);
    }
}

}  // namespace haldrim
