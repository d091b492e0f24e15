#pragma once

#include <iosfwd>

#include "session/Advice.h"

#include "core/ArmyRecord.h"

namespace haldrim {

// Each side's chance as the battle stands, then a table of the changes of
// each side advised, the greatest gain first.
void writeAdviceText(std::ostream& out, const Advice& advice, const Armies& armies);

// One JSON line: "winsPercent", each side's chance as the battle stands
// under "a" and "b", and "advice", every change as an object (its "side",
// "kind", "change", "winsPercent", "casualtiesA" and "casualtiesB"), Side
// A's first.
void writeAdviceJson(std::ostream& out, const Advice& advice);

}  // namespace haldrim
