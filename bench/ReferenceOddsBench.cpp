/*
 * Counts in integers every way one battle can fall: the 400 pairs of the two sides' dice, each
 * followed by all paths of the victor's casualty dice. The victor's shares depend only on the
 * bonus, the ticked boxes and whether it is a tie, so their tables are built once. Each battle
 * then groups its dice pairs by margin and adds the matching table, weighted by the number of
 * pairs. Averages become floating point only at the end. Before timing, the casualty counts are
 * checked against exactOdds, and a difference ends the benchmark with an error.
 */
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "EightUnitCombatTab.h"

#include "battle/BattleRules.h"
#include "battle/CombatTab.h"
#include "battle/ExactOdds.h"
#include "core/NumberText.h"

// A yardstick: the odds of one battle counted as tightly as plain arrays
// allow, everything that does not depend on the battle worked out once. The
// program's exact odds are measured against it.
namespace haldrim {
namespace {

constexpr std::int32_t kFaces = 20;
constexpr std::int64_t kPairs = kFaces * kFaces;
// Bonuses 0 to 5 index the tables, so what CasualtyRollBonus returns has to stay in that range.
constexpr std::int32_t kBonuses = 6;
constexpr std::int32_t kBoxStates = 4;                       // plus5 + 2 x minus5
constexpr std::int32_t kTables = kBonuses * kBoxStates * 2;  // and whether it is a tie
constexpr std::int32_t kMaxShare = 110;
constexpr std::int32_t kStep = 5;  // every loser's percentage is a multiple of it
constexpr std::int32_t kMaxHundredths = 100 * kMaxShare;
// Casualties are a loser's percentage times a share, hence multiples of kStep too, and 2201 slots
// hold 0 to 11000 hundredths without loss.
constexpr std::size_t kSlots = kMaxHundredths / kStep + 1;
constexpr std::int32_t kMaxRowPercent = kMaxShare + 1;

int boxState(bool plus, bool minus) {
    return (plus ? 1 : 0) + (minus ? 2 : 0);
}

struct ShareCount {
    std::int32_t share;
    std::int64_t count;
};

// The 48 victor's tables: each share's count over kPairs x width paths of the
// victor's dice, width the least common multiple of every range's width.
struct ShareTables {
    // Starts at 1, which leaves the least common multiple of the widths unchanged.
    std::int64_t width = 1;
    std::array<std::vector<ShareCount>, kTables> tables;
    std::array<std::int32_t, kSlots> rowPercent{};  // what a victor's row reads, by hundredths / kStep

    // The tables without a tie come first. A tie with bonus 2 and both boxes is 24 + 8 + 3 = 35.
    static std::size_t index(std::int32_t bonus, int boxes, bool tie) {
        return static_cast<std::size_t>((tie ? kBonuses * kBoxStates : 0) + bonus * kBoxStates + boxes);
    }

