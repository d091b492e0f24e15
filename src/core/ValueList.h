#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace haldrim {

// The items of a combo box's list: either texts held one by one, or the
// signed texts of a range of whole numbers, worked out when asked for, so
// that the widest catalogue range costs no more than a short list.
class ValueList {
public:
    ValueList() = default;
    // Not explicit: a list is its items.
    ValueList(std::vector<std::string> items);
    ValueList(std::initializer_list<std::string> items);

    // The signed texts of low to high, rising; empty when high < low.
    static ValueList signedRange(int low, int high);

    struct Range {
        int low = 0;
        int high = 0;
    };
    // The ends of a list that signedRange made and nothing grew since; none
    // for a list of texts.
    std::optional<Range> range() const;

    std::size_t count() const { return m_rangeCount > 0 ? m_rangeCount : m_items.size(); }
    bool empty() const { return count() == 0; }
    // The text of item index, which must be below count().
    std::string item(std::size_t index) const;
    void append(std::string item);

    // Equal when they hold the same texts in the same order, however made.
    bool operator==(const ValueList& other) const;

private:
    std::vector<std::string> m_items;
    int m_rangeLow = 0;
    std::size_t m_rangeCount = 0;  // 0: the items are m_items
};

}  // namespace haldrim
