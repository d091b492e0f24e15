#pragma once

#include <string>

namespace haldrim {

class MainForm;

// True for a file at path, whatever its attributes (read-only, hidden); false
// for nothing, a folder, or a path that cannot be examined.
bool FileExists(const std::string& path);

// FileExists, telling the user with a "File Not Found" notice when it is false.
bool CheckFile(MainForm& form, const std::string& path);

}  // namespace haldrim
