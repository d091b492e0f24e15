#include "files/FileContents.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileDescriptor.h"
#include "core/TerminationCleanup.h"
#include "files/SaveTempFile.h"

namespace haldrim {

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask
constexpr mode_t kPermissionBits = 07777;

// The system stops at a NUL and would open some other file; an empty path
// would put the temporary file in the working folder.
bool usablePath(const std::string& path) {
    return !path.empty() && path.find('\0') == std::string::npos;
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The file a path names, through any symbolic links, so that a link is kept
// and the file it points to is replaced.
std::string resolvedTarget(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

std::string folderToOpen(const std::string& target) {
    const std::string folder = folderOf(target);
    return folder.empty() ? std::string(".") : folder;
}

// A rename would give the other names of a hard-linked file the old content;
// in a sticky folder only the owner of a file or of the folder may replace it.
bool renameWouldLoseTheFile(const std::string& target, const struct stat& existing) {
    if (existing.st_nlink > 1) {
        return true;
    }
    struct stat folder {};
    const uid_t user = ::geteuid();
    return ::stat(folderToOpen(target).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
           existing.st_uid != user && folder.st_uid != user;
}

// Failures to make a file beside the target that writing the target itself
// may still get past.
bool tempRefusedButTargetMayBeWritten(int error) {
    return error == EACCES || error == EPERM || error == ENAMETOOLONG;
}

// The owner and group where this process may set them, then the permissions,
// which a change of owner may narrow.
int takeOverAttributes(int fd, const struct stat& existing) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        return errno;
    }
    if ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
        ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
        if (errno != EPERM) {
            return errno;
        }
        if (::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) != 0 && errno != EPERM) {
            return errno;
        }
    }
    return ::fchmod(fd, existing.st_mode & kPermissionBits) == 0 ? 0 : errno;
}

int writeTemp(int fd, std::string_view bytes, const struct stat* existing) {
    if (const int error = writeAll(fd, bytes); error != 0) {
        return error;
    }
    if (existing != nullptr) {
        if (const int error = takeOverAttributes(fd, *existing); error != 0) {
            return error;
        }
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// So that the new name survives a power cut; a folder that cannot be opened
// or flushed has the new file all the same.
int flushFolder(const std::string& target) {
    FileDescriptor folder(::open(folderToOpen(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        return 0;
    }
    return ::fsync(folder.get()) == 0 || errno == EINVAL || errno == EROFS ? 0 : errno;
}

// The file keeps its identity, owner, permissions and links; the content is
// complete before the first byte is written, and a longer old file is cut.
int writeInPlace(const std::string& target, std::string_view bytes, bool exists) {
    const int create = exists ? 0 : O_CREAT | O_EXCL;
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | create, kNewFileMode));
    if (!file.valid()) {
        return errno;
    }
    int error = writeAll(file.get(), bytes);
    if (error == 0 && ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(file.get()) != 0) {
        error = errno;
    }
    const int closeError = file.close();
    if (error == 0) {
        error = closeError;
    }
    if (exists) {
        return error;
    }
    if (error != 0) {
        ::unlink(target.c_str());
        return error;
    }
    return flushFolder(target);
}

int replaceByRename(const std::string& target, std::string_view bytes, const struct stat* existing,
                    const std::function<void()>& beforeReplacing) {
    std::string tempPath;
    FileDescriptor temp;
    std::optional<CleanupPath> removedIfEnded;
    int error = 0;
    {
        const TerminationHeldBack heldBack;
        error = createSaveTempFile(target, tempPath, temp);
        if (error == 0) {
            removedIfEnded.emplace(tempPath);
        }
    }
    if (error != 0) {
        return tempRefusedButTargetMayBeWritten(error) ? writeInPlace(target, bytes, existing != nullptr)
                                                       : error;
    }
    error = writeTemp(temp.get(), bytes, existing);
    if (error == 0 && beforeReplacing) {
        beforeReplacing();
    }
    // Still locked while it is renamed, so that no other save takes it for a leftover.
    if (error == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(tempPath.c_str());
    }
    const int closeError = temp.close();
    if (error == 0) {
        error = closeError;
    }
    return error == 0 ? flushFolder(target) : error;
}

}  // namespace

int replaceFileContents(const std::string& path, std::string_view bytes,
                        const std::function<void()>& beforeReplacing) {
    if (!usablePath(path)) {
        return ENOENT;
    }
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return errno;
    }
    std::string target = path;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) {
            return EISDIR;
        }
        // A rename would replace a device or pipe instead of writing to it.
        if (!S_ISREG(existing.st_mode)) {
            return EINVAL;
        }
        // A rename would get past a read-only file; it is refused as a write would be.
        FileDescriptor probe(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (!probe.valid()) {
            return errno;
        }
        target = resolvedTarget(path);
    }
    removeStaleSaveTempFiles(target);
    if (exists && renameWouldLoseTheFile(target, existing)) {
        return writeInPlace(target, bytes, true);
    }
    return replaceByRename(target, bytes, exists ? &existing : nullptr, beforeReplacing);
}

}  // namespace haldrim
