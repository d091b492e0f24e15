#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace haldrim {

// More than any army file needs; a device that never ends is cut off here.
inline constexpr std::size_t kMostBytesRead = 16 * 1024 * 1024;

// Reads the file at path (UTF-8) from its first byte, at most mostBytes
// bytes. Opens it for reading only and never creates it. Returns 0 or errno.
int readFileContents(const std::string& path, std::string& bytes, std::size_t mostBytes = kMostBytesRead);

// Makes the file at path hold exactly bytes. The bytes go to a new file in the
// same folder, which is flushed and renamed over the old one, so a failure
// leaves the old file as it was. An existing file that may not be written is
// refused. Returns 0 or errno.
int replaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace haldrim
