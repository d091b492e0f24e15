#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "CombatTabFixture.h"
#include "DiceWalk.h"
#include "WalkedSpreads.h"
#include "form/CombatState.h"

#include "battle/ExactOdds.h"
#include "battle/Simulation.h"
#include "core/NumberText.h"

namespace haldrim::test {
namespace {

constexpr double kExact = 1e-12;

// Relative beyond 1: expected losses run into the hundreds.
void expectExact(double exact, long double walked, const char* what) {
    EXPECT_NEAR(exact, static_cast<double>(walked), kExact * std::max(1.0, std::abs(exact))) << what;
}

void expectDistribution(const std::vector<OddsShare>& exact, const std::map<double, long double>& walked,
                        const char* what) {
    std::map<double, double> odds;
    for (const OddsShare& share : exact) {
        odds[share.value] = share.probability;
    }
    ASSERT_EQ(odds.size(), walked.size()) << what;
    for (const auto& [value, probability] : walked) {
        ASSERT_TRUE(odds.count(value)) << what << ' ' << value;
        expectExact(odds[value], probability, what);
    }
}

void expectSame(const ExactOdds& odds, const Walked& walked) {
    expectExact(odds.winA, walked.winA, "A wins");
    expectExact(odds.winB, walked.winB, "B wins");
    expectExact(odds.tie, walked.tie, "tie");
    expectExact(odds.averageCasualtiesA, walked.casA, "A casualties");
    expectExact(odds.averageCasualtiesB, walked.casB, "B casualties");
    expectDistribution(odds.margins, walked.margins, "margin");
    expectDistribution(odds.loserCasualties, walked.loserCasualties, "LC");
    expectDistribution(odds.victorCasualties, walked.victorCasualties, "VCFinal");
    expectDistribution(odds.casualtiesA, walked.casualtiesA, "A's casualties");
    expectDistribution(odds.casualtiesB, walked.casualtiesB, "B's casualties");
    for (int i = 0; i < kUnitRows; ++i) {
        expectExact(odds.expectedLossesA[i], walked.lossesA[i], "A's losses");
        expectExact(odds.expectedLossesB[i], walked.lossesB[i], "B's losses");
    }
}

class ExactOddsTest : public CombatTabFixture {
protected:
    void setTotals(std::string_view a, std::string_view b) {
        form().txtTotalMod[0].setText(a);
        form().txtTotalMod[1].setText(b);
    }

    // One battle of the simulation with every draw given.
    void fight(std::initializer_list<double> draws) {
        for (const double draw : draws) {
            random.push(draw);
        }
        simulateBattles(form(), 1);
        ASSERT_EQ(random.remaining(), 0U);
    }

    static double face(int f) { return (f - 0.5) / 20.0; }

