/*
 * Drives the form through loads, applied casualties, simulations and side swaps, then checks what
 * Undo and Redo leave behind. The central rule is that a step reverts only what its action
 * changed: edits typed afterwards stay, and ratings are worked out against the armies as they are
 * now. Most tests compare a state taken before or after the action with the state after Undo or
 * Redo; others follow the battle log, whose entries must match what was really applied. A
 * parameterised suite pairs actions with later edits, and a seeded run mixes them at random.
 */
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "JournalFixture.h"

#include "core/NumberText.h"

namespace haldrim::test {
namespace {

class UndoHistoryTest : public JournalFixture {
protected:
    UndoHistory& history() { return journal().history(); }
};

// The two calls at the end carry no expectation of their own: on an empty history they simply have
// to return.
TEST_F(UndoHistoryTest, NothingToUndoAtFirst) {
    EXPECT_FALSE(history().canUndo());
    EXPECT_FALSE(history().canRedo());
    EXPECT_EQ(history().undoName(), "");
    journal().undo();
    journal().redo();
}

TEST_F(UndoHistoryTest, UndoOfApplyGivesTheSoldiersBackAndRedoTakesThemAgain) {
    rollAll(15, 4, 10, 0.5);
    const Seen before = seen();
    form().cmdApplyCasualties[1].click();
    const Seen after = seen();
    // Makes sure the battle cost Side B soldiers; with no losses, Undo would have nothing to give
    // back and the test would prove little.
    ASSERT_LT(form().armies.SideArmy[1].TotalNo, before.snapshot.armies.SideArmy[1].TotalNo);
    EXPECT_EQ(history().undoName(), "Apply Casualties to Side B");
    EXPECT_TRUE(battle(0).sides[1].applied);

    journal().undo();
    EXPECT_EQ(seen(), before);
    EXPECT_FALSE(battle(0).sides[1].applied);
    EXPECT_EQ(history().redoName(), "Apply Casualties to Side B");
    // One Undo empties the history, so fighting the battle with rollAll made no step of its own;
    // only the Apply did.
    EXPECT_FALSE(history().canUndo());

    journal().redo();
    EXPECT_EQ(seen(), after);
    EXPECT_TRUE(battle(0).sides[1].applied);
}

// Undo of the Apply lets the battle take amendments; losses typed then must
// not be marked applied by a Redo that takes the first ones off again.
TEST_F(UndoHistoryTest, RedoOfApplyMarksTheLossesItTakesOffTheArmy) {
    rollAll(15, 4, 10, 0.5);
    // Side B as it stood before the losses came off, kept as a copy for the row-by-row comparison
    // at the end.
    const ArmyRecord fought = form().armies.SideArmy[1];
    form().cmdApplyCasualties[1].click();
    const BattleSideRecord applied = battle(0).sides[1];
    journal().undo();

    int row = 0;
    // Side B's losses follow Side A's kUnitRows boxes. The bound is tested first, so the search
    // stops at Side B's last row, and the assertion below rejects a battle without losses.
    while (row < kUnitRows && form().txtLoses[kUnitRows + row].text() == "0") {
        ++row;
    }
    ASSERT_LT(row, kUnitRows) << "the roll gave Side B losses";
    typeInto(form(), form().txtLoses[kUnitRows + row], "1");
    // Typing 1 changes nothing if the row had already lost exactly 1, so this confirms that the
    // log entry really differs before Redo.
    ASSERT_NE(battle(0).sides[1].losses, applied.losses) << "the undone battle took the new losses";

    journal().redo();
    const BattleSideRecord& marked = battle(0).sides[1];
    ASSERT_TRUE(marked.applied);
    for (int k = 0; k < kUnitRows; ++k) {
        // The log must agree with the army: a row that went from 300 to 280 has to be logged with
        // 20 losses, not with the number typed after the Undo.
        EXPECT_EQ(marked.losses[static_cast<std::size_t>(k)],
                  fought.UnitNum[k] - form().armies.SideArmy[1].UnitNum[k])
            << "row " << k;
    }
    EXPECT_EQ(marked, applied);
}

TEST_F(UndoHistoryTest, UndoOfLoadPutsBackTheArmyItReplaced) {
    // Undo of a load ends on the loaded side's tab, so the earlier state is taken on that same
    // tab.
    form().TabStrip.select(kTabSideA);
    const Seen before = seen();
    load(0, armyFile("Saltmarsh", 120));
    const Seen after = seen();
    ASSERT_EQ(form().armies.SideArmy[0].ArmyName, "Saltmarsh");
    EXPECT_EQ(history().undoName(), "Load Side A");

    journal().undo();
    EXPECT_EQ(seen(), before);
    journal().redo();
    EXPECT_EQ(seen(), after);
}

TEST_F(UndoHistoryTest, UndoOfASimulationPutsBackTheBattleItOverwrote) {
    rollAll(3, 18, 10, 0.5);
    const Seen before = seen();
    simulate(3);
    const Seen after = seen();
    // The simulation has to end with another winner than the rolled battle, or putting the old
    // battle back could not be told from leaving the new one.
    ASSERT_NE(form().lblWinner.caption(), stateOf(before.snapshot.combat, form(), form().lblWinner).caption);
    EXPECT_EQ(history().undoName(), "Simulate 3 Battles");

    journal().undo();
    EXPECT_EQ(seen(), before);
    journal().redo();
    EXPECT_EQ(seen(), after);
}

TEST_F(UndoHistoryTest, EditsMadeAfterTheActionSurviveItsUndo) {
    rollAll(15, 4, 10, 0.5);
    const Armies before = form().armies;
    form().cmdApplyCasualties[1].click();
    // Three edits to the army that the Apply changed: its name, and a unit in row 1. Undo
    // therefore cannot simply put the old army back; it has to return row 0's soldiers and leave
    // the rest.
    form().TabStrip.select(kTabSideB);
    form().txtArmyName.setText("Ashford Levy");
    form().txtUnitType[1].setText("Slingers");
    form().txtUnitNum[1].setText("40");

    journal().undo();

    EXPECT_EQ(form().selectedTab(), kTabCombat);
    const ArmyRecord& sideB = form().armies.SideArmy[1];
    EXPECT_EQ(sideB.ArmyName, "Ashford Levy");
    EXPECT_EQ(sideB.UnitType[1], "Slingers");
    EXPECT_EQ(sideB.UnitNum[0], before.SideArmy[1].UnitNum[0]);
    EXPECT_EQ(sideB.UnitNum[1], 40);
    // The total is the old one plus the new row: if Side B had 300 before the battle, it has 340
    // now, so the total must be added up again rather than restored.
    EXPECT_EQ(sideB.TotalNo, before.SideArmy[1].TotalNo + 40);
    // Indexes 8 and 9 are Side B's rows 0 and 1 on the combat tab, which must show the merged army
    // too.
    EXPECT_EQ(form().txtANum[8].text(), std::to_string(before.SideArmy[1].UnitNum[0]));
    EXPECT_EQ(form().txtANum[9].text(), "40");
    EXPECT_EQ(form().txtTotalMod[1].text(), std::to_string(sideB.TotalMod));
    EXPECT_EQ(form().armies.SideArmy[0], before.SideArmy[0]);
}

TEST_F(UndoHistoryTest, UndoOfALoadKeepsTheOtherArmysEdits) {
    form().TabStrip.select(kTabSideA);
    const ArmyRecord replaced = form().armies.SideArmy[0];
    load(0, armyFile("Saltmarsh", 120));
    form().TabStrip.select(kTabSideB);
    form().txtArmyName.setText("Ashford Levy");

    // Undo is called from Side B's tab but concerns Side A's army, so it has to switch tabs as
    // well as put the army back.
    journal().undo();

    EXPECT_EQ(form().selectedTab(), kTabSideA);
    EXPECT_EQ(form().txtArmyName.text(), replaced.ArmyName);
    EXPECT_EQ(form().armies.SideArmy[0].UnitNum, replaced.UnitNum);
    EXPECT_EQ(form().armies.SideArmy[1].ArmyName, "Ashford Levy");
}

// Undo and Redo of a load rate the army against the other side as it is now,
// as the load itself did, whatever level the army was rated against before.
TEST_F(UndoHistoryTest, UndoAndRedoOfALoadRateBothSidesAfresh) {
    const auto level = [this](int tab, const char* text) {
        form().TabStrip.select(tab);
        form().cmbLevel.setText(text);
    };
    // Checks the level faced, the bonus it gives, and that both total boxes agree with the stored
    // total, all from Side A's tab.
    const auto expectSideA = [this](const char* otherLevel, const char* bonus) {
        form().TabStrip.select(kTabSideA);
        EXPECT_EQ(form().lblOtherLevel.caption(), otherLevel);
        EXPECT_EQ(form().lblLevelBonus.caption(), bonus);
        EXPECT_EQ(form().txtTotalMod[0].text(), form().txtTotal.text());
        EXPECT_EQ(form().txtTotalMod[0].text(), decimalText(form().armies.SideArmy[0].TotalMod));
    };
    level(kTabSideB, "2");
    level(kTabSideA, "6");
    ArmyRecord veterans;
    veterans.ArmyName = "Veterans";
    veterans.UnitNum[0] = 275;
    veterans.AvgLevel = 4.0F;
    veterans.OtherLevel = 9.0F;  // stale: whatever it faced when saved
    const std::string path = folder.file("Veterans.Army");
    writeBytes(path, encodeArmy(veterans).bytes);
    load(0, path);
    // The file says 9 for the other level, but Side B is at 2, so the load must show 2.
    expectSideA("2", "+1");
    // Side B changes from 2 to 1 between the load and its Undo. A restored snapshot would still
    // show 2 and fail the checks below.
    level(kTabSideB, "1");

    journal().undo();
    EXPECT_EQ(form().txtArmyName.text(), "Ironguard");
    expectSideA("1", "+9");
    // Side B's record of the level it faces must follow the army put opposite it: 6 for Ironguard,
    // then 4 once Redo brings Veterans back.
    EXPECT_EQ(form().armies.SideArmy[1].OtherLevel, 6.0F);

    journal().redo();
    EXPECT_EQ(form().txtArmyName.text(), "Veterans");
    expectSideA("1", "+5");
    EXPECT_EQ(form().armies.SideArmy[1].OtherLevel, 4.0F);
}

TEST_F(UndoHistoryTest, UndoOfASimulationKeepsAnArmyRenamedSince) {
    rollAll(3, 18, 10, 0.5);
    const CombatState battleBefore = combatState(form());
    simulate(2);
    form().TabStrip.select(kTabSideB);
    form().txtUnitType[0].setText("Lancers");

    journal().undo();

    EXPECT_EQ(form().selectedTab(), kTabCombat);
    // The battle comes from before the simulation but the unit name from after it: box 8 is Side
    // B's row 0, renamed on the army tab.
    EXPECT_EQ(form().txtAName[8].text(), "Lancers");
    EXPECT_EQ(form().txtResult[0].text(), stateOf(battleBefore, form(), form().txtResult[0]).text);
    EXPECT_EQ(form().lblWinner.caption(), stateOf(battleBefore, form(), form().lblWinner).caption);
    for (const TextBox& losses : form().txtLoses) {
        EXPECT_EQ(losses.text(), stateOf(battleBefore, form(), losses).text) << losses.name();
    }
}

// Undo and Redo of a simulation put a battle on the tab that the log did not
// see fought: Apply and the victor's share then leave every logged battle as
// it was, whichever battle the log had open.
class BattlePutBackTest : public UndoHistoryTest {
protected:
    // A battle after the simulation, whose Undo then shows the one before it.
    void SetUp() override {
        UndoHistoryTest::SetUp();
        rollAll(3, 18, 10, 0.5);
        simulate(2);
        rollAll(15, 4, 10, 0.5);
        foughtAfterTheSimulation = battle(2);
        // Rolling a battle makes no step, so this takes back the simulation although another
        // battle followed it. The tab then shows entry 0 of the log while entry 2 is the latest.
        journal().undo();
    }

