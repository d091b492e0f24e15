/*
 * Recomputes the edited army from the army tab's controls and brings stored and displayed totals
 * into line. CalcTotal leads: it clears the old modifiers, reads the controls into CurArmy, passes
 * the level to the facing side, rates both armies, saves, and then fills the boxes. The smaller
 * functions are its steps, and some also serve the loading of a tab.
 */
#include "army/ArmyTotal.h"

#include <algorithm>
#include <cstdint>

#include "form/MainForm.h"

#include "army/EditingCycle.h"
#include "army/TroopRatio.h"
#include "core/NumberText.h"

namespace haldrim {

ArmyRecord* opposingSlot(Armies& armies, int tab) {
    switch (tab) {
        case kTabSideA:
            return &armies.SideArmy[1];
        case kTabSideB:
            return &armies.SideArmy[0];
        default:
            return nullptr;
    }
}

// Row 0 is the template and never counts, so 5 check boxes with 5 combo boxes give 4 rows.
std::size_t boundMiscRows(const MainForm& form) {
    if (form.cmbMisc.size() < 2 || form.chkMisc.size() != form.cmbMisc.size()) {
        return 0;
    }
    return std::min(form.cmbMisc.size() - 1, kCountedMiscRows);
}

void ClearArmyMods(ArmyRecord& army) {
    army.OptResult.fill(0);
    army.OptVal.fill(0);
    army.MiscChk.fill(0);
    army.MiscVal.fill(0);
}

std::int32_t totalSoldiers(std::span<const std::int32_t> units) {
    // Added up in 64 bits, so the sum cannot overflow before it is clamped.
    std::int64_t total = 0;
    for (const std::int32_t soldiers : units) {
        total += soldiers;
    }
    return clampToLongRange(total);
}

void SumSoldiers(ArmyRecord& army) {
    army.TotalNo = totalSoldiers(std::span<const std::int32_t>(army.UnitNum).first(kUnitRows));
}

std::int64_t modifierSum(const ArmyRecord& army) {
    std::int64_t sum = 0;
    for (const std::int32_t value : army.OptResult) {
        sum += value;
    }
    for (std::size_t i = 0; i < army.MiscChk.size(); ++i) {
        if (army.MiscChk[i] == 1) {
            sum += army.MiscVal[i];
        }
    }
    return sum;
}

void CalcArmyTotal(ArmyRecord& army) {
    // RatioBonus is taken as it stands and LevelBonus is worked out afresh: modifiers of 5, a
    // ratio bonus of 2 and a level bonus of -1 make 6.
    const std::int64_t sum = modifierSum(army) + army.RatioBonus;
    army.LevelBonus = experienceBonus(army.AvgLevel, army.OtherLevel);
    army.TotalMod = clampToLongRange(sum + army.LevelBonus);
}

void showCombatTotals(MainForm& form) {
    form.txtTotalMod[0].setText(decimalText(form.armies.SideArmy[0].TotalMod));
    form.txtTotalMod[1].setText(decimalText(form.armies.SideArmy[1].TotalMod));
}

void CalcOtherTotal(MainForm& form) {
    if (ArmyRecord* opposing = opposingSlot(form.armies, form.selectedTab())) {
        CalcArmyTotal(*opposing);
    }
}

void CalcTotal(MainForm& form) {
    // While CurArmy_Update fills the controls, reading them back would overwrite CurArmy with a
    // half-loaded mix.
    if (form.InsideUpdate != 0) {
        return;
    }
    ArmyRecord& army = form.armies.CurArmy;
    ClearArmyMods(army);
    for (int i = 0; i < kOptionCount; ++i) {
        // An index without a button keeps the 0 that ClearArmyMods gave it.
        if (form.opt[i] != nullptr) {
            army.OptVal[i] = form.opt[i]->selected() ? -1 : 0;
        }
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        army.OptResult[c] = SafeLong(form.cmbOpt[c].text());
    }
    for (std::size_t i = 1; i <= boundMiscRows(form); ++i) {
        army.MiscVal[i] = SafeLong(form.cmbMisc[i]->text());
        army.MiscChk[i] = form.chkMisc[i]->checked() ? 1 : 0;
    }
    army.AvgLevel = SafeSingle(form.cmbLevel.text(), form.locale);
    // The facing slot needs the new level before CalcOtherTotal runs, or its level bonus would lag
    // one edit behind.
    form.armies.SideArmy[form.selectedTab() == kTabSideA ? 1 : 0].OtherLevel = army.AvgLevel;
    SumSoldiers(army);
    CalcTroopRatio(form, static_cast<std::int16_t>(form.selectedTab()));
    CalcArmyTotal(army);
    CalcOtherTotal(form);
    // Saved before showCombatTotals, which reads the side slots and not CurArmy.
    CurArmy_Save(form);
    form.txtTotal.setText(decimalText(army.TotalMod));
    form.txtTotalNo.setText(decimalText(army.TotalNo));
    showCombatTotals(form);
    form.lblOtherLevel.setCaption(formatLevel(army.OtherLevel, form.locale));
    form.lblLevelBonus.setCaption(SignedText(army.LevelBonus));
}

}  // namespace haldrim
