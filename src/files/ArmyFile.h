#pragma once

#include <string>

#include "files/ArmyFileCodec.h"

namespace haldrim {

class MainForm;

// Replaces CurArmy by the army in the file at path. Only a record read whole
// replaces it, and only then is the answer true; any failure is reported.
bool ReadArmyFile(MainForm& form, const std::string& path);

// Writes an encoded army to the file at path in place of what it held; any
// failure is reported, and the old file is then left as it was. True when
// the file was written.
bool WriteArmyFile(MainForm& form, const std::string& path, const EncodedArmy& encoded);

}  // namespace haldrim
