#include "session/UndoHistory.h"

#include <algorithm>
#include <utility>

#include "form/CombatState.h"
#include "form/MainForm.h"

#include "battle/ApplyCasualties.h"
#include "battle/BattleLog.h"
#include "battle/CombatTab.h"
#include "core/NumberText.h"

namespace haldrim {

namespace {

constexpr char kApplyName[] = "Apply Casualties to ";
constexpr char kLoadName[] = "Load ";
constexpr char kSimulateName[] = "Simulate ";
constexpr char kBattles[] = " Battles";
constexpr char kOneBattle[] = " Battle";

void showTab(MainForm& form, int tab) {
    if (form.selectedTab() != tab) {
        form.TabStrip.select(tab);
    }
}

// Takes the step's part only: what differs between `from` and `to` gets the
// value it has in `values`.
void carryOutPart(MainForm& form, const UndoStep& step, const ModelSnapshot& from, const ModelSnapshot& to,
                  const ModelSnapshot& values) {
    const auto side = static_cast<std::size_t>(step.side);
    switch (step.action) {
        case UndoableAction::ApplyCasualties: {
            showTab(form, kTabCombat);
            // Only the rows that had losses: a row edited since keeps its count.
            const ArmyRecord& was = from.armies.SideArmy[side];
            const ArmyRecord& counts = to.armies.SideArmy[side];
            const ArmyRecord& source = values.armies.SideArmy[side];
            ArmyRecord& slot = form.armies.SideArmy[side];
            for (int k = 0; k < kUnitRows; ++k) {
                if (was.UnitNum[k] != counts.UnitNum[k]) {
                    slot.UnitNum[k] = source.UnitNum[k];
                }
            }
            rateAfterLosses(form, step.side);
            break;
        }
        case UndoableAction::Load: {
            ArmyRecord& slot = form.armies.SideArmy[side];
            slot = values.armies.SideArmy[side];
            // As a load does: the army faces the other side as it is now, and
            // its tab rates both again.
            slot.OtherLevel = form.armies.SideArmy[1 - side].AvgLevel;
            form.TabStrip.select(kTabSideA + step.side);
            break;
        }
        case UndoableAction::Simulation: {
            showTab(form, kTabCombat);
            // The armies' rows belong to the armies, which may have changed since.
            CombatState battle = values.combat;
            const CombatState now = combatState(form);
            const auto keepNow = [&](const TextBox& box) {
                stateOf(battle, form, box) = stateOf(now, form, box);
            };
            std::ranges::for_each(form.txtTotalMod, keepNow);
            std::ranges::for_each(form.txtAName, keepNow);
            std::ranges::for_each(form.txtANum, keepNow);
            restoreCombatState(form, battle);
            break;
        }
    }
}

}  // namespace

std::string undoStepName(const UndoStep& step) {
    switch (step.action) {
        case UndoableAction::ApplyCasualties:
            return kApplyName + std::string(kSideNames[step.side]);
        case UndoableAction::Load:
            return kLoadName + std::string(kSideNames[step.side]);
        case UndoableAction::Simulation:
            return kSimulateName + decimalText(step.battles) + (step.battles == 1 ? kOneBattle : kBattles);
    }
    return {};
}

void UndoHistory::push(UndoStep step, ModelSnapshot before, ModelSnapshot after) {
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
    // The model between two actions changes little: each snapshot shares
    // what it can with the one before it.
    KeptSnapshot keptBefore(std::move(before), m_steps.empty() ? nullptr : &m_steps.back().after);
    KeptSnapshot keptAfter(std::move(after), &keptBefore);
    m_steps.push_back({step, std::move(keptBefore), std::move(keptAfter), std::nullopt});
    if (m_steps.size() > kKeptSteps) {
        m_steps.pop_front();
    }
    m_done = m_steps.size();
    changed();
}

std::string UndoHistory::undoName() const {
    return canUndo() ? undoStepName(m_steps[m_done - 1].step) : std::string();
}

std::string UndoHistory::redoName() const {
    return canRedo() ? undoStepName(m_steps[m_done].step) : std::string();
}

void UndoHistory::undo(MainForm& form, BattleLog& log) {
    if (!canUndo()) {
        return;
    }
    --m_done;
    Kept& kept = m_steps[m_done];
    const UndoStep& step = kept.step;
    const ModelSnapshot before = kept.before.snapshot();
    const ModelSnapshot after = kept.after.snapshot();
    ModelSnapshot now = takeSnapshot(form);
    if (now == after) {
        kept.atUndo.reset();
        restoreSnapshot(form, before);
    } else {
        carryOutPart(form, step, after, before, before);
        kept.atUndo.emplace(std::move(now), &kept.after);
    }
    if (step.battle) {
        log.setApplied(*step.battle, step.side, false);
    }
    if (step.action == UndoableAction::Simulation) {
        log.battleReplaced();
    }
    changed();
}

void UndoHistory::redo(MainForm& form, BattleLog& log) {
    if (!canRedo()) {
        return;
    }
    const Kept& kept = m_steps[m_done];
    const UndoStep& step = kept.step;
    ++m_done;
    const ModelSnapshot before = kept.before.snapshot();
    const ModelSnapshot after = kept.after.snapshot();
    if (!kept.atUndo && takeSnapshot(form) == before) {
        restoreSnapshot(form, after);
    } else {
        // The action again, with what the user had changed in its part since.
        carryOutPart(form, step, before, after, kept.atUndo ? kept.atUndo->snapshot() : after);
    }
    if (step.battle) {
        log.setApplied(*step.battle, step.side, true);
    }
    if (step.action == UndoableAction::Simulation) {
        log.battleReplaced();
    }
    changed();
}

void UndoHistory::changed() const {
    if (onChanged) {
        onChanged();
    }
}

}  // namespace haldrim
