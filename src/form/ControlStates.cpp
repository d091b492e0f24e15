/*
 * Reads and writes control states by position. asStatefulKind turns each base reference into its
 * concrete kind, so takeStates can append that kind's state and restoreStates can hand state i
 * back to control i. Both lists must therefore hold the same kinds in the same order.
 */
#include "form/ControlStates.h"

#include <algorithm>
#include <stdexcept>

namespace haldrim {

namespace {

// Calls visit with the control as its own kind; every kept control is of a
// stateful kind, as its member was made.
template <typename Visit>
void asStatefulKind(Control& control, const Visit& visit) {
    // The casts are valid only because each class passes its own kind to the Control constructor.
    // A kind without a case, such as a frame, throws.
    switch (control.kind()) {
        case ControlKind::Label:
            return visit(static_cast<Label&>(control));
        case ControlKind::TextBox:
            return visit(static_cast<TextBox&>(control));
        case ControlKind::RichTextBox:
            return visit(static_cast<RichTextBox&>(control));
        case ControlKind::CheckBox:
            return visit(static_cast<CheckBox&>(control));
        case ControlKind::OptionButton:
            return visit(static_cast<OptionButton&>(control));
        case ControlKind::ComboBox:
            return visit(static_cast<ComboBox&>(control));
        default:
            throw std::logic_error("no state is kept for a control of this kind: " + control.name());
    }
}

}  // namespace

ControlStates takeStates(const StatefulControls& controls) {
    ControlStates states;
    states.reserve(controls.size());
    for (Control* control : controls) {
        asStatefulKind(*control, [&states]<typename Kind>(const Kind& kind) {
            states.emplace_back(std::in_place_type<typename Kind::State>, kind.state());
        });
    }
    return states;
}

void restoreStates(const StatefulControls& controls, const ControlStates& states) {
    // With 5 controls and 3 states the first three are restored and the other two stay as they
    // are.
    const std::size_t count = std::min(controls.size(), states.size());
    for (std::size_t i = 0; i < count; ++i) {
        const ControlState& state = states[i];
        asStatefulKind(*controls[i], [&state]<typename Kind>(Kind& kind) {
            // std::get throws if state i belongs to another kind; the controls before it are then
            // already restored.
            kind.restore(std::get<typename Kind::State>(state));
        });
    }
}

std::size_t keptIndex(const StatefulControls& controls, const Control& control) {
    // Compares addresses, so two controls with the same name stay distinct.
    const auto found = std::find(controls.begin(), controls.end(), &control);
    if (found == controls.end()) {
        throw std::logic_error("no state is kept for " + control.name());
    }
    return static_cast<std::size_t>(found - controls.begin());
}

}  // namespace haldrim
