#include "gui/ValueListComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QWheelEvent>
#include <optional>

#include "gui/ValueListModel.h"

namespace haldrim {

namespace {

std::optional<ComboBox::Step> stepOfKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            return ComboBox::Step::Up;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            return ComboBox::Step::Down;
        default:
            return std::nullopt;
    }
}

}  // namespace

ValueListComboBox::ValueListComboBox(QWidget* parent) : QComboBox(parent), m_model(new ValueListModel(this)) {
    // A line edit of its own makes the box editable without making its list
    // view, as setEditable would.
    auto* edit = new QLineEdit(this);
    setLineEdit(edit);
    // The box would pick the item matching the typed text when the focus
    // leaves or Enter is pressed, after the user may have moved on to
    // another tab; the typed text has already reached the control.
    disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    disconnect(edit, &QLineEdit::returnPressed, this, nullptr);
    // Not Qt::WheelFocus: a wheel turned over the box scrolls what holds it.
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setModel(m_model);
}

void ValueListComboBox::setValues(const ValueList& values) {
    m_model->setValues(values);
}

void ValueListComboBox::showPopup() {
    // Items of one height: the list need not measure each of a long range.
    if (auto* list = qobject_cast<QListView*>(view())) {
        list->setUniformItemSizes(true);
    }
    QComboBox::showPopup();
}

void ValueListComboBox::keyPressEvent(QKeyEvent* event) {
    // Ctrl and Alt with the arrows keep their meaning (Alt+Down opens the list).
    const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (const std::optional<ComboBox::Step> step = stepOfKey(event->key()); step && plain) {
        event->accept();
        emit stepped(*step);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ValueListComboBox::wheelEvent(QWheelEvent* event) {
    // Over a box the user is not working in, the wheel scrolls what holds it.
    const int notches = event->angleDelta().y();
    if (!hasFocus() || notches == 0) {
        event->ignore();
        return;
    }
    event->accept();
    emit stepped(notches > 0 ? ComboBox::Step::Up : ComboBox::Step::Down);
}

}  // namespace haldrim
