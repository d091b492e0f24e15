#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

#include "form/Controls.h"

#include "core/PackedArrays.h"

namespace haldrim {

namespace detail {

template <typename T, typename... Kinds>
struct FirstBaseOf {
    using type = void;
};
template <typename T, typename Kind, typename... Rest>
struct FirstBaseOf<T, Kind, Rest...> {
    using type = std::conditional_t<std::is_base_of_v<Kind, T>, Kind, typename FirstBaseOf<T, Rest...>::type>;
};

template <typename State, typename... Kinds>
struct FirstWithState {
    using type = void;
};
template <typename State, typename Kind, typename... Rest>
struct FirstWithState<State, Kind, Rest...> {
    using type = std::conditional_t<std::is_same_v<State, typename Kind::State>, Kind,
                                    typename FirstWithState<State, Rest...>::type>;
};

template <typename... Kinds>
struct KindList {
    template <typename Kind>
    static constexpr bool kHolds = (std::is_same_v<Kind, Kinds> || ...);

    // The kind among these that T is or derives from; void if none.
    template <typename T>
    using KindOf = typename FirstBaseOf<T, Kinds...>::type;

    // The kind whose state State is; void if none.
    template <typename State>
    using KindWithState = typename FirstWithState<State, Kinds...>::type;

    using Controls = std::tuple<std::vector<Kinds*>...>;
    template <typename... Extra>
    using States = PackedArrays<typename Kinds::State..., Extra...>;

    template <typename Visit>
    static void forEach(const Visit& visit) {
        (visit.template operator()<Kinds>(), ...);
    }
};

// The kinds whose state handlers or the user change. Frames are not among
// them: only the pages change their visibility, and the snapshot keeps that.
using StatefulKinds = KindList<Label, TextBox, RichTextBox, CheckBox, OptionButton, ComboBox>;

}  // namespace detail

// A kind whose state a tab's state value keeps.
template <typename Kind>
concept StatefulKind = detail::StatefulKinds::kHolds<Kind>;

// The stateful controls of one tab, each kind's in the order they were made.
class StatefulControls {
public:
    template <StatefulKind Kind>
    void add(Kind& control) {
        std::get<std::vector<Kind*>>(m_controls).push_back(&control);
    }
    template <StatefulKind Kind>
    const std::vector<Kind*>& of() const {
        return std::get<std::vector<Kind*>>(m_controls);
    }

private:
    detail::StatefulKinds::Controls m_controls;
};

// The states of a tab's stateful controls, each kind's in the same order,
// all in one allocation with the Extra sections a tab keeps beside them.
template <typename... Extra>
using StatesWith = detail::StatefulKinds::States<Extra...>;
using ControlStates = StatesWith<>;

// The states of `controls`, and Extra sections of the given lengths whose
// element i of type T is makeExtra(std::type_identity<T>{}, i).
template <typename... Extra, typename MakeExtra>
StatesWith<Extra...> takeStates(const StatefulControls& controls,
                                const std::array<std::size_t, sizeof...(Extra)>& extraCounts,
                                const MakeExtra& makeExtra) {
    typename StatesWith<Extra...>::Counts counts{};
    std::size_t section = 0;
    detail::StatefulKinds::forEach([&]<typename Kind>() { counts[section++] = controls.of<Kind>().size(); });
    for (const std::size_t extra : extraCounts) {
        counts[section++] = extra;
    }
    return StatesWith<Extra...>(counts, [&]<typename T>(std::type_identity<T> type, std::size_t i) -> T {
        using Kind = detail::StatefulKinds::KindWithState<T>;
        if constexpr (std::is_void_v<Kind>) {
            return makeExtra(type, i);
        } else {
            return controls.of<Kind>()[i]->state();
        }
    });
}

inline ControlStates takeStates(const StatefulControls& controls) {
    return takeStates<>(controls, {}, [](auto /*type*/, std::size_t /*i*/) {});
}

// Runs no handler; a control is told only when its state differs.
template <typename... Extra>
void restoreStates(const StatefulControls& controls, const StatesWith<Extra...>& states) {
    detail::StatefulKinds::forEach([&]<typename Kind>() {
        const std::vector<Kind*>& kept = controls.of<Kind>();
        const auto taken = states.template get<typename Kind::State>();
        const std::size_t count = std::min(kept.size(), taken.size());
        for (std::size_t i = 0; i < count; ++i) {
            kept[i]->restore(taken[i]);
        }
    });
}

namespace detail {

template <StatefulKind Kind, typename States>
auto& keptState(const StatefulControls& controls, States& states, const Kind& control) {
    const std::vector<Kind*>& kept = controls.of<Kind>();
    const auto taken = states.template get<typename Kind::State>();
    for (std::size_t i = 0; i < kept.size() && i < taken.size(); ++i) {
        if (kept[i] == &control) {
            return taken[i];
        }
    }
    throw std::logic_error("no state is kept for " + control.name());
}

}  // namespace detail

// The state that `states`, taken from `controls`, holds for `control`.
template <typename Control, typename... Extra>
auto& stateOf(const StatefulControls& controls, StatesWith<Extra...>& states, const Control& control) {
    return detail::keptState<detail::StatefulKinds::KindOf<Control>>(controls, states, control);
}

template <typename Control, typename... Extra>
const auto& stateOf(const StatefulControls& controls, const StatesWith<Extra...>& states,
                    const Control& control) {
    return detail::keptState<detail::StatefulKinds::KindOf<Control>>(controls, states, control);
}

}  // namespace haldrim
