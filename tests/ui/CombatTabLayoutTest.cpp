/*
 * Lays out the combat tab afresh for each test, on a form built with a fake platform and scripted
 * random numbers, and compares the controls with fixed expectations. Some tests pin exact places
 * and captions, while the last one checks rules for the tab as a whole and so also notices
 * controls that no table names. The helpers find their controls by walking form.controls() and
 * following parent pointers. Places are relative to the container that directly holds a control,
 * so a rectangle means little without its parent.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "form/MainForm.h"

#include "core/Random.h"
#include "ui/CombatTabLayout.h"

namespace haldrim::test {
namespace {

class CombatTabLayoutTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the layout starts from a new form. The
    // frame is sized here because the fit test measures its direct children against this 12255 by
    // 8895 area.
    void SetUp() override {
        form.FrameCombat.setGeometry({120, 360, 12255, 8895});
        layoutCombatTab(form);
    }

    // The captions of the labels directly inside a container, in creation order.
    std::vector<std::string> labelsIn(const Control& container) const {
        std::vector<std::string> captions;
        for (const Control* control : form.controls()) {
            if (control->parent() == &container && control->kind() == ControlKind::Label) {
                // The cast relies on the kind check just above; for another kind of control it
                // would be undefined behaviour.
                const std::string& caption = static_cast<const Label*>(control)->caption();
                // A label with a name of its own is left out, so the expected lists hold just the
                // captions of controls named "label".
                if (control->name() == "label") {
                    captions.push_back(caption);
                }
            }
        }
        return captions;
    }

    // Climbs from the parent, not from the control itself, so a container is not inside itself.
    // Nested frames count at any depth, and a control without a parent gives false.
    static bool inside(const Control& control, const Control& container) {
        for (const Control* parent = control.parent(); parent != nullptr; parent = parent->parent()) {
            if (parent == &container) {
                return true;
            }
        }
        return false;
    }

    // More than a pixel of one covers the other; the column captions of the
    // loss rows reach one pixel into the first row by design.
    static bool overlap(const Rect& a, const Rect& b) {
        // The shared width and height are negative when the rectangles lie apart. A column caption
        // at 240 with height 255 ends at 495 and the first row starts at 480, so they share 15,
        // which is not more than kPixel and does not count.
        constexpr float kPixel = 15.0F;
        const float width = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
        const float height = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
        return width > kPixel && height > kPixel;
    }

    // Members are built in the order of declaration, so platform and random must stay above form,
    // whose constructor takes them.
    FakePlatform platform;
    ScriptedRandom random;
    MainForm form{platform, random};
};

TEST_F(CombatTabLayoutTest, ApplyCasualtiesFrameAndRowsStandWhereTheyMustAndSimulateBelow) {
    EXPECT_EQ(form.Frame7.geometry(), (Rect{120, 2040, 8775, 5895}));
    EXPECT_EQ(form.frmSideA.geometry(), (Rect{120, 1800, 4215, 3855}));
    EXPECT_EQ(form.Frame8.geometry(), (Rect{4440, 1800, 4215, 3855}));
    EXPECT_EQ(form.cmdSimulate.geometry(), (Rect{120, 8040, 2175, 495}));
    // The parent is checked as well because the same numbers in another frame would be another
    // spot. Frame7 ends at 2040 + 5895 = 7935, so the button at 8040 starts 105 below it.
    EXPECT_EQ(form.cmdSimulate.parent(), &form.FrameCombat);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(form.cmdApplyCasualties[side].geometry(), (Rect{2280, 3360, 1695, 375}));
        for (int k = 0; k < kUnitRows; ++k) {
            // Both sides share one array per column: side 0 has the first kUnitRows entries and
            // side 1 the next. The top depends on k alone, so row k stands equally high on both
            // sides; k = 2 gives 480 + 720 = 1200.
            const int i = kUnitRows * side + k;
            const float top = 480.0F + 360.0F * static_cast<float>(k);
            EXPECT_EQ(form.txtAName[i].geometry(), (Rect{120, top, 1695, 285})) << i;
            EXPECT_EQ(form.txtANum[i].geometry(), (Rect{2040, top, 855, 285})) << i;
            EXPECT_EQ(form.txtLoses[i].geometry(), (Rect{3120, top, 855, 285})) << i;
        }
    }
}

TEST_F(CombatTabLayoutTest, ColumnCaptionsHeadEachSidesRows) {
    for (const Frame* side : {&form.frmSideA, &form.Frame8}) {
        EXPECT_EQ(labelsIn(*side), (std::vector<std::string>{"Unit Name:", "Had:", "Loses:"}));
        std::vector<Rect> places;
        // Collected in the same order as labelsIn collects captions, so the first place belongs to
        // "Unit Name:", the second to "Had:" and the third to "Loses:". The left edges and widths
        // match those of the text boxes beneath.
        for (const Control* control : form.controls()) {
            if (control->parent() == side && control->name() == "label") {
                places.push_back(control->geometry());
            }
        }
        EXPECT_EQ(places,
                  (std::vector<Rect>{{120, 240, 1695, 255}, {2040, 240, 855, 255}, {3120, 240, 855, 255}}));
    }
}

TEST_F(CombatTabLayoutTest, StaticLabelsSitInTheirFrames) {
    EXPECT_EQ(labelsIn(form.FrameCombat),
              (std::vector<std::string>{"Army Side A Total Modifier:", "Army Side B Total Modifier:"}));
    EXPECT_EQ(labelsIn(form.FrameRollBattle),
              (std::vector<std::string>{"Side A Gets:", "Side B Gets:", "Winner:", "by", "points"}));
    EXPECT_EQ(labelsIn(form.FrameDescription),
              (std::vector<std::string>{"Loser's Casualties", "Victor's Casualties"}));
    // Texts are compared exactly and in creation order, so the blank at the end of "Loser's
    // Casualties: " counts, and creating the labels in another order fails the test.
    EXPECT_EQ(
        labelsIn(form.Frame7),
        (std::vector<std::string>{
            "Loser's Casualties: ", "percent",
            "Note: If the +5 or -5 box is checked, the victor must click reroll.  Uncheck these before the "
            "next battle",
            "Victor's Casualty Roll:", "(with bonus:)", "Victor's Casualties (Roll", "% of loser's", "is",
            "%"}));
}

TEST_F(CombatTabLayoutTest, ControlsAndFramesHaveTheirCaptions) {
    const struct {
        std::string caption;
        std::string expected;
    } cases[] = {
        {form.cmdRoll[0].caption(), "Roll For Side A"},
        {form.cmdRoll[1].caption(), "Roll For Side B"},
        {form.cmdRollAll.caption(), "Roll All"},
        {form.cmdRollCasualty.caption(), "Roll"},
        {form.cmdRollVictorCas.caption(), "Roll"},
        {form.chkPlus5.caption(), "+5"},
        {form.chkPlus5.toolTip(), "Add +5 to roll"},
        {form.chkMinus5.caption(), "-5"},
        {form.chkMinus5.toolTip(), "Subtract -5 from roll"},
        {form.cmdApplyCasualties[0].caption(), "Apply Casualties"},
        {form.cmdApplyCasualties[1].caption(), "Apply Casualties"},
        {form.cmdSimulate.caption(), "Simulate N Battles"},
        {form.FrameRollBattle.caption(), "Roll Battle"},
        {form.FrameDescription.caption(), "Description of Battle"},
        {form.Frame7.caption(), "Apply Casualties"},
        {form.frmSideA.caption(), "Side A"},
        {form.Frame8.caption(), "Side B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.caption, c.expected);
    }
}

// A tab that reads well: nothing of the combat tab sticks out of its container
// at the design size, and no two controls of one container cover each other.
TEST_F(CombatTabLayoutTest, ControlsFitTheirContainersWithoutOverlapping) {
    std::vector<const Control*> controls;
    for (const Control* control : form.controls()) {
        if (inside(*control, form.FrameCombat)) {
            controls.push_back(control);
        }
    }
    // Guards the loops below, which would pass without checking anything if the list came out
    // empty.
    ASSERT_GT(controls.size(), 80U);
    for (const Control* control : controls) {
        const Rect& place = control->geometry();
        // The right and bottom edges are compared with the size of the container, not with its
        // position, because a child's place starts from its container's corner.
        const Rect& container = control->parent()->geometry();
        EXPECT_GT(place.width, 0) << control->name();
        EXPECT_GT(place.height, 0) << control->name();
        EXPECT_GE(place.left, 0) << control->name();
        EXPECT_GE(place.top, 0) << control->name();
        EXPECT_LE(place.left + place.width, container.width)
            << control->name() << " in " << control->parent()->name();
        EXPECT_LE(place.top + place.height, container.height)
            << control->name() << " in " << control->parent()->name();
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 takes each pair once and never compares a control with itself. Only
        // controls with the same parent are compared, since places in different containers have
        // different origins.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = *controls[i];
            const Control& b = *controls[j];
            if (a.parent() == b.parent()) {
                EXPECT_FALSE(overlap(a.geometry(), b.geometry()))
                    << a.name() << " ("
                    << (a.kind() == ControlKind::Label ? static_cast<const Label&>(a).caption() : "")
                    << ") and " << b.name() << " in " << a.parent()->name();
            }
        }
    }
}

}  // namespace
}  // namespace haldrim::test