    // Recognises a battle by the two results alone, which is enough here because the rolls used
    // give clearly different results.
    bool shows(const BattleRecord& record) {
        return SafeInt(form().txtResult[0].text()) == record.sides[0].result &&
               SafeInt(form().txtResult[1].text()) == record.sides[1].result;
    }

    void applyAndDrawTheShare(int side) {
        form().cmdApplyCasualties[side].click();
        random().push(0.9);
        form().cmdRollVictorCas.click();
    }

    BattleRecord foughtAfterTheSimulation;
};

TEST_F(BattlePutBackTest, ByUndo) {
    ASSERT_TRUE(shows(battle(0)));
    applyAndDrawTheShare(0);
    // Entry 2 was the last battle opened, so a press of Apply that went to the log's latest entry
    // instead of the battle on show would mark it.
    EXPECT_FALSE(battle(2).sides[0].applied);
    EXPECT_EQ(battle(2), foughtAfterTheSimulation);
}

TEST_F(BattlePutBackTest, ByRedoOverALaterBattle) {
    rollAll(2, 19, 10, 0.5);
    const BattleRecord foughtAfterTheUndo = battle(3);
    journal().redo();
    // Redo brings back the tab as it was when Undo was pressed, which is the battle fought after
    // the simulation and not the simulation's own.
    ASSERT_TRUE(shows(foughtAfterTheSimulation));
    applyAndDrawTheShare(1);
    EXPECT_EQ(battle(3).winSide, foughtAfterTheUndo.winSide);
    EXPECT_EQ(battle(3), foughtAfterTheUndo);
    EXPECT_EQ(battle(2), foughtAfterTheSimulation);
}

enum class Action { Load, Apply, Simulate, Swap };
enum class LaterEdit { RenameAndRecount, RecountARowWithLosses, ArmyTabEdits, TypedResult };

struct LaterEditsCase {
    const char* name;
    Action action;
    LaterEdit edit;
};

class LaterEditsTest : public UndoHistoryTest, public testing::WithParamInterface<LaterEditsCase> {
protected:
    // Apply, Simulate and Swap fight a battle first, so that there are losses to take off or a
    // result to replace; a load needs none.
    void act(Action action) {
        switch (action) {
            case Action::Load:
                load(0, armyFile("Saltmarsh", 120));
                break;
            case Action::Apply:
                rollAll(15, 4, 10, 0.5);
                form().cmdApplyCasualties[1].click();
                break;
            case Action::Simulate:
                rollAll(3, 18, 10, 0.5);
                simulate(2);
                break;
            case Action::Swap:
                rollAll(3, 18, 10, 0.5);
                journal().swapSides();
                break;
        }
    }

