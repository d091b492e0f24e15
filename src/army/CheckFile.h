#pragma once

#include <string>

namespace haldrim {

class MainForm;

// FileExists, telling the user with a "File Not Found" notice when it is false.
bool CheckFile(MainForm& form, const std::string& path);

}  // namespace haldrim
