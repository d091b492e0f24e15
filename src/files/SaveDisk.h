#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace haldrim {

// The calls of a save that take room on the disk or replace a file, behind
// one seam so that a test can fill the disk, refuse a rename or end the
// process at any of them. Each returns 0 or errno.
class SaveDisk {
public:
    SaveDisk() = default;
    virtual ~SaveDisk() = default;
    SaveDisk(const SaveDisk&) = delete;
    SaveDisk& operator=(const SaveDisk&) = delete;

    // Gives the open file room for its first length bytes; EOPNOTSUPP or
    // EINVAL where the file system cannot.
    virtual int allocate(int fd, off_t length);
    // Writes all of bytes from offset on.
    virtual int writeAt(int fd, std::string_view bytes, off_t offset);
    virtual int rename(const std::string& from, const std::string& to);
};

// The disk saves go to: the system's, or the one a test put in its place.
SaveDisk& saveDisk();

// Saves go to disk instead of the system's for as long as this lives.
class UsingSaveDisk {
public:
    explicit UsingSaveDisk(SaveDisk& disk);
    ~UsingSaveDisk();
    UsingSaveDisk(const UsingSaveDisk&) = delete;
    UsingSaveDisk& operator=(const UsingSaveDisk&) = delete;

private:
    SaveDisk* m_previous;
};

}  // namespace haldrim
