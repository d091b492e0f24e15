#include "army/EditingCycle.h"

#include "form/MainForm.h"

#include "army/ArmyTotal.h"
#include "core/NumberText.h"

namespace haldrim {

namespace {

void showArmy(MainForm& form, int side) {
    form.armies.CurArmy = form.armies.SideArmy[side];
    form.FrameArmy.setVisible(true);
    CurArmy_Update(form);
    CalcTotal(form);
}

// Restores the option buttons before the category texts: selecting a button
// proposes its lowest value, which the stored value then replaces.
void restoreModifiers(MainForm& form, const ArmyRecord& army) {
    for (int i = 0; i < kOptionCount; ++i) {
        if (form.opt[i] != nullptr) {
            form.opt[i]->setSelected(army.OptVal[i] != 0);
        }
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        form.cmbOpt[c].setText(SignedText(army.OptResult[c]));
    }
    for (std::size_t i = 1; i <= boundMiscRows(form); ++i) {
        form.cmbMisc[i]->setText(SignedText(army.MiscVal[i]));
        form.chkMisc[i]->setChecked(army.MiscChk[i] == 1);
    }
}

}  // namespace

const ArmyRecord& sideArmyNow(const MainForm& form, int side) {
    const Armies& armies = form.armies;
    return form.selectedTab() == kTabSideA + side ? armies.CurArmy
                                                  : armies.SideArmy[static_cast<std::size_t>(side)];
}

void TabStrip_Click(MainForm& form) {
    form.FrameArmy.setVisible(false);
    form.FrameCombat.setVisible(false);
    switch (form.selectedTab()) {
        case kTabSideA:
            showArmy(form, 0);
            break;
        case kTabSideB:
            showArmy(form, 1);
            break;
        case kTabCombat:
            form.FrameCombat.setVisible(true);
            break;
        default:
            break;
    }
}

void CurArmy_Update(MainForm& form) {
    form.InsideUpdate = -1;
    // Each assignment runs the control's handler, which may store into
    // CurArmy; the handlers store what is shown, so reading it back is stable.
    const ArmyRecord& army = form.armies.CurArmy;
    form.txtArmyName.setText(army.ArmyName);
    for (int i = 0; i < kUnitRows; ++i) {
        form.txtUnitType[i].setText(army.UnitType[i]);
        form.txtUnitNum[i].setText(decimalText(army.UnitNum[i]));
    }
    restoreModifiers(form, army);
    form.cmbLevel.setText(formatLevel(army.AvgLevel, form.locale));
    CalcArmyTotal(form.armies.CurArmy);
    CurArmy_Save(form);
    form.txtTotal.setText(decimalText(army.TotalMod));
    showCombatTotals(form);
    form.InsideUpdate = 0;
}

void CurArmy_Save(MainForm& form) {
    switch (form.selectedTab()) {
        case kTabSideA:
            form.armies.SideArmy[0] = form.armies.CurArmy;
            break;
        case kTabSideB:
            form.armies.SideArmy[1] = form.armies.CurArmy;
            break;
        default:
            break;
    }
}

void startBothSides(MainForm& form) {
    Armies& armies = form.armies;
    CalcTotal(form);
    armies.SideArmy[0] = armies.CurArmy;
    armies.SideArmy[1] = armies.CurArmy;
    // Each side faces the other's level from the start, not only once the
    // other's tab has been shown.
    armies.SideArmy[0].OtherLevel = armies.SideArmy[1].AvgLevel;
    armies.SideArmy[1].OtherLevel = armies.SideArmy[0].AvgLevel;
    TabStrip_Click(form);
}

}  // namespace haldrim
