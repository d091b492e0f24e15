#pragma once

#include <string>

namespace haldrim {

// The program's folder of state it keeps between runs (sessions, the old
// content of a file being saved in place): $XDG_STATE_HOME/haldrim, where
// that is an absolute path, else ~/.local/state/haldrim; empty without either.
std::string stateFolderOf(const char* stateHome, const char* home);
// The same from this process's environment.
std::string programStateFolder();

}  // namespace haldrim
