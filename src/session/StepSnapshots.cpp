/*
 * Decides for each Undo and Redo between restoring the whole model and carrying out only the
 * action's part. undo() compares the model with the one the action left and notes its choice in
 * m_atUndo, which redo() then follows.
 */
#include "session/StepSnapshots.h"

#include <cstdint>
#include <utility>

#include "form/MainForm.h"
#include "session/SnapshotBytes.h"

namespace haldrim {

StepSnapshots::StepSnapshots(ModelSnapshot before, ModelSnapshot after, const StepSnapshots* previous)
    : m_before(std::move(before), previous == nullptr ? nullptr : &previous->m_after),
      m_after(std::move(after), &m_before) {}

void StepSnapshots::undo(MainForm& form, const Part& part) {
    const ModelSnapshot before = m_before.snapshot();
    const ModelSnapshot after = m_after.snapshot();
    // Taken before anything changes, since the part below would overwrite what Redo must bring
    // back.
    ModelSnapshot now = takeSnapshot(form);
    if (now == after) {
        // A model kept by an earlier Undo would otherwise make the next Redo carry out only the
        // part.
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
    // An exact Undo is not enough: the user may have changed the model since, and a full restore
    // would wipe that out.
    if (!m_atUndo && takeSnapshot(form) == before) {
        restoreSnapshot(form, after);
    } else {
        part(before, after, m_atUndo ? m_atUndo->snapshot() : after);
    }
}

void StepSnapshots::write(RecordWriter& out) const {
    writeSnapshot(out, m_before.snapshot());
    writeSnapshot(out, m_after.snapshot());
    out.number(m_atUndo.has_value() ? 1 : 0);
    if (m_atUndo) {
        writeSnapshot(out, m_atUndo->snapshot());
    }
}

StepSnapshots StepSnapshots::read(RecordReader& in, const StepSnapshots* previous) {
    ModelSnapshot before = readSnapshot(in);
    ModelSnapshot after = readSnapshot(in);
    StepSnapshots step(std::move(before), std::move(after), previous);
    // 1 announces a third snapshot, 0 none; any other number fails the reading.
    const std::int64_t undone = in.number();
    if (undone == 1) {
        step.m_atUndo.emplace(readSnapshot(in), &step.m_after);
    } else if (undone != 0) {
        in.fail();
    }
    return step;
}

}  // namespace haldrim
