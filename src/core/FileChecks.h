#pragma once

#include <string>

namespace haldrim {

// True for a file at path, whatever its attributes (read-only, hidden); false
// for nothing, a folder, or a path that cannot be examined.
bool FileExists(const std::string& path);

}  // namespace haldrim
