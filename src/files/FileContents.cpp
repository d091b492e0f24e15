#include "files/FileContents.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileDescriptor.h"
#include "core/TerminationCleanup.h"
#include "files/InPlaceWrite.h"
#include "files/SaveDisk.h"
#include "files/SaveTempFile.h"

namespace haldrim {

struct PreparedReplacement {
    std::string target;
    std::string bytes;
    std::function<void()> beforeReplacing;
    // Empty for a file written in place at the commit.
    std::string tempPath;
    FileDescriptor temp;
    std::optional<CleanupPath> removedIfEnded;
};

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask
constexpr mode_t kUsualUmask = 022;
constexpr mode_t kPermissionBits = 07777;

thread_local ReplacementBatch* t_batch = nullptr;

// The system stops at a NUL and would open some other file; an empty path
// would put the temporary file in the working folder.
bool usablePath(const std::string& path) {
    return !path.empty() && path.find('\0') == std::string::npos;
}

// Read without setting it, which would change it for every thread a moment.
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8)) & kPermissionBits;
        }
    }
    return kUsualUmask;
}

// The file a path names, through any symbolic links, so that a link is kept
// and the file it points to is replaced.
std::string resolvedTarget(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

// A rename would give the other names of a hard-linked file the old content;
// in a sticky folder only the owner of a file or of the folder may replace it.
bool renameWouldLoseTheFile(const std::string& target, const struct stat& existing) {
    if (existing.st_nlink > 1) {
        return true;
    }
    struct stat folder {};
    const uid_t user = ::geteuid();
    const std::string folderPath = folderOf(target);
    return ::stat(folderPath.empty() ? "." : folderPath.c_str(), &folder) == 0 &&
           (folder.st_mode & S_ISVTX) != 0 && existing.st_uid != user && folder.st_uid != user;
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
    if (const int error = saveDisk().writeAt(fd, bytes, 0); error != 0) {
        return error;
    }
    const int error = existing != nullptr ? takeOverAttributes(fd, *existing)
                                          : (::fchmod(fd, kNewFileMode & ~currentUmask()) == 0 ? 0 : errno);
    if (error != 0) {
        return error;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

std::unique_ptr<PreparedReplacement> toWriteInPlace(const std::string& target, std::string_view bytes) {
    auto prepared = std::make_unique<PreparedReplacement>();
    prepared->target = target;
    prepared->bytes = bytes;
    return prepared;
}

// The new content flushed beside the file, or a file to be written in place.
int prepare(const std::string& target, std::string_view bytes, const struct stat* existing,
            const std::function<void()>& beforeReplacing, std::unique_ptr<PreparedReplacement>& prepared) {
    if (existing != nullptr && renameWouldLoseTheFile(target, *existing)) {
        prepared = toWriteInPlace(target, bytes);
        return 0;
    }
    auto made = std::make_unique<PreparedReplacement>();
    made->target = target;
    made->bytes = bytes;
    made->beforeReplacing = beforeReplacing;
    int error = 0;
    {
        const TerminationHeldBack heldBack;
        error = createSaveTempFile(target, made->tempPath, made->temp);
        if (error == 0) {
            made->removedIfEnded.emplace(made->tempPath);
        }
    }
    if (error != 0) {
        if (existing != nullptr && tempRefusedButTargetMayBeWritten(error)) {
            prepared = toWriteInPlace(target, bytes);
            return 0;
        }
        return error;
    }
    error = writeTemp(made->temp.get(), bytes, existing);
    if (error != 0) {
        ::unlink(made->tempPath.c_str());
        return error;
    }
    prepared = std::move(made);
    return 0;
}

// A file that cannot be renamed over is written in place by the same rule.
int replace(PreparedReplacement& prepared) {
    if (prepared.tempPath.empty()) {
        return writeInPlace(prepared.target, prepared.bytes);
    }
    if (prepared.beforeReplacing) {
        prepared.beforeReplacing();
    }
    // Still locked while it is renamed, so that no other save takes it for a leftover.
    int error = saveDisk().rename(prepared.tempPath, prepared.target);
    if (error != 0) {
        ::unlink(prepared.tempPath.c_str());
        prepared.temp.reset(-1);
        return error == EBUSY ? writeInPlace(prepared.target, prepared.bytes) : error;
    }
    error = prepared.temp.close();
    return error == 0 ? flushFolderOf(prepared.target) : error;
}

void discard(PreparedReplacement& prepared) {
    if (prepared.temp.valid()) {
        ::unlink(prepared.tempPath.c_str());
    }
}

int replaceOrPrepare(const std::string& path, std::string_view bytes,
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
        repairInterruptedWrite(target);
    }
    removeStaleSaveTempFiles(target);
    std::unique_ptr<PreparedReplacement> prepared;
    if (const int error = prepare(target, bytes, exists ? &existing : nullptr, beforeReplacing, prepared);
        error != 0) {
        return error;
    }
    if (t_batch != nullptr) {
        t_batch->add(std::move(prepared));
        return 0;
    }
    return replace(*prepared);
}

}  // namespace

Result<> replaceFileContents(const std::string& path, std::string_view bytes,
                             const std::function<void()>& beforeReplacing) {
    if (const int error = replaceOrPrepare(path, bytes, beforeReplacing); error != 0) {
        return systemFailure(error, path);
    }
    return {};
}

ReplacementBatch::ReplacementBatch() : m_outer(t_batch) {
    t_batch = this;
}

ReplacementBatch::~ReplacementBatch() {
    t_batch = m_outer;
    for (const auto& prepared : m_prepared) {
        discard(*prepared);
    }
}

void ReplacementBatch::add(std::unique_ptr<PreparedReplacement> prepared) {
    m_prepared.push_back(std::move(prepared));
}

Result<> ReplacementBatch::commit() {
    std::stable_partition(m_prepared.begin(), m_prepared.end(),
                          [](const auto& prepared) { return prepared->tempPath.empty(); });
    const TerminationHeldBack heldBack;
    for (const auto& prepared : m_prepared) {
        if (const int error = replace(*prepared); error != 0) {
            return systemFailure(error, prepared->target);
        }
    }
    return {};
}

}  // namespace haldrim
