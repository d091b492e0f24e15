/*
 * Checks how chart axes are thinned when labels would crowd: which bars along the category axis
 * get a label, and which tick interval and top the value axis gets. Both tests walk a table of
 * cases, and the case's description is printed when it fails.
 */
#include <gtest/gtest.h>
#include <vector>

#include "ui/ChartAxisLabels.h"

namespace haldrim::test {
namespace {

struct StepCase {
    const char* what;
    std::vector<double> widths;
    double spacing;
    std::size_t step;
};

// Centred labels need half of both widths plus the gap of 5. With the 90 wide label, step 2 would
// put it 40 from its neighbour where 55 are needed; step 3 labels bars 0 and 3 and skips it.
const StepCase kStepCases[] = {
    {"room for all", {20, 20, 20, 20}, 30, 1},
    {"exactly the gap left", {20, 20, 20}, 25, 1},
    {"one pixel short", {20, 20, 20}, 24.9, 2},
    {"a wide label is left out", {10, 10, 10, 10, 90}, 20, 3},
    {"every third", std::vector<double>(12, 40), 16, 3},
    {"nowhere near", {60, 60, 60}, 5, 3},
    {"a single bar", {500}, 5, 1},
    {"no bars", {}, 5, 1},
};

TEST(CategoryLabelStepTest, LabelsEveryBarThatLeavesTheGapToItsNeighbour) {
    for (const StepCase& c : kStepCases) {
        EXPECT_EQ(categoryLabelStep(c.widths, c.spacing, 5.0), c.step) << c.what;
    }
}

struct TicksCase {
    const char* what;
    double highest;
    double length;
    double interval;
    double top;
};

const TicksCase kTicksCases[] = {
    {"a tall axis ticks every percent", 5.5, 400, 1, 6},
    {"a short one every two", 5.5, 100, 2, 6},
    {"shorter still every five", 5.5, 60, 5, 10},
    {"tens once ones are too close", 55, 200, 10, 60},
    {"twenties", 55, 100, 20, 60},
    {"never finer than the least", 0.3, 400, 1, 1},
    {"nothing to show", 0, 400, 1, 1},
    {"no room keeps the two ends", 60, 10, 100, 100},
};

TEST(ValueTicksTest, TheFinestRoundIntervalWhoseLabelsKeepTheirDistance) {
    for (const TicksCase& c : kTicksCases) {
        const ValueTicks ticks = valueTicks(c.highest, c.length, 30.0, 1.0);
        EXPECT_EQ(ticks.interval, c.interval) << c.what;
        EXPECT_EQ(ticks.top, c.top) << c.what;
    }
}

}  // namespace
}  // namespace haldrim::test
