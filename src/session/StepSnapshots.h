#pragma once

#include <functional>
#include <optional>

#include "form/KeptSnapshot.h"
#include "form/ModelSnapshot.h"
#include "session/RecordBytes.h"

namespace haldrim {

class MainForm;

// What an undo step keeps of the model, and the rule every step follows.
// It keeps the model before the action and after it, each sharing what it
// can with its neighbour, so that a hundred steps hold what changed. When
// the model is still as the action left it, Undo restores the model before
// it exactly, and Redo after such an Undo the model after it. Otherwise only
// the action's part is carried out, and Redo then puts that part back as
// the user had left it at the Undo.
class StepSnapshots {
public:
    // Carries out the action's part only: what differs between from and to
    // gets the value it has in values.
    using Part =
        std::function<void(const ModelSnapshot& from, const ModelSnapshot& to, const ModelSnapshot& values)>;

    // Shares what it can with the model previous left, if given.
    StepSnapshots(ModelSnapshot before, ModelSnapshot after, const StepSnapshots* previous);

    void undo(MainForm& form, const Part& part);
    void redo(MainForm& form, const Part& part) const;

    void write(RecordWriter& out) const;
    // Fails the reading on bytes that hold no step's snapshots.
    static StepSnapshots read(RecordReader& in, const StepSnapshots* previous);

private:
    KeptSnapshot m_before;
    KeptSnapshot m_after;
    // The model when Undo took back only the action, since it had changed
    // after it.
    std::optional<KeptSnapshot> m_atUndo;
};

}  // namespace haldrim
