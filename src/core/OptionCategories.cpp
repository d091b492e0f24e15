/*
 * Maps option indexes to category numbers by a table of ranges, and tells which indexes have a
 * button.
 */
#include "core/OptionCategories.h"

namespace haldrim {

int categoryOfOption(int index) {
    struct Range {
        int last;
        int category;
    };
    // The first entry whose last index is not below the given one wins, so the entries must
    // ascend: 39 gives 4, 41 falls through to 7.
    constexpr Range kRanges[] = {{3, 0}, {6, 1}, {12, 2}, {19, 3}, {24, 4}, {29, 5}, {38, 6}, {40, 4}};
    for (const Range& range : kRanges) {
        if (index <= range.last) {
            return range.category;
        }
    }
    return 7;
}

bool hasOptionButton(int index) {
    return index < 30 || index > 38;
}

}  // namespace haldrim
