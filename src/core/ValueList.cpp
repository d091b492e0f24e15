/*
 * Keeps a list either as stored texts or as a low end and a count from which each text is
 * computed. A nonzero count selects the range form, and the methods branch on it. Appending turns
 * a range into stored texts for good.
 */
#include "core/ValueList.h"

#include <cstdint>
#include <utility>

#include "core/NumberText.h"

namespace haldrim {

ValueList::ValueList(std::vector<std::string> items) : m_items(std::move(items)) {}

ValueList::ValueList(std::initializer_list<std::string> items) : m_items(items) {}

ValueList ValueList::signedRange(int low, int high) {
    ValueList list;
    if (high >= low) {
        list.m_rangeLow = low;
        // Widened before subtracting, since the full int range would overflow int; -2 to 3 gives 5
        // + 1 = 6 items.
        list.m_rangeCount = static_cast<std::size_t>(static_cast<std::int64_t>(high) - low) + 1;
    }
    return list;
}

std::optional<ValueList::Range> ValueList::range() const {
    if (m_rangeCount == 0) {
        return std::nullopt;
    }
    const std::int64_t high =
        static_cast<std::int64_t>(m_rangeLow) + static_cast<std::int64_t>(m_rangeCount) - 1;
    return Range{m_rangeLow, static_cast<int>(high)};
}

std::string ValueList::item(std::size_t index) const {
    if (m_rangeCount > 0) {
        return SignedText(static_cast<std::int64_t>(m_rangeLow) + static_cast<std::int64_t>(index));
    }
    return m_items[index];
}

void ValueList::append(std::string item) {
    if (m_rangeCount > 0) {
        std::vector<std::string> items;
        items.reserve(m_rangeCount + 1);
        for (std::size_t i = 0; i < m_rangeCount; ++i) {
            // item() still reads the range here, so the count may be cleared only after this loop.
            items.push_back(this->item(i));
        }
        m_items = std::move(items);
        m_rangeCount = 0;
    }
    m_items.push_back(std::move(item));
}

bool ValueList::operator==(const ValueList& other) const {
    // Two ranges compare by their ends without making texts; a range and a stored list are
    // compared text by text.
    if (m_rangeCount > 0 && other.m_rangeCount > 0) {
        return m_rangeLow == other.m_rangeLow && m_rangeCount == other.m_rangeCount;
    }
    if (count() != other.count()) {
        return false;
    }
    for (std::size_t i = 0; i < count(); ++i) {
        if (item(i) != other.item(i)) {
            return false;
        }
    }
    return true;
}

}  // namespace haldrim
