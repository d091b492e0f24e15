#include "battle/ExactOdds.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <numeric>
#include <tuple>

#include "form/MainForm.h"

#include "battle/BattleRules.h"
#include "battle/CombatTab.h"
#include "battle/ExactOddsCounts.h"
#include "battle/VictorShareTables.h"

namespace haldrim {

namespace {

using namespace exact;

constexpr std::int64_t kRollPairs = static_cast<std::int64_t>(kFaces) * kFaces;
// A whole number written into a box and read back: SafeInt clamps it. The
// totals of every face of both dice are read this way at each keystroke.
std::int32_t readBackWhole(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -kIntLimit, kIntLimit));
}

// A tie runs the victor's table on the roll that stands; only its boxes last.
void tieChecks(Boxes& boxes, std::int32_t standingRoll) {
    const std::int32_t bonus = adjustedBonus(CasualtyRollBonus(0), boxes);
    checkBox(boxes, VictorCasualtyTable(standingRoll, bonus, boxes.plus, boxes.minus).check);
}

// The evaluation after both battle rolls, and how many of the 400 pairs of
// dice lead to it.
struct Outcome {
    std::int32_t winSide = kTie;
    std::int32_t margin = 0;
    Boxes boxes;
    std::int64_t pairs = 0;
};

// Each result is its face plus a total, clamped, so neither side's 20 results
// span more than 20 values and their difference takes at most 39.
constexpr std::size_t kDifferences = 2 * kFaces - 1;

std::vector<Outcome> battleOutcomes(const BattleSetup& setup) {
    const std::int32_t totalA = SafeInt(setup.totalA);
    const std::int32_t totalB = SafeInt(setup.totalB);
    const std::int32_t lastB = SafeInt(setup.lastResultB);
    const std::int32_t standingRoll = SafeInt(setup.lastVictorRoll);
    std::array<std::int32_t, kFaces> resultsA{};
    std::array<std::int32_t, kFaces> resultsB{};
    for (std::int32_t face = 1; face <= kFaces; ++face) {
        resultsA[face - 1] = readBackWhole(face + totalA);
        resultsB[face - 1] = readBackWhole(face + totalB);
    }
    const std::int32_t lowest = *std::min_element(resultsA.begin(), resultsA.end()) -
                                *std::max_element(resultsB.begin(), resultsB.end());
    // By Side A's result minus Side B's, and whether Side A's result tied
    // Side B's last one.
    std::array<std::array<std::int64_t, 2>, kDifferences> pairs{};
    for (const std::int32_t resA : resultsA) {
        const std::size_t tiedLast = resA == lastB ? 1 : 0;
        for (const std::int32_t resB : resultsB) {
            ++pairs[static_cast<std::size_t>(resA - resB - lowest)][tiedLast];
        }
    }
    std::array<Boxes, 2> afterA{};
    tieChecks(afterA[1], standingRoll);
    std::vector<Outcome> outcomes;
    outcomes.reserve(2 * kDifferences);
    for (std::size_t i = 0; i < kDifferences; ++i) {
        const std::int32_t difference = lowest + static_cast<std::int32_t>(i);
        for (std::size_t tiedLast = 0; tiedLast < 2; ++tiedLast) {
            if (pairs[i][tiedLast] == 0) {
                continue;
            }
            Outcome outcome{difference > 0   ? kSideAWon
                            : difference < 0 ? kSideBWon
                                             : kTie,
                            difference < 0 ? -difference : difference, afterA[tiedLast], pairs[i][tiedLast]};
            if (outcome.winSide == kTie) {
                tieChecks(outcome.boxes, standingRoll);
            }
            outcomes.push_back(outcome);
        }
    }
    return outcomes;
}

WinChances winChancesOf(const std::vector<Outcome>& outcomes) {
    std::array<std::int64_t, 3> wins{};
    for (const Outcome& outcome : outcomes) {
        wins[static_cast<std::size_t>(outcome.winSide)] += outcome.pairs;
    }
    return {static_cast<double>(wins[kSideAWon]) / kRollPairs,
            static_cast<double>(wins[kSideBWon]) / kRollPairs, static_cast<double>(wins[kTie]) / kRollPairs};
}

