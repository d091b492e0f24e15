#pragma once

#include "form/CombatState.h"
#include "form/ModelSnapshot.h"
#include "session/RecordBytes.h"

namespace haldrim {

// A snapshot as plain bytes: every field, in one order, so that the
// snapshot read back equals the one written.
void writeSnapshot(RecordWriter& out, const ModelSnapshot& snapshot);
// Fails the reading on bytes that do not hold a snapshot.
ModelSnapshot readSnapshot(RecordReader& in);

// The combat tab's state alone, as a snapshot holds it.
void writeCombatState(RecordWriter& out, const CombatState& combat);
CombatState readCombatState(RecordReader& in);

}  // namespace haldrim
