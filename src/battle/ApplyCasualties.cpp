#include "battle/ApplyCasualties.h"

#include <cstdint>

#include "army/ArmyTotal.h"
#include "army/TroopRatio.h"
#include "core/MainForm.h"
#include "core/NumberText.h"
#include "core/ProgramTitle.h"

namespace haldrim {

namespace {

constexpr char kAnnihilatedSideA[] = "Side A has been annihilated!";
constexpr char kAnnihilatedSideB[] = "Side B has been annihilated!";

}  // namespace

void cmdApplyCasualties_Click(MainForm& form, int index) {
    Armies& armies = form.armies;
    const int side = index;
    const int opposing = 1 - side;
    const int base = kUnitRows * side;

    ArmyRecord& slot = armies.SideArmy[side];
    for (int k = 0; k < kUnitRows; ++k) {
        const std::int32_t loss = SafeLong(form.txtLoses[base + k].text());
        slot.UnitNum[k] = clampToLongRange(static_cast<std::int64_t>(slot.UnitNum[k]) - loss);
        form.txtANum[base + k].setText(decimalText(slot.UnitNum[k]));
    }

    armies.CurArmy = armies.SideArmy[side];
    SumSoldiers(armies.CurArmy);
    CalcTroopRatio(form, static_cast<std::int16_t>(side + 1));
    CalcArmyTotal(armies.CurArmy);
    armies.SideArmy[side] = armies.CurArmy;

    if (armies.CurArmy.TotalNo <= 0) {
        MessageRequest message;
        message.text = side == 0 ? kAnnihilatedSideA : kAnnihilatedSideB;
        message.title = kProgramTitle;
        form.platform.messageBox(message);
    }

    armies.CurArmy = armies.SideArmy[opposing];
    CalcArmyTotal(armies.CurArmy);
    armies.SideArmy[opposing] = armies.CurArmy;

    showCombatTotals(form);
}

void wireApplyCasualties(MainForm& form) {
    for (int side = 0; side < 2; ++side) {
        form.cmdApplyCasualties[side].onClick = [&form, side] { cmdApplyCasualties_Click(form, side); };
    }
}

}  // namespace haldrim
