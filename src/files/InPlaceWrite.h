#pragma once

#include <string>
#include <string_view>

namespace haldrim {

// Writes bytes into the existing file at target itself, which keeps its
// identity, owner, permissions and links. Nothing is written before the
// file has room for all of bytes and its old content is kept in the
// program's state folder ($XDG_STATE_HOME/haldrim, else
// ~/.local/state/haldrim) under the file's device and inode: a disk too full
// refuses the save with the file untouched, a failed write puts the old
// content back, and a save ended midway is undone by the next repair.
// Returns 0 or errno.
int writeInPlace(const std::string& target, std::string_view bytes);

// Puts back the old content of the file at target if an in-place write to
// it was ended midway. Nothing is reported: what cannot be repaired now
// may be repaired next time.
void repairInterruptedWrite(const std::string& target);

// The same for every file whose in-place write was ended, for a program's start.
void repairInterruptedWrites();

}  // namespace haldrim