// One victor's roll and its table. The run counts every path over the
// widths of all its tables, so each table's counts are scaled up to it.
struct VictorStage {
    std::int32_t bonus = 0;
    Boxes boxes;
    bool tie = false;
    const VictorTable* table = nullptr;
    std::int64_t scale = 1;

    auto key() const { return std::tie(bonus, boxes, tie); }
};

std::size_t victorStage(std::vector<VictorStage>& stages, const Outcome& outcome) {
    VictorStage wanted{CasualtyRollBonus(outcome.margin), outcome.boxes, outcome.winSide == kTie};
    for (std::size_t i = stages.size(); i > 0; --i) {
        if (stages[i - 1].key() == wanted.key()) {
            return i - 1;
        }
    }
    wanted.table = &victorShareTable(wanted.bonus, wanted.boxes, wanted.tie);
    stages.push_back(wanted);
    return stages.size() - 1;
}

// The outcomes that share a victor, a loser's percentage and a victor's roll
// share their victor's casualties too: they are counted once.
struct VictorGroup {
    int victor = 0;
    std::int32_t lc = 0;
    std::size_t stage = 0;
    std::int64_t pairs = 0;
};

// Outcomes come by rising difference, and neighbours mostly share their group,
// so the search starts at the newest.
void addToGroup(std::vector<VictorGroup>& groups, const VictorGroup& wanted) {
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (group->victor == wanted.victor && group->lc == wanted.lc && group->stage == wanted.stage) {
            group->pairs += wanted.pairs;
            return;
        }
    }
    groups.push_back(wanted);
}

// The victor's casualties of each side in hundredths, LC x share. Every
// product is a multiple of the loser's percentages' common divisor, so the
// counts are kept by hundredths over that divisor.
class VictorHundredths {
public:
    VictorHundredths(const std::vector<VictorGroup>& groups, const std::vector<VictorStage>& stages)
        : m_table(thisThreadsTable()) {
        std::int64_t highest = 0;
        for (const VictorGroup& group : groups) {
            m_step = std::gcd(m_step, static_cast<std::int64_t>(group.lc));
            highest = std::max(highest, group.lc * stages[group.stage].table->shares.back().share);
        }
        m_step = std::max<std::int64_t>(m_step, 1);
        const auto size = static_cast<std::size_t>(highest / m_step + 1);
        if (m_table.counts.size() < size) {
            m_table.counts.resize(size);
        }
        for (std::vector<std::uint64_t>& written : m_table.written) {
            written.assign(size / kBits + 1, 0);
        }
        for (const VictorGroup& group : groups) {
            const auto victor = static_cast<std::size_t>(group.victor);
            std::vector<std::uint64_t>& written = m_table.written[victor];
            const std::int64_t steps = group.lc / m_step;
            const VictorStage& stage = stages[group.stage];
            const std::int64_t paths = group.pairs * stage.scale;
            // A table's shares rise, so its slots do: each word of marks is
            // written once it is complete.
            std::size_t word = 0;
            std::uint64_t marks = 0;
            for (const ShareCount& share : stage.table->shares) {
                const auto slot = static_cast<std::size_t>(steps * share.share);
                m_table.counts[slot][victor] += paths * share.count;
                if (slot / kBits != word) {
                    written[word] |= marks;
                    word = slot / kBits;
                    marks = 0;
                }
                marks |= std::uint64_t{1} << (slot % kBits);
            }
            written[word] |= marks;
        }
        for (std::size_t word = 0; word < m_table.written[0].size(); ++word) {
            const std::uint64_t a = m_table.written[0][word];
            const std::uint64_t b = m_table.written[1][word];
            m_values[0] += static_cast<std::size_t>(std::popcount(a));
            m_values[1] += static_cast<std::size_t>(std::popcount(b));
            m_either += static_cast<std::size_t>(std::popcount(a | b));
        }
    }
    VictorHundredths(const VictorHundredths&) = delete;
    VictorHundredths& operator=(const VictorHundredths&) = delete;
    // The table goes back to zeros, slot by slot where this run wrote.
    ~VictorHundredths() {
        forEachWritten([this](std::size_t slot) { m_table.counts[slot] = {}; });
    }

