#include "army/ValueList.h"

#include <cstddef>

#include "core/NumberText.h"

namespace haldrim {

std::vector<std::string> signedValueList(int low, int high) {
    std::vector<std::string> items;
    if (high < low) {
        return items;
    }
    // The widest catalogue range has 64001 values: one allocation for the list.
    items.reserve(static_cast<std::size_t>(high - low) + 1);
    for (int value = low; value <= high; ++value) {
        items.push_back(SignedText(value));
    }
    return items;
}

}  // namespace haldrim
