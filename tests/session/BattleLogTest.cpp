/*
 * Drives the combat tab with scripted dice and typed text, and checks which acts open a new log
 * entry, which amend the open one and which leave an earlier one alone. Expected entries are
 * mostly read off the form with battleRecordOf, so the log is held to what the tab shows. Dice and
 * answers are queued before the click that uses them, in the order it takes them. A parameterized
 * suite covers the sequences of acts, and the plain tests look at the contents of the entries.
 */
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

#include "JournalFixture.h"

#include "battle/BattleRecord.h"
#include "battle/CombatTab.h"

namespace haldrim::test {
namespace {

class BattleLogTest : public JournalFixture {};

TEST_F(BattleLogTest, RollAllOpensAnEntryThatShowsTheTabAtItsClose) {
    rollAll(15, 4, 10, 0.5);
    ASSERT_EQ(log().entries().size(), 1U);
    random().push(0.0);
    form().cmdRollVictorCas.click();
    typeInto(form(), form().txtVictorCasPercent, "30");
    typeInto(form(), form().txtLoses[0], "7");
    // The entry is compared after the victor roll and the two typed edits, so all three must have
    // amended it after Roll All opened it.
    EXPECT_EQ(battle(0), battleRecordOf(form()));
    EXPECT_EQ(battle(0).victorShare, 30);
    EXPECT_EQ(battle(0).sides[0].losses[0], 7);

    // Apply marks the side; the head counts it lowers are the next battle's.
    BattleRecord applied = battle(0);
    // The expected record is the old one with just this mark changed, so any other field that
    // Apply altered in the entry would fail the comparison.
    applied.sides[1].applied = true;
    form().cmdApplyCasualties[1].click();
    EXPECT_EQ(battle(0), applied);

    rollAll(2, 18, 12);
    ASSERT_EQ(log().entries().size(), 2U);
    // The second battle must not reach back into the first, which keeps the share typed for it.
    EXPECT_EQ(battle(0).victorShare, 30);
    EXPECT_EQ(battle(1), battleRecordOf(form(), battle(0).roster));
    EXPECT_EQ(battle(1).roster, battle(0).roster);
    EXPECT_EQ(log().entries()[1].number, 2);
}

TEST_F(BattleLogTest, SingleRollsWithANaturalOneEndAsTheTabShowsThem) {
    random().pushFace(14);
    form().cmdRoll[0].click();
    random().pushFace(3);
    form().cmdRoll[1].click();
    random().pushFace(1);
    // The natural one checks the -5 box, which the assertion below needs before the victor roll is
    // made.
    form().cmdRollCasualty.click();
    ASSERT_TRUE(form().chkMinus5.checked());
    random().push(0.5);
    form().cmdRollVictorCas.click();
    const BattleRecord first = battleRecordOf(form());
    EXPECT_EQ(battle(0), first);
    EXPECT_EQ(first.natural, NaturalRoll::One);

    // A second casualty roll and victor roll belong to the same battle: they amend its entry as a
    // second victor roll, and the first one stays as recorded.
    random().pushFace(11);
    form().cmdRollCasualty.click();
    random().push(0.9);
    form().cmdRollVictorCas.click();

    ASSERT_EQ(log().entries().size(), 1U);
    const BattleRecord closing = withSecondVictorRoll(first, form());
    EXPECT_EQ(battle(0), closing);
    EXPECT_EQ(battle(0).victorRoll, first.victorRoll);
    EXPECT_EQ(battle(0).secondVictorRoll, SafeInt(form().txtVictorCasRoll.text()));
    EXPECT_EQ(battle(0).sides[0].die, 14);
    EXPECT_EQ(battle(0).sides[1].die, 3);

    // Side A already has its roll, so rolling it again opens entry 2. The first entry must keep
    // its closing state.
    random().pushFace(6);
    form().cmdRoll[0].click();
    ASSERT_EQ(log().entries().size(), 2U);
    EXPECT_EQ(battle(0), closing);
}

// Acts without a letter for their side, where one applies, are side A's: TypeResult types into
// result box 0 and TypeResultB into box 1.
enum class Act { RollAll, RollA, RollB, Simulate, TypeResult, TypeResultB, ApplyA, UndoApply };

struct OpeningCase {
    const char* name;
    std::vector<Act> acts;
    std::vector<const char*> kinds;  // "battle", "simulation"
};

class BattleLogOpeningTest : public JournalFixture, public testing::WithParamInterface<OpeningCase> {
protected:
    void act(Act what) {
        switch (what) {
            case Act::RollAll:
                rollAll(12, 5, 10);
                break;
            case Act::RollA:
                random().pushFace(17);
                form().cmdRoll[0].click();
                break;
            case Act::RollB:
                random().pushFace(2);
                form().cmdRoll[1].click();
                break;
            case Act::Simulate:
                // The answer is the number of battles to simulate. One battle takes three die
                // faces and then one plain random number.
                started.platform.inputAnswers.push_back("1");
                for (const int face : {12, 5, 10}) {
                    random().pushFace(face);
                }
                random().push(0.0);
                form().cmdSimulate.click();
                break;
            case Act::TypeResult:
                typeInto(form(), form().txtResult[0], "40");
                break;
            case Act::TypeResultB:
                typeInto(form(), form().txtResult[1], "9");
                break;
            case Act::ApplyA:
                form().cmdApplyCasualties[0].click();
                break;
            case Act::UndoApply:
                journal().undo();
                break;
        }
    }
};

TEST_P(BattleLogOpeningTest, EntriesOpenAndCloseAsTheRollsSay) {
    for (const Act what : GetParam().acts) {
        act(what);
    }
    std::vector<std::string> kinds;
    for (const LogEntry& entry : log().entries()) {
        // Anything that isn't a battle is called a simulation here, a load included, so no act in
        // this suite may load an army.
        kinds.push_back(std::holds_alternative<BattleRecord>(entry.content) ? "battle" : "simulation");
    }
    // The expected kinds are turned into strings first, so that text is compared and not pointers.
    EXPECT_EQ(kinds, std::vector<std::string>(GetParam().kinds.begin(), GetParam().kinds.end()));
}

// A single roll or typed result joins the open battle while its side has none and no side is
// applied. For RollA, RollB, TypeResult, the first two fill sides A and B of entry 1, and the
// third finds A filled and opens entry 2. After a simulation, the next two results share a new
// battle, so four acts give three entries. The case names become test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rolls, BattleLogOpeningTest,
    testing::Values(
        OpeningCase{"ATypedResultOpensABattle", {Act::TypeResult}, {"battle"}},
        OpeningCase{"BothSingleRollsAreOneBattle", {Act::RollA, Act::RollB}, {"battle"}},
        OpeningCase{"BothTypedResultsAreOneBattle", {Act::TypeResult, Act::TypeResultB}, {"battle"}},
        OpeningCase{"ARollAndATypedResultAreOneBattle", {Act::TypeResultB, Act::RollA}, {"battle"}},
        OpeningCase{"ATypedResultForASideWithOneOpensTheNext",
                    {Act::RollA, Act::RollB, Act::TypeResult},
                    {"battle", "battle"}},
        OpeningCase{
            "ATypedResultAfterRollAllOpensTheNext", {Act::RollAll, Act::TypeResultB}, {"battle", "battle"}},
        OpeningCase{
            "AResultAfterAnApplyOpensTheNext", {Act::RollA, Act::ApplyA, Act::RollB}, {"battle", "battle"}},
        OpeningCase{"UndoOfTheApplyReopensTheBattle",
                    {Act::RollA, Act::ApplyA, Act::UndoApply, Act::RollB},
                    {"battle"}},
        OpeningCase{"ASideRolledAgainOpensTheNext", {Act::RollA, Act::RollA}, {"battle", "battle"}},
        OpeningCase{
            "ThirdSingleRollOpensTheNext", {Act::RollB, Act::RollA, Act::RollB}, {"battle", "battle"}},
        OpeningCase{"SingleRollAfterRollAllOpensTheNext", {Act::RollAll, Act::RollB}, {"battle", "battle"}},
        OpeningCase{"RollAllAfterASingleRollOpensTheNext", {Act::RollA, Act::RollAll}, {"battle", "battle"}},
        OpeningCase{"SimulationClosesTheBattle",
                    {Act::RollA, Act::Simulate, Act::RollB, Act::TypeResult},
                    {"battle", "simulation", "battle"}}),
    [](const testing::TestParamInfo<OpeningCase>& shown) { return std::string(shown.param.name); });

TEST_F(BattleLogTest, ACodeEditIsNotHeardButAUsersEditAmends) {
    rollAll(15, 4, 10);
    const BattleRecord rolled = battle(0);
    // setText changes the box as code does, while typeInto stands for the user; only the second
    // may reach the log.
    form().txtResult[1].setText("30");
    EXPECT_EQ(battle(0), rolled);
    typeInto(form(), form().txtVictorCasPercent, "31");
    ASSERT_EQ(log().entries().size(), 1U);
    EXPECT_EQ(battle(0).victorShare, 31);
}

// A game master with real dice types each result; an applied battle stays
// as it was fought, and each battle is one entry.
TEST_F(BattleLogTest, TypedBattlesAreOneEntryEachAndAnAppliedOneIsNeverRewritten) {
    rollAll(15, 4, 10);
    form().cmdApplyCasualties[0].click();
    const BattleRecord applied = battle(0);
    ASSERT_TRUE(applied.sides[0].applied);

    // Keystrokes in one box while it keeps the focus are one result.
    typeInto(form(), form().txtResult[0], "1");
    // The second text replaces the first in the same entry. If each keystroke counted as a result,
    // the 17 would open a battle after the one with 1.
    typeInto(form(), form().txtResult[0], "17");
    form().tellUserFocus(form().txtResult[1]);
    typeInto(form(), form().txtResult[1], "9");
    EXPECT_EQ(battle(0), applied);
    ASSERT_EQ(log().entries().size(), 2U);
    EXPECT_EQ(battle(1).sides[0].result, 17);
    EXPECT_EQ(battle(1).sides[1].result, 9);
    EXPECT_FALSE(battle(1).sides[0].die) << "typed, not rolled";
    EXPECT_FALSE(battle(1).sides[1].die);

    // Side B's Apply of the first battle came after the new results: the
    // open battle is the second, and the first keeps what it applied.
    form().cmdApplyCasualties[1].click();
    EXPECT_EQ(battle(0), applied);
    EXPECT_TRUE(battle(1).sides[1].applied);

    // The next battle's first result, typed after the box took the focus again.
    form().tellUserFocus(form().txtResult[0]);
    // Side A has a result in the open battle and its box was left in between, so this text is a
    // new result and opens entry 3 instead of amending the 17.
    typeInto(form(), form().txtResult[0], "12");
    ASSERT_EQ(log().entries().size(), 3U);
    EXPECT_EQ(battle(1).sides[0].result, 17);

    // Undo of the second battle's Apply clears its mark; redo sets it again.
    journal().undo();
    EXPECT_FALSE(battle(1).sides[1].applied);
    journal().redo();
    EXPECT_TRUE(battle(1).sides[1].applied);
}

// The victor's die is the roll less its bonus and the +5 or -5 the roll was
// made with; a natural die is one of this battle; a typed roll has no die.
TEST_F(BattleLogTest, TheVictorsDieIsRecordedAsRolled) {
    rollAll(15, 4, 1);  // a natural one checks -5
    ASSERT_TRUE(form().chkMinus5.checked());
    // The die is 1 although the -5 box is checked: the record holds the face, not the adjusted
    // roll.
    EXPECT_EQ(battle(0).victorDie, 1);
    EXPECT_EQ(battle(0).natural, NaturalRoll::One);

    // The next battle with single rolls: the box left checked makes the
    // roll of a die of 8 lower, but the die is 8 and no natural one.
    random().pushFace(12);
    form().cmdRoll[0].click();
    random().pushFace(2);
    form().cmdRoll[1].click();
    ASSERT_EQ(log().entries().size(), 2U);
    random().pushFace(8);
    form().cmdRollCasualty.click();
    EXPECT_EQ(battle(1).victorDie, 8);
    EXPECT_EQ(battle(1).natural, NaturalRoll::None);
    // With a bonus of 0, for example, the roll is 8 + 0 - 5 = 3, while the recorded die stays 8.
    EXPECT_EQ(battle(1).victorRoll, 8 + battle(1).casualtyRollBonus - 5);

    // Typing over the roll clears the victor's die, as no die made the 13. The dice of the two
    // sides are separate and stay.
    typeInto(form(), form().txtVictorCasRoll, "13");
    EXPECT_EQ(battle(1).victorRoll, 13);
    EXPECT_FALSE(battle(1).victorDie);
    EXPECT_EQ(battle(1).natural, NaturalRoll::None);
    EXPECT_EQ(battle(1).sides[0].die, 12);
}

TEST_F(BattleLogTest, LoadsAndSimulationsAreEntriesOfTheirOwn) {
    const std::string path = armyFile("Saltmarsh", 120);
    load(1, path);
    form().TabStrip.select(kTabCombat);
    started.platform.inputAnswers.push_back("2");
    // Two battles are asked for, so the whole set of three faces and one plain number is queued
    // twice.
    for (int battleNo = 0; battleNo < 2; ++battleNo) {
        for (const int face : {12, 5, 10}) {
            random().pushFace(face);
        }
        random().push(0.0);
    }
    form().cmdSimulate.click();

    ASSERT_EQ(log().entries().size(), 2U);
    EXPECT_EQ(std::get<LoadEntry>(log().entries()[0].content), (LoadEntry{1, path, "Saltmarsh"}));
    const auto& simulation = std::get<SimulationEntry>(log().entries()[1].content);
    EXPECT_EQ(simulation.battles, 2);
    // The entry keeps the report word for word as the last message showed it.
    EXPECT_EQ(simulation.report, started.platform.messages.back().text);
    // Neither a load nor a simulation leaves a battle open for later edits to amend.
    EXPECT_EQ(log().openBattle(), std::nullopt);
}

}  // namespace
}  // namespace haldrim::test