    // How many values a side's victor's casualties take, and both sides'.
    std::size_t values(int side) const { return m_values[static_cast<std::size_t>(side)]; }
    std::size_t values() const { return m_either; }

    // visit(hundredths, count of Side A, count of Side B), by rising hundredths.
    template <typename Visit>
    void forEach(Visit visit) const {
        forEachWritten([&](std::size_t slot) {
            visit(static_cast<std::int64_t>(slot) * m_step, m_table.counts[slot][0], m_table.counts[slot][1]);
        });
    }

private:
    static constexpr std::size_t kBits = 64;

    // Counts by slot, zero wherever no run is writing, and which slots this
    // run wrote, by side. Each thread keeps its own from run to run: the odds
    // are recomputed at every keystroke, and a fresh table would cost more to
    // clear than the run costs to count into it.
    struct Table {
        std::vector<std::array<std::int64_t, 2>> counts;
        std::array<std::vector<std::uint64_t>, 2> written;
    };

    static Table& thisThreadsTable() {
        thread_local Table table;
        return table;
    }

    // visit(slot) for every slot written, rising.
    template <typename Visit>
    void forEachWritten(Visit visit) const {
        for (std::size_t word = 0; word < m_table.written[0].size(); ++word) {
            for (std::uint64_t bits = m_table.written[0][word] | m_table.written[1][word]; bits != 0;
                 bits &= bits - 1) {
                visit(word * kBits + static_cast<std::size_t>(std::countr_zero(bits)));
            }
        }
    }

    Table& m_table;
    std::int64_t m_step = 0;
    std::array<std::size_t, 2> m_values{};
    std::size_t m_either = 0;
};

// A side's casualties as the victor, told by rising hundredths: their sum,
// and their counts by the percentage the loss rows read. The rows rise with
// the hundredths, so neighbours mostly share one and are counted together.
class VictorSums {
public:
    explicit VictorSums(Counts& rows) : m_rows(rows) {}

    void add(std::int32_t row, float percentage, std::int64_t count) {
        m_sum += static_cast<double>(count) * percentage;
        if (row != m_row) {
            countRow();
            m_row = row;
        }
        m_rowCount += count;
    }
    // The sum, once every value is told.
    double finish() {
        countRow();
        return m_sum;
    }

private:
    void countRow() {
        if (m_rowCount != 0) {
            m_rows.add(m_row, m_rowCount);
            m_rowCount = 0;
        }
    }

    Counts& m_rows;
    double m_sum = 0.0;
    std::int32_t m_row = 0;
    std::int64_t m_rowCount = 0;
};

}  // namespace

BattleSetup battleSetupOf(const MainForm& form) {
    BattleSetup setup;
    setup.totalA = form.txtTotalMod[0].text();
    setup.totalB = form.txtTotalMod[1].text();
    setup.lastResultB = form.txtResult[1].text();
    setup.lastVictorRoll = form.txtVictorCasRoll.text();
    for (int i = 0; i < kUnitRows; ++i) {
        setup.unitsA[i] = form.armies.SideArmy[0].UnitNum[i];
        setup.unitsB[i] = form.armies.SideArmy[1].UnitNum[i];
    }
    setup.locale = form.locale;
    return setup;
}

