#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "form/ControlStates.h"
#include "form/Controls.h"

namespace haldrim {

class FormControls;

// Where a member control goes as it is made: into its container (none: it
// stands on the window itself), after it in the form's list.
class Place {
public:
    void join(Control& control) const;

private:
    friend class FormControls;
    Place(FormControls& form, Control* parent) : m_form(&form), m_parent(parent) {}

    FormControls* m_form;
    Control* m_parent;
};

// The same, and into the stateful controls of the window-level control (the
// page) that holds it, whose state value then takes and restores it.
class KeptPlace {
public:
    void join(Control& control) const;

private:
    friend class FormControls;
    KeptPlace(FormControls& form, Control& parent) : m_form(&form), m_parent(&parent) {}

    FormControls* m_form;
    Control* m_parent;
};

// A control of a form, declared with its place; the declaration is the whole
// of how it is made:  Member<TextBox> txtTotal{keptIn(FrameArmy), "txtTotal", "0"};
template <typename Kind>
class Member final : public Kind {
public:
    template <typename... Args>
    explicit Member(const Place& place, Args&&... args) : Kind(std::forward<Args>(args)...) {
        place.join(*this);
    }
    template <typename... Args>
    requires StatefulKind<Kind>
    explicit Member(const KeptPlace& place, Args&&... args) : Kind(std::forward<Args>(args)...) {
        place.join(*this);
    }
};

namespace detail {

template <typename Kind, typename PlaceOf, typename... Args, std::size_t... I>
std::array<Member<Kind>, sizeof...(I)> members(const PlaceOf& placeOf, const char* name,
                                               std::index_sequence<I...> /*unused*/, const Args&... args) {
    const auto placeAt = [&placeOf](std::size_t index) {
        if constexpr (std::is_invocable_v<PlaceOf, std::size_t>) {
            return placeOf(index);
        } else {
            return placeOf;
        }
    };
    return {Member<Kind>(placeAt(I), std::string(name) + "(" + std::to_string(I) + ")", args...)...};
}

}  // namespace detail

// Members name(0) to name(N-1), made in that order with the same further
// arguments; placeOf is their place, or gives each index its own.
template <typename Kind, std::size_t N, typename PlaceOf, typename... Args>
std::array<Member<Kind>, N> members(const PlaceOf& placeOf, const char* name, const Args&... args) {
    return detail::members<Kind>(placeOf, name, std::make_index_sequence<N>{}, args...);
}

// The controls of a form, listed as they are made: a base of the form, so
// the list exists before the members that join it.
class FormControls {
public:
    FormControls() = default;
    FormControls(const FormControls&) = delete;
    FormControls& operator=(const FormControls&) = delete;

    // Every control, containers before what they contain.
    const std::vector<Control*>& controls() const { return m_controls; }
    // A view that wants to hear of changes and of controls added later.
    void bind(ControlObserver* observer);

    // The controls made keptIn a container inside page, a control that stands
    // on the window; their states are the tab's state.
    const StatefulControls& statefulIn(const Control& page) const;

protected:
    Place onWindow() { return {*this, nullptr}; }
    Place in(Control& parent) { return {*this, &parent}; }
    KeptPlace keptIn(Control& parent) { return {*this, parent}; }

    void add(Control& control, Control* parent);

private:
    friend class Place;
    friend class KeptPlace;

    void keep(Control& control);

    std::vector<Control*> m_controls;
    std::map<const Control*, StatefulControls> m_stateful;
    ControlObserver* m_observer = nullptr;
};

}  // namespace haldrim
