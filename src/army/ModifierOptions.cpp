/*
 * Holds the fixed list of option buttons and maps a button's index to its modifier category. An
 * entry's index, not its position, identifies it: 39 and 40 stand between 24 and 25.
 */
#include "army/ModifierOptions.h"

namespace haldrim {

// The tag is what opt_Click reads: one value, or the lowest and highest separated by a comma. The
// caption is only shown, so a new value has to be entered in both.
const std::array<ModifierOption, kModifierOptionCount> kModifierOptions{{
    {0, "Mob (-2)", "-2"},
    {1, "Trained", "0"},
    {2, "Disciplined (+1)", "1"},
    {3, "Highly Disciplined (2-4)", "2,4"},
    {4, "Poor (-2)", "-2"},
    {5, "Average", "0"},
    {6, "Masterwork (+2)", "2"},
    {7, "< 9 (-2)", "-2"},
    {8, "10 to 12", "0"},
    {9, "13 to 15 (+1)", "1"},
    {10, "16 to 18 (+2)", "2"},
    {11, "19 to 21 (+3)", "3"},
    {12, "22 plus (+4 or greater)", "4,15"},
    {13, "+1 to +3 (+1)", "1"},
    {14, "+4 to +7 (+2)", "2"},
    {15, "+8 to +11 (+3)", "3"},
    {16, "+12 to +14 (+4)", "4"},
    {17, "+15 to +19 (+5)", "5"},
    {18, "+20 to +25 (+6)", "6"},
    {19, "> +25 (+8)", "8"},
    {20, "3 to 9 (-2)", "-2"},
    {21, "10 to 11", "0"},
    {22, "12 to 13 (+1)", "1"},
    {23, "14 to 15 (+2)", "2"},
    {24, "16 to 17 (+3)", "3"},
    {39, "18 to 19 (+4)", "4"},
    {40, "20+ (+5)", "5"},
    {25, "None", "0"},
    {26, "Any of significance (+1)", "1"},
    {27, "2% of force possesses (+2)", "2"},
    {28, "3% to 10% of force (+3)", "3"},
    {29, "11% or greater (+5 or more)", "5,20"},
    {41, "<10 ft. (-3)", "-3"},
    {42, "10 ft. (-2)", "-2"},
    {43, "20 ft. (-1)", "-1"},
    {44, "30 ft.", "0"},
    {45, "40 ft. (+1)", "1"},
    {46, "50 ft.+ (+2)", "2"},
}};

int categoryOfOption(int index) {
    struct Range {
        int last;
        int category;
    };
    // Leadership continues at 39 and 40, after Experience's reserved block.
    constexpr Range kRanges[] = {{3, 0}, {6, 1}, {12, 2}, {19, 3}, {24, 4}, {29, 5}, {38, 6}, {40, 4}};
    // The first range whose last index is not below the given one wins, so the ranges must stay in
    // ascending order. Index 23 stops at 24 and gives 4; 39 passes 38, stops at 40 and also gives
    // 4; 41 and above fall through to 7.
    for (const Range& range : kRanges) {
        if (index <= range.last) {
            return range.category;
        }
    }
    return 7;
}

}  // namespace haldrim
