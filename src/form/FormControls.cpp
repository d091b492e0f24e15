/*
 * Registers each control with its parent and observer, and groups stateful controls by the topmost
 * control above them. A parent has to join before its children, since the page is found by
 * climbing parent links.
 */
#include "form/FormControls.h"

namespace haldrim {

void Place::join(Control& control) const {
    m_form->add(control, m_parent);
}

void FormControls::add(Control& control, Control* parent) {
    control.setParent(parent);
    control.setObserver(m_observer);
    m_controls.push_back(&control);
    if (m_observer != nullptr) {
        m_observer->controlAdded(control);
    }
}

StatefulControls& FormControls::statefulOf(const Control& control) {
    const Control* page = &control;
    while (page->parent() != nullptr) {
        page = page->parent();
    }
    for (auto& [known, stateful] : m_stateful) {
        if (known == page) {
            return stateful;
        }
    }
    return m_stateful.emplace_back(page, StatefulControls{}).second;
}

const StatefulControls& FormControls::statefulIn(const Control& page) const {
    // A page with no stateful controls gets this shared empty set, so a lookup adds no entry.
    static const StatefulControls kNone;
    for (const auto& [known, stateful] : m_stateful) {
        if (known == &page) {
            return stateful;
        }
    }
    return kNone;
}

void FormControls::bind(ControlObserver* observer) {
    m_observer = observer;
    // The new observer gets no controlAdded call for controls already listed.
    for (Control* control : m_controls) {
        control->setObserver(observer);
        control->acknowledge();
    }
}

}  // namespace haldrim
