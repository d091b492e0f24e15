/*
 * Turns snapshots into bytes and back through one list of fields per record. The code object
 * passed to recordFields decides the direction, so writing and reading cannot fall out of step. A
 * snapshot's list names whole records, whose own lists then take over down to single values.
 */
#include "session/SnapshotBytes.h"

#include "session/RecordFields.h"

namespace haldrim {

// Each record's fields, in the order they are written and read; Record is
// const when writing.
template <typename Code, Either<ArrayBound> Bound>
void recordFields(Code& code, Bound& bound) {
    code(bound.count, bound.lowerBound);
}

template <typename Code, Either<ArmyRecord> Army>
void recordFields(Code& code, Army& army) {
    // The bytes carry no field names, so the place in this list is all that tells fields apart:
    // moving, adding or dropping one makes bytes written earlier unreadable. The reserved fields
    // are listed too, since a record read back must equal the one written.
    code(army.ArmyName, army.UnitType, army.UnitNum, army.Reserved1, army.TotalNo, army.OptVal,
         army.OptResult, army.MiscChk, army.MiscVal, army.Reserved2, army.RatioBonus, army.TotalMod,
         army.Reserved3, army.Reserved4, army.Reserved5, army.Reserved6, army.Reserved7, army.Reserved8,
         army.Reserved9, army.LevelBonus, army.Reserved10, army.AvgLevel, army.OtherLevel, army.Reserved11,
         army.Reserved12, army.Reserved13, army.Reserved14, army.Reserved15);
}

template <typename Code, Either<Armies> Records>
void recordFields(Code& code, Records& armies) {
    code(armies.CurArmy, armies.SideArmy);
}

template <typename Code, typename State>
requires Either<State, Label::State> || Either<State, Frame::State> || Either<State, TextBox::State> ||
    Either<State, RichTextBox::State> || Either<State, CheckBox::State> ||
    Either<State, OptionButton::State> || Either<State, TabStripControl::State>
void recordFields(Code& code, State& state) {
    // Each holds one value; the binding names it whatever the kind calls it.
    auto& [value] = state;
    code(value);
}

template <typename Code, Either<ComboBox::State> State>
void recordFields(Code& code, State& state) {
    // Two members, so the single-value list above cannot serve it.
    code(state.text, state.items);
}

template <typename Code, Either<MiscRowState> Row>
void recordFields(Code& code, Row& row) {
    code(row.check, row.bold, row.combo);
}

template <typename Code, Either<ArmyTabState> Tab>
void recordFields(Code& code, Tab& tab) {
    code(tab.controls);
}

template <typename Code, Either<BattleVariables> Variables>
void recordFields(Code& code, Variables& battle) {
    code(battle.WinSide, battle.WinBy, battle.ResA, battle.ResB, battle.CasRollBonus, battle.LC, battle.VCMin,
         battle.VCMax, battle.VCFinal, battle.victorShareHolds);
}

template <typename Code, Either<CombatState> Combat>
void recordFields(Code& code, Combat& combat) {
    code(combat.variables, combat.controls);
}

template <typename Code, Either<ModelSnapshot> Snapshot>
void recordFields(Code& code, Snapshot& snapshot) {
    code(snapshot.armies, snapshot.TabStrip, snapshot.FrameArmy, snapshot.FrameCombat, snapshot.armyTab,
         snapshot.combat);
}

void writeSnapshot(RecordWriter& out, const ModelSnapshot& snapshot) {
    RecordWriting{out}(snapshot);
}

ModelSnapshot readSnapshot(RecordReader& in) {
    ModelSnapshot snapshot;
    // A failed reading shows only in the reader: the snapshot is returned all the same, so the
    // caller must ask in.failed() before using it.
    RecordReading{in}(snapshot);
    return snapshot;
}

void writeCombatState(RecordWriter& out, const CombatState& combat) {
    RecordWriting{out}(combat);
}

CombatState readCombatState(RecordReader& in) {
    CombatState combat;
    // As in readSnapshot, the state returned counts only if the reader has not failed.
    RecordReading{in}(combat);
    return combat;
}

}  // namespace haldrim
