#pragma once

class QLineEdit;
class QWidget;

namespace haldrim {

// The box's own undo list starts empty each time it takes the focus, and
// Undo or Redo keys it has nothing for go on to the window's shortcuts (the
// Edit menu). focusTaker is the widget that holds the focus for edit: the
// edit itself, or the combo box it types for.
void leaveSpentUndoKeysToWindow(QWidget& focusTaker, QLineEdit& edit);

}  // namespace haldrim
