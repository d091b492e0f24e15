/*
 * Packs a set of options into the bits of one unsigned; the functions are constexpr, so a
 * command's set can be built at compile time.
 */
#pragma once

#include <initializer_list>

namespace haldrim {

// The options of haldrim-cli; each command takes a set of them.
enum class Option {
    ModifierA,
    ModifierB,
    Count,
    MaxBattles,
    BreakAt,
    BreakAtA,
    BreakAtB,
    WithdrawA,
    WithdrawB,
    Jobs,
    Seed,
    Catalogue,
    Side,
    Json,
    Apply,
    Quiet,
    MoreThanA,
    MoreThanB,
    Swap,
    Output,
    Help,
    Version
};

using OptionSet = unsigned;

constexpr OptionSet optionSet(std::initializer_list<Option> options) {
    OptionSet bits = 0;
    for (const Option option : options) {
        // An option's place in the enum is its bit: Count, the third, gives 1U << 2 = 4.
        bits |= 1U << static_cast<unsigned>(option);
    }
    return bits;
}

constexpr bool contains(OptionSet options, Option option) {
    return (options & optionSet({option})) != 0;
}

}  // namespace haldrim
