/*
 * Battles fought through the form's handlers are compared with the same battles fought by
 * PlainBattles on plain numbers. Each run starts a program, raises a pair of armies through the
 * controls, takes the plain start from that form and gives both sides equal dice streams. After
 * each battle the outcome, units, soldiers and totals must agree, and at the end of a run both
 * streams must stand at the same place.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "form/MainForm.h"
#include "session/CampaignDice.h"
#include "session/PlainBattles.h"
#include "session/Program.h"

#include "battle/ApplyCasualties.h"
#include "battle/Simulation.h"
#include "core/NumberText.h"

namespace haldrim::test {
namespace {

// A started program whose dice are a campaign's stream.
struct SeededProgram {
    // The path must be set before Form_Load, since the start-up is what looks for the catalogue.
    SeededProgram() {
        program.form().CataloguePath = std::string(HALDRIM_DATA_DIR) + "/modif.txt";
        program.Form_Load();
    }
    MainForm& form() { return program.form(); }

    // Members are built in this order and destroyed in reverse, so the platform and dice exist for
    // as long as the program that is given them.
    FakePlatform platform;
    CampaignDice dice;
    Program program{platform, dice};
};

// The same unit boxes serve both sides, so the tab has to be selected before typing. Rows past the
// end of counts are left as they are.
void typeUnits(MainForm& form, int tab, const std::vector<std::string>& counts) {
    form.TabStrip.select(tab);
    for (std::size_t row = 0; row < counts.size(); ++row) {
        form.txtUnitType[static_cast<int>(row)].setText("Unit " + std::to_string(row + 1));
        form.txtUnitNum[static_cast<int>(row)].setText(counts[row]);
    }
}

struct Armies {
    const char* name;
    std::function<void(MainForm&)> raise;
};

const std::vector<Armies> kArmies{
    {"unequal, with an option and a catalogue row",
     [](MainForm& form) {
         typeUnits(form, kTabSideA, {"200", "75"});
         form.opt[2]->setSelected(true);
         form.chkMisc[2]->setChecked(true);
         typeUnits(form, kTabSideB, {"300"});
         form.TabStrip.select(kTabCombat);
     }},
    {"equal, so that ties come often, from a typed tab after a natural twenty",
     [](MainForm& form) {
         typeUnits(form, kTabSideA, {"1000"});
         typeUnits(form, kTabSideB, {"1000"});
         form.TabStrip.select(kTabCombat);
         // These boxes are filled after the combat tab is selected and before the plain start is
         // taken, so the plain battles must begin from the same typed text.
         form.txtTotalMod[0].setText("abc");
         form.txtTotalMod[1].setText("+0");
         form.txtResult[1].setText("7");
         form.txtVictorCasRoll.setText("20");
     }},
    {"eight units a side with a decimal comma",
     [](MainForm& form) {
         // The locale is set before any number is typed, so the whole set-up runs under it.
         form.locale = {",", "."};
         typeUnits(form, kTabSideA, {"90", "100", "110", "120", "130", "140", "150", "160"});
         typeUnits(form, kTabSideB, {"80", "90", "100", "110", "120", "130", "140", "155"});
         form.TabStrip.select(kTabCombat);
     }},
    {"one side far stronger on the tab, past what a total box reads",
     [](MainForm& form) {
         typeUnits(form, kTabSideA, {"5000", "3"});
         typeUnits(form, kTabSideB, {"7", "1"});
         form.TabStrip.select(kTabCombat);
         form.txtTotalMod[0].setText("40000");
         form.txtResult[1].setText("-31990");
         form.txtVictorCasRoll.setText("1");
     }},
};

// With four pairs of armies, 12 seeds and 60 battles each, the test fights 4 x 12 x 60 = 2880
// battles each way.
constexpr int kSeeds = 12;
constexpr int kBattles = 60;

// Every battle the chain of handlers fights and Apply Casualties takes off,
// fought again on plain numbers from the same dice: the outcome, every unit,
// the soldiers and both totals agree after each, well past annihilation.
TEST(PlainBattlesTest, FightsEveryBattleAsTheChainOfHandlers) {
    for (const Armies& armies : kArmies) {
        for (int seed = 0; seed < kSeeds; ++seed) {
            // A new program for each seed keeps losses from one run out of the next.
            SeededProgram chain;
            MainForm& form = chain.form();
            armies.raise(form);
            // Taken once the armies are raised and before the first battle, because the battles
            // below change the form's records.
            const PlainBattlesStart start = plainBattlesStart(form);
            CampaignDice plainDice;
            // Both streams start from the same seed and second argument. The chain's stream is
            // started only here, after start-up and raising, so draws made before this point
            // cannot put the two out of step.
            chain.dice.startCampaign(static_cast<std::uint64_t>(seed), 3);
            plainDice.startCampaign(static_cast<std::uint64_t>(seed), 3);
            PlainBattles plain(start, plainDice);
            for (int battle = 1; battle <= kBattles; ++battle) {
                SCOPED_TRACE(std::string(armies.name) + ", seed " + std::to_string(seed) + ", battle " +
                             std::to_string(battle));
                fightBattle(form);
                // Casualties come off both sides, Side A first, before anything is compared,
                // because one call of plain.fightBattle covers the fight and both removals.
                cmdApplyCasualties_Click(form, 0);
                cmdApplyCasualties_Click(form, 1);
                plain.fightBattle();
                // An assertion ends the test at the first difference; later battles build on the
                // earlier ones and would only repeat it.
                ASSERT_EQ(plain.winSide(), form.WinSide);
                ASSERT_EQ(plain.winBy(), form.WinBy);
                for (int side = 0; side < 2; ++side) {
                    const ArmyRecord& army = form.armies.SideArmy[side];
                    for (int row = 0; row < kUnitRows; ++row) {
                        ASSERT_EQ(plain.units(side)[row], army.UnitNum[row])
                            << "side " << side << " row " << row;
                    }
                    ASSERT_EQ(plain.soldiers(side), army.TotalNo);
                    ASSERT_EQ(plain.totalMod(side), army.TotalMod);
                    // The box is compared by the number SafeInt reads from it, so text such as
                    // \"abc\" or \"+0\" is held to its value and not its spelling.
                    ASSERT_EQ(plain.totalRead(side), SafeInt(form.txtTotalMod[side].text()));
                }
            }
            // One more draw from each stream shows whether they stand at the same place: an extra
            // or missing draw on one side would put the values out of step.
            EXPECT_EQ(plainDice.uniform(), chain.dice.uniform()) << "both drew as many dice";
        }
    }
}

}  // namespace
}  // namespace haldrim::test