    void edit(LaterEdit edit) {
        switch (edit) {
            case LaterEdit::RenameAndRecount:
                // Selects no tab first, unlike the two edits below, so it works on the army boxes
                // as the action left them.
                form().txtArmyName.setText("Saltmarsh Guard");
                form().txtUnitNum[0].setText("95");
                break;
            case LaterEdit::RecountARowWithLosses:
                form().TabStrip.select(kTabSideB);
                // Sets a row that the Apply has just reduced. After Undo and Redo it must read 250
                // again, without the losses being taken off the typed number a second time.
                form().txtUnitNum[0].setText("250");
                form().TabStrip.select(kTabCombat);
                break;
            case LaterEdit::ArmyTabEdits:
                form().TabStrip.select(kTabSideB);
                form().txtUnitType[0].setText("Lancers");
                form().txtUnitNum[0].setText("280");
                // Back to the combat tab, where Undo of an Apply or a simulation ends, so that the
                // tab selected does not upset the comparison.
                form().TabStrip.select(kTabCombat);
                break;
            case LaterEdit::TypedResult:
                typeInto(form(), form().txtResult[0], "3");
                break;
        }
    }
};

TEST_P(LaterEditsTest, SurviveUndoAndRedoOfTheAction) {
    act(GetParam().action);
    edit(GetParam().edit);
    const std::vector<Seen> edited = kept();

    journal().undo();
    // Proves that Undo changed something; otherwise an Undo and Redo that both did nothing would
    // pass.
    ASSERT_NE(kept(), edited);
    journal().redo();

    EXPECT_EQ(kept(), edited);
}

// The pairs are picked by hand, not every action with every edit, so a new Action or LaterEdit is
// tested only once a row for it is added here.
INSTANTIATE_TEST_SUITE_P(
    Actions, LaterEditsTest,
    testing::Values(LaterEditsCase{"LoadThenRenameAndRecount", Action::Load, LaterEdit::RenameAndRecount},
                    LaterEditsCase{"ApplyThenRecountARowWithLosses", Action::Apply,
                                   LaterEdit::RecountARowWithLosses},
                    LaterEditsCase{"SimulationThenArmyTabEdits", Action::Simulate, LaterEdit::ArmyTabEdits},
                    LaterEditsCase{"SimulationThenATypedResult", Action::Simulate, LaterEdit::TypedResult},
                    LaterEditsCase{"SwapThenArmyTabEdits", Action::Swap, LaterEdit::ArmyTabEdits},
                    LaterEditsCase{"SwapThenRenameAndRecount", Action::Swap, LaterEdit::RenameAndRecount},
                    LaterEditsCase{"SwapThenATypedResult", Action::Swap, LaterEdit::TypedResult}),
    [](const testing::TestParamInfo<LaterEditsCase>& shown) { return std::string(shown.param.name); });

TEST_F(UndoHistoryTest, ANewActionAfterAnUndoDropsTheRedo) {
    rollAll(15, 4, 10, 0.5);
    form().cmdApplyCasualties[0].click();
    journal().undo();
    ASSERT_TRUE(history().canRedo());
    form().cmdApplyCasualties[1].click();
    EXPECT_FALSE(history().canRedo());
    EXPECT_EQ(history().undoName(), "Apply Casualties to Side B");
    // One Undo leaves nothing more to undo, so the undone Apply to Side A is gone from the history
    // and not merely hidden from Redo.
    journal().undo();
    EXPECT_FALSE(history().canUndo());
}

TEST_F(UndoHistoryTest, KeepsTheLastHundredSteps) {
    rollAll(15, 4, 10, 0.5);
    // The number itself, not the constant: a changed limit must fail here.
    constexpr int kLimit = 100;
    std::vector<std::int32_t> counts;
    for (int i = 0; i < kLimit + 5; ++i) {
        // Taken before each click, so counts[i] is the strength that undoing click i must give
        // back.
        counts.push_back(form().armies.SideArmy[1].UnitNum[0]);
        form().cmdApplyCasualties[1].click();
    }
    for (int i = 0; i < kLimit; ++i) {
        ASSERT_TRUE(history().canUndo());
        journal().undo();
    }
    EXPECT_FALSE(history().canUndo());
    // Of 105 steps the oldest five, 0 to 4, were dropped. The hundredth Undo takes back step 5 and
    // so ends at counts[5], not at the strength before the first click.
    EXPECT_EQ(form().armies.SideArmy[1].UnitNum[0], counts[5]);
}

// A seeded run of loads, applies, simulations, swaps, edits, undos and redos. After
// each action, Undo then Redo gives back the same model; and after a few
// edits, Undo then Redo keeps them.
TEST_F(UndoHistoryTest, SeededRunsKeepTheUsersEditsThroughUndoAndRedo) {
    const std::array<std::string, 2> files{armyFile("Saltmarsh", 120), armyFile("Fenwatch", 340)};
    // The fixed seed lets a failing round be repeated. The engine's numbers are fixed by the
    // standard, but those of uniform_int_distribution are not, so another standard library may
    // play a different run.
    std::mt19937 seeded(20240611);
    const auto pick = [&seeded](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(seeded);
    };
    // Each edit selects the tab it needs and leaves it selected, so the caller has to choose the
    // tab again before comparing.
    const auto editSomething = [&] {
        const int side = pick(0, 1);
        switch (pick(0, 3)) {
            case 0:
                form().TabStrip.select(kTabSideA + side);
                form().txtArmyName.setText("Renamed " + std::to_string(pick(1, 99)));
                break;
            case 1:
                form().TabStrip.select(kTabSideA + side);
                form().txtUnitNum[pick(0, 2)].setText(std::to_string(pick(0, 400)));
                break;
            case 2:
                form().TabStrip.select(kTabSideA + side);
                form().txtUnitType[pick(0, 2)].setText("Kind " + std::to_string(pick(1, 99)));
                break;
            default:
                form().TabStrip.select(kTabCombat);
                typeInto(form(), form().txtResult[side], std::to_string(pick(1, 30)));
                break;
        }
    };
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        // Spare draws for the rolls a tie or a natural one or twenty takes.
        for (int spare = 0; spare < 4; ++spare) {
            random().push(pick(0, 99) / 100.0);
        }
        const int side = pick(0, 1);
        int actionTab = kTabCombat;
        // Cases 0 to 3 are actions and go on to the checks below. The others use continue, which
        // starts the next round, so they only vary the state and the history that later actions
        // meet.
        switch (pick(0, 6)) {
            case 0:
                load(side, files[static_cast<std::size_t>(pick(0, 1))]);
                actionTab = kTabSideA + side;
                break;
            case 1:
                // The last argument is 0, 0.25, 0.5 or 0.75, so it stays below 1.
                rollAll(pick(1, 20), pick(1, 20), pick(2, 19), pick(0, 3) / 4.0);
                form().cmdApplyCasualties[side].click();
                break;
            case 2:
                simulate(pick(1, 3));
                break;
            case 3:
                journal().swapSides();
                // A swap keeps the tab that was selected, so the tab to return to is read from the
                // form instead of being fixed.
                actionTab = form().selectedTab();
                break;
            case 4:
                editSomething();
                continue;
            case 5:
                journal().undo();
                continue;
            default:
                journal().redo();
                continue;
        }
        const Seen done = seen();
        journal().undo();
        journal().redo();
        ASSERT_EQ(seen(), done);

        for (int edits = pick(1, 3); edits > 0; --edits) {
            editSomething();
        }
        // The edits may have moved to another tab, while Undo and Redo end on the action's own.
        // Without this the comparison could fail on the selected tab alone.
        form().TabStrip.select(actionTab);
        const std::vector<Seen> edited = kept();
        // Edits make no steps, so this takes back the action itself, with one to three edits lying
        // on top of it.
        journal().undo();
        journal().redo();
        ASSERT_EQ(kept(), edited);
    }
}

}  // namespace
}  // namespace haldrim::test
