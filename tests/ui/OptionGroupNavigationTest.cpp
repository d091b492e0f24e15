/*
 * Checks which option of a group Tab lands on and where the arrow keys lead from there. The tests
 * select, disable or hide options on the fixture's form and then ask groupTabStop or
 * groupNeighbour, comparing the addresses of the buttons.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "form/MainForm.h"

#include "ui/OptionGroupNavigation.h"

namespace haldrim::test {
namespace {

class OptionGroupNavigationTest : public ShellFixture {
protected:
    OptionButton& opt(int index) { return *form().opt[index]; }
    const OptionGroup& leadership() { return form().optGroup[4]; }
};

// Disabling the selected option takes the stop away from it, and the first option that is enabled
// and visible gets it: 20, then 21 once 20 is hidden.
TEST_F(OptionGroupNavigationTest, TheTabStopIsTheSelectedOptionElseTheFirst) {
    EXPECT_EQ(groupTabStop(leadership()), &opt(20));
    opt(39).setSelected(true);
    EXPECT_EQ(groupTabStop(leadership()), &opt(39));
    opt(39).setEnabled(false);
    EXPECT_EQ(groupTabStop(leadership()), &opt(20));
    opt(20).setVisible(false);
    EXPECT_EQ(groupTabStop(leadership()), &opt(21));
}

// Leadership's last two options come from a second range of indexes, yet
// they follow its others down the frame.
TEST_F(OptionGroupNavigationTest, ArrowsGoDownAndUpTheFrameAndRoundItsEnds) {
    const struct {
        int from;
        int step;
        int to;
    } cases[] = {{23, 1, 24},  {24, 1, 39},  {39, 1, 40}, {40, 1, 20},
                 {20, -1, 40}, {39, -1, 24}, {0, 1, 1},   {3, 1, 0}};
    // Indexes below 4 are looked up in group 0, the others in leadership.
    for (const auto& c : cases) {
        OptionButton* next =
            groupNeighbour(c.from < 4 ? form().optGroup[0] : leadership(), opt(c.from), c.step);
        ASSERT_NE(next, nullptr) << c.from;
        EXPECT_EQ(next, &opt(c.to)) << c.from << " by " << c.step;
    }
}

// With 24 disabled and 39 hidden, a step from 23 runs on to 40. Where no other option can be
// reached the answer is null, not the starting option.
TEST_F(OptionGroupNavigationTest, ArrowsPassOverOptionsThatCannotBeReached) {
    opt(24).setEnabled(false);
    opt(39).setVisible(false);
    EXPECT_EQ(groupNeighbour(leadership(), opt(23), 1), &opt(40));
    EXPECT_EQ(groupNeighbour(leadership(), opt(40), -1), &opt(23));
    EXPECT_EQ(groupNeighbour(leadership(), opt(0), 1), nullptr) << "not of this group";
    for (int i : {0, 1, 2}) {
        opt(i).setEnabled(false);
    }
    EXPECT_EQ(groupNeighbour(form().optGroup[0], opt(3), 1), nullptr);
}

}  // namespace
}  // namespace haldrim::test
