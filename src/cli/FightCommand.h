#pragma once

#include <iosfwd>

#include "cli/CommandLine.h"

namespace haldrim {

class BatchRun;

// Fights one battle from the loaded armies, as the simulation fights one,
// and writes its record. With --apply both sides' losses are applied first
// and both armies saved back to their files, both or neither; false when
// a save failed.
bool runFight(BatchRun& batch, const CommandOptions& options, std::ostream& out, std::ostream& err);

}  // namespace haldrim
