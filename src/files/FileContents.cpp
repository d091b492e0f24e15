#include "files/FileContents.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace haldrim {

namespace {

constexpr int kTempAttempts = 100;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask
constexpr mode_t kPermissionBits = 07777;

// An open file that is closed on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool valid() const { return m_fd >= 0; }
    int get() const { return m_fd; }

    // Closes now, so that a failure to close can be reported; 0 or errno.
    int close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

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

// A hidden file beside target, created exclusively so that nothing else
// is ever overwritten.
int createTempBeside(const std::string& target, std::string& tempPath, int& fd) {
    static unsigned attempt = 0;
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int i = 0; i < kTempAttempts; ++i) {
        tempPath =
            folder + "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(++attempt) + ".tmp";
        fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kNewFileMode);
        if (fd >= 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

int writeTemp(int fd, std::string_view bytes, const struct stat* existing) {
    if (const int error = writeAll(fd, bytes); error != 0) {
        return error;
    }
    if (::fsync(fd) != 0) {
        return errno;
    }
    // The replacement keeps the permissions the old file had.
    if (existing != nullptr && ::fchmod(fd, existing->st_mode & kPermissionBits) != 0) {
        return errno;
    }
    return 0;
}

}  // namespace

int readFileContents(const std::string& path, std::string& bytes, std::size_t mostBytes) {
    if (!usablePath(path)) {
        return ENOENT;
    }
    // Non-blocking so that a pipe without a writer reads as empty instead of hanging.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid()) {
        return errno;
    }
    bytes.clear();
    std::array<char, 64 * 1024> chunk{};
    while (bytes.size() < mostBytes) {
        const std::size_t wanted = std::min(chunk.size(), mostBytes - bytes.size());
        const ssize_t got = ::read(file.get(), chunk.data(), wanted);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            break;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return file.close();
}

int replaceFileContents(const std::string& path, std::string_view bytes) {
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
    std::string tempPath;
    int fd = -1;
    if (const int error = createTempBeside(target, tempPath, fd); error != 0) {
        return error;
    }
    FileDescriptor temp(fd);
    int error = writeTemp(temp.get(), bytes, exists ? &existing : nullptr);
    const int closeError = temp.close();
    if (error == 0) {
        error = closeError;
    }
    if (error == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(tempPath.c_str());
    }
    return error;
}

}  // namespace haldrim
