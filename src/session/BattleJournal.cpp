/*
 * Feeds the battle log and the undo history from the form's events. An undoable action starts with
 * beginAction, which takes a snapshot of the model; the code that records the action then updates
 * the log and pushes a command built from actionSnapshots, which pairs that snapshot with one of
 * the model now and ends the action. Loads and simulations heard while no action is under way are
 * ignored. User edits go another way: those on the combat tab amend the log, and none pushes an
 * undo step.
 */
#include "session/BattleJournal.h"

#include <memory>
#include <utility>

#include "form/MainForm.h"
#include "session/ApplyCasualtiesCommand.h"
#include "session/LoadArmyCommand.h"
#include "session/OpenBattleCommand.h"
#include "session/SimulationCommand.h"
#include "session/SwapSidesCommand.h"

#include "battle/SwapSides.h"
#include "files/ArmyFileCommands.h"

namespace haldrim {

namespace {

// Climbs from the control's parent, so FrameCombat itself does not count as on the tab, while a
// control nested several containers deep does.
bool isOnCombatTab(const MainForm& form, const Control& control) {
    for (const Control* part = control.parent(); part != nullptr; part = part->parent()) {
        if (part == &form.FrameCombat) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The callbacks hold this journal's address, so it must stay where it was built, and the form must
// outlive its use of m_form.
BattleJournal::BattleJournal(MainForm& form) : m_form(form) {
    listenToButtons();
    form.onArmyLoaded.listen([this](const std::string& path) { recordLoad(path); });
    form.onSimulated.listen(
        [this](std::int32_t battles, const std::string& report) { recordSimulation(battles, report); });
    form.onUserEdit.listen([this](const Control& control) { userEdited(control); });
    // A box that takes the focus starts a new piece of typing.
    form.onUserFocus.listen([this](const Control&) { m_typing = nullptr; });
}

void BattleJournal::listenToButtons() {
    MainForm& form = m_form;
    form.cmdRollAll.afterClick.listen([this] { m_log.rolledAll(m_form); });
    for (int side = 0; side < 2; ++side) {
        form.cmdRoll[side].afterClick.listen([this, side] { m_log.rolledSide(m_form, side); });
        form.cmdApplyCasualties[side].beforeClick.listen([this] { beginAction(); });
        form.cmdApplyCasualties[side].afterClick.listen([this, side] { recordApply(side); });
    }
    // The victor's die is told with the boxes it was rolled with.
    form.cmdRollCasualty.beforeClick.listen([this] {
        m_boxesBeforeRoll = {m_form.chkPlus5.checked(), m_form.chkMinus5.checked()};
    });
    form.cmdRollCasualty.afterClick.listen([this] { m_log.rolledVictorsDie(m_form, m_boxesBeforeRoll); });
    form.cmdRollVictorCas.afterClick.listen([this] { m_log.amended(m_form); });
    // What Load and Simulate did is told by what they tell the form; a
    // press that loaded nothing leaves nothing to record.
    for (CommandButton* button : {&form.cmdSimulate, &form.cmdLoadArmy}) {
        button->beforeClick.listen([this] { beginAction(); });
        // Clears a snapshot that no record used up. If it were left, a later load or simulation
        // outside a press would pass the test in recordLoad or recordSimulation and be recorded.
        button->afterClick.listen([this] { m_beforeAction.reset(); });
    }
}

// Does what a press of Load does around the loading: a load told through onArmyLoaded is recorded
// because an action is under way, and any unused snapshot is dropped. The haldrim:: prefix picks
// the free function over this method.
Result<> BattleJournal::loadArmyFrom(const std::string& path) {
    beginAction();
    Result<> loaded = haldrim::loadArmyFrom(m_form, path);
    m_beforeAction.reset();
    return loaded;
}

void BattleJournal::write(RecordWriter& out) const {
    writeBattleLog(out, m_log);
    m_history.write(out);
}

BattleJournal::Contents BattleJournal::read(RecordReader& in) {
    Contents contents{readBattleLog(in), {}};
    if (!in.failed() && !contents.history.read(in)) {
        in.fail();
    }
    return contents;
}

void BattleJournal::replaceWith(Contents contents) {
    m_log.replace(std::move(contents.log.entries), std::move(contents.log.open));
    m_history.replaceWith(std::move(contents.history));
    m_beforeAction.reset();
    m_typing = nullptr;
}

// The form is changed before actionSnapshots is called, as that call takes the second snapshot.
void BattleJournal::swapSides() {
    beginAction();
    haldrim::swapSides(m_form);
    m_log.closeBattle();
    m_history.push(std::make_unique<SwapSidesCommand>(actionSnapshots()));
}

void BattleJournal::openBattle(const std::array<ArmyRecord, 2>& armies, const CombatState& combat,
                               const std::deque<LogEntry>& entries) {
    beginAction();
    placeArmies(m_form, armies[0], armies[1]);
    restoreBattle(m_form, combat);
    m_log.append(entries);
    m_history.push(std::make_unique<OpenBattleCommand>(actionSnapshots()));
}

void BattleJournal::beginAction() {
    m_beforeAction = takeSnapshot(m_form);
}

// The action under way is over: its snapshots, from the model when it began
// to the model now.
StepSnapshots BattleJournal::actionSnapshots() {
    // An action must be under way, since the optional is dereferenced unchecked. lastDone() is
    // read before the caller pushes its command, so it refers to the history as it stood before
    // this step.
    StepSnapshots snapshots(std::move(*m_beforeAction), takeSnapshot(m_form), m_history.lastDone());
    m_beforeAction.reset();
    return snapshots;
}

// Applying with no battle open in the log is still undoable; the command then gets no battle and a
// default side record.
void BattleJournal::recordApply(int side) {
    const std::optional<std::size_t> battle = m_log.openBattle();
    BattleSideRecord applied;
    if (battle) {
        m_log.setApplied(*battle, side, true);
        if (const BattleSideRecord* record = m_log.battleSide(*battle, side)) {
            applied = *record;
        }
    }
    m_history.push(
        std::make_unique<ApplyCasualtiesCommand>(side, battle, std::move(applied), actionSnapshots()));
}

void BattleJournal::recordLoad(const std::string& path) {
    if (!m_beforeAction) {
        return;
    }
    const int side = m_form.selectedTab() - kTabSideA;
    m_log.loaded({side, path, m_form.armies.SideArmy[side].ArmyName});
    m_history.push(std::make_unique<LoadArmyCommand>(side, actionSnapshots()));
}

void BattleJournal::recordSimulation(std::int32_t battles, const std::string& report) {
    if (!m_beforeAction) {
        return;
    }
    m_log.simulated({battles, report});
    m_history.push(std::make_unique<SimulationCommand>(battles, actionSnapshots()));
}

void BattleJournal::userEdited(const Control& control) {
    // Compared before m_typing is overwritten. The first edit in a result box gives false and the
    // next true; a change of focus clears m_typing, so the same box starts at false again.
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
