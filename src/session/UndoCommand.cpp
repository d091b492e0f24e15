/*
 * Makes commands again from their bytes and holds helpers that the kinds share. readUndoCommand
 * reads the name at the front, looks it up in kKinds and leaves the remaining bytes to that kind's
 * read(). A new kind must be entered in the table, or its steps can be written but not read back.
 */
#include "session/UndoCommand.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "form/MainForm.h"
#include "session/ApplyCasualtiesCommand.h"
#include "session/LoadArmyCommand.h"
#include "session/OpenBattleCommand.h"
#include "session/SimulationCommand.h"
#include "session/SwapSidesCommand.h"

namespace haldrim {

namespace {

struct CommandKind {
    std::string_view name;
    std::unique_ptr<UndoCommand> (*read)(RecordReader& in, const StepSnapshots* previous);
};

// Every kind of command, by the name each writes first.
constexpr CommandKind kKinds[] = {
    {ApplyCasualtiesCommand::kKind, &ApplyCasualtiesCommand::read},
    {LoadArmyCommand::kKind, &LoadArmyCommand::read},
    {OpenBattleCommand::kKind, &OpenBattleCommand::read},
    {SimulationCommand::kKind, &SimulationCommand::read},
    {SwapSidesCommand::kKind, &SwapSidesCommand::read},
};

}  // namespace

void showActionTab(MainForm& form, int tab) {
    if (form.selectedTab() != tab) {
        form.TabStrip.select(tab);
    }
}

int readSide(RecordReader& in) {
    const std::int64_t side = in.number();
    if (side != 0 && side != 1) {
        in.fail();
        // A valid side even on failure, so using it as an index does no harm before the caller
        // checks in.failed().
        return 0;
    }
    return static_cast<int>(side);
}

std::unique_ptr<UndoCommand> readUndoCommand(RecordReader& in, const StepSnapshots* previous) {
    const std::string kind = in.text();
    for (const CommandKind& known : kKinds) {
        // After a failed reading the text means nothing, so it must not pick a kind.
        if (!in.failed() && known.name == kind) {
            return known.read(in, previous);
        }
    }
    in.fail();
    return nullptr;
}

}  // namespace haldrim
