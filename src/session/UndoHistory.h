#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "form/KeptSnapshot.h"
#include "form/ModelSnapshot.h"

namespace haldrim {

class BattleLog;
class MainForm;

enum class UndoableAction { ApplyCasualties, Load, Simulation };

// One action that Undo can take back.
struct UndoStep {
    UndoableAction action = UndoableAction::ApplyCasualties;
    int side = 0;              // of an Apply or a Load: 0 Side A, 1 Side B
    std::int32_t battles = 0;  // of a simulation
    // The logged battle whose losses an Apply took.
    std::optional<std::size_t> battle;
};

// "Apply Casualties to Side B", "Load Side A", "Simulate 1000 Battles".
std::string undoStepName(const UndoStep& step);

// The actions of the run that can be undone, and those undone that can be
// redone until a new action drops them.
class UndoHistory {
public:
    static constexpr std::size_t kKeptSteps = 100;

    // The model before the step's action and after it.
    void push(UndoStep step, ModelSnapshot before, ModelSnapshot after);

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    // The name of the step Undo or Redo would take; empty when there is none.
    std::string undoName() const;
    std::string redoName() const;

    // Takes back that action only and shows the tab where it happened. When
    // nothing changed since, the model is exactly as before it; otherwise an
    // Apply puts back the unit counts it changed and rates both armies again,
    // a Load the army it replaced, a simulation the battle it overwrote.
    void undo(MainForm& form, BattleLog& log);
    // Puts back what the action left, the same way, and what the user had
    // changed in the action's part after it; no die is rolled.
    void redo(MainForm& form, BattleLog& log);

    // Told whenever the steps or their names change.
    std::function<void()> onChanged;

private:
    struct Kept {
        UndoStep step;
        KeptSnapshot before;
        KeptSnapshot after;
        // The model when Undo took back only the action, since it had
        // changed after it: Redo puts the step's part back as the user had
        // left it.
        std::optional<KeptSnapshot> atUndo;
    };

    void changed() const;

    std::deque<Kept> m_steps;
    std::size_t m_done = 0;  // the steps before this one are done
};

}  // namespace haldrim