    void expectWalkAgrees() {
        const ExactOdds odds = exactOdds(form());
        const CombatState before = combatState(form());
        const Walked walked = DiceWalk(form(), random).walk();
        expectSame(odds, walked);
        expectSpreadsAgree(odds, walked, battleSetupOf(form()));
        EXPECT_EQ(combatState(form()), before);
    }
};

TEST_F(ExactOddsTest, AFreshTabMatchesEveryCombinationOfDice) {
    setUnits(0, {200, 75, 5, 0, 1});
    setUnits(1, {150, 33, 25});
    setTotals("3", "0");
    expectWalkAgrees();
}

// With a decimal comma the victor's rows read the same percentage as with a
// full stop, in the battle and in the odds alike.
TEST_F(ExactOddsTest, ADecimalCommaMatchesEveryCombinationOfDice) {
    const auto startWith = [this](const char* decimal) {
        start(decimal);
        setUnits(0, {200, 75, 5, 0, 1});
        setUnits(1, {150, 33, 25});
        setTotals("3", "0");
    };
    startWith(",");
    expectWalkAgrees();
    const ExactOdds comma = exactOdds(form());
    startWith(".");
    const ExactOdds stop = exactOdds(form());
    for (int i = 0; i < kUnitRows; ++i) {
        EXPECT_DOUBLE_EQ(comma.expectedLossesA[i], stop.expectedLossesA[i]) << i;
        EXPECT_DOUBLE_EQ(comma.expectedLossesB[i], stop.expectedLossesB[i]) << i;
    }
}

// Side B's last result is 8 and the victor's roll stands at a natural
// twenty with its box checked: a Side A roll of 8 ties against the old result
// and checks +5 again before the victor's roll.
TEST_F(ExactOddsTest, ANaturalTwentyLeftOnTheTabMatches) {
    setUnits(0, {120, 7});
    setUnits(1, {90, 45});
    setTotals("0", "0");
    fight({face(10), face(8), face(20), 0.5, face(12), 0.5});
    ASSERT_EQ(form().txtResult[1].text(), "8");
    ASSERT_EQ(form().txtVictorCasRoll.text(), "17");
    for (const double draw : {face(10), face(8), face(20), 0.5}) {
        random.push(draw);
    }
    cmdRollAll_Click(form());
    ASSERT_TRUE(form().chkPlus5.checked());
    ASSERT_EQ(form().txtVictorCasRoll.text(), "20");
    setTotals("-", "0");
    expectWalkAgrees();
}

TEST_F(ExactOddsTest, ATieLeftOnTheTabMatches) {
    setUnits(0, {64});
    setUnits(1, {81, 3});
    setTotals("0", "1");
    fight({face(8), face(7), 0.5, face(1), 0.5, 0.5, face(4), 0.5, 0.5});
    ASSERT_EQ(form().WinSide, kTie);
    ASSERT_EQ(form().txtVictorCasRoll.text(), "-1");
    random.push(0.5);  // the tie's share, as the typed roll runs the table
    form().txtVictorCasRoll.setText("1");
    expectWalkAgrees();
}

TEST_F(ExactOddsTest, TypedTotalsMatchWhatRollAllReads) {
    setUnits(0, {1000});
    setUnits(1, {999});
    setTotals("99999999999", "abc");
    expectWalkAgrees();
    // Reads as 1000 against 16: Side A always wins by more than 30.
    setTotals("1e3", "&H10");
    const ExactOdds odds = exactOdds(form());
    EXPECT_EQ(odds.winA, 1.0);
    ASSERT_EQ(odds.loserCasualties.size(), 1U);
    EXPECT_EQ(odds.loserCasualties[0].value, 100.0);
}

// Totals 3 and 0: 247 of the 400 pairs of dice win for Side A, 136 for
// Side B, 17 tie; a margin of 1 comes from 18 + 16 pairs.
TEST_F(ExactOddsTest, HandCountedFractions) {
    setTotals("3", "0");
    ExactOdds odds = exactOdds(form());
    EXPECT_EQ(odds.winA, 247.0 / 400.0);
    EXPECT_EQ(odds.winB, 136.0 / 400.0);
    EXPECT_EQ(odds.tie, 17.0 / 400.0);
    EXPECT_EQ(odds.margins[1].value, 1.0);
    EXPECT_EQ(odds.margins[1].probability, 34.0 / 400.0);

    // 40 against -40: margins 61 to 99, each pair of dice once per
    // difference, so 61 and 99 have 1 of 400 and 80 has 20.
    setTotals("40", "-40");
    odds = exactOdds(form());
    EXPECT_EQ(odds.winA, 1.0);
    EXPECT_EQ(odds.averageCasualtiesB, 100.0);
    ASSERT_EQ(odds.margins.size(), 39U);
    EXPECT_EQ(odds.margins.front().value, 61.0);
    EXPECT_EQ(odds.margins.front().probability, 1.0 / 400.0);
    EXPECT_EQ(odds.margins[19].value, 80.0);
    EXPECT_EQ(odds.margins[19].probability, 20.0 / 400.0);
}

// The armies have no soldiers. Totals 32000 apart lie beyond the outcome
// table, where the loser's percentage is 0.
TEST_F(ExactOddsTest, FiguresSumToAHundredPercent) {
    for (const auto& [a, b] : {std::pair{"0", "0"},
                               {"12", "3"},
                               {"-5", "8"},
                               {"19", "0"},
                               {"", "abc"},
                               {"7", "7"},
                               {"-", "1e3"},
                               {"&H10", "-40"},
                               {"99999999999", "-99999999999"}}) {
        setTotals(a, b);
        const ExactOdds odds = exactOdds(form());
        EXPECT_NEAR(odds.winA + odds.winB + odds.tie, 1.0, kExact) << a << '/' << b;
        for (const double casualties : {odds.averageCasualtiesA, odds.averageCasualtiesB}) {
            EXPECT_GE(casualties, 0.0) << a << '/' << b;
            EXPECT_LE(casualties, 110.0) << a << '/' << b;
        }
        for (int i = 0; i < kUnitRows; ++i) {
            EXPECT_EQ(odds.expectedLossesA[i], 0.0) << a << '/' << b;
            EXPECT_EQ(odds.expectedLossesB[i], 0.0) << a << '/' << b;
        }
        for (const auto* shares : {&odds.margins, &odds.loserCasualties, &odds.victorCasualties,
                                   &odds.casualtiesA, &odds.casualtiesB}) {
            double sum = 0.0;
            for (const OddsShare& share : *shares) {
                sum += share.probability;
            }
            EXPECT_NEAR(sum, 1.0, kExact) << a << '/' << b;
        }
        for (const auto& [shares, average] : {std::pair{&odds.casualtiesA, odds.averageCasualtiesA},
                                              {&odds.casualtiesB, odds.averageCasualtiesB}}) {
            double mean = 0.0;
            for (const OddsShare& share : *shares) {
                mean += share.value * share.probability;
            }
            EXPECT_NEAR(mean, average, kExact * 100.0) << a << '/' << b;
        }
    }
}

// Side A's best result, 23, ties Side B's last one and reads the standing
// natural one: the -5 box is checked before A's victor's roll. No result
// changes hands, only A's casualties; a standing roll that checks no box
// leaves the odds of a fresh tab.
TEST(ExactOddsCarriedStateTest, ATieWithTheLastResultMovesOnlyTheVictorsCasualties) {
    BattleSetup fresh;
    fresh.totalA = "3";
    fresh.totalB = "0";
    fresh.unitsA = {400};
    const ExactOdds freshOdds = exactOdds(fresh);
    BattleSetup left = fresh;
    left.lastResultB = "23";
    left.lastVictorRoll = "1";
    const ExactOdds leftOdds = exactOdds(left);
    EXPECT_EQ(leftOdds.winA, freshOdds.winA);
    EXPECT_EQ(leftOdds.tie, freshOdds.tie);
    EXPECT_EQ(leftOdds.averageCasualtiesB, freshOdds.averageCasualtiesB);
    EXPECT_GT(leftOdds.averageCasualtiesA, freshOdds.averageCasualtiesA + 0.1);
    EXPECT_GT(leftOdds.expectedLossesA[0], freshOdds.expectedLossesA[0]);

    left.lastVictorRoll = "10";
    const ExactOdds plainOdds = exactOdds(left);
    EXPECT_EQ(plainOdds.averageCasualtiesA, freshOdds.averageCasualtiesA);
    EXPECT_EQ(plainOdds.expectedLossesA, freshOdds.expectedLossesA);
}

// The program's own simulation, seeded, within five standard errors.
TEST(ExactOddsSimulationTest, AgreesWithSimulatedBattles) {
    constexpr std::int32_t kBattles = 20000;
    for (const auto& [a, b] :
         {std::pair{"0", "0"}, {"3", "0"}, {"12", "3"}, {"-5", "8"}, {"19", "0"}, {"40", "-40"}}) {
        FakePlatform platform;
        SeededRandom random(12);
        MainForm form(platform, random);
        wireCombatTab(form);
        form.txtTotalMod[0].setText(a);
        form.txtTotalMod[1].setText(b);
        const ExactOdds odds = exactOdds(form);
        const BattleTally tally = simulateBattles(form, kBattles);
        for (const auto& [p, count] :
             {std::pair{odds.winA, tally.winsA}, {odds.winB, tally.winsB}, {odds.tie, tally.ties}}) {
            const double error = std::sqrt(p * (1.0 - p) / kBattles);
            EXPECT_NEAR(count / kBattles, p, 5.0 * error + 1e-12) << a << '/' << b;
        }
        // Casualties lie within 0 to 110 %: a bound on their spread.
        const double casualtyError = 55.0 / std::sqrt(static_cast<double>(kBattles));
        EXPECT_NEAR(tally.casA / kBattles, odds.averageCasualtiesA, 5.0 * casualtyError) << a << '/' << b;
        EXPECT_NEAR(tally.casB / kBattles, odds.averageCasualtiesB, 5.0 * casualtyError) << a << '/' << b;
    }
}

}  // namespace
}  // namespace haldrim::test
