/*
 * Checks the order in which Tab visits the main form's controls. The fixture loads a whole program
 * on a fake platform, and namesInside narrows the form's Tab order to the visible controls of one
 * container, so that a test can compare plain lists of names. The order depends on where controls
 * lie on the form, which is why the expected lists read like rows from left to right and frames
 * from top to bottom.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "form/MainForm.h"
#include "session/Program.h"

#include "army/MiscModifiers.h"
#include "core/Random.h"
#include "ui/TabOrder.h"

namespace haldrim::test {
namespace {

// Climbs the chain of parents, so a control nested several frames deep counts as inside, while the
// container itself does not.
bool inside(const Control& control, const Control& container) {
    for (const Control* c = control.parent(); c != nullptr; c = c->parent()) {
        if (c == &container) {
            return true;
        }
    }
    return false;
}

class TabOrderTest : public ::testing::Test {
protected:
    TabOrderTest() {
        // Set ahead of Form_Load, so that loading already runs with this folder.
        platform.folder = "/nonexistent-haldrim-folder";
        program.Form_Load();
    }

    // The names of the visible focusable controls inside container, in Tab order.
    std::vector<std::string> namesInside(const Control& container) const {
        std::vector<std::string> names;
        for (const Control* control : tabOrder(form)) {
            if (control->visible() && inside(*control, container)) {
                names.push_back(control->name());
            }
        }
        return names;
    }

    // Stops at the shorter length, so a list with too few names fails the comparison instead of
    // being read past its end.
    static std::vector<std::string> prefix(const std::vector<std::string>& names, std::size_t count) {
        return {names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(count, names.size()))};
    }

    // Members are built in the order they are declared: program needs platform and random, and
    // form refers into program, so each has to come after what it uses.
    FakePlatform platform;
    ScriptedRandom random;
    Program program{platform, random};
    MainForm& form = program.form();
};

TEST_F(TabOrderTest, EveryFocusableControlComesOnce) {
    const std::vector<Control*> order = tabOrder(form);
    // The set drops repeats, so equal sizes mean that no control is listed twice. The loop then
    // checks that labels, frames and lines are left out and that the other controls are there.
    const std::set<Control*> unique(order.begin(), order.end());
    EXPECT_EQ(unique.size(), order.size());
    for (const Control* control : form.controls()) {
        const bool focusable = control->kind() != ControlKind::Label &&
                               control->kind() != ControlKind::Frame && control->kind() != ControlKind::Line;
        EXPECT_EQ(unique.count(const_cast<Control*>(control)), focusable ? 1U : 0U) << control->name();
    }
}

TEST_F(TabOrderTest, CombatTabReadsRowByRow) {
    const std::vector<std::string> names = namesInside(form.FrameCombat);
    EXPECT_EQ(prefix(names, 7),
              (std::vector<std::string>{"txtTotalMod(0)", "txtTotalMod(1)", "cmdRoll(0)", "txtResult(0)",
                                        "cmdRoll(1)", "txtResult(1)", "cmdRollAll"}));
    const std::vector<std::string> sideA = namesInside(form.frmSideA);
    EXPECT_EQ(prefix(sideA, 6), (std::vector<std::string>{"txtAName(0)", "txtANum(0)", "txtLoses(0)",
                                                          "txtAName(1)", "txtANum(1)", "txtLoses(1)"}));
    EXPECT_EQ(sideA.back(), "cmdApplyCasualties(0)");
}

TEST_F(TabOrderTest, UnitRowsGoTypeThenCount) {
    const std::vector<std::string> names = namesInside(form.FrameUnits);
    ASSERT_EQ(names.size(), 16U);
    // Two names belong to a row: row 3 has its type at index 6 and its count at 7.
    for (int i = 0; i < kUnitRows; ++i) {
        EXPECT_EQ(names[2 * i], "txtUnitType(" + std::to_string(i) + ")");
        EXPECT_EQ(names[2 * i + 1], "txtUnitNum(" + std::to_string(i) + ")");
    }
    EXPECT_EQ(namesInside(form.FrameArmy).front(), "txtArmyName");
}

// A frame's controls stay together, its options in their order top to bottom.
TEST_F(TabOrderTest, CategoryFramesKeepTheirControlsTogether) {
    const std::vector<std::string> army = namesInside(form.FrameArmy);
    for (int c = 0; c < kCategoryCount; ++c) {
        const std::vector<std::string> own = namesInside(form.FrameCategory[c]);
        // own.front() needs a list that is not empty. Its place in the army's list is where the
        // category's unbroken run of names has to start.
        ASSERT_FALSE(own.empty());
        const auto first = std::find(army.begin(), army.end(), own.front());
        ASSERT_NE(first, army.end());
        EXPECT_TRUE(std::equal(own.begin(), own.end(), first)) << "category " << c;
    }
    EXPECT_EQ(namesInside(form.FrameCategory[4]),
              (std::vector<std::string>{"cmbOpt(4)", "opt(20)", "opt(21)", "opt(22)", "opt(23)", "opt(24)",
                                        "opt(39)", "opt(40)"}));
}

// Each combo box overlaps its check box's end and the rows overlap by a pixel,
// so no gap separates them: the order falls back to top, then left.
TEST_F(TabOrderTest, MiscRowsGoCheckBoxThenValue) {
    for (int row = 0; row < 3; ++row) {
        form.addMiscRow();
    }
    // The rows have to be placed before the order is read, because the order is worked out from
    // positions.
    PositionMiscMod(form);
    EXPECT_EQ(namesInside(form.FrameMisc),
              (std::vector<std::string>{"chkMisc(1)", "cmbMisc(1)", "chkMisc(2)", "cmbMisc(2)", "chkMisc(3)",
                                        "cmbMisc(3)"}));
}

}  // namespace
}  // namespace haldrim::test
