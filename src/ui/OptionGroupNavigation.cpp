/*
 * Decides where the keyboard goes within a group of option buttons. Both lookups work on the group
 * sorted into reading order and pass over options that are hidden or disabled. They only return an
 * option, or nullptr; moving the focus or the selection is left to the caller.
 */
#include "ui/OptionGroupNavigation.h"

#include <algorithm>
#include <vector>

#include "form/Controls.h"

namespace haldrim {

namespace {

bool reachable(const OptionButton& option) {
    return option.visible() && option.enabled();
}

// Top to bottom, as the options are read, whatever order they joined in.
std::vector<OptionButton*> readingOrder(const OptionGroup& group) {
    std::vector<OptionButton*> order = group.members();
    std::stable_sort(order.begin(), order.end(), [](const OptionButton* a, const OptionButton* b) {
        const Rect& ra = a->geometry();
        const Rect& rb = b->geometry();
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return order;
}

}  // namespace

OptionButton* groupTabStop(const OptionGroup& group) {
    OptionButton* first = nullptr;
    for (OptionButton* option : readingOrder(group)) {
        if (!reachable(*option)) {
            continue;
        }
        // A selected option wins even when an earlier one was noted; if it is hidden or disabled
        // it was skipped above, and the first usable option stands in.
        if (option->selected()) {
            return option;
        }
        if (first == nullptr) {
            first = option;
        }
    }
    return first;
}

OptionButton* groupNeighbour(const OptionGroup& group, const OptionButton& from, int step) {
    const std::vector<OptionButton*> order = readingOrder(group);
    const auto at = std::find(order.begin(), order.end(), &from);
    if (at == order.end()) {
        return nullptr;
    }
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t start = at - order.begin();
    // Only the sign of step counts; 0 moves down like 1.
    const std::ptrdiff_t direction = step < 0 ? -1 : 1;
    // Stopping short of count keeps the search from coming back to the starting option.
    for (std::ptrdiff_t k = 1; k < count; ++k) {
        OptionButton* candidate =
            order[static_cast<std::size_t>(((start + direction * k) % count + count) % count)];
        // The index wraps both ways. In C++ the remainder of a negative number is negative, so
        // with 4 options, going up from 0 gives -1, and adding 4 before the second remainder gives
        // 3, the last one.
        if (reachable(*candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

}  // namespace haldrim
