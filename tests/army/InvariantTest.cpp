/*
 * Runs a long random session of edits on the army tab and checks after each step that the records
 * and the shown totals still agree. randomEdit() makes one change through the controls, so the
 * wired handlers do the work, and holdsInvariants() then judges the stored armies. The working
 * record must also equal the stored one of the side shown, which means that each edit is saved at
 * once.
 */
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "ArmyInvariants.h"
#include "ArmyTabFixture.h"

#include "army/ModifierOptions.h"
#include "core/NumberText.h"

namespace haldrim::test {
namespace {

class InvariantTest : public ArmyTabFixture {
protected:
    // About one text in three comes from the awkward list, the others are whole numbers from -20
    // to 500. The list has empty and half-numeric text and values beyond 32 bits; two rows of
    // -2000000000 already add up to less than a 32-bit int can hold.
    std::string pickText() {
        static const std::array<const char*, 14> kTexts{
            "",    "abc", "12abc", "-5", "1e3", "2,5",        "99999999999", "-99999999999",
            "2.5", "+3",  "0",     "7",  "300", "-2000000000"};
        if (std::uniform_int_distribution<int>(0, 2)(m_engine) == 0) {
            return kTexts[std::uniform_int_distribution<std::size_t>(0, kTexts.size() - 1)(m_engine)];
        }
        return decimalText(std::uniform_int_distribution<int>(-20, 500)(m_engine));
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }

    // One edit as a user could make it; tab 3 shows no army, so a switch to it
    // is all that happens there.
    void randomEdit() {
        if (form().selectedTab() == kTabCombat) {
            showTab(pick(kTabSideA, kTabSideB));
            return;
        }
        switch (pick(0, 9)) {
            case 0:
                showTab(pick(kTabSideA, kTabCombat));
                break;
            case 1:
                typeCount(pick(0, kUnitRows - 1), pickText());
                break;
            case 2:
                form().txtUnitType[pick(0, kUnitRows - 1)].setText(pickText());
                break;
            case 3:
                click(kModifierOptions[pick(0, kModifierOptionCount - 1)].index);
                break;
            case 4: {
                ComboBox& category = form().cmbOpt[pick(0, kCategoryCount - 1)];
                // An empty list has to be skipped: the upper bound would be -1, and a distribution
                // from 0 to -1 is not allowed.
                if (!category.items().empty()) {
                    category.pick(pick(0, static_cast<int>(category.items().count()) - 1));
                }
                break;
            }
            case 5:
                form().cmbOpt[pick(0, kCategoryCount - 1)].setText(pickText());
                break;
            case 6:
                typeLevel(pick(0, 3) == 0 ? pickText() : decimalText(pick(0, 25)));
                break;
            case 7:
                // Rows are picked from 1 to 3, because element 0 stands for no row.
                form().cmbMisc[pick(1, kMiscRows)]->setText(pickText());
                break;
            case 8: {
                CheckBox& row = *form().chkMisc[pick(1, kMiscRows)];
                row.setChecked(!row.checked());
                break;
            }
            default:
                form().txtArmyName.setText(pickText());
                break;
        }
    }

    static constexpr int kMiscRows = 3;
    std::mt19937 m_engine{20240611};
};

TEST_F(InvariantTest, HoldAfterEveryEditOfALongRandomSession) {
    addMiscRows(kMiscRows);
    ASSERT_TRUE(holdsInvariants(form().armies));
    for (int step = 0; step < 5000; ++step) {
        randomEdit();
        // ASSERT ends the session at once, so the reported step is the first one that broke a
        // rule.
        ASSERT_TRUE(holdsInvariants(form().armies)) << "after step " << step;
        const int tab = form().selectedTab();
        if (tab != kTabCombat) {
            // Tab 1 goes with slot 0 and tab 2 with slot 1.
            ASSERT_TRUE(cur() == slot(tab - 1)) << "after step " << step;
            ASSERT_EQ(form().txtTotal.text(), decimalText(cur().TotalMod)) << "after step " << step;
            ASSERT_EQ(form().txtTotalNo.text(), decimalText(cur().TotalNo)) << "after step " << step;
        }
        ASSERT_EQ(form().txtTotalMod[0].text(), decimalText(slot(0).TotalMod)) << "after step " << step;
        ASSERT_EQ(form().txtTotalMod[1].text(), decimalText(slot(1).TotalMod)) << "after step " << step;
    }
}

}  // namespace
}  // namespace haldrim::test
