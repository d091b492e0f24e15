#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "session/BattleClosingCommand.h"

namespace haldrim {

// "Simulate N Battles". Taken back alone, it puts back the battle of the
// combat tab that the simulation overwrote; the armies' rows there belong
// to the armies, which keep what was done to them since. Undone or redone,
// it leaves no logged battle open: the battle it puts back need not be the
// open one.
class SimulationCommand : public BattleClosingCommand {
public:
    static constexpr std::string_view kKind = "Simulation";

    // battles: those the simulation fought.
    SimulationCommand(std::int32_t battles, StepSnapshots snapshots);

    std::string name() const override;
    void write(RecordWriter& out) const override;

    // Reads what write() wrote after the kind.
    static std::unique_ptr<UndoCommand> read(RecordReader& in, const StepSnapshots* previous);

private:
    void carryOutPart(MainForm& form, const ModelSnapshot& values) const override;

    std::int32_t m_battles;
};

}  // namespace haldrim
