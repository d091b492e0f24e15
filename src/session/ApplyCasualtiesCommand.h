#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "session/UndoCommand.h"

#include "battle/BattleRecord.h"

namespace haldrim {

// Apply Casualties of one side. Taken back alone, it gives back the soldiers
// of the rows that had losses, leaving a row counted again since as it is,
// and clears the applied mark of the battle it took them in. Done again, it
// puts back that side's figures as applied: what it takes off the army again.
class ApplyCasualtiesCommand : public UndoCommand {
public:
    static constexpr std::string_view kKind = "Apply Casualties";

    // side: 0 Side A, 1 Side B; battle: the logged battle whose losses it
    // took; applied: that side of the battle as the Apply marked it.
    ApplyCasualtiesCommand(int side, std::optional<std::size_t> battle, BattleSideRecord applied,
                           StepSnapshots snapshots);

    std::string name() const override;
    void undo(MainForm& form, BattleLog& log) override;
    void redo(MainForm& form, BattleLog& log) override;
    void write(RecordWriter& out) const override;
    const StepSnapshots& snapshots() const override { return m_snapshots; }

    // Reads what write() wrote after the kind.
    static std::unique_ptr<UndoCommand> read(RecordReader& in, const StepSnapshots* previous);

private:
    void carryOutPart(MainForm& form, const ModelSnapshot& from, const ModelSnapshot& to,
                      const ModelSnapshot& values) const;

    int m_side;
    std::optional<std::size_t> m_battle;
    BattleSideRecord m_applied;
    StepSnapshots m_snapshots;
};

}  // namespace haldrim
