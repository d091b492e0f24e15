#include "battle/ExactOdds.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <tuple>

#include "battle/BattleRules.h"
#include "battle/CombatTab.h"
#include "core/DecimalChars.h"
#include "core/MainForm.h"

namespace haldrim {

namespace {

constexpr std::int32_t kFaces = 20;
constexpr std::int64_t kRollPairs = static_cast<std::int64_t>(kFaces) * kFaces;

struct Boxes {
    bool plus = false;
    bool minus = false;
    auto operator<=>(const Boxes&) const = default;
};

void checkBox(Boxes& boxes, SecondRoll roll) {
    if (roll == SecondRoll::Plus5) {
        boxes.plus = true;
    } else if (roll == SecondRoll::Minus5) {
        boxes.minus = true;
    }
}

std::int32_t adjustedBonus(std::int32_t bonus, Boxes boxes) {
    return adjustedCasualtyBonus(bonus, boxes.plus, boxes.minus);
}

// A number written into a box and read back, as the handlers pass it on.
std::int32_t readBack(std::int64_t value) {
    return SafeInt(DecimalChars(value));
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

    auto key() const { return std::tie(winSide, margin, boxes); }
};

std::vector<Outcome> battleOutcomes(const BattleSetup& setup) {
    const std::int32_t totalA = SafeInt(setup.totalA);
    const std::int32_t totalB = SafeInt(setup.totalB);
    const std::int32_t lastB = SafeInt(setup.lastResultB);
    const std::int32_t standingRoll = SafeInt(setup.lastVictorRoll);
    std::array<std::int32_t, kFaces + 1> resultsB{};
    for (std::int32_t faceB = 1; faceB <= kFaces; ++faceB) {
        resultsB[faceB] = readBack(faceB + totalB);
    }
    std::vector<Outcome> outcomes;
    outcomes.reserve(kRollPairs);
    for (std::int32_t faceA = 1; faceA <= kFaces; ++faceA) {
        const std::int32_t resA = readBack(faceA + totalA);
        Boxes afterA;
        if (resA == lastB) {
            tieChecks(afterA, standingRoll);
        }
        for (std::int32_t faceB = 1; faceB <= kFaces; ++faceB) {
            const std::int32_t resB = resultsB[faceB];
            Outcome outcome{resA > resB   ? kSideAWon
                            : resA < resB ? kSideBWon
                                          : kTie,
                            resA > resB ? resA - resB : resB - resA, afterA, 1};
            if (outcome.winSide == kTie) {
                tieChecks(outcome.boxes, standingRoll);
            }
            outcomes.push_back(outcome);
        }
    }
    std::sort(outcomes.begin(), outcomes.end(),
              [](const Outcome& a, const Outcome& b) { return a.key() < b.key(); });
    std::vector<Outcome> merged;
    for (const Outcome& outcome : outcomes) {
        if (!merged.empty() && merged.back().key() == outcome.key()) {
            merged.back().pairs += outcome.pairs;
        } else {
            merged.push_back(outcome);
        }
    }
    return merged;
}

// A range of shares drawn with equal chance, standing for `rolls` of the 400
// pairs of victor's dice: 20 for a first roll, 1 for a second.
struct ShareRange {
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int64_t rolls = 0;

    std::int64_t width() const { return static_cast<std::int64_t>(max) - min + 1; }
};

ShareRange tableRange(std::int32_t face, std::int32_t bonus, Boxes& boxes, bool tie, std::int64_t rolls) {
    const std::int32_t adjusted = adjustedBonus(bonus, boxes);
    // Every total of a rolled die lies within the table, so the row sets a range.
    const VictorCasualtyResult row = VictorCasualtyTable(readBack(static_cast<std::int64_t>(face) + adjusted),
                                                         adjusted, boxes.plus, boxes.minus);
    checkBox(boxes, row.check);
    return tie ? ShareRange{kTieShare, kTieShare, rolls} : ShareRange{row.min, row.max, rolls};
}

// The victor's roll, then one more after a natural one or twenty.
std::vector<ShareRange> victorRanges(std::int32_t bonus, Boxes boxes, bool tie) {
    std::vector<ShareRange> ranges;
    for (std::int32_t face = 1; face <= kFaces; ++face) {
        Boxes after = boxes;
        const ShareRange first = tableRange(face, bonus, after, tie, kFaces);
        if (!after.plus && !after.minus) {
            ranges.push_back(first);
            continue;
        }
        for (std::int32_t second = 1; second <= kFaces; ++second) {
            Boxes again = after;
            ranges.push_back(tableRange(second, bonus, again, tie, 1));
        }
    }
    return ranges;
}

// Counts by value; the values of a battle are small whole numbers, never
// negative.
class Counts {
public:
    void add(std::int64_t value, std::int64_t count) {
        const auto index = static_cast<std::size_t>(value);
        if (index >= m_counts.size()) {
            m_counts.resize(index + 1, 0);
        }
        m_counts[index] += count;
    }
    template <typename Visit>
    void forEach(Visit visit) const {
        for (std::size_t i = 0; i < m_counts.size(); ++i) {
            if (m_counts[i] != 0) {
                visit(static_cast<std::int64_t>(i), m_counts[i]);
            }
        }
    }

private:
    std::vector<std::int64_t> m_counts;
};

// The shares of one victor's roll, counted over 400 x widths.
struct VictorStage {
    std::int32_t bonus = 0;
    Boxes boxes;
    bool tie = false;
    std::vector<ShareRange> ranges;
    Counts shares;

