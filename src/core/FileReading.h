#pragma once

#include <cstddef>
#include <string>

#include "core/Result.h"

namespace haldrim {

// More than any file of the program needs; a device that never ends is cut off here.
inline constexpr std::size_t kMostBytesRead = 16 * 1024 * 1024;

// Reads the file at path (UTF-8) from its first byte, at most mostBytes
// bytes. Opens it for reading only, never creates it, and never waits: a
// pipe without a writer fails instead of hanging. A failure is the system's,
// about the path.
Result<std::string> readFileContents(const std::string& path, std::size_t mostBytes = kMostBytesRead);

}  // namespace haldrim
