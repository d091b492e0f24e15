#pragma once

#include <cstddef>
#include <type_traits>
#include <variant>
#include <vector>

#include "form/Controls.h"

namespace haldrim {

// The state of one control of a kind that handlers or the user change.
using ControlState = std::variant<Label::State, TextBox::State, RichTextBox::State, CheckBox::State,
                                  OptionButton::State, ComboBox::State>;

namespace detail {

template <typename State, typename Variant>
inline constexpr bool kIsAlternative = false;
template <typename State, typename... States>
inline constexpr bool kIsAlternative<State, std::variant<States...>> = (std::is_same_v<State, States> || ...);

}  // namespace detail

// A kind whose state a tab's state value keeps. Frames are not among them:
// only the pages change their visibility, and the snapshot keeps that.
template <typename Kind>
concept StatefulKind = detail::kIsAlternative<typename Kind::State, ControlState>;

// The stateful controls of one tab, in the order they were made.
using StatefulControls = std::vector<Control*>;
// Their states, in the same order.
using ControlStates = std::vector<ControlState>;

ControlStates takeStates(const StatefulControls& controls);
// Runs no handler; a control is told only when its state differs.
void restoreStates(const StatefulControls& controls, const ControlStates& states);

// Where `control` stands in `controls`; throws when it is not there.
std::size_t keptIndex(const StatefulControls& controls, const Control& control);

// The state that `states`, taken from `controls`, holds for `control`.
template <typename Kind>
typename Kind::State& stateOf(const StatefulControls& controls, ControlStates& states, const Kind& control) {
    return std::get<typename Kind::State>(states.at(keptIndex(controls, control)));
}

template <typename Kind>
const typename Kind::State& stateOf(const StatefulControls& controls, const ControlStates& states,
                                    const Kind& control) {
    return std::get<typename Kind::State>(states.at(keptIndex(controls, control)));
}

}  // namespace haldrim