    ShareTables() {
        struct Range {
            std::int32_t min, max;
            // How many of the 400 pairs of first and second casualty roll lead to this range.
            std::int64_t rolls;
        };
        std::array<std::vector<Range>, kTables> ranges;
        // Looks up one roll with the boxes as they are, then ticks what the row asks for in the
        // caller's variables, so the next call sees the change.
        const auto row = [](std::int32_t face, std::int32_t bonus, bool& plus, bool& minus) {
            const std::int32_t adjusted = adjustedCasualtyBonus(bonus, plus, minus);
            const VictorCasualtyResult result = VictorCasualtyTable(face + adjusted, adjusted, plus, minus);
            plus = plus || result.check == SecondRoll::Plus5;
            minus = minus || result.check == SecondRoll::Minus5;
            return result;
        };
        for (std::int32_t bonus = 0; bonus < kBonuses; ++bonus) {
            for (int boxes = 0; boxes < kBoxStates; ++boxes) {
                for (const bool tie : {false, true}) {
                    std::vector<Range>& list = ranges[index(bonus, boxes, tie)];
                    for (std::int32_t face = 1; face <= kFaces; ++face) {
                        // Each first face starts again from the table's own boxes, not from those
                        // the previous face ticked.
                        bool plus = (boxes & 1) != 0;
                        bool minus = (boxes & 2) != 0;
                        const VictorCasualtyResult first = row(face, bonus, plus, minus);
                        // Without a box there is no second roll, so the range stands for all 20
                        // second faces. Otherwise each second face adds its own range with weight
                        // 1, and either way a table's weights come to 400.
                        if (!plus && !minus) {
                            list.push_back(tie ? Range{kTieShare, kTieShare, kFaces}
                                               : Range{first.min, first.max, kFaces});
                            continue;
                        }
                        for (std::int32_t second = 1; second <= kFaces; ++second) {
                            // Copies, so that every second face starts from the boxes the first
                            // roll left.
                            bool plusAgain = plus;
                            bool minusAgain = minus;
                            const VictorCasualtyResult again = row(second, bonus, plusAgain, minusAgain);
                            list.push_back(tie ? Range{kTieShare, kTieShare, 1}
                                               : Range{again.min, again.max, 1});
                        }
                    }
                    for (const Range& range : list) {
                        // Makes every range's width divide the common width, so shares get whole
                        // counts: widths 4 and 6 give 12.
                        width = std::lcm(width, std::int64_t{range.max - range.min + 1});
                    }
                }
            }
        }
        // A second pass, because the common width is known only once every table's ranges are
        // listed.
        for (std::size_t t = 0; t < ranges.size(); ++t) {
            std::array<std::int64_t, kMaxShare + 1> counts{};
            for (const Range& range : ranges[t]) {
                // With a common width of 12, a range of 6 shares and 20 rolls gives each share 20
                // x 2 = 40, and the six together 240 = 20 x 12.
                const std::int64_t each = range.rolls * (width / (range.max - range.min + 1));
                for (std::int32_t share = range.min; share <= range.max; ++share) {
                    counts[static_cast<std::size_t>(share)] += each;
                }
            }
            for (std::int32_t share = 0; share <= kMaxShare; ++share) {
                // Shares that cannot occur are left out, so the loop over a battle's shares does
                // no empty work.
                if (counts[static_cast<std::size_t>(share)] != 0) {
                    tables[t].push_back({share, counts[static_cast<std::size_t>(share)]});
                }
            }
        }
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            // Rounded half up to tenths as the box shows them, then read back
            // to a whole number, halves to even.
            const auto tenths = static_cast<std::int32_t>((static_cast<std::int64_t>(slot) * kStep + 5) / 10);
            const std::int32_t whole = tenths / 10;
            const std::int32_t rest = tenths % 10;
            // Slot 130 is 6.5 percent and reads 6, while slot 150 is 7.5 percent and reads 8.
            rowPercent[slot] = whole + (rest > 5 || (rest == 5 && whole % 2 == 1) ? 1 : 0);
        }
    }
};

const ShareTables& shareTables() {
    static const ShareTables tables;
    return tables;
}

std::int32_t clampedResult(std::int32_t value) {
    return std::clamp<std::int32_t>(value, -kIntLimit, kIntLimit);
}

// The wins and margins count dice pairs, while casualties and rows count full paths; each must be
// divided by its own total.
struct ReferenceOdds {
    std::array<std::int64_t, 3> wins{};  // over kPairs
    std::int64_t paths = 0;
    std::array<double, 2> averageCasualties{};
    std::array<std::array<double, kUnitRows>, 2> expectedLosses{};
    // By side: casualties in hundredths / kStep, and what the loss rows read.
    std::array<std::array<std::int64_t, kSlots>, 2> casualties{};
    std::array<std::array<std::int64_t, kMaxRowPercent + 1>, 2> rows{};
    // Two dice of 20 faces give 39 differences.
    std::array<std::int64_t, 2 * kFaces - 1> margins{};  // by Side A's result minus Side B's
};

struct ReferenceInput {
    std::int32_t totalA = 0;
    std::int32_t totalB = 0;
    std::int32_t lastResultB = 0;
    std::int32_t standingRoll = 0;
    std::array<std::array<std::int32_t, kUnitRows>, 2> units{};
};

void referenceOdds(const ReferenceInput& in, ReferenceOdds& out) {
    const ShareTables& tables = shareTables();
    // The caller passes the same object again and the counts below only add, so it is cleared
    // first.
    out = ReferenceOdds{};
    const std::int32_t lowA = clampedResult(1 + in.totalA);
    const std::int32_t highB = clampedResult(kFaces + in.totalB);
    // The smallest difference lands in slot 0. With totals 3 and 0 it is 4 - 20 = -16, and the
    // largest, 23 - 1 = 22, lands in slot 38. Clamping can only narrow the spread, so the index
    // stays in range.
    const std::int32_t lowest = lowA - highB;
    std::array<std::array<std::int64_t, 2>, 2 * kFaces - 1> pairs{};
    for (std::int32_t a = 1; a <= kFaces; ++a) {
        const std::int32_t resA = clampedResult(a + in.totalA);
        // Marks Side A's results that equal Side B's previous one, which can tick boxes before B
        // rolls.
        const std::size_t tied = resA == in.lastResultB ? 1 : 0;
        for (std::int32_t b = 1; b <= kFaces; ++b) {
            ++pairs[static_cast<std::size_t>(resA - clampedResult(b + in.totalB) - lowest)][tied];
        }
    }
    // The boxes a tie's victor's table leaves, from those it starts with.
    const auto tieBoxes = [&](bool& plus, bool& minus) {
        const VictorCasualtyResult row =
            VictorCasualtyTable(in.standingRoll, adjustedCasualtyBonus(0, plus, minus), plus, minus);
        plus = plus || row.check == SecondRoll::Plus5;
        minus = minus || row.check == SecondRoll::Minus5;
    };
    // Entry 0 is a battle that starts without boxes, entry 1 one whose first result met the tie
    // above.
    std::array<int, 2> startBoxes{0, 0};
    {
        bool plus = false;
        bool minus = false;
        tieBoxes(plus, minus);
        startBoxes[1] = boxState(plus, minus);
    }
    // Each dice pair is followed by 400 pairs of casualty rolls times the common width of share
    // draws.
    const std::int64_t victorPaths = kPairs * tables.width;
    std::array<std::int64_t, 2> hundredthsSums{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::int32_t difference = lowest + static_cast<std::int32_t>(i);
        const std::int32_t winSide = difference > 0 ? kSideAWon : difference < 0 ? kSideBWon : kTie;
        const std::int32_t margin = difference < 0 ? -difference : difference;
        const std::int32_t lc = BattleOutcome(margin).percentage;
        const int victor = victorSide(winSide);
        const int loser = loserSide(winSide);
        for (std::size_t tied = 0; tied < 2; ++tied) {
            const std::int64_t n = pairs[i][tied];
            if (n == 0) {
                continue;
            }
            int boxes = startBoxes[tied];
            // A real tie reads the standing roll on top of the boxes already there, so a battle
            // can go through tieBoxes twice.
            if (winSide == kTie) {
                bool plus = (boxes & 1) != 0;
                bool minus = (boxes & 2) != 0;
                tieBoxes(plus, minus);
                boxes = boxState(plus, minus);
            }
            out.wins[static_cast<std::size_t>(winSide)] += n;
            out.margins[i] += n;
            // The margin alone fixes the loser's percentage, so all the victor's paths fall on one
            // slot.
            const std::int64_t asLoser = n * victorPaths;
            out.casualties[loser][static_cast<std::size_t>(lc * 100 / kStep)] += asLoser;
            out.rows[loser][static_cast<std::size_t>(lc)] += asLoser;
            hundredthsSums[loser] += asLoser * lc * 100;
            // Exact, as the percentage is a multiple of kStep. 15 percent is 3 steps, and with a
            // share of 50 it gives slot 150, which is 750 hundredths or 7.5 percent.
            const std::int32_t lcSteps = lc / kStep;
            for (const ShareCount& share :
                 tables.tables[ShareTables::index(CasualtyRollBonus(margin), boxes, winSide == kTie)]) {
                const std::int64_t count = n * share.count;
                const auto slot = static_cast<std::size_t>(lcSteps * share.share);
                out.casualties[victor][slot] += count;
                out.rows[victor][static_cast<std::size_t>(tables.rowPercent[slot])] += count;
                hundredthsSums[victor] += count * static_cast<std::int64_t>(slot) * kStep;
            }
        }
    }
    out.paths = kPairs * victorPaths;
    const auto paths = static_cast<double>(out.paths);
    for (std::size_t side = 0; side < 2; ++side) {
        out.averageCasualties[side] = static_cast<double>(hundredthsSums[side]) / 100.0 / paths;
        // Grouping by the percentage read means UnitLosses runs once per unit and percentage, not
        // per path. It has to be applied before averaging, since losses for an average percentage
        // need not equal the average of the losses.
        for (std::int32_t percent = 0; percent <= kMaxRowPercent; ++percent) {
            const std::int64_t count = out.rows[side][static_cast<std::size_t>(percent)];
            if (count == 0) {
                continue;
            }
            for (std::size_t unit = 0; unit < kUnitRows; ++unit) {
                out.expectedLosses[side][unit] +=
                    static_cast<double>(count) * UnitLosses(in.units[side][unit], percent) / paths;
            }
        }
    }
}

ReferenceInput inputOf(const BattleSetup& setup) {
    return {SafeInt(setup.totalA),
            SafeInt(setup.totalB),
            SafeInt(setup.lastResultB),
            SafeInt(setup.lastVictorRoll),
            {setup.unitsA, setup.unitsB}};
}

// The reference's counts scaled to the program's paths, or false where they differ.
bool agrees(const ReferenceOdds& reference, const ExactOdds& odds) {
    // The reference's victor's dice take every table's widths, the program's
    // only those of the tables its battle reaches.
    if (reference.paths % odds.paths != 0) {
        return false;
    }
    // One path of the program stands for this many of the reference: 1200 against 400 gives 3.
    const std::int64_t scale = reference.paths / odds.paths;
    for (std::size_t side = 0; side < 2; ++side) {
        // Rebuilt in ascending order without the empty slots, which is the form the program's list
        // must have for the comparison by position.
        std::vector<LossCount> counted;
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            if (reference.casualties[side][slot] != 0) {
                counted.push_back(
                    {static_cast<std::int64_t>(slot) * kStep, reference.casualties[side][slot]});
            }
        }
        if (counted.size() != odds.casualtyCounts[side].size()) {
            return false;
        }
        for (std::size_t i = 0; i < counted.size(); ++i) {
            const LossCount& theirs = odds.casualtyCounts[side][i];
            if (counted[i].steps != theirs.steps || counted[i].count != theirs.count * scale) {
                return false;
            }
        }
    }
    return true;
}

// The odds of the program's benchmark battle, counted by the reference.
void BM_ReferenceOdds(benchmark::State& state) {
    EightUnitCombatTab tab;
    const BattleSetup setup = battleSetupOf(tab.form);
    ReferenceOdds odds;
    // Run once ahead of the loop, both for the check and so that building the share tables is not
    // timed.
    referenceOdds(inputOf(setup), odds);
    if (!agrees(odds, exactOdds(setup))) {
        // The error must be set and the function left before the loop starts, so no timing is
        // reported for odds that differ.
        state.SkipWithError("the reference counts other odds than the program");
        return;
    }
    // Counts the casualty values that can occur, over both sides; worked out before the loop, so
    // it costs no measured time.
    std::int64_t outcomes = 0;
    for (const auto& side : odds.casualties) {
        outcomes += std::count_if(side.begin(), side.end(), [](std::int64_t count) { return count != 0; });
    }
    for (auto _ : state) {
        // Reading the numbers from the setup's texts is part of what is timed.
        referenceOdds(inputOf(setup), odds);
        benchmark::DoNotOptimize(odds);
    }
    state.counters["outcomes"] = static_cast<double>(outcomes);
}
BENCHMARK(BM_ReferenceOdds);

}  // namespace
}  // namespace haldrim
