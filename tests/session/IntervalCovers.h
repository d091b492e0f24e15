/*
 * Tells whether an exact figure lies in an interval, both ends included.
 */
#pragma once

#include "session/MarginOfError.h"

namespace haldrim::test {

inline bool covers(const Interval95& interval, double exact) {
    return interval[0] <= exact && exact <= interval[1];
}

}  // namespace haldrim::test
