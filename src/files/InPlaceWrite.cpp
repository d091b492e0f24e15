/*
 * Overwrites a file where it stands, for files that cannot be replaced by a rename. The old
 * content is first kept as a copy in the program's state folder, and the copy is deleted once the
 * file is whole again, with either its new or its old content. A copy still there later marks a
 * write that was cut off, and the repair functions put its content back. A lock on the copy keeps
 * a repair away from a write still going on.
 */
#include "files/InPlaceWrite.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/FileDescriptor.h"
#include "core/FileReading.h"
#include "core/StateFolder.h"
#include "core/TerminationCleanup.h"
#include "files/SaveDisk.h"
#include "files/SaveTempFile.h"

namespace haldrim {

namespace {

constexpr mode_t kPrivateMode = 0600;
constexpr mode_t kPrivateFolderMode = 0700;
constexpr std::string_view kCopyPrefix = "in-place-";

// A kept copy holds the file's path, its old length and its old content,
// so that a copy cut short (the write never began) is told from a whole one.
std::string copyContent(const std::string& target, std::string_view old) {
    std::string content = target;
    content += '\0';
    content += std::to_string(old.size());
    content += '\0';
    content += old;
    return content;
}

// For the path "/a/b" and the content "xyz" the NULs are at 4 and 6, the length reads "3" and old
// starts at 7. Cut short to "xy", the content has 2 bytes, not 3, and the copy is refused. Only
// the first two NULs count, so the old content may hold others. old points into content, which
// must outlive it.
bool parseCopy(std::string_view content, std::string& target, std::string_view& old) {
    const std::size_t pathEnd = content.find('\0');
    const std::size_t sizeEnd = content.find('\0', pathEnd + 1);
    if (pathEnd == std::string_view::npos || sizeEnd == std::string_view::npos) {
        return false;
    }
    target = content.substr(0, pathEnd);
    old = content.substr(sizeEnd + 1);
    return content.substr(pathEnd + 1, sizeEnd - pathEnd - 1) == std::to_string(old.size());
}

std::string stateFolder() {
    const std::string folder = programStateFolder();
    return folder.empty() ? folder : folder + "/";
}

// Makes the part before each slash, so the last folder is made only because stateFolder ends its
// result with one: "/a/b/" makes "/a", then "/a/b".
int makeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        if (::mkdir(folder.substr(0, slash).c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) {
            return errno;
        }
    }
    return 0;
}

// Device and inode name the file itself, not its path, so all hard links to it share one copy:
// device 5, inode 77 gives "in-place-5-77".
std::string copyName(const struct stat& file) {
    return std::string(kCopyPrefix) + std::to_string(file.st_dev) + "-" + std::to_string(file.st_ino);
}

int readAll(int fd, std::size_t size, std::string& bytes) {
    bytes.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(done));
        if (got < 0 && errno != EINTR) {
            return errno;
        }
        // The file became shorter than size; what was read so far is the result.
        if (got == 0) {
            break;
        }
        done += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    bytes.resize(done);
    return 0;
}

