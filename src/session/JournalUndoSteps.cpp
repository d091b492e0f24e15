/*
 * Answers the Edit menu from the journal's undo history and passes undo and redo on to the
 * journal. The constructor registers the handler and the destructor removes it by its ticket, so
 * the journal must outlive this object.
 */
#include "session/JournalUndoSteps.h"

#include <utility>

#include "session/BattleJournal.h"

namespace haldrim {

JournalUndoSteps::JournalUndoSteps(BattleJournal& journal, Handler changed)
    : m_journal(journal), m_stepsHeard(journal.history().onChanged.listen(std::move(changed))) {}

JournalUndoSteps::~JournalUndoSteps() {
    m_journal.history().onChanged.forget(m_stepsHeard);
}

std::optional<std::string> JournalUndoSteps::undoStep() const {
    const UndoHistory& history = m_journal.history();
    // No value means there is nothing to undo.
    return history.canUndo() ? std::optional(history.undoName()) : std::nullopt;
}

std::optional<std::string> JournalUndoSteps::redoStep() const {
    const UndoHistory& history = m_journal.history();
    return history.canRedo() ? std::optional(history.redoName()) : std::nullopt;
}

void JournalUndoSteps::undo() {
    m_journal.undo();
}

void JournalUndoSteps::redo() {
    m_journal.redo();
}

}  // namespace haldrim
