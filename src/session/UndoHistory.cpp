/*
 * Keeps the steps in one row, oldest first, with m_done as the border: those before it can be
 * undone, those from it on redone. Undo and Redo move the border and drop nothing; push() cuts off
 * what lies behind it. Each change ends by telling onChanged.
 */
#include "session/UndoHistory.h"

#include <cstddef>
#include <utility>

namespace haldrim {

void UndoHistory::push(std::unique_ptr<UndoCommand> command) {
    // A new action leaves the undone steps without the model they followed, so they go.
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
    m_steps.push_back(std::move(command));
    if (m_steps.size() > kKeptSteps) {
        m_steps.pop_front();
    }
    // Set after the oldest step may have gone, so it cannot point past the end.
    m_done = m_steps.size();
    onChanged.tell();
}

const StepSnapshots* UndoHistory::lastDone() const {
    return canUndo() ? &m_steps[m_done - 1]->snapshots() : nullptr;
}

std::string UndoHistory::undoName() const {
    return canUndo() ? m_steps[m_done - 1]->name() : std::string();
}

std::string UndoHistory::redoName() const {
    return canRedo() ? m_steps[m_done]->name() : std::string();
}

void UndoHistory::undo(MainForm& form, BattleLog& log) {
    if (!canUndo()) {
        return;
    }
    // With 3 steps done, the border moves to 2, the index of the third step, which Redo would then
    // take.
    --m_done;
    m_steps[m_done]->undo(form, log);
    onChanged.tell();
}

void UndoHistory::redo(MainForm& form, BattleLog& log) {
    if (!canRedo()) {
        return;
    }
    m_steps[m_done]->redo(form, log);
    ++m_done;
    onChanged.tell();
}

void UndoHistory::write(RecordWriter& out) const {
    out.count(m_steps.size());
    out.count(m_done);
    for (const std::unique_ptr<UndoCommand>& step : m_steps) {
        step->write(out);
    }
}

bool UndoHistory::read(RecordReader& in) {
    const std::size_t count = in.count();
    const std::size_t done = in.count();
    // Checked before any step is read, so a wrong count cannot start a long loop.
    if (count > kKeptSteps || done > count) {
        return false;
    }
    std::deque<std::unique_ptr<UndoCommand>> steps;
    // The failure test also keeps a step that could not be read from being asked for its snapshots
    // by the next one.
    for (std::size_t i = 0; i < count && !in.failed(); ++i) {
        steps.push_back(readUndoCommand(in, steps.empty() ? nullptr : &steps.back()->snapshots()));
    }
    if (in.failed()) {
        return false;
    }
    // Replaced only once everything has been read; a failed reading leaves the history as it was.
    m_steps = std::move(steps);
    m_done = done;
    onChanged.tell();
    return true;
}

void UndoHistory::replaceWith(UndoHistory&& other) {
    m_steps = std::move(other.m_steps);
    m_done = other.m_done;
    // The other history has given its steps away and must not count any as done.
    other.m_done = 0;
    onChanged.tell();
}

}  // namespace haldrim
