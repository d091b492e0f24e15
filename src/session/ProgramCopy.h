#pragma once

#include <memory>

#include "form/Platform.h"
#include "session/Program.h"

#include "core/Random.h"

namespace haldrim {

// A second program built as Program builds one, with the original's catalogue
// rows, set to the original's snapshot: from there it plays on exactly as
// the original would, on its own platform and dice, and never touches the
// original or its window. The start-up is not run again.
std::unique_ptr<Program> copyProgram(const Program& original, PlatformParts platform, RandomSource& random);

}  // namespace haldrim
