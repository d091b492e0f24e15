/*
 * Turns what the user does on the army tab into changes of the edited army, CurArmy. The option,
 * category and level handlers leave the storing to CalcTotal, which reads those controls again,
 * while the name and unit handlers write their own field first. Unit edits are also copied to the
 * combat tab's boxes. wireArmyTab connects it all, and its callbacks hold a reference to the form,
 * which must therefore outlive them.
 */
#include "army/ArmyTab.h"

#include <string>
#include <string_view>

#include "form/MainForm.h"

#include "army/ArmyTotal.h"
#include "army/EditingCycle.h"
#include "army/ModifierOptions.h"
#include "core/NumberText.h"
#include "core/OptionCategories.h"
#include "core/ValueList.h"

namespace haldrim {

namespace {

// The first row of the combat tab's casualty rows that mirrors the army shown.
int mirrorBase(const MainForm& form) {
    return form.selectedTab() == kTabSideB ? kUnitRows : 0;
}

}  // namespace

void opt_Click(MainForm& form, int index) {
    // A tag of "2,4" gives low 2 and high 4; a tag of "2" has no comma, so both ends are 2 and the
    // list holds one value.
    const std::string_view tag = form.opt[index]->tag();
    const std::size_t comma = tag.find(',');
    const std::int16_t low = SafeInt(tag);
    const std::int16_t high = comma == std::string_view::npos ? low : SafeInt(tag.substr(comma + 1));
    ComboBox& category = form.cmbOpt[categoryOfOption(index)];
    category.setItems(ValueList::signedRange(low, high));
    category.setText(SignedText(low));
    CalcTotal(form);
}

void cmbOpt_Change(MainForm& form, int /*index*/) {
    CalcTotal(form);
}

void cmbOpt_Click(MainForm& form, int /*index*/) {
    CalcTotal(form);
}

void cmbLevel_Change(MainForm& form) {
    CalcTotal(form);
}

void cmbLevel_Click(MainForm& form) {
    CalcTotal(form);
}

void txtArmyName_Change(MainForm& form) {
    form.armies.CurArmy.ArmyName = form.txtArmyName.text();
    CurArmy_Save(form);
}

void txtUnitType_Change(MainForm& form, int index) {
    form.armies.CurArmy.UnitType[index] = form.txtUnitType[index].text();
    // No CalcTotal follows here, so the slot of the selected side has to be brought up to date
    // directly.
    CurArmy_Save(form);
    const int base = mirrorBase(form);
    for (int i = 0; i < kUnitRows; ++i) {
        form.txtAName[base + i].setText(form.txtUnitType[i].text());
    }
}

void txtUnitNum_Change(MainForm& form, int index) {
    form.armies.CurArmy.UnitNum[index] = SafeLong(form.txtUnitNum[index].text());
    // CalcTotal returns at once while CurArmy_Update fills the boxes, so TotalNo is summed here as
    // well.
    SumSoldiers(form.armies.CurArmy);
    CalcTotal(form);
    // With 8 unit rows, Side B's row 2 lands in combat box 10 and Side A's in box 2.
    const int base = mirrorBase(form);
    for (int i = 0; i < kUnitRows; ++i) {
        form.txtANum[base + i].setText(form.txtUnitNum[i].text());
    }
}

void wireArmyTab(MainForm& form) {
    for (const ModifierOption& option : kModifierOptions) {
        // The pointer is followed without a null test, so each listed button must exist before
        // this runs.
        OptionButton& button = *form.opt[option.index];
        button.setCaption(option.caption);
        button.setTag(std::string(option.tag));
        button.onClick = [&form, index = option.index] { opt_Click(form, index); };
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        // The row number is captured by value because the loop variable is gone by the time the
        // handler runs.
        form.cmbOpt[c].onChange = [&form, c] { cmbOpt_Change(form, c); };
        form.cmbOpt[c].onClick = [&form, c] { cmbOpt_Click(form, c); };
    }
    form.cmbLevel.onChange = [&form] { cmbLevel_Change(form); };
    form.cmbLevel.onClick = [&form] { cmbLevel_Click(form); };
    form.txtArmyName.onChange = [&form] { txtArmyName_Change(form); };
    for (int i = 0; i < kUnitRows; ++i) {
        form.txtUnitType[i].onChange = [&form, i] { txtUnitType_Change(form, i); };
        form.txtUnitNum[i].onChange = [&form, i] { txtUnitNum_Change(form, i); };
    }
    form.TabStrip.onClick = [&form] { TabStrip_Click(form); };
}

}  // namespace haldrim
