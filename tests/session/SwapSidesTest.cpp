/*
 * Swaps the two sides of a running program and compares the outcome with a second program that
 * loaded the same two army files the other way round. The parameterised tests start the swap from
 * each of three tabs, and also take it through repeated swaps and through Undo and Redo. A
 * separate fixture follows the battle log, where a battle fought before the swap must stay exactly
 * as it was logged.
 */
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "FreshTotals.h"
#include "JournalFixture.h"

#include "core/NumberText.h"

namespace haldrim::test {
namespace {

struct TabCase {
    const char* name;
    int tab;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in TabCase's namespace; a
// failure then prints the case's name.
void PrintTo(const TabCase& shown, std::ostream* out) {
    *out << shown.name;
}

const TabCase kTabs[] = {
    {"FromSideA", kTabSideA}, {"FromSideB", kTabSideB}, {"FromTheCombatTab", kTabCombat}};

// Two armies unlike in every figure a rating reads: levels, options, a
// catalogue row, head counts that give one side a troop ratio bonus.
class SwapSidesTest : public JournalFixture, public testing::WithParamInterface<TabCase> {
protected:
    void SetUp() override {
        JournalFixture::SetUp();
        ArmyRecord greycloaks;
        greycloaks.ArmyName = "Greycloaks";
        greycloaks.UnitType = {"Pikemen", "Crossbows"};
        // 505 men against Tideborn's 130, nearly 3.9 to 1, so the larger army changes sides with
        // the swap.
        greycloaks.UnitNum = {410, 95};
        greycloaks.AvgLevel = 6.0F;
        greycloaks.OptVal[4] = -1;
        greycloaks.OptResult[1] = 2;
        greycloaks.MiscChk[3] = 1;
        greycloaks.MiscVal[3] = 1;
        ArmyRecord tideborn;
        tideborn.ArmyName = "Tideborn";
        tideborn.UnitType = {"Raiders"};
        tideborn.UnitNum = {130};
        tideborn.AvgLevel = 2.0F;
        tideborn.OptVal[12] = -1;
        tideborn.OptResult[3] = -1;
        files = {write(greycloaks), write(tideborn)};
    }

    // The file is named after the army, as in Greycloaks.Army, so two armies of one name would
    // overwrite each other.
    std::string write(const ArmyRecord& army) {
        const std::string path = folder.file(army.ArmyName + ".Army");
        writeBytes(path, encodeArmy(army).bytes);
        return path;
    }

    // The two files loaded on the sides given, as the user loads them, in a
    // program whose armies were first raised as the fixture's were.
    static void loadBoth(StartedProgram& program, const std::string& sideA, const std::string& sideB) {
        // The tab decides which side is loaded, and the path must be queued before the click,
        // which is what asks the file dialog for it.
        for (const int side : {0, 1}) {
            program.form().TabStrip.select(kTabSideA + side);
            program.platform.fileDialogAnswers.push_back(side == 0 ? sideA : sideB);
            program.form().cmdLoadArmy.click();
        }
    }

    void swap() { journal().swapSides(); }

    std::vector<std::string> files;
};

TEST_P(SwapSidesTest, GivesTheArmiesLoadedTheOtherWayRoundRatedAfresh) {
    loadBoth(started, files[0], files[1]);
    rollAll(15, 4, 10, 0.5);
    form().TabStrip.select(GetParam().tab);
    swap();

    StartedProgram otherWayRound;
    raiseArmies(otherWayRound.form());
    loadBoth(otherWayRound, files[1], files[0]);
    otherWayRound.form().TabStrip.select(GetParam().tab);

    EXPECT_EQ(form().selectedTab(), GetParam().tab);
    EXPECT_EQ(form().armies.SideArmy, otherWayRound.form().armies.SideArmy);
    EXPECT_EQ(form().armies.SideArmy[0].ArmyName, "Tideborn");
    // Both the stored total and the text on show must match, so a swap that moved the armies but
    // left an old rating in either place fails.
    const std::array<std::int32_t, 2> totals = freshTotals(form().armies);
    for (const int side : {0, 1}) {
        EXPECT_EQ(form().armies.SideArmy[side].TotalMod, totals[side]) << side;
        EXPECT_EQ(form().txtTotalMod[side].text(), decimalText(totals[side])) << side;
    }
    // The battle goes too: the combat tab is as in a program that fought none.
    EXPECT_EQ(combatState(form()), combatState(otherWayRound.form()));
    // Selects each tab in turn and so moves the selection, which is why it runs after the check of
    // selectedTab.
    const auto keptBy = [](StartedProgram& program) {
        std::vector<std::vector<std::string>> tabs;
        for (const int tab : {kTabSideA, kTabSideB, kTabCombat}) {
            program.form().TabStrip.select(tab);
            tabs.push_back(describeAll(program.form()));
        }
        return tabs;
    };
    EXPECT_EQ(keptBy(started), keptBy(otherWayRound));
}

TEST_P(SwapSidesTest, TwiceGivesTheArmiesBack) {
    loadBoth(started, files[0], files[1]);
    form().TabStrip.select(GetParam().tab);
    const std::vector<Seen> before = kept();
    swap();
    const Seen once = seen();
    // Without this a swap that did nothing would pass the next comparison.
    ASSERT_NE(kept(), before);
    swap();
    EXPECT_EQ(kept(), before);
    swap();
    EXPECT_EQ(seen(), once);
}

TEST_P(SwapSidesTest, UndoGivesTheModelBeforeAndRedoTheOneAfter) {
    loadBoth(started, files[0], files[1]);
    rollAll(15, 4, 10, 0.5);
    form().TabStrip.select(GetParam().tab);
    const Seen before = seen();
    swap();
    const Seen after = seen();
    EXPECT_EQ(journal().history().undoName(), "Swap Sides");

    journal().undo();
    EXPECT_EQ(seen(), before);
    EXPECT_EQ(journal().history().redoName(), "Swap Sides");
    journal().redo();
    EXPECT_EQ(seen(), after);
}

INSTANTIATE_TEST_SUITE_P(Tabs, SwapSidesTest, testing::ValuesIn(kTabs),
                         [](const testing::TestParamInfo<TabCase>& shown) {
                             return std::string(shown.param.name);
                         });

// The battle logged before the swap was fought the other way round: what is
// done on the combat tab after it amends nothing, until a new battle opens.
class SwapSidesLogTest : public JournalFixture {};

TEST_F(SwapSidesLogTest, ClosesTheOpenBattle) {
    rollAll(15, 4, 10, 0.5);
    // A copy, so that an amendment to the log entry shows up as a difference below.
    const BattleRecord fought = battle(0);
    journal().swapSides();
    journal().undo();
    journal().redo();

    typeInto(form(), form().txtVictorCasRoll, "14");
    random().push(0.9);
    form().cmdRollVictorCas.click();
    typeInto(form(), form().txtLoses[0], "7");
    form().cmdApplyCasualties[1].click();
    ASSERT_EQ(log().entries().size(), 1U);
    EXPECT_EQ(battle(0), fought);

    // The new battle must open a second entry and take its own result, while the first entry still
    // stays as it was.
    rollAll(3, 18, 10, 0.5);
    ASSERT_EQ(log().entries().size(), 2U);
    EXPECT_EQ(battle(1).sides[0].result, SafeInt(form().txtResult[0].text()));
    EXPECT_EQ(battle(0), fought);
}

}  // namespace
}  // namespace haldrim::test
