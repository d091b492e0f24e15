#pragma once

#include <string>
#include <vector>

namespace haldrim {

// The signed texts of low to high, in one list; empty when high < low.
std::vector<std::string> signedValueList(int low, int high);

}  // namespace haldrim
