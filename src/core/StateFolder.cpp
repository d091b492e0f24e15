/*
 * Builds the state folder's path from two environment values, trying the second only when the
 * first is unusable.
 */
#include "core/StateFolder.h"

#include <cstdlib>

namespace haldrim {

namespace {

constexpr char kStateFolder[] = "/.local/state";
constexpr char kProgramFolder[] = "/haldrim";

}  // namespace

std::string stateFolderOf(const char* stateHome, const char* home) {
    // A relative or empty value is passed over, so the path can't depend on the current directory.
    if (stateHome != nullptr && stateHome[0] == '/') {
        return std::string(stateHome) + kProgramFolder;
    }
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + kStateFolder + kProgramFolder;
    }
    return {};
}

std::string programStateFolder() {
    return stateFolderOf(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

}  // namespace haldrim
