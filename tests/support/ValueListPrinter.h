#pragma once

#include <cstddef>
#include <ostream>

#include "core/ValueList.h"

namespace haldrim {

// Lets a failed comparison show the items rather than the bytes of the list;
// a long range shows its first items and its length.
inline void PrintTo(const ValueList& list, std::ostream* out) {
    constexpr std::size_t kShown = 40;
    *out << '{';
    for (std::size_t i = 0; i < list.count() && i < kShown; ++i) {
        *out << (i > 0 ? ", \"" : "\"") << list.item(i) << '"';
    }
    if (list.count() > kShown) {
        *out << ", ... " << list.count() << " items";
    }
    *out << '}';
}

}  // namespace haldrim
