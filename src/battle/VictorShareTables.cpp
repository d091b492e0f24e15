#include "battle/VictorShareTables.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/DecimalChars.h"
#include "core/NumberText.h"

namespace haldrim::exact {

namespace {

// A number written into a box and read back, as the handlers pass it on.
std::int32_t readBack(std::int64_t value) {
    return SafeInt(DecimalChars(value));
}

ShareRange tableRange(std::int32_t face, std::int32_t bonus, Boxes& boxes, bool tie, std::int64_t rolls) {
    const std::int32_t adjusted = adjustedBonus(bonus, boxes);
    // Every total of a rolled die lies within the table, so the row sets a range.
    const VictorCasualtyResult row = VictorCasualtyTable(readBack(static_cast<std::int64_t>(face) + adjusted),
                                                         adjusted, boxes.plus, boxes.minus);
    checkBox(boxes, row.check);
    return tie ? ShareRange{kTieShare, kTieShare, rolls} : ShareRange{row.min, row.max, rolls};
}

// Faces that give the same range are counted together.
void addRange(std::vector<ShareRange>& ranges, const ShareRange& added) {
    for (ShareRange& range : ranges) {
        if (range.min == added.min && range.max == added.max) {
            range.rolls += added.rolls;
            return;
        }
    }
    ranges.push_back(added);
}

// The victor's roll, then one more after a natural one or twenty.
std::vector<ShareRange> victorRanges(std::int32_t bonus, Boxes boxes, bool tie) {
    std::vector<ShareRange> ranges;
    for (std::int32_t face = 1; face <= kFaces; ++face) {
        Boxes after = boxes;
        const ShareRange first = tableRange(face, bonus, after, tie, kFaces);
        if (!after.plus && !after.minus) {
            addRange(ranges, first);
            continue;
        }
        for (std::int32_t second = 1; second <= kFaces; ++second) {
            Boxes again = after;
            addRange(ranges, tableRange(second, bonus, again, tie, 1));
        }
    }
    return ranges;
}

std::size_t victorTableIndex(std::int32_t bonus, Boxes boxes, bool tie) {
    return static_cast<std::size_t>(((bonus * 2 + (boxes.plus ? 1 : 0)) * 2 + (boxes.minus ? 1 : 0)) * 2 +
                                    (tie ? 1 : 0));
}

}  // namespace

VictorTable::VictorTable(const std::vector<ShareRange>& ranges) {
    std::int32_t highest = 0;
    for (const ShareRange& range : ranges) {
        widths = std::lcm(widths, range.width());
        highest = std::max(highest, range.max);
    }
    // Each range adds its count from its min on and takes it off past its max.
    std::array<std::int64_t, kMostShare + 2> steps{};
    for (const ShareRange& range : ranges) {
        const std::int64_t each = range.rolls * (widths / range.width());
        steps[static_cast<std::size_t>(range.min)] += each;
        steps[static_cast<std::size_t>(range.max) + 1] -= each;
    }
    std::int64_t count = 0;
    for (std::size_t share = 0; share <= static_cast<std::size_t>(highest); ++share) {
        count += steps[share];
        if (count != 0) {
            shares.push_back({static_cast<std::int64_t>(share), count});
        }
    }
}

const VictorTable& victorShareTable(std::int32_t bonus, Boxes boxes, bool tie) {
    static const std::array<VictorTable, kVictorTables> tables = [] {
        std::array<VictorTable, kVictorTables> made;
        for (std::int32_t b = 0; b < kBonuses; ++b) {
            for (const bool plus : {false, true}) {
                for (const bool minus : {false, true}) {
                    for (const bool t : {false, true}) {
                        made[victorTableIndex(b, {plus, minus}, t)] =
                            VictorTable(victorRanges(b, {plus, minus}, t));
                    }
                }
            }
        }
        return made;
    }();
    return tables[victorTableIndex(bonus, boxes, tie)];
}

}  // namespace haldrim::exact
