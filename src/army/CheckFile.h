#pragma once

#include <string>

#include "core/Result.h"

namespace haldrim {

class MainForm;

// Succeeds when the file exists; else tells the user with a "File Not Found"
// notice, which is the failure.
Result<> CheckFile(MainForm& form, const std::string& path);

}  // namespace haldrim