ExactOdds exactOdds(const BattleSetup& setup) {
    const std::vector<Outcome> outcomes = battleOutcomes(setup);
    std::vector<VictorStage> stages;
    stages.reserve(kVictorTables);
    std::vector<VictorGroup> groups;
    groups.reserve(outcomes.size());
    std::array<std::int32_t, 2 * kDifferences> lcs{};  // by outcome
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        lcs[i] = BattleOutcome(outcome.margin).percentage;
        addToGroup(groups,
                   {victorSide(outcome.winSide), lcs[i], victorStage(stages, outcome), outcome.pairs});
    }
    std::int64_t widths = 1;  // the least common multiple of every range's width
    for (const VictorStage& stage : stages) {
        widths = std::lcm(widths, stage.table->widths);
    }
    for (VictorStage& stage : stages) {
        stage.scale = widths / stage.table->widths;
    }
    // Every path counts as a whole number of 1 / (400 x 400 x widths).
    const std::int64_t victorPaths = kRollPairs * widths;
    const auto denominator = static_cast<double>(kRollPairs * victorPaths);

    ExactOdds odds;
    Counts margins;
    Counts loserCasualties;
    std::array<Counts, 2> rows;  // by the percentage a side's loss rows read
    std::array<std::int64_t, 2> loserSums{};
    std::array<Counts, 2> loserPercentages;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        const std::int32_t lc = lcs[i];
        margins.add(outcome.margin, outcome.pairs);
        loserCasualties.add(lc, outcome.pairs);
        const int loser = loserSide(outcome.winSide);
        rows[loser].add(lc, outcome.pairs * victorPaths);
        loserSums[loser] += outcome.pairs * victorPaths * lc;
        loserPercentages[loser].add(lc, outcome.pairs * victorPaths);
    }

    const WinChances chances = winChancesOf(outcomes);
    odds.winA = chances.winA;
    odds.winB = chances.winB;
    odds.tie = chances.tie;
    odds.margins = sharesOf(margins, kRollPairs);
    odds.loserCasualties = sharesOf(loserCasualties, kRollPairs);

    RowPercentages& rowPercentages = RowPercentages::of(setup.locale);
    const VictorHundredths victor(groups, stages);
    std::array<SideCasualties, 2> sideCasualties{
        SideCasualties(loserPercentages[0], victor.values(0), odds.casualtyCounts[0], odds.casualtiesA,
                       denominator),
        SideCasualties(loserPercentages[1], victor.values(1), odds.casualtyCounts[1], odds.casualtiesB,
                       denominator)};
    // One for each value visited, filled in order.
    odds.victorCasualties.resize(victor.values());
    auto victorCasualty = odds.victorCasualties.begin();
    VictorSums sumsA(rows[0]);
    VictorSums sumsB(rows[1]);
    victor.forEach([&](std::int64_t hundredths, std::int64_t countA, std::int64_t countB) {
        const float percentage = victorPercentage(hundredths);
        *victorCasualty++ = {percentage, static_cast<double>(countA + countB) / denominator};
        const std::int32_t row = rowPercentages.at(hundredths);
        if (countA != 0) {
            sumsA.add(row, percentage, countA);
            sideCasualties[0].addAsVictor(hundredths, percentage, countA);
        }
        if (countB != 0) {
            sumsB.add(row, percentage, countB);
            sideCasualties[1].addAsVictor(hundredths, percentage, countB);
        }
    });
    const std::array<double, 2> victorSums{sumsA.finish(), sumsB.finish()};
    for (SideCasualties& side : sideCasualties) {
        side.finish();
    }
    std::array<std::array<double, kUnitRows>*, 2> losses{&odds.expectedLossesA, &odds.expectedLossesB};
    const std::array<const std::array<std::int32_t, kUnitRows>*, 2> units{&setup.unitsA, &setup.unitsB};
    for (int side = 0; side < 2; ++side) {
        rows[side].forEach([&](std::int64_t percentage, std::int64_t count) {
            for (int i = 0; i < kUnitRows; ++i) {
                (*losses[side])[i] += static_cast<double>(count) *
                                      UnitLosses((*units[side])[i], static_cast<std::int32_t>(percentage)) /
                                      denominator;
            }
        });
    }
    odds.paths = kRollPairs * victorPaths;
    for (std::size_t side = 0; side < 2; ++side) {
        odds.rowPercentageCounts[side] = rows[side].lossCounts();
    }
    odds.averageCasualtiesA = (static_cast<double>(loserSums[0]) + victorSums[0]) / denominator;
    odds.averageCasualtiesB = (static_cast<double>(loserSums[1]) + victorSums[1]) / denominator;
    return odds;
}

ExactOdds exactOdds(const MainForm& form) {
    return exactOdds(battleSetupOf(form));
}

WinChances winChances(const BattleSetup& setup) {
    return winChancesOf(battleOutcomes(setup));
}

SimulationFigures figuresOf(const ExactOdds& odds) {
    return {odds.winA * 100.0, odds.winB * 100.0, odds.tie * 100.0, odds.averageCasualtiesA,
            odds.averageCasualtiesB};
}

}  // namespace haldrim
