#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace haldrim {

class Program;

// What a change touches on an army tab.
enum class AdviceKind { Option, Catalogue, Level, Soldiers };

// "option", "catalogue", "level" or "soldiers".
std::string_view adviceKindName(AdviceKind kind);

// One change a game master can make to one side before the battle, and the
// exact odds of the battle it leaves.
struct AdviceItem {
    int side = 0;  // 0 Side A, 1 Side B
    AdviceKind kind = AdviceKind::Option;
    // Where on the army tab: the category's frame caption, the catalogue's
    // frame caption, "Average Troop Level" or "Soldiers".
    std::string place;
    // "+1", "-1", "+10%", "Masterwork (+2): +2", "High ground (+1): unticked".
    std::string change;
    double winsPercent = 0.0;  // the side's chance of winning, 0 to 100
    double casualtiesA = 0.0;  // expected casualties in percent, as the odds give them
    double casualtiesB = 0.0;
};

struct Advice {
    // Each side's chance of winning the battle as it stands, 0 to 100.
    std::array<double, 2> winsPercent{};
    // Each side's changes asked for, the greatest gain in its chance of
    // winning first, then the fewest own casualties; equals keep the order
    // of the army tab.
    std::array<std::vector<AdviceItem>, 2> sides;
};

// Every single change a game master can make to a side on its army tab:
// each option not selected, clicked; each catalogue row ticked (at each
// value of its list) or, when ticked, unticked or set to each other value;
// the average troop level typed one higher and one lower; and each unit's
// soldiers typed 10 %, 25 % and 50 % higher, rounded half up. Each change is
// made as a user makes it, on a copy of the program that goes back to the
// program's state before the next one; the program is never touched. Both
// sides unless one (0 or 1) is named.
Advice advise(const Program& program, std::optional<int> onlySide = std::nullopt);

}  // namespace haldrim
