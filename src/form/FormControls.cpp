#include "form/FormControls.h"

namespace haldrim {

void Place::join(Control& control) const {
    m_form->add(control, m_parent);
}

void KeptPlace::join(Control& control) const {
    m_form->add(control, m_parent);
    m_form->keep(control);
}

void FormControls::add(Control& control, Control* parent) {
    control.setParent(parent);
    control.setObserver(m_observer);
    m_controls.push_back(&control);
    if (m_observer != nullptr) {
        m_observer->controlAdded(control);
    }
}

void FormControls::keep(Control& control) {
    const Control* page = &control;
    while (page->parent() != nullptr) {
        page = page->parent();
    }
    m_stateful[page].push_back(&control);
}

const StatefulControls& FormControls::statefulIn(const Control& page) const {
    static const StatefulControls kNone;
    const auto found = m_stateful.find(&page);
    return found != m_stateful.end() ? found->second : kNone;
}

void FormControls::bind(ControlObserver* observer) {
    m_observer = observer;
    for (Control* control : m_controls) {
        control->setObserver(observer);
        control->acknowledge();
    }
}

}  // namespace haldrim
