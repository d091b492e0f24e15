/*
 * Checks the advice that lists, for each side, single changes to its army with the odds they would
 * give. The main method is comparison: a test asks for advice, then makes the same change by hand
 * in the form and computes the exact odds from it. Advice is therefore taken before the form is
 * altered. Other tests cover rounding, very large armies, which changes are offered, their order,
 * the limit on catalogue rows, and that asking leaves the program unchanged.
 */
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "../files/TempFolder.h"
#include "../form/RecordingObserver.h"
#include "PlayedProgram.h"
#include "form/ModelSnapshot.h"
#include "session/Advice.h"

#include "battle/ExactOdds.h"

namespace haldrim::test {
namespace {

// Indexes into chkMisc and cmbMisc, counted from 0, so they depend on the order of the catalogue's
// rows.
constexpr std::size_t kForest = 2;      // "Forest or broken ground", +1 to +2
constexpr std::size_t kStoneWalls = 5;  // +2 to +4
constexpr std::size_t kHighGround = 1;  // +1 alone

// The raised armies, Side A with a ticked ranged row, heads whose growths
// end in halves, and levels and heads near where a bonus steps, so that
// every change of the table moves the odds; shown on tab.
void raiseArmiesOnTab(MainForm& form, int tab) {
    // The unit and level fields belong to the side whose tab is selected, so a tab is selected
    // before its values are typed. The last selection only decides where the test starts.
    raiseArmies(form);
    form.TabStrip.select(kTabSideB);
    form.txtUnitNum[0].setText("148");
    form.txtUnitNum[1].setText("2");
    form.cmbLevel.setText("4");
    form.TabStrip.select(kTabSideA);
    form.cmbLevel.setText("5");
    form.TabStrip.select(tab);
}

// Returns the first item whose kind and text both match, or null when there is none. The pointer
// leads into advice and is valid only while that object lives.
const AdviceItem* findItem(const Advice& advice, int side, AdviceKind kind, const std::string& change) {
    for (const AdviceItem& item : advice.sides[static_cast<std::size_t>(side)]) {
        if (item.kind == kind && item.change == change) {
            return &item;
        }
    }
    return nullptr;
}

// Keeps the order of the advice, which is by gain and not by the form or catalogue; a caller that
// expects another order has to sort.
std::vector<std::string> changesOf(const Advice& advice, int side, AdviceKind kind) {
    std::vector<std::string> changes;
    for (const AdviceItem& item : advice.sides[static_cast<std::size_t>(side)]) {
        if (item.kind == kind) {
            changes.push_back(item.change);
        }
    }
    return changes;
}

// One change described twice: by the text the advice should give it, and by the steps that make it
// in the form. startTab is the tab shown when advice is asked for, and often not that of the side
// concerned, so the result must not depend on the view.
struct ByHand {
    const char* about;
    int startTab;
    int side;
    AdviceKind kind;
    std::string change;
    // Made after the side's tab was clicked, as a user makes it.
    std::function<void(MainForm&)> make;
};

TEST(AdviceTest, EachKindOfChangeGivesTheOddsOfTheArmyChangedByHand) {
    const std::vector<ByHand> cases = {
        {"another option", kTabCombat, 0, AdviceKind::Option, "Masterwork (+2): +2",
         [](MainForm& form) { form.opt[6]->setSelected(true); }},
        {"the lowest value of a ranged option", kTabSideA, 1, AdviceKind::Option,
         "Highly Disciplined (2-4): +2", [](MainForm& form) { form.opt[3]->setSelected(true); }},
        {"a ticked row unticked", kTabSideB, 0, AdviceKind::Catalogue,
         "Forest or broken ground (+1 to +2): unticked",
         [](MainForm& form) { form.chkMisc[kForest]->setChecked(false); }},
        {"a ticked row's other value", kTabCombat, 0, AdviceKind::Catalogue,
         "Forest or broken ground (+1 to +2): +2",
         [](MainForm& form) { form.cmbMisc[kForest]->setText("+2"); }},
        {"a ranged row ticked at a middle value", kTabSideA, 1, AdviceKind::Catalogue,
         "Stone walls (+2 to +4): +3",
         [](MainForm& form) {
             form.chkMisc[kStoneWalls]->setChecked(true);
             form.cmbMisc[kStoneWalls]->setText("+3");
         }},
        {"a single row ticked", kTabSideB, 1, AdviceKind::Catalogue, "High ground (+1): +1",
         [](MainForm& form) { form.chkMisc[kHighGround]->setChecked(true); }},
        {"the level one higher", kTabCombat, 0, AdviceKind::Level, "+1",
         [](MainForm& form) { form.cmbLevel.setText("6"); }},
        {"the level one lower", kTabSideA, 1, AdviceKind::Level, "-1",
         [](MainForm& form) { form.cmbLevel.setText("3"); }},
        {"a tenth more soldiers, halves up", kTabSideB, 0, AdviceKind::Soldiers, "+10%",
         [](MainForm& form) {
             // 200 soldiers become 220, and 75 become 82.5, which goes up to 83.
             form.txtUnitNum[0].setText("220");
             form.txtUnitNum[1].setText("83");
         }},
        {"a quarter more soldiers", kTabCombat, 1, AdviceKind::Soldiers, "+25%",
         [](MainForm& form) {
             // Side B has 148 and 2 soldiers: a quarter more is 185 and 2.5, and the half goes up
             // to 3.
             form.txtUnitNum[0].setText("185");
             form.txtUnitNum[1].setText("3");
         }},
        {"half as many more soldiers", kTabSideA, 1, AdviceKind::Soldiers, "+50%",
         [](MainForm& form) {
             // Half as many again of 148 and 2 is 222 and 3, with nothing to round.
             form.txtUnitNum[0].setText("222");
             form.txtUnitNum[1].setText("3");
         }},
    };
    for (const ByHand& c : cases) {
        // A new program for each case, because the change is made in the form itself and would
        // carry over into the next.
        StartedProgram started;
        raiseArmiesOnTab(started.form(), c.startTab);
        const Advice advice = advise(started.program);
        const AdviceItem* item = findItem(advice, c.side, c.kind, c.change);
        ASSERT_NE(item, nullptr) << c.about;

        started.form().TabStrip.select(c.side == 0 ? kTabSideA : kTabSideB);
        c.make(started.form());
        const ExactOdds odds = exactOdds(started.form());
        // Compared without a tolerance, so the advice has to reach its figures by the same
        // calculation as exactOdds, including the final multiplication by 100.
        EXPECT_EQ(item->winsPercent, (c.side == 0 ? odds.winA : odds.winB) * 100.0) << c.about;
        EXPECT_EQ(item->casualtiesA, odds.averageCasualtiesA) << c.about;
        EXPECT_EQ(item->casualtiesB, odds.averageCasualtiesB) << c.about;
        // Makes sure the change moves the odds at all; if it did not, advice that ignored the
        // change would pass the comparisons above.
        EXPECT_NE(item->winsPercent, advice.winsPercent[static_cast<std::size_t>(c.side)]) << c.about;
    }
}

TEST(AdviceTest, MoreSoldiersRoundHalvesUp) {
    // Each grown count ends in a half; rounded down instead, the troop ratio
    // would stay below the step that gives Side A its bonus.
    const struct {
        const char* change;
        const char* sideA;
        const char* sideB;
        const char* grownA;
    } cases[] = {
        {"+10%", "5", "4", "6"},
        {"+25%", "2", "2", "3"},
        {"+50%", "3", "3", "5"},
    };
    // The grown counts before rounding are 5.5, 2.5 and 4.5. Rounded up, Side A stands at 6 to 4,
    // 3 to 2 and 5 to 3, at least one and a half times Side B; rounded down it would be 5 to 4, 2
    // to 2 and 4 to 3, all below that.
    for (const auto& c : cases) {
        StartedProgram started;
        MainForm& form = started.form();
        form.TabStrip.select(kTabSideB);
        form.txtUnitNum[0].setText(c.sideB);
        form.TabStrip.select(kTabSideA);
        form.txtUnitNum[0].setText(c.sideA);
        const Advice advice = advise(started.program, 0);
        const AdviceItem* item = findItem(advice, 0, AdviceKind::Soldiers, c.change);
        ASSERT_NE(item, nullptr) << c.change;

        form.txtUnitNum[0].setText(c.grownA);
        // Confirms that the count typed by hand does reach the bonus; without it the case could
        // not tell the two ways of rounding apart.
        ASSERT_EQ(form.armies.SideArmy[0].RatioBonus, 1) << c.change;
        EXPECT_EQ(item->winsPercent, exactOdds(form).winA * 100.0) << c.change;
    }
}

TEST(AdviceTest, TheLargestArmyGrowsAsTypedBeyondWhatAUnitHolds) {
    const struct {
        const char* change;
        const char* grown;
    } cases[] = {{"+10%", "2199999999"}, {"+25%", "2499999999"}, {"+50%", "2999999999"}};
    // The grown counts all lie above 2147483647, the largest signed 32-bit number. For the first,
    // 1999999999 times 1.1 is 2199999998.9, which rounds to 2199999999; the others come from
    // 2499999998.75 and 2999999998.5.
    for (const auto& c : cases) {
        StartedProgram started;
        MainForm& form = started.form();
        form.TabStrip.select(kTabSideB);
        form.txtUnitNum[0].setText("1000");
        form.TabStrip.select(kTabSideA);
        form.txtUnitNum[0].setText("1999999999");
        form.txtUnitNum[1].setText("1");
        const Advice advice = advise(started.program, 0);
        const AdviceItem* item = findItem(advice, 0, AdviceKind::Soldiers, c.change);
        ASSERT_NE(item, nullptr) << c.change;

        form.txtUnitNum[0].setText(c.grown);
        form.txtUnitNum[1].setText("2");
        const ExactOdds odds = exactOdds(form);
        // The form takes the typed count through its own path, so any limit it applies to such a
        // number must show in the advice too.
        EXPECT_EQ(item->winsPercent, odds.winA * 100.0) << c.change;
        EXPECT_EQ(item->casualtiesA, odds.averageCasualtiesA) << c.change;
    }
}

TEST(AdviceTest, LeavesTheProgramAndItsViewAsTheyWere) {
    StartedProgram started;
    raiseArmiesOnTab(started.form(), kTabSideB);
    RecordingObserver view;
    // Bound after the armies are raised, so the observer records only what happens from here on.
    started.form().bind(&view);
    const ModelSnapshot before = takeSnapshot(started.form());
    // Counted and not expected to be zero, since only new messages matter.
    const std::size_t messages = started.platform.messages.size();

    const Advice advice = advise(started.program);
    // Shows that advice was really worked out; an empty answer would leave everything unchanged as
    // well.
    EXPECT_FALSE(advice.sides[0].empty());
    EXPECT_EQ(takeSnapshot(started.form()), before);
    EXPECT_TRUE(view.changed.empty());
    EXPECT_EQ(started.platform.messages.size(), messages);
    EXPECT_EQ(started.random.remaining(), 0U);
}

TEST(AdviceTest, OffersEveryOtherOptionEveryRowValueBothLevelsAndThreeGrowths) {
    StartedProgram started;
    raiseArmiesOnTab(started.form(), kTabCombat);
    const Advice advice = advise(started.program);

    // Side A has "Disciplined (+1)" selected; Side B none.
    EXPECT_EQ(changesOf(advice, 0, AdviceKind::Option).size(), 37U);
    // One more than for Side A, whose selected option is not offered to it again.
    EXPECT_EQ(changesOf(advice, 1, AdviceKind::Option).size(), 38U);
    EXPECT_EQ(findItem(advice, 0, AdviceKind::Option, "Disciplined (+1): +1"), nullptr);
    EXPECT_NE(findItem(advice, 1, AdviceKind::Option, "Disciplined (+1): +1"), nullptr);
    // A bonus with no upper end is offered at its lowest value.
    EXPECT_NE(findItem(advice, 1, AdviceKind::Option, "22 plus (+4 or greater): +4"), nullptr);

    // Side A has the row ticked at +1, so it is offered the other value and the unticked row, but
    // not +1 again. Side B has it unticked and is offered both values.
    const std::vector<std::string> forestA = {"Forest or broken ground (+1 to +2): unticked",
                                              "Forest or broken ground (+1 to +2): +2"};
    const std::vector<std::string> forestB = {"Forest or broken ground (+1 to +2): +1",
                                              "Forest or broken ground (+1 to +2): +2"};
    for (int side = 0; side < 2; ++side) {
        std::vector<std::string> forest;
        for (const std::string& change : changesOf(advice, side, AdviceKind::Catalogue)) {
            if (change.starts_with("Forest")) {
                forest.push_back(change);
            }
        }
        // The advice is ordered by gain, so both lists are sorted before they are compared.
        std::sort(forest.begin(), forest.end());
        std::vector<std::string> expected = side == 0 ? forestA : forestB;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(forest, expected) << side;
        // Compared unsorted: the higher level gains more than the lower one and so comes first.
        EXPECT_EQ(changesOf(advice, side, AdviceKind::Level), (std::vector<std::string>{"+1", "-1"}));
        EXPECT_EQ(changesOf(advice, side, AdviceKind::Soldiers).size(), 3U);
    }
    const AdviceItem& walls = *findItem(advice, 1, AdviceKind::Catalogue, "Stone walls (+2 to +4): +4");
    EXPECT_EQ(walls.place, "Misc. Modifiers and Feats");
    // An option carries the heading of its own group, while catalogue rows, levels and soldiers
    // are placed under the headings checked around it.
    EXPECT_EQ(findItem(advice, 1, AdviceKind::Option, "Masterwork (+2): +2")->place, "Equipment Quality");
    EXPECT_EQ(findItem(advice, 1, AdviceKind::Level, "+1")->place, "Average Troop Level");
    EXPECT_EQ(findItem(advice, 1, AdviceKind::Soldiers, "+50%")->place, "Soldiers");
}

TEST(AdviceTest, EachSideIsSortedByItsGainThenByItsOwnCasualties) {
    StartedProgram started;
    raiseArmiesOnTab(started.form(), kTabSideA);
    const Advice advice = advise(started.program);
    for (int side = 0; side < 2; ++side) {
        const auto& items = advice.sides[static_cast<std::size_t>(side)];
        // The options alone give 37 or 38 items, so more than 40 means that other kinds are sorted
        // in among them.
        ASSERT_GT(items.size(), 40U);
        EXPECT_TRUE(
            std::is_sorted(items.begin(), items.end(), [side](const AdviceItem& a, const AdviceItem& b) {
                // Only exactly equal chances are decided by casualties: of two changes that both
                // give 60 percent, one costing the side 9 soldiers comes before one costing 12.
                if (a.winsPercent != b.winsPercent) {
                    return a.winsPercent > b.winsPercent;
                }
                return (side == 0 ? a.casualtiesA < b.casualtiesA : a.casualtiesB < b.casualtiesB);
            }));
        // The list holds harmful changes as well as helpful ones: its first item beats the present
        // chance and its last falls below it.
        EXPECT_GT(items.front().winsPercent, advice.winsPercent[static_cast<std::size_t>(side)]);
        EXPECT_LT(items.back().winsPercent, advice.winsPercent[static_cast<std::size_t>(side)]);
        for (const AdviceItem& item : items) {
            EXPECT_EQ(item.side, side);
        }
    }
}

TEST(AdviceTest, OneSideNamedLeavesTheOtherWithoutAdviceButWithItsChance) {
    StartedProgram started;
    raiseArmiesOnTab(started.form(), kTabSideA);
    const Advice both = advise(started.program);
    // Naming a side limits the changes that are tried, not the present chances, which are given
    // for both sides either way.
    const Advice onlyB = advise(started.program, 1);
    EXPECT_TRUE(onlyB.sides[0].empty());
    EXPECT_EQ(onlyB.sides[1].size(), both.sides[1].size());
    EXPECT_EQ(onlyB.winsPercent, both.winsPercent);
    // Can be taken after both calls because advice leaves the form as it was.
    const ExactOdds odds = exactOdds(started.form());
    EXPECT_EQ(both.winsPercent[0], odds.winA * 100.0);
    EXPECT_EQ(both.winsPercent[1], odds.winB * 100.0);
}

TEST(AdviceOfALongCatalogueTest, OffersOnlyTheRowsAnArmyCounts) {
    const TempFolder folder;
    std::string catalogue;
    for (int row = 1; row <= 101; ++row) {
        // A row takes two lines, its name and its bonus. The 101 rows are one more than an army
        // counts.
        catalogue += "Row " + std::to_string(row) + "\r\n1\r\n";
    }
    writeBytes(folder.file("modif.txt"), catalogue);
    FakePlatform platform;
    ScriptedRandom random;
    Program program(platform, random);
    // The path is set before Form_Load, so that the form is loaded with this catalogue.
    program.form().CataloguePath = folder.file("modif.txt");
    program.Form_Load();
    const Advice advice = advise(program, 0);
    const std::vector<std::string> rows = changesOf(advice, 0, AdviceKind::Catalogue);
    // No row is ticked and each has a single value, so a counted row gives exactly one item.
    EXPECT_EQ(rows.size(), 100U);
    // The two sides of the limit: row 101 is left out and row 100 is still offered, which shows
    // that it is the last row that drops out.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "Row 101 (+1): +1"), 0);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "Row 100 (+1): +1"), 1);
}

}  // namespace
}  // namespace haldrim::test
