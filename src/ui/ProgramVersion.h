#pragma once

#include <string>

namespace haldrim {

// The program's version, fixed when it is built: "1.5.21".
inline std::string programVersion() {
    return std::to_string(HALDRIM_VERSION_MAJOR) + "." + std::to_string(HALDRIM_VERSION_MINOR) + "." +
           std::to_string(HALDRIM_VERSION_PATCH);
}

}  // namespace haldrim
