/*
 * Carries out the disk calls of a save, turning failures into errno values and retrying
 * interrupted allocations and writes. Callers go through saveDisk(), which returns the disk set by
 * the innermost UsingSaveDisk, or else the system's.
 */
#include "files/SaveDisk.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace haldrim {

namespace {

SaveDisk& systemDisk() {
    static SaveDisk disk;
    return disk;
}

SaveDisk* g_disk = nullptr;

}  // namespace

int SaveDisk::allocate(int fd, off_t length) {
    while (::fallocate(fd, 0, 0, length) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

int SaveDisk::writeAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // A write may be short: 3 of 10 bytes at offset 0 leaves 7 to write from offset 3.
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

int SaveDisk::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

SaveDisk& saveDisk() {
    return g_disk != nullptr ? *g_disk : systemDisk();
}

// Instances nest, so they must end in reverse order, and disk must outlive this one.
UsingSaveDisk::UsingSaveDisk(SaveDisk& disk) : m_previous(g_disk) {
    g_disk = &disk;
}

UsingSaveDisk::~UsingSaveDisk() {
    g_disk = m_previous;
}

}  // namespace haldrim
