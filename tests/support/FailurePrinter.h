#pragma once

#include <ostream>

#include "core/Result.h"

namespace haldrim {

// Lets a failed comparison show the failure's fields rather than its bytes.
inline void PrintTo(const Failure& failure, std::ostream* out) {
    *out << "{" << failure.number << ", \"" << failure.description << "\", about \"" << failure.about
         << "\"}";
}

}  // namespace haldrim
