/*
 * Checks how the window's client size is turned into the sizes of the tab strip and the army,
 * combat and misc frames. A test calls Form_Resize() with a size in twips and compares the eight
 * resulting widths and heights; the margins depend on the platform's twips per pixel. Other tests
 * check that nothing else moves, that minimizing is ignored and that odd input still gives usable
 * sizes.
 */
#include <cmath>
#include <limits>

#include "ShellFixture.h"

#include "ui/WindowLayout.h"

namespace haldrim::test {
namespace {

// The expected values are written as bare lists in this field order, the same order in which
// sizes() fills them, so a reordered field would silently change their meaning.
struct Sizes {
    float tabStripWidth, tabStripHeight;
    float armyWidth, armyHeight;
    float combatWidth, combatHeight;
    float miscWidth, miscHeight;
};

class WindowLayoutTest : public ShellFixture {
protected:
    Sizes sizes() {
        const MainForm& f = form();
        return {f.TabStrip.geometry().width,    f.TabStrip.geometry().height,
                f.FrameArmy.geometry().width,   f.FrameArmy.geometry().height,
                f.FrameCombat.geometry().width, f.FrameCombat.geometry().height,
                f.FrameMisc.geometry().width,   f.FrameMisc.geometry().height};
    }

    void expectSizes(const Sizes& expected) {
        const Sizes actual = sizes();
        // Exact comparison of floats works here because the expected sizes are whole numbers small
        // enough for a float to hold exactly.
        EXPECT_EQ(actual.tabStripWidth, expected.tabStripWidth);
        EXPECT_EQ(actual.tabStripHeight, expected.tabStripHeight);
        EXPECT_EQ(actual.armyWidth, expected.armyWidth);
        EXPECT_EQ(actual.armyHeight, expected.armyHeight);
        EXPECT_EQ(actual.combatWidth, expected.combatWidth);
        EXPECT_EQ(actual.combatHeight, expected.combatHeight);
        EXPECT_EQ(actual.miscWidth, expected.miscWidth);
        EXPECT_EQ(actual.miscHeight, expected.miscHeight);
    }

    // Every left and top position, which the layout must never move.
    std::vector<std::pair<float, float>> positions() {
        std::vector<std::pair<float, float>> result;
        for (const Control* control : form().controls()) {
            result.emplace_back(control->geometry().left, control->geometry().top);
        }
        return result;
    }
};

TEST_F(WindowLayoutTest, TheMarginIsFourPixelsHalvesToEven) {
    const struct {
        // Four times 15.125 is 60.5, which goes down to the even 60, while four times 15.375 is
        // 61.5, which goes up to the even 62.
        double twipsPerPixel;
        std::int32_t margin;
    } cases[] = {{15.0, 60}, {12.0, 48}, {15.125, 60}, {15.375, 62}, {0.0, 0}, {7.5, 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(layoutMargin(c.twipsPerPixel), c.margin) << c.twipsPerPixel;
    }
}

TEST_F(WindowLayoutTest, TheDesignSizeAtFifteenTwipsPerPixel) {
    program.Form_Resize(12840, 9600, false);
    // The margin is 60 here. The strip is 12840 - 60 = 12780 wide, the army frame 180 less at
    // 12600, and the misc frame 6480 less again at 6120.
    expectSizes({12780, 9495, 12600, 9000, 12600, 9120, 6120, 8520});
}

TEST_F(WindowLayoutTest, TwelveTwipsPerPixelShrinksEveryGap) {
    // Changed after the program was built, so the resize has to read the present value.
    platform.twipsX = 12.0;
    program.Form_Resize(12840, 9600, false);
    // The margin falls from 60 to 48. The strip gains those 12 twips once, the army and combat
    // frames twice and the misc frame four times: 6120 + 48 = 6168.
    expectSizes({12792, 9507, 12624, 9024, 12624, 9144, 6168, 8568});
}

TEST_F(WindowLayoutTest, TheClientSizeIsRoundedHalvesToEven) {
    program.Form_Resize(12840.5, 9601.5, false);
    // 12840.5 goes down to 12840, so the widths equal the design ones; 9601.5 goes up to 9602, so
    // each height grows by 2.
    expectSizes({12780, 9497, 12600, 9002, 12600, 9122, 6120, 8522});
}

TEST_F(WindowLayoutTest, EnlargingMovesNothingAndResizesOnlyTheFourBigControls) {
    const auto before = positions();
    std::vector<Rect> inner;
    for (const Control* control : form().controls()) {
        inner.push_back(control->geometry());
    }
    program.Form_Resize(20000, 15000, false);
    EXPECT_EQ(positions(), before);
    for (std::size_t i = 0; i < form().controls().size(); ++i) {
        const Control* control = form().controls()[i];
        if (control == &form().TabStrip || control == &form().FrameArmy || control == &form().FrameCombat ||
            control == &form().FrameMisc) {
            continue;
        }
        // The saved rectangles are matched by index, so this relies on the resize keeping the
        // form's list of controls in the same order.
        EXPECT_EQ(control->geometry(), inner[i]) << control->name();
    }
    expectSizes({19940, 14895, 19760, 14400, 19760, 14520, 13280, 13920});
}

TEST_F(WindowLayoutTest, MinimizedChangesNothing) {
    program.Form_Resize(12840, 9600, false);
    const Sizes before = sizes();
    const std::uint64_t revision = form().TabStrip.revision();
    program.Form_Resize(0, 0, true);
    // The revision must stay too, so that the strip does not count as changed by a minimize.
    EXPECT_EQ(form().TabStrip.revision(), revision);
    expectSizes(before);
    program.Form_Resize(12840, 9600, false);
    expectSizes(before);
}

TEST_F(WindowLayoutTest, TinyAndOddSizesNeverGoNegative) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double width, height, twipsPerPixel;
    } cases[] = {{0, 0, 15},      {100, 50, 15},      {-500, -500, 15},   {6500, 9600, 15},  {nan, nan, 15},
                 {inf, -inf, 15}, {12840, 9600, nan}, {12840, 9600, 1e9}, {12840, 9600, -15}};
    for (const auto& c : cases) {
        platform.twipsX = c.twipsPerPixel;
        program.Form_Resize(c.width, c.height, false);
        const Sizes s = sizes();
        for (const float size : {s.tabStripWidth, s.tabStripHeight, s.armyWidth, s.armyHeight, s.combatWidth,
                                 s.combatHeight, s.miscWidth, s.miscHeight}) {
            // The check for finite values also rules out infinity, which would pass the comparison
            // with zero.
            EXPECT_TRUE(std::isfinite(size) && size >= 0.0F)
                << c.width << " x " << c.height << " at " << c.twipsPerPixel << ": " << size;
        }
    }
}

TEST_F(WindowLayoutTest, TheMiscFrameFollowsTheClampedArmyFrame) {
    program.Form_Resize(6500, 9600, false);
    EXPECT_EQ(form().FrameArmy.geometry().width, 6260.0F);
    // The army frame is 6500 - 240 = 6260 wide, and 6480 less than that would be -220, so the misc
    // frame stops at 0.
    EXPECT_EQ(form().FrameMisc.geometry().width, 0.0F);
    program.Form_Resize(100, 100, false);
    // The strip keeps 100 - 60 = 40 of its width, but its height would be 100 - 105 = -5 and
    // becomes 0, as do the frames' sizes.
    expectSizes({40, 0, 0, 0, 0, 0, 0, 0});
}

}  // namespace
}  // namespace haldrim::test
