/*
 * Checks how a run of simulated battles is counted, summed and reported. The first tests give
 * simulationReport and simulationCount fixed values, with no form. SimulationTest scripts the dice
 * and random shares, so each battle's casualties can be worked out by hand. Its draws must be
 * pushed in the order the battle takes them: Side A's roll, Side B's, the victor's, then the
 * share. A count of zero left over shows that the battle drew as expected. SeededSimulationTest
 * uses a seeded generator instead, for counts, progress and cancelling, where single results do
 * not matter.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

#include "CombatTabFixture.h"
#include "FakePlatform.h"
#include "form/MainForm.h"

#include "battle/Simulation.h"
#include "core/Random.h"

namespace haldrim::test {
namespace {

// The figures come in as finished text, so each test spells out the rounding and decimal sign it
// expects instead of computing them the way the report does.
std::string reportLines(std::string_view winsA, std::string_view casA, std::string_view winsB,
                        std::string_view casB, std::string_view ties) {
    return "Battle Results\r\n--------------\r\nSide A\r\n   Wins: " + std::string(winsA) +
           "% of the time\r\n   Average casualties: " + std::string(casA) +
           "%\r\n\r\nSide B\r\n   Wins: " + std::string(winsB) +
           "% of the time\r\n   Average casualties: " + std::string(casB) + "%\r\n\r\nTied:\r\n   " +
           std::string(ties) + "% of the time\r\n\r\n";
}

TEST(SimulationReportTest, ThirteenLinesWithOneDecimalEach) {
    const NumberLocale point;
    // The tally's fields run N, winsA, winsB, ties, casA, casB, while the text puts each side's
    // casualties after its wins. The casualties are sums, divided here by N: 100 / 8 = 12.5 and
    // 240 / 8 = 30.0.
    EXPECT_EQ(simulationReport({8, 5, 2, 1, 100, 240}, point),
              reportLines("62.5", "12.5", "25.0", "30.0", "12.5"));
    // 5 / 16 is 31.25 % and 1 / 16 is 6.25 %, and both halves go up, to 31.3 and 6.3.
    EXPECT_EQ(simulationReport({16, 10, 5, 1, 0, 0}, point),
              reportLines("62.5", "0.0", "31.3", "0.0", "6.3"));
    EXPECT_EQ(simulationReport({1, 0, 0, 1, 10, 10}, point),
              reportLines("0.0", "10.0", "0.0", "10.0", "100.0"));
    // The locale's first text is the decimal sign, so the figures show a comma. 0.05 / 3 is about
    // 0.017 and shows as 0,0.
    EXPECT_EQ(simulationReport({3, 1, 1, 1, 0.05, 1}, NumberLocale{",", "."}),
              reportLines("33,3", "0,0", "33,3", "0,3", "33,3"));
}

// Shares that are decimal halves round up even where k / N * 100 as a double
// lies just below the half; the averages keep their own rounding.
TEST(SimulationReportTest, SharesRoundTheirDecimalHalvesAwayFromZero) {
    const NumberLocale point;
    // 955 of 10000 is 9.55 % and 45 is 0.45 %, so they must show as 9.6 and 0.5.
    EXPECT_EQ(simulationReport({10000, 9000, 955, 45, 0, 0}, point),
              reportLines("90.0", "0.0", "9.6", "0.0", "0.5"));
    EXPECT_EQ(simulationReport({80, 41, 37, 2, 0, 0}, point),
              reportLines("51.3", "0.0", "46.3", "0.0", "2.5"));
    // At the largest count 99.99999995 % shows as 100.0 although Side B won once, and that one win
    // shows as 0.0.
    EXPECT_EQ(simulationReport({2000000000, 1999999999, 1, 0, 0, 0}, point),
              reportLines("100.0", "0.0", "0.0", "0.0", "0.0"));
    // 0.05 % and 99.95 % both round up, so the shown shares may add up to 100.1.
    EXPECT_EQ(simulationReport({2000, 1, 1999, 0, 0, 0}, point),
              reportLines("0.1", "0.0", "100.0", "0.0", "0.0"));
}

// A cancelled, empty, unreadable, zero or negative answer still gives one battle, which keeps N
// above zero for the report's divisions. Halves go to the even number, 12.5 to 12 but 13.5 to 14,
// and large answers stop at 2000000000.
TEST(SimulationCountTest, AnyAnswerGivesAtLeastOneBattle) {
    const struct {
        std::optional<std::string> answer;
        std::int32_t count;
    } cases[] = {
        {std::nullopt, 1}, {"", 1},      {"0", 1},     {"-5", 1},      {"abc", 1},
        {"1e3", 1000},     {"12.5", 12}, {"13.5", 14}, {"1000", 1000}, {"99999999999", 2000000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(simulationCount(c.answer), c.count) << c.answer.value_or("(cancelled)");
    }
}

class SimulationTest : public CombatTabFixture {
protected:
    // Queues the answer before the run, because runSimulation asks for the count itself.
    BattleTally simulate(std::optional<std::string> answer) {
        platform.inputAnswers.push_back(std::move(answer));
        return runSimulation(form());
    }
};

TEST_F(SimulationTest, AsksForTheCountAndShowsTheReport) {
    // No answer is queued here, so the prompt counts as cancelled and one battle is fought. The
    // margin of 5 costs Side B 20 %, and a draw of 0.0 takes the low end of 10 to 60, so Side A
    // loses 10 % of 20, which is 2.0.
    random.pushFace(10);  // Side A
    random.pushFace(5);   // Side B
    random.pushFace(10);  // the victor's roll, 10 to 60 after a bonus of 1
    random.push(0.0);
    form().cmdSimulate.click();

    ASSERT_EQ(platform.inputs.size(), 1U);
    EXPECT_EQ(platform.inputs[0].prompt, "Enter the number of times to simulate a battle.");
    EXPECT_EQ(platform.inputs[0].title, "Simulate N Battles");
    EXPECT_EQ(platform.inputs[0].defaultAnswer, "1000");
    ASSERT_EQ(platform.messages.size(), 1U);
    const MessageRequest& report = platform.messages[0];
    EXPECT_EQ(report.title, "Haldrim Simulation");
    EXPECT_EQ(report.buttons, MessageButtons::Ok);
    EXPECT_EQ(report.icon, MessageIcon::None);
    // Cancelled: one battle, won by Side A with 20 % and a share of 10.
    EXPECT_EQ(report.text, reportLines("100.0", "2.0", "0.0", "20.0", "0.0"));
    EXPECT_EQ(random.remaining(), 0U);
}

TEST_F(SimulationTest, TallyAddsEachBattlesPercentagesToItsSides) {
    form().txtTotalMod[0].setText("+10");
    // Margin 15 (50 %), victor's total 13: 10 to 30, drawn 10.
    random.pushFace(10);
    // With the +10, Side A leads 20 to 5. The victor's 10 gains a bonus of 3 for the total of 13,
    // and Side A loses 10 % of 50, which is 5.
    random.pushFace(5);
    random.pushFace(10);
    random.push(0.0);
    // Margin 10 (30 %), victor's total 12: 10 to 30, drawn 30.
    random.pushFace(10);
    random.pushFace(10);
    random.pushFace(10);
    random.push(0.9999);
    // Margin 10 (30 %), victor's total 6: 10 to 60, drawn 10.
    random.pushFace(1);
    random.pushFace(1);
    random.pushFace(4);
    random.push(0.0);

    const BattleTally tally = simulate("3");
    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(tally.N, 3);
    EXPECT_EQ(tally.winsA, 3.0);
    EXPECT_EQ(tally.winsB, 0.0);
    EXPECT_EQ(tally.ties, 0.0);
    EXPECT_DOUBLE_EQ(tally.casA, 5.0 + 9.0 + 3.0);
    EXPECT_DOUBLE_EQ(tally.casB, 50.0 + 30.0 + 30.0);
    // The squares are summed battle by battle: 25 + 81 + 9 = 115, not the square of the sum 17.
    EXPECT_DOUBLE_EQ(tally.casSquaresA, 5.0 * 5.0 + 9.0 * 9.0 + 3.0 * 3.0);
    EXPECT_DOUBLE_EQ(tally.casSquaresB, 50.0 * 50.0 + 30.0 * 30.0 + 30.0 * 30.0);
    EXPECT_EQ(platform.messages.back().text, reportLines("100.0", "5.7", "0.0", "36.7", "0.0"));
}

TEST_F(SimulationTest, SideBWinsAndTiesChargeTheLoserToSideA) {
    // Side B by 7 (25 %): victor's total 19, 5 to 20, drawn 20.
    random.pushFace(3);
    // Side B's 10 beats 3 by 7. Its 18 gains a bonus of 1, and 20 % of Side A's 25 gives Side B
    // casualties of 5.
    random.pushFace(10);
    random.pushFace(18);
    random.push(0.9999);
    // Side A's roll of 10 ties with Side B's last 10: a share is drawn there.
    random.pushFace(10);
    random.push(0.5);
    // Side B's 10 ties again, then the tie's own victor's roll and share.
    random.pushFace(10);
    random.push(0.5);
    random.pushFace(8);
    random.push(0.5);
    random.push(0.5);

    const BattleTally tally = simulate("2");
    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(tally.winsB, 1.0);
    EXPECT_EQ(tally.ties, 1.0);
    EXPECT_DOUBLE_EQ(tally.casA, 25.0 + 10.0);
    EXPECT_DOUBLE_EQ(tally.casB, 5.0 + 10.0);
    EXPECT_DOUBLE_EQ(tally.casSquaresA, 25.0 * 25.0 + 10.0 * 10.0);
    EXPECT_DOUBLE_EQ(tally.casSquaresB, 5.0 * 5.0 + 10.0 * 10.0);
}

TEST_F(SimulationTest, NaturalOneOnTheVictorsRollIsRolledAgainWithThePenalty) {
    setUnits(0, {1000});
    random.pushFace(15);  // Side A
    random.pushFace(4);   // Side B: margin 11, 45 %, bonus 2
    random.pushFace(1);   // natural one: 100 % of 45
    random.push(0.5);
    // The second roll comes to 1 + 2 - 5 = -2. At 110 % of 45 the victor loses 49.5, more than the
    // loser's 45, and the tally takes this second result.
    random.pushFace(1);  // again, with -5: consecutive ones, 110 %
    random.push(0.5);

    const BattleTally tally = simulate("1");
    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(form().txtVictorCasRoll.text(), "-2");
    EXPECT_TRUE(form().chkMinus5.checked());
    EXPECT_FLOAT_EQ(form().VCFinal, 49.5F);
    EXPECT_DOUBLE_EQ(tally.casA, 49.5);
    EXPECT_DOUBLE_EQ(tally.casB, 45.0);
    EXPECT_EQ(loses(0, 0), "500");  // 49.5 read as 50 %
}

TEST_F(SimulationTest, NaturalTwentyIsRolledAgainWithTheBonus) {
    random.pushFace(15);
    random.pushFace(4);
    random.pushFace(20);  // natural twenty: 2 %
    random.push(0.5);
    // The second roll replaces the first: 20 % of 45 is 9.0, where the natural twenty's 2 % would
    // have left 0.9.
    random.pushFace(12);  // 12 + 2 + 5 = 19: 5 to 20, drawn 20
    random.push(0.9999);

    const BattleTally tally = simulate("1");
    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(form().txtVictorCasRoll.text(), "19");
    EXPECT_TRUE(form().chkPlus5.checked());
    EXPECT_DOUBLE_EQ(tally.casA, 9.0);
}

TEST_F(SimulationTest, RecordedBattleKeepsBothVictorsRollsAfterANaturalOne) {
    setUnits(0, {1000});
    const struct {
        int victorDie;
        NaturalRoll natural;
        std::optional<std::int32_t> second;
        float victorCasualties;
    } cases[] = {
        {1, NaturalRoll::One, -2, 49.5F},
        {10, NaturalRoll::None, std::nullopt, 9.0F},
    };
    // Both cases fight on the same form. The second expects 10 + 2 = 12, so the -5 from the first
    // case's repeated roll must not carry over.
    for (const auto& c : cases) {
        random.pushFace(15);  // Side A
        random.pushFace(4);   // Side B: margin 11, 45 %, bonus 2
        random.pushFace(c.victorDie);
        random.push(0.5);
        // Only a natural one takes another die and share. Pushing them for the other case would
        // leave draws over.
        if (c.second) {
            random.pushFace(1);
            random.push(0.5);
        }
        const BattleRecord record = fightRecordedBattle(form());
        EXPECT_EQ(random.remaining(), 0U);
        EXPECT_EQ(record.victorRoll, c.victorDie + 2);
        EXPECT_EQ(record.natural, c.natural);
        EXPECT_EQ(record.secondVictorRoll, c.second);
        EXPECT_FLOAT_EQ(record.victorCasualties, c.victorCasualties);
        EXPECT_EQ(record.victorCasualties, form().VCFinal);
        EXPECT_EQ(record.loserCasualties, 45);
    }
}

class SeededSimulationTest : public ::testing::Test {
protected:
    SeededSimulationTest() { wireCombatTab(form); }

    // The form is built from the platform and the generator, so both must be declared before it.
    FakePlatform platform;
    SeededRandom random{7};
    MainForm form{platform, random};
};

TEST_F(SeededSimulationTest, AnswerSetsTheNumberOfBattles) {
    const struct {
        const char* answer;
        std::int32_t count;
    } cases[] = {{"1e3", 1000}, {"12.5", 12}, {"-5", 1}};
    for (const auto& c : cases) {
        platform.inputAnswers.emplace_back(c.answer);
        const BattleTally tally = runSimulation(form);
        EXPECT_EQ(tally.N, c.count) << c.answer;
        // Each battle falls under exactly one of the three outcomes, so they add up to the count.
        EXPECT_EQ(tally.winsA + tally.winsB + tally.ties, c.count) << c.answer;
    }
}

TEST_F(SeededSimulationTest, ArmiesStayAsTheyWereAndTheLastBattleIsShown) {
    form.armies.SideArmy[0].UnitNum[0] = 500;
    form.armies.SideArmy[1].UnitNum[0] = 800;
    const Armies before = form.armies;
    platform.inputAnswers.emplace_back("200");
    runSimulation(form);
    EXPECT_TRUE(form.armies.CurArmy == before.CurArmy);
    EXPECT_TRUE(form.armies.SideArmy[0] == before.SideArmy[0]);
    EXPECT_TRUE(form.armies.SideArmy[1] == before.SideArmy[1]);
    EXPECT_NE(form.txtLoses[0].text(), "0");
    EXPECT_NE(form.txtLoses[8].text(), "0");
}

TEST_F(SeededSimulationTest, ProgressIsReportedAndCancelStopsTheRun) {
    platform.inputAnswers.emplace_back("10000");
    runSimulation(form);
    ASSERT_FALSE(platform.progressReports.empty());
    // The extra parentheses stop the macro from splitting its arguments at the commas inside the
    // pair.
    EXPECT_EQ(platform.progressReports.front(), (std::pair<std::int64_t, std::int64_t>{4096, 10000}));
    EXPECT_EQ(platform.progressReports.back(), (std::pair<std::int64_t, std::int64_t>{10000, 10000}));
    EXPECT_EQ(platform.messages.back().title, "Haldrim Simulation");

    platform.cancelProgressAt = 4096;
    platform.inputAnswers.emplace_back("10000");
    const BattleTally tally = runSimulation(form);
    // N is the number of battles fought, not the number asked for, so the stopped run's
    // percentages are divided by 4096.
    EXPECT_EQ(tally.N, 4096);
    EXPECT_EQ(tally.winsA + tally.winsB + tally.ties, 4096.0);
    EXPECT_EQ(platform.messages.back().title, "Haldrim Simulation (stopped after 4096 of 10000 battles)");
    EXPECT_EQ(platform.messages.back().text, simulationReport(tally, form.locale));
}

}  // namespace
}  // namespace haldrim::test
