/*
 * Gives option groups their keyboard behaviour. attach() maps the options' widgets to their groups
 * and filters their events, refresh() leaves one Tab stop in a group, and eventFilter() turns an
 * arrow key into a click on the neighbouring option. After a selection changes, the Tab stop
 * follows once refresh() is called again.
 */
#include "gui/OptionGroupKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <utility>

#include "form/Controls.h"
#include "gui/FormBinder.h"

#include "ui/OptionGroupNavigation.h"

namespace haldrim {

namespace {

// Down and right go on, up and left go back; 0 for any other key.
int arrowStep(const QKeyEvent& key) {
    // Arrows on the numeric keypad carry KeypadModifier, so it is ignored; with Shift, Ctrl or Alt
    // held the key is left to others.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return 0;
    }
    switch (key.key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Up:
        case Qt::Key_Left:
            return -1;
        default:
            return 0;
    }
}

}  // namespace

OptionGroupKeys::OptionGroupKeys(std::vector<const OptionGroup*> groups, FormBinder& binder)
    : QObject(&binder), m_groups(std::move(groups)), m_binder(binder) {}

void OptionGroupKeys::attach() {
    for (const OptionGroup* group : m_groups) {
        for (const OptionButton* option : group->members()) {
            QWidget* widget = m_binder.widgetOf(*option);
            // A repeated call skips widgets already known, and an option that had no widget before
            // is picked up then.
            if (widget != nullptr && m_members.count(widget) == 0) {
                m_members[widget] = {group, option};
                widget->installEventFilter(this);
            }
        }
    }
    refresh();
}

// The others still take the focus from a click or an arrow key.
void OptionGroupKeys::refresh() {
    for (const OptionGroup* group : m_groups) {
        const OptionButton* stop = groupTabStop(*group);
        for (const OptionButton* option : group->members()) {
            QWidget* widget = m_binder.widgetOf(*option);
            // StrongFocus accepts Tab and click, ClickFocus the click without Tab.
            const Qt::FocusPolicy policy = option == stop ? Qt::StrongFocus : Qt::ClickFocus;
            if (widget != nullptr && widget->focusPolicy() != policy) {
                widget->setFocusPolicy(policy);
            }
        }
    }
}

bool OptionGroupKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto found = m_members.find(watched);
    const int step = arrowStep(static_cast<const QKeyEvent&>(*event));
    if (found == m_members.end() || step == 0) {
        return QObject::eventFilter(watched, event);
    }
    const OptionButton* next = groupNeighbour(*found->second.group, *found->second.option, step);
    if (auto* button = qobject_cast<QAbstractButton*>(next != nullptr ? m_binder.widgetOf(*next) : nullptr)) {
        button->setFocus(Qt::OtherFocusReason);
        // The click's own path, so selecting the selected option changes nothing.
        button->click();
    }
    // Consumed even when no button was found, so that the button's own arrow handling does not
    // move the focus as well.
    return true;
}

}  // namespace haldrim
