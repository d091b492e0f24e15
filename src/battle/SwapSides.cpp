#include "battle/SwapSides.h"

#include <utility>

#include "form/CombatState.h"
#include "form/MainForm.h"

namespace haldrim {

namespace {

void rateBothAfresh(MainForm& form) {
    Armies& armies = form.armies;
    armies.SideArmy[0].OtherLevel = armies.SideArmy[1].AvgLevel;
    armies.SideArmy[1].OtherLevel = armies.SideArmy[0].AvgLevel;
    // Each army's tab shows it in turn, as after a load: the tab rates both
    // sides and fills the army's rows on the combat tab. An army tab shown
    // comes last, so that CurArmy is the army it edits.
    const int shown = form.selectedTab();
    const int last = shown == kTabSideB ? kTabSideB : kTabSideA;
    form.TabStrip.select(kTabSideA + kTabSideB - last);
    form.TabStrip.select(last);
    if (shown != last) {
        form.TabStrip.select(shown);
    }
}

}  // namespace

void swapSides(MainForm& form) {
    exchangeArmies(form);
    restoreBattle(form, startCombatState(form));
}

void exchangeArmies(MainForm& form) {
    std::swap(form.armies.SideArmy[0], form.armies.SideArmy[1]);
    rateBothAfresh(form);
}

void placeArmies(MainForm& form, const ArmyRecord& sideA, const ArmyRecord& sideB) {
    form.armies.SideArmy[0] = sideA;
    form.armies.SideArmy[1] = sideB;
    rateBothAfresh(form);
}

}  // namespace haldrim
