#include <gtest/gtest.h>
#include <string>
#include <unordered_map>

#include "ShellFixture.h"
#include "form/MainForm.h"

#include "army/MiscModifiers.h"
#include "ui/AccessibleNames.h"
#include "ui/TabOrder.h"

namespace haldrim::test {
namespace {

class AccessibleNamesTest : public ShellFixture {
protected:
    std::string nameOf(const Control& control) {
        const auto found = names.find(&control);
        return found == names.end() ? "(none)" : found->second;
    }

    std::unordered_map<const Control*, std::string> names = accessibleNames(form());
};

// Each box as a screen reader should announce it, by the rule that names it.
TEST_F(AccessibleNamesTest, BoxesAreNamedByTheLabelsBeforeThem) {
    const struct {
        const Control& control;
        const char* name;
    } cases[] = {
        // the label to the left on the same row, its colon not read
        {form().txtResult[0], "Side A Gets"},
        {form().txtResult[1], "Side B Gets"},
        {form().txtTotalMod[1], "Army Side B Total Modifier"},
        {form().txtArmyName, "Name of Army"},
        {form().cmbLevel, "Average Troop Level"},
        {form().txtLoserCasualty, "Loser's Casualties"},
        {form().txtCasRollBonus, "(with bonus:)"},
        // a button between does not separate the box from its row's label
        {form().txtVictorCasPercent, "Victor's Casualties (Roll"},
        // the heading of the column, the nearest one above
        {form().txtANum[9], "Had"},
        {form().txtLoses[0], "Loses"},
        {form().txtBattleResults, "Loser's Casualties"},
        {form().txtVictorDesc, "Victor's Casualties"},
        {form().txtTotal, "Total of Modifiers (this screen only)"},
        // heading and the row's first label together, fields between or not
        {form().txtUnitType[0], "Type of Unit #1"},
        {form().txtUnitType[7], "Type of Unit #8"},
        {form().txtUnitNum[3], "# of Soldiers #4"},
        // neither: the frame's caption, not the note above the box
        {form().cmbOpt[0], "Discipline"},
        {form().cmbOpt[1], "Equipment Quality"},
        {form().cmbOpt[7], "Avg Move"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nameOf(c.control), c.name) << c.control.name();
    }
}

TEST_F(AccessibleNamesTest, CaptionedControlsSayTheirCaption) {
    EXPECT_EQ(nameOf(form().cmdLoadArmy), "Load");
    EXPECT_EQ(nameOf(form().cmdRoll[1]), "Roll For Side B");
    EXPECT_EQ(nameOf(*form().opt[3]), "Highly Disciplined (2-4)");
    EXPECT_EQ(nameOf(form().chkMinus5), "-5");
}

// The value box of a misc row overlaps its check box's end and says its feat.
TEST_F(AccessibleNamesTest, MiscValuesAreNamedByTheirRowsCheckBox) {
    for (const char* caption : {"Flanking (+2)", "Fortified (+4)", "Night (-1)"}) {
        form().addMiscRow().first->setCaption(caption);
    }
    PositionMiscMod(form());
    names = accessibleNames(form());
    EXPECT_EQ(nameOf(*form().cmbMisc[1]), "Flanking (+2)");
    EXPECT_EQ(nameOf(*form().cmbMisc[2]), "Fortified (+4)");
    EXPECT_EQ(nameOf(*form().cmbMisc[3]), "Night (-1)");
}

TEST_F(AccessibleNamesTest, EveryFocusableControlButTheTabStripHasAName) {
    for (const Control* control : tabOrder(form())) {
        if (control->kind() != ControlKind::TabStrip && control != form().chkMisc[0].get() &&
            control != form().cmbMisc[0].get()) {
            EXPECT_FALSE(nameOf(*control).empty()) << control->name();
        }
    }
}

}  // namespace
}  // namespace haldrim::test
