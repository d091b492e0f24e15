#include "session/BattleJournal.h"

#include <utility>

#include "form/MainForm.h"
#include "form/ModelSnapshot.h"

#include "battle/ApplyCasualties.h"
#include "battle/Simulation.h"
#include "files/ArmyFileCommands.h"

namespace haldrim {

namespace {

// Runs the button's own handler, then tells what followed.
void thenTell(CommandButton& button, Handler tell) {
    button.onClick = [own = std::move(button.onClick), tell = std::move(tell)] {
        own();
        tell();
    };
}

bool isOnCombatTab(const MainForm& form, const Control& control) {
    for (const Control* part = control.parent(); part != nullptr; part = part->parent()) {
        if (part == &form.FrameCombat) {
            return true;
        }
    }
    return false;
}

}  // namespace

BattleJournal::BattleJournal(MainForm& form) : m_form(form) {}

void BattleJournal::wire() {
    MainForm& form = m_form;
    thenTell(form.cmdRollAll, [this] { m_log.rolledAll(m_form); });
    for (int side = 0; side < 2; ++side) {
        thenTell(form.cmdRoll[side], [this, side] { m_log.rolledSide(m_form, side); });
        form.cmdApplyCasualties[side].onClick = [this, side] { recordApply(side); };
    }
    // The victor's die is told with the boxes it was rolled with.
    form.cmdRollCasualty.onClick = [this, own = std::move(form.cmdRollCasualty.onClick)] {
        const VictorRollBoxes before{m_form.chkPlus5.checked(), m_form.chkMinus5.checked()};
        own();
        m_log.rolledVictorsDie(m_form, before);
    };
    thenTell(form.cmdRollVictorCas, [this] { m_log.amended(m_form); });
    form.cmdSimulate.onClick = [this] { recordSimulation(); };
    form.cmdLoadArmy.onClick = [this] { recordLoad([this] { return cmdLoadArmy_Click(m_form); }); };
    form.onUserEdit = [this](const Control& control) { userEdited(control); };
    // A box that takes the focus starts a new piece of typing.
    form.onUserFocus = [this](const Control&) { m_typing = nullptr; };
}

bool BattleJournal::loadArmyFrom(const std::string& path) {
    return recordLoad([this, &path] { return haldrim::loadArmyFrom(m_form, path); });
}

template <typename LoadCommand>
bool BattleJournal::recordLoad(const LoadCommand& load) {
    const int side = m_form.selectedTab() - kTabSideA;
    ModelSnapshot before = takeSnapshot(m_form);
    if (!load()) {
        return false;
    }
    m_log.loaded({side, m_form.CommonDialogFileName, m_form.armies.SideArmy[side].ArmyName});
    m_history.push({.action = UndoableAction::Load, .side = side, .battles = 0, .battle = std::nullopt},
                   std::move(before), takeSnapshot(m_form));
    return true;
}

void BattleJournal::recordApply(int side) {
    ModelSnapshot before = takeSnapshot(m_form);
    cmdApplyCasualties_Click(m_form, side);
    const std::optional<std::size_t> battle = m_log.openBattle();
    if (battle) {
        m_log.setApplied(*battle, side, true);
    }
    m_history.push({.action = UndoableAction::ApplyCasualties, .side = side, .battles = 0, .battle = battle},
                   std::move(before), takeSnapshot(m_form));
}

void BattleJournal::recordSimulation() {
    ModelSnapshot before = takeSnapshot(m_form);
    const BattleTally tally = runSimulation(m_form);
    m_log.simulated({tally.N, simulationReport(tally, m_form.locale)});
    m_history.push(
        {.action = UndoableAction::Simulation, .side = 0, .battles = tally.N, .battle = std::nullopt},
        std::move(before), takeSnapshot(m_form));
}

void BattleJournal::userEdited(const Control& control) {
    const bool sameTyping = m_typing == &control;
    m_typing = &control;
    if (!isOnCombatTab(m_form, control)) {
        return;
    }
    for (int side = 0; side < 2; ++side) {
        if (&control == &m_form.txtResult[side]) {
            m_log.typedResult(m_form, side, sameTyping);
            return;
        }
    }
    if (&control == &m_form.txtVictorCasRoll) {
        m_log.typedVictorsRoll(m_form);
        return;
    }
    m_log.amended(m_form);
}

}  // namespace haldrim
