#pragma once

#include <array>
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <tuple>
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
    template <StatefulKind Kind>
    void join(Kind& control) const;

private:
    friend class FormControls;
    KeptPlace(FormControls& form, Control& parent, StatefulControls& page)
        : m_form(&form), m_parent(&parent), m_page(&page) {}

    FormControls* m_form;
    Control* m_parent;
    StatefulControls* m_page;
};

// A control of a form, declared with its place; the declaration is the whole
// of how it is made:  Member<TextBox> txtTotal{keptIn(FrameArmy), "txtTotal", "0"};
template <typename Kind>
class Member final : public Kind {
public:
    // The name is made where the member is declared, from its literal.
    template <typename... Args>
    Member(const Place& place, std::string name, Args&&... args)
        : Kind(std::move(name), std::forward<Args>(args)...) {
        place.join(*this);
    }
    template <typename... Args>
    requires StatefulKind<Kind> Member(const KeptPlace& place, std::string name, Args&&... args)
        : Kind(std::move(name), std::forward<Args>(args)...) {
        place.join<Kind>(*this);
    }
};

namespace detail {

// A text argument once as a string, so that no element measures it again.
template <typename Arg>
auto storedArgument(const Arg& arg) {
    if constexpr (std::is_convertible_v<const Arg&, std::string_view>) {
        return std::string(arg);
    } else {
        return arg;
    }
}

template <typename Kind, typename PlaceOf, typename Arguments, std::size_t... I>
std::array<Member<Kind>, sizeof...(I)> members(const PlaceOf& placeOf, std::string_view name,
                                               const Arguments& arguments,
                                               std::index_sequence<I...> /*unused*/) {
    const auto placeAt = [&placeOf](std::size_t index) {
        if constexpr (std::is_invocable_v<PlaceOf, std::size_t>) {
            return placeOf(index);
        } else {
            return placeOf;
        }
    };
    const auto nameAt = [name](std::size_t index) {
        std::string element(name);
        element += '(';
        element += std::to_string(index);
        element += ')';
        return element;
    };
    const auto make = [&](std::size_t index) {
        return std::apply(
            [&](const auto&... args) { return Member<Kind>(placeAt(index), nameAt(index), args...); },
            arguments);
    };
    return {make(I)...};
}

}  // namespace detail

// Members name(0) to name(N-1), made in that order with the same further
// arguments; placeOf is their place, or gives each index its own.
template <typename Kind, std::size_t N, typename PlaceOf, typename... Args>
std::array<Member<Kind>, N> members(const PlaceOf& placeOf, std::string_view name, const Args&... args) {
    return detail::members<Kind>(placeOf, name, std::tuple{detail::storedArgument(args)...},
                                 std::make_index_sequence<N>{});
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
    KeptPlace keptIn(Control& parent) { return {*this, parent, statefulOf(parent)}; }

    void add(Control& control, Control* parent);

private:
    friend class Place;
    friend class KeptPlace;

    // The stateful controls of the page that is or holds control.
    StatefulControls& statefulOf(const Control& control);

    std::vector<Control*> m_controls;
    // Each page and its stateful controls; a form has few pages, and a list
    // keeps a page's controls in place while members join them.
    std::list<std::pair<const Control*, StatefulControls>> m_stateful;
    ControlObserver* m_observer = nullptr;
};

template <StatefulKind Kind>
void KeptPlace::join(Kind& control) const {
    m_form->add(control, m_parent);
    m_page->add(control);
}

}  // namespace haldrim
