#pragma once

#include <string>

#include "core/Result.h"
#include "files/ArmyFileCodec.h"

namespace haldrim {

class MainForm;

// Replaces CurArmy by the army in the file at path. Only a record read whole
// replaces it; any failure is reported, and is the result.
Result<> ReadArmyFile(MainForm& form, const std::string& path);

// Writes an encoded army to the file at path in place of what it held; any
// failure is reported, and is the result, and the old file is then left as
// it was.
Result<> WriteArmyFile(MainForm& form, const std::string& path, const EncodedArmy& encoded);

}  // namespace haldrim
