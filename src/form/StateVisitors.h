#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>

namespace haldrim::detail {

template <typename T>
concept HasState = requires(const T& control) {
    control.state();
};

// Taking and restoring a state value walk the same list of (model, value)
// pairs, so a field added to one cannot be missed by the other. A model part
// is a control (kept as its State), an array of them, an optional control
// (a missing one keeps the default State), or a plain variable (copied).
struct TakeState {
    template <HasState Control>
    void operator()(const Control& control, typename Control::State& state) const {
        state = control.state();
    }
    template <typename Control>
    void operator()(const std::unique_ptr<Control>& control, typename Control::State& state) const {
        if (control != nullptr) {
            (*this)(*control, state);
        }
    }
    template <typename Part, typename State, std::size_t N>
    void operator()(const std::array<Part, N>& parts, std::array<State, N>& states) const {
        for (std::size_t i = 0; i < N; ++i) {
            (*this)(parts[i], states[i]);
        }
    }
    template <typename Value>
    requires(!HasState<Value>) void operator()(const Value& variable, Value& value) const {
        value = variable;
    }
};

struct RestoreState {
    template <HasState Control>
    void operator()(Control& control, const typename Control::State& state) const {
        control.restore(state);
    }
    template <typename Control>
    void operator()(std::unique_ptr<Control>& control, const typename Control::State& state) const {
        if (control != nullptr) {
            (*this)(*control, state);
        }
    }
    template <typename Part, typename State, std::size_t N>
    void operator()(std::array<Part, N>& parts, const std::array<State, N>& states) const {
        for (std::size_t i = 0; i < N; ++i) {
            (*this)(parts[i], states[i]);
        }
    }
    template <typename Value>
    requires(!HasState<Value>) void operator()(Value& variable, const Value& value) const {
        variable = value;
    }
};

}  // namespace haldrim::detail
