/*
 * Walks a parsed JSON document and, wherever a key has a partner with Ci95 added to its name,
 * checks that the figure lies inside that interval. The walk hands each such pair to
 * expectInsideItsInterval, and both pass on the same counter, so a caller can tell whether any
 * interval was checked at all.
 */
#pragma once

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "JsonReading.h"

namespace haldrim::test {

// Each figure with a margin lies inside it: key, then keyCi95 as [low, high],
// both numbers (a NaN would be written null). A share's ends stay within 0 to 100.
inline void expectInsideItsInterval(const Json& figure, const Json& interval, const std::string& at,
                                    bool share, int& checked) {
    // An array of figures has an array of intervals, matched by index: [5, 7] goes with [[4, 6],
    // [6, 8]].
    if (figure.is_array()) {
        ASSERT_EQ(figure.size(), interval.size()) << at;
        for (std::size_t i = 0; i < figure.size(); ++i) {
            expectInsideItsInterval(figure[i], interval[i], at + "/" + std::to_string(i), share, checked);
        }
        return;
    }
    ASSERT_EQ(interval.size(), 2U) << at;
    ASSERT_TRUE(figure.is_number() && interval[0].is_number() && interval[1].is_number()) << at;
    const double low = interval[0].get<double>();
    const double high = interval[1].get<double>();
    EXPECT_LE(low, figure.get<double>()) << at;
    EXPECT_GE(high, figure.get<double>()) << at;
    if (share) {
        EXPECT_GE(low, 0.0) << at;
        EXPECT_LE(high, 100.0) << at;
    }
    // Reached only by a single figure with a well-formed interval, since a failed ASSERT returns
    // earlier.
    ++checked;
}

inline void expectFiguresInsideTheirIntervals(const Json& json, const std::string& at, int& checked) {
    if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            expectFiguresInsideTheirIntervals(json[i], at + "/" + std::to_string(i), checked);
        }
    }
    if (!json.is_object()) {
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (json.contains(key + "Ci95")) {
            // Decided by the key alone and then valid for all elements below it.
            const bool share = std::string_view(key).ends_with("Percent");
            expectInsideItsInterval(value, json[key + "Ci95"], at + "/" + key, share, checked);
        }
        expectFiguresInsideTheirIntervals(value, at + "/" + key, checked);
    }
}

}  // namespace haldrim::test
