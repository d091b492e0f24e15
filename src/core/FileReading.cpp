/*
 * Copies a file into a string in blocks of up to 64 KiB until it ends or the limit is reached. A
 * failed open leaves the string as it was; a failed read leaves in it what was read before.
 */
#include "core/FileReading.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "core/FileDescriptor.h"

namespace haldrim {

int readFileContents(const std::string& path, std::string& bytes, std::size_t mostBytes) {
    // The system stops at a NUL and would open some other file.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return ENOENT;
    }
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid()) {
        return errno;
    }
    bytes.clear();
    std::array<char, 64 * 1024> chunk{};
    while (bytes.size() < mostBytes) {
        // The last block shrinks to what the limit still allows.
        const std::size_t wanted = std::min(chunk.size(), mostBytes - bytes.size());
        const ssize_t got = ::read(file.get(), chunk.data(), wanted);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The value is copied before file's destructor closes and may change errno.
            return errno;
        }
        if (got == 0) {
            break;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return file.close();
}

}  // namespace haldrim
