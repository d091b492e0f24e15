#pragma once

#include <array>
#include <string_view>

namespace haldrim {

// One option button of the army tab: its index in opt(), its caption and the
// tag that holds its value ("2") or its range ("2,4").
struct ModifierOption {
    int index;
    std::string_view caption;
    std::string_view tag;
};

inline constexpr int kModifierOptionCount = 38;

// Every option button, each frame's buttons from top to bottom.
extern const std::array<ModifierOption, kModifierOptionCount> kModifierOptions;

}  // namespace haldrim