    auto key() const { return std::tie(bonus, boxes, tie); }
};

VictorStage& victorStage(std::vector<VictorStage>& stages, const Outcome& outcome) {
    VictorStage wanted{CasualtyRollBonus(outcome.margin), outcome.boxes, outcome.winSide == kTie, {}, {}};
    for (VictorStage& stage : stages) {
        if (stage.key() == wanted.key()) {
            return stage;
        }
    }
    wanted.ranges = victorRanges(wanted.bonus, wanted.boxes, wanted.tie);
    return stages.emplace_back(std::move(wanted));
}

std::vector<OddsShare> sharesOf(const Counts& counts, double denominator, double (*valueOf)(std::int64_t)) {
    std::vector<OddsShare> shares;
    counts.forEach([&](std::int64_t value, std::int64_t count) {
        shares.push_back({valueOf(value), static_cast<double>(count) / denominator});
    });
    return shares;
}

double wholeValue(std::int64_t value) {
    return static_cast<double>(value);
}

// VCFinal as the program stores it, from LC x share.
float victorPercentage(std::int64_t hundredths) {
    return static_cast<float>(static_cast<double>(hundredths) / 100.0);
}

double victorValue(std::int64_t hundredths) {
    return victorPercentage(hundredths);
}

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
    std::vector<const VictorStage*> stageOf;
    stages.reserve(outcomes.size());
    for (const Outcome& outcome : outcomes) {
        stageOf.push_back(&victorStage(stages, outcome));
    }
    std::int64_t widths = 1;  // the least common multiple of every range's width
    for (const VictorStage& stage : stages) {
        for (const ShareRange& range : stage.ranges) {
            widths = std::lcm(widths, range.width());
        }
    }
    for (VictorStage& stage : stages) {
        for (const ShareRange& range : stage.ranges) {
            const std::int64_t each = range.rolls * (widths / range.width());
            for (std::int64_t share = range.min; share <= range.max; ++share) {
                stage.shares.add(share, each);
            }
        }
    }
    // Every path counts as a whole number of 1 / (400 x 400 x widths).
    const std::int64_t victorPaths = kRollPairs * widths;
    const auto denominator = static_cast<double>(kRollPairs * victorPaths);

    ExactOdds odds;
    std::array<std::int64_t, 3> wins{};
    Counts margins;
    Counts loserCasualties;
    std::array<Counts, 2> victorHundredths;  // by the victor's side
    std::array<Counts, 2> loserRows;         // by the loser's side
    std::array<std::int64_t, 2> loserSums{};
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        const std::int32_t lc = BattleOutcome(outcome.margin).percentage;
        wins[static_cast<std::size_t>(outcome.winSide)] += outcome.pairs;
        margins.add(outcome.margin, outcome.pairs);
        loserCasualties.add(lc, outcome.pairs);
        const int loser = loserSide(outcome.winSide);
        loserRows[loser].add(lc, outcome.pairs * victorPaths);
        loserSums[loser] += outcome.pairs * victorPaths * lc;
        Counts& victor = victorHundredths[victorSide(outcome.winSide)];
        stageOf[i]->shares.forEach(
            [&](std::int64_t share, std::int64_t count) { victor.add(lc * share, outcome.pairs * count); });
    }

    odds.winA = static_cast<double>(wins[kSideAWon]) / kRollPairs;
    odds.winB = static_cast<double>(wins[kSideBWon]) / kRollPairs;
    odds.tie = static_cast<double>(wins[kTie]) / kRollPairs;
    odds.margins = sharesOf(margins, kRollPairs, wholeValue);
    odds.loserCasualties = sharesOf(loserCasualties, kRollPairs, wholeValue);

    Counts allVictors;
    std::array<double, 2> victorSums{};
    std::array<std::array<double, kUnitRows>*, 2> losses{&odds.expectedLossesA, &odds.expectedLossesB};
    const std::array<const std::array<std::int32_t, kUnitRows>*, 2> units{&setup.unitsA, &setup.unitsB};
    // The victor's rows read the one-decimal text back, as the window does;
    // each text is made once, whichever side won.
    std::vector<std::int32_t> rowPercentages;
    const auto rowPercentage = [&](std::int64_t hundredths) {
        const auto index = static_cast<std::size_t>(hundredths);
        if (index >= rowPercentages.size()) {
            rowPercentages.resize(index + 1, -1);
        }
        if (rowPercentages[index] < 0) {
            rowPercentages[index] = SafeInt(formatHundredthsOneDecimal(hundredths, setup.locale));
        }
        return rowPercentages[index];
    };
    for (int side = 0; side < 2; ++side) {
        Counts rows = loserRows[side];
        victorHundredths[side].forEach([&](std::int64_t hundredths, std::int64_t count) {
            allVictors.add(hundredths, count);
            victorSums[side] += static_cast<double>(count) * victorPercentage(hundredths);
            rows.add(rowPercentage(hundredths), count);
        });
        rows.forEach([&](std::int64_t percentage, std::int64_t count) {
            for (int i = 0; i < kUnitRows; ++i) {
                (*losses[side])[i] += static_cast<double>(count) *
                                      UnitLosses((*units[side])[i], static_cast<std::int32_t>(percentage)) /
                                      denominator;
            }
        });
    }
    odds.victorCasualties = sharesOf(allVictors, denominator, victorValue);
    odds.averageCasualtiesA = (static_cast<double>(loserSums[0]) + victorSums[0]) / denominator;
    odds.averageCasualtiesB = (static_cast<double>(loserSums[1]) + victorSums[1]) / denominator;
    return odds;
}

ExactOdds exactOdds(const MainForm& form) {
    return exactOdds(battleSetupOf(form));
}

SimulationFigures figuresOf(const ExactOdds& odds) {
    return {odds.winA * 100.0, odds.winB * 100.0, odds.tie * 100.0, odds.averageCasualtiesA,
            odds.averageCasualtiesB};
}

}  // namespace haldrim
