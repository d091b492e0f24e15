#pragma once

#include <optional>
#include <string>

#include "core/Listeners.h"
#include "ui/MainMenu.h"

namespace haldrim {

class BattleJournal;

// The journal's undo history as the Edit menu asks for it. While it lives it
// tells `changed` whenever the steps or their names change.
class JournalUndoSteps final : public UndoSteps {
public:
    JournalUndoSteps(BattleJournal& journal, Handler changed);
    ~JournalUndoSteps() override;
    JournalUndoSteps(const JournalUndoSteps&) = delete;
    JournalUndoSteps& operator=(const JournalUndoSteps&) = delete;

    std::optional<std::string> undoStep() const override;
    std::optional<std::string> redoStep() const override;
    void undo() override;
    void redo() override;

private:
    BattleJournal& m_journal;
    ListenerTicket m_stepsHeard = 0;
};

}  // namespace haldrim
