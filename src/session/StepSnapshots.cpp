#include "session/StepSnapshots.h"

#include <utility>

#include "form/MainForm.h"

namespace haldrim {

StepSnapshots::StepSnapshots(ModelSnapshot before, ModelSnapshot after, const StepSnapshots* previous)
    : m_before(std::move(before), previous == nullptr ? nullptr : &previous->m_after),
      m_after(std::move(after), &m_before) {}

void StepSnapshots::undo(MainForm& form, const Part& part) {
    const ModelSnapshot before = m_before.snapshot();
    const ModelSnapshot after = m_after.snapshot();
    ModelSnapshot now = takeSnapshot(form);
    if (now == after) {
        m_atUndo.reset();
        restoreSnapshot(form, before);
    } else {
        part(after, before, before);
        m_atUndo.emplace(std::move(now), &m_after);
    }
}

void StepSnapshots::redo(MainForm& form, const Part& part) const {
    const ModelSnapshot before = m_before.snapshot();
    const ModelSnapshot after = m_after.snapshot();
    if (!m_atUndo && takeSnapshot(form) == before) {
        restoreSnapshot(form, after);
    } else {
        part(before, after, m_atUndo ? m_atUndo->snapshot() : after);
    }
}

}  // namespace haldrim
