/*
 * Reads a file into a string with POSIX calls, at most 64 KiB at a time, and reports a failed
 * open, read or close together with the path. A file longer than mostBytes gives its first
 * mostBytes without an error.
 */
#include "core/FileReading.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "core/FileDescriptor.h"

namespace haldrim {

Result<std::string> readFileContents(const std::string& path, std::size_t mostBytes) {
    // The system stops at a NUL and would open some other file.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return systemFailure(ENOENT, path);
    }
    // O_NONBLOCK keeps the open from waiting when the path is a FIFO that nobody writes to, and
    // O_NOCTTY keeps a terminal from becoming the process's controlling one.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid()) {
        return systemFailure(errno, path);
    }
    std::string bytes;
    std::array<char, 64 * 1024> chunk{};
    while (bytes.size() < mostBytes) {
        const std::size_t wanted = std::min(chunk.size(), mostBytes - bytes.size());
        const ssize_t got = ::read(file.get(), chunk.data(), wanted);
        if (got < 0) {
            if (errno == EINTR) {
                // A signal came before any byte was read, so nothing is lost by asking again.
                continue;
            }
            return systemFailure(errno, path);
        }
        if (got == 0) {
            break;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    if (const int error = file.close(); error != 0) {
        return systemFailure(error, path);
    }
    return bytes;
}

}  // namespace haldrim
