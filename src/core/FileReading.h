#pragma once

#include <cstddef>
#include <string>

namespace haldrim {

// More than any file of the program needs; a device that never ends is cut off here.
inline constexpr std::size_t kMostBytesRead = 16 * 1024 * 1024;

// Reads the file at path (UTF-8) from its first byte, at most mostBytes
// bytes. Opens it for reading only, never creates it, and never waits: a
// pipe without a writer fails instead of hanging. Returns 0 or errno.
int readFileContents(const std::string& path, std::string& bytes, std::size_t mostBytes = kMostBytesRead);

}  // namespace haldrim
