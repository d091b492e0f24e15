#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "session/UndoCommand.h"

namespace haldrim {

// "Simulate N Battles". Taken back alone, it puts back the battle of the
// combat tab that the simulation overwrote; the armies' rows there belong
// to the armies, which keep what was done to them since. Undone or redone,
// it leaves no logged battle open: the battle it puts back need not be the
// open one.
class SimulationCommand : public UndoCommand {
public:
    static constexpr std::string_view kKind = "Simulation";

    // battles: those the simulation fought.
    SimulationCommand(std::int32_t battles, StepSnapshots snapshots);

    std::string name() const override;
    void undo(MainForm& form, BattleLog& log) override;
    void redo(MainForm& form, BattleLog& log) override;
    void write(RecordWriter& out) const override;
    const StepSnapshots& snapshots() const override { return m_snapshots; }

    // Reads what write() wrote after the kind.
    static std::unique_ptr<UndoCommand> read(RecordReader& in, const StepSnapshots* previous);

private:
    static void carryOutPart(MainForm& form, const ModelSnapshot& values);

    std::int32_t m_battles;
    StepSnapshots m_snapshots;
};

}  // namespace haldrim
