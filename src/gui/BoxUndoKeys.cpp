#include "gui/BoxUndoKeys.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QSignalBlocker>

namespace haldrim {

namespace {

class SpentUndoKeys final : public QObject {
public:
    SpentUndoKeys(QWidget& focusTaker, QLineEdit& edit) : QObject(&focusTaker), m_edit(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            forgetEdits();
        } else if (event->type() == QEvent::ShortcutOverride && isSpent(*static_cast<QKeyEvent*>(event))) {
            // Not accepted, so the shortcut map tries the window's shortcuts.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool isSpent(const QKeyEvent& key) const {
        return (key.matches(QKeySequence::Undo) && !m_edit.isUndoAvailable()) ||
               (key.matches(QKeySequence::Redo) && !m_edit.isRedoAvailable());
    }

    // Setting the text clears the edit's history; the text, the cursor and
    // the selection stay as they were, so nobody needs telling.
    void forgetEdits() {
        const QSignalBlocker blocker(m_edit);
        const int cursor = m_edit.cursorPosition();
        const int start = m_edit.selectionStart();
        const int length = m_edit.selectionLength();
        m_edit.setText(m_edit.text());
        if (length == 0) {
            m_edit.setCursorPosition(cursor);
        } else if (cursor == start) {
            m_edit.setSelection(start + length, -length);
        } else {
            m_edit.setSelection(start, length);
        }
    }

    QLineEdit& m_edit;
};

}  // namespace

void leaveSpentUndoKeysToWindow(QWidget& focusTaker, QLineEdit& edit) {
    focusTaker.installEventFilter(new SpentUndoKeys(focusTaker, edit));
}

}  // namespace haldrim