// The whole content, then the length, then on the disk.
int writeWhole(int fd, std::string_view bytes) {
    if (const int error = saveDisk().writeAt(fd, bytes, 0); error != 0) {
        return error;
    }
    // Cuts off what is left of a longer old content: 4 bytes written over 10 leave 6 to drop.
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        return errno;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Room for bytes. Where the file system cannot allocate, the part past the
// old end is written first: that loses nothing, and the blocks before it
// are the file's already.
int reserve(int fd, std::size_t oldSize, std::string_view bytes) {
    if (bytes.empty()) {
        return 0;
    }
    const int error = saveDisk().allocate(fd, static_cast<off_t>(bytes.size()));
    if ((error != EOPNOTSUPP && error != EINVAL) || bytes.size() <= oldSize) {
        return error == EOPNOTSUPP || error == EINVAL ? 0 : error;
    }
    // With 100 old bytes and 150 new ones, this writes the last 50 at offset 100 and leaves the
    // old 100 untouched.
    if (const int tail = saveDisk().writeAt(fd, bytes.substr(oldSize), static_cast<off_t>(oldSize));
        tail != 0) {
        return tail;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

void removeCopy(const std::string& copyPath) {
    ::unlink(copyPath.c_str());
    // A deletion lost in a crash would bring the copy back, and a later repair would put old
    // content over new.
    flushFolderOf(copyPath);
}

void restoreFromCopy(const std::string& copyPath) {
    FileDescriptor copy(::open(copyPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    // A copy held locked belongs to a write still going on.
    if (!copy.valid() || ::flock(copy.get(), LOCK_EX | LOCK_NB) != 0) {
        return;
    }
    const Result<std::string> read = readFileContents(copyPath);
    if (!read) {
        return;
    }
    const std::string& content = read.value();
    std::string target;
    std::string_view old;
    // The copy is flushed whole before its file is touched, so one cut short means the file still
    // has its old content.
    if (!parseCopy(content, target, old)) {
        removeCopy(copyPath);
        return;
    }
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    // The file may be there but cannot be opened now, so the copy is kept for a later repair.
    if (!file.valid() && errno != ENOENT) {
        return;
    }
    // A file gone, or another one under that name now, has nothing to put back.
    const bool same =
        file.valid() && ::fstat(file.get(), &status) == 0 && copyName(status) == nameOf(copyPath);
    if (!same || writeWhole(file.get(), old) == 0) {
        removeCopy(copyPath);
    }
}

}  // namespace

int writeInPlace(const std::string& target, std::string_view bytes) {
    // Ended by a signal midway, the file would wait for the next repair.
    const TerminationHeldBack heldBack;
    FileDescriptor file(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0) {
        return errno;
    }
    std::string old;
    if (const int error = readAll(file.get(), static_cast<std::size_t>(status.st_size), old); error != 0) {
        return error;
    }
    const std::string folder = stateFolder();
    // Without a place for the copy the write is refused, as a failure midway could not be undone.
    if (folder.empty()) {
        return ENOENT;
    }
    if (const int error = makeFolders(folder); error != 0) {
        return error;
    }
    const std::string copyPath = folder + copyName(status);
    // O_EXCL refuses a copy that already exists: it may hold the only whole content of this file,
    // or belong to another write.
    FileDescriptor copy(::open(
        copyPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, kPrivateMode));
    if (!copy.valid()) {
        return errno;
    }
    ::flock(copy.get(), LOCK_EX);
    int error = writeWhole(copy.get(), copyContent(target, old));
    // The copy's name must be on the disk as well before the file changes, or a crash could leave
    // a half-written file and no copy to be found.
    if (error == 0) {
        error = flushFolderOf(copyPath);
    }
    if (error != 0) {
        removeCopy(copyPath);
        return error;
    }
    // Room is secured before any old byte is overwritten, so that a full disk shows while the old
    // content is still in place.
    error = reserve(file.get(), old.size(), bytes);
    if (error == 0) {
        error = writeWhole(file.get(), bytes);
    }
    // A copy that could not be put back stays for the next repair.
    if (error == 0 || writeWhole(file.get(), old) == 0) {
        removeCopy(copyPath);
    }
    // This is the error of the new content, even when the old one was put back successfully.
    return error;
}

// Must run before target is replaced by a rename: the name would then lead to another inode, and
// the copy would not be found from it.
void repairInterruptedWrite(const std::string& target) {
    struct stat status {};
    const std::string folder = stateFolder();
    if (!folder.empty() && ::stat(target.c_str(), &status) == 0) {
        const std::string copyPath = folder + copyName(status);
        if (::access(copyPath.c_str(), F_OK) == 0) {
            restoreFromCopy(copyPath);
        }
    }
}

void repairInterruptedWrites() {
    const std::string folder = stateFolder();
    struct Closer {
        void operator()(DIR* dir) const { ::closedir(dir); }
    };
    const std::unique_ptr<DIR, Closer> dir(folder.empty() ? nullptr : ::opendir(folder.c_str()));
    if (!dir) {
        return;
    }
    // The names are gathered first, since restoreFromCopy deletes entries from the folder being
    // listed.
    std::vector<std::string> copies;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (std::string_view(entry->d_name).substr(0, kCopyPrefix.size()) == kCopyPrefix) {
            copies.push_back(folder + entry->d_name);
        }
    }
    for (const std::string& copyPath : copies) {
        restoreFromCopy(copyPath);
    }
}

}  // namespace haldrim
