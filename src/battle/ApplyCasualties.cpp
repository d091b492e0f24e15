/*
 * Takes the losses shown for one side off its unit counts and brings both armies and the form up
 * to date. The click handler subtracts, then rateAfterLosses sums the side before rating it,
 * because the rating reads TotalNo, and recalculates both armies afterwards, because the rating
 * may change the bonus of either. The annihilation message comes last, as it needs the new total.
 */
#include "battle/ApplyCasualties.h"

#include <cstdint>

#include "form/MainForm.h"

#include "army/ArmyTotal.h"
#include "army/TroopRatio.h"
#include "core/NumberText.h"
#include "core/ProgramTitle.h"

namespace haldrim {

namespace {

constexpr char kAnnihilatedSideA[] = "Side A has been annihilated!";
constexpr char kAnnihilatedSideB[] = "Side B has been annihilated!";

}  // namespace

void rateAfterLosses(MainForm& form, int side) {
    Armies& armies = form.armies;
    const int opposing = 1 - side;
    const int base = kUnitRows * side;
    ArmyRecord& slot = armies.SideArmy[side];
    for (int k = 0; k < kUnitRows; ++k) {
        form.txtANum[base + k].setText(decimalText(slot.UnitNum[k]));
    }

    // Rated in place rather than through CurArmy and back: the same result
    // without copying whole records, which a long forecast would feel.
    SumSoldiers(slot);
    rateTroopRatio(form, slot, &armies.SideArmy[opposing]);
    CalcArmyTotal(slot);
    CalcArmyTotal(armies.SideArmy[opposing]);
    // Copied after CalcArmyTotal, so that CurArmy holds the opponent's recalculated record.
    armies.CurArmy = armies.SideArmy[opposing];

    showCombatTotals(form);
}

void cmdApplyCasualties_Click(MainForm& form, int index) {
    const int side = index;
    ArmyRecord& slot = form.armies.SideArmy[side];
    for (int k = 0; k < kUnitRows; ++k) {
        const std::int32_t loss = SafeLong(form.txtLoses[kUnitRows * side + k].text());
        // Subtracted in 64 bits, as the difference of two 32-bit values can leave their range.
        slot.UnitNum[k] = clampToLongRange(static_cast<std::int64_t>(slot.UnitNum[k]) - loss);
    }
    rateAfterLosses(form, side);

    if (slot.TotalNo <= 0) {
        MessageRequest message;
        message.text = side == 0 ? kAnnihilatedSideA : kAnnihilatedSideB;
        message.title = kProgramTitle;
        form.dialogs.messageBox(message);
    }
}

void wireApplyCasualties(MainForm& form) {
    for (int side = 0; side < 2; ++side) {
        // side is captured by value because the loop variable is gone by the time of a click.
        form.cmdApplyCasualties[side].onClick = [&form, side] { cmdApplyCasualties_Click(form, side); };
    }
}

}  // namespace haldrim
