/*
 * Checks the main form as it stands right after construction, and how it grows when controls are
 * added later. The first group of tests reads the form's list of controls, its parent links,
 * option groups, initial texts and per-tab stateful lists, and compares them with tables or with
 * sets worked out from the parent links. The later tests add rows, labels, frames and lines, and
 * follow them through the same list and through a bound observer.
 */
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "RecordingObserver.h"
#include "StaticControls.h"
#include "ValueListPrinter.h"
#include "form/MainForm.h"

namespace haldrim {
namespace {

using test::RecordingObserver;

// The platform and the random source are declared before the form because its constructor takes
// them. Members are destroyed in reverse order, so the form also goes before both.
class MainFormTest : public testing::Test {
protected:
    test::FakePlatform platform;
    ScriptedRandom random;
    MainForm form{platform, random};
};

TEST_F(MainFormTest, ListsEveryControlOnceAndParentsFirst) {
    std::map<const Control*, std::size_t> position;
    const auto& controls = form.controls();
    // The map remembers where each control stands in the list; emplace refuses a key it already
    // has, which is how a control listed twice is found.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(position.emplace(controls[i], i).second) << controls[i]->name() << " listed twice";
    }
    std::set<std::string> roots;
    for (const Control* control : controls) {
        if (control->parent() == nullptr) {
            roots.insert(control->name());
            continue;
        }
        const auto parent = position.find(control->parent());
        ASSERT_NE(parent, position.end()) << control->name() << " has an unlisted parent";
        // A parent has to stand before its children, so that one pass from front to back meets
        // each container before its contents.
        EXPECT_LT(parent->second, position[control]) << control->name();
    }
    EXPECT_EQ(roots, (std::set<std::string>{"TabStrip", "FrameArmy", "FrameCombat"}));
}

TEST_F(MainFormTest, OptionButtonsSitInTheirCategoryFrames) {
    // Category of each option index; -1 for the indices without a button.
    std::array<int, kOptionCount> category{};
    // Both ends of the range count, so assign(0, 3, 0) covers four options.
    const auto assign = [&](int first, int last, int c) {
        for (int i = first; i <= last; ++i) {
            category[static_cast<std::size_t>(i)] = c;
        }
    };
    assign(0, 3, 0);
    assign(4, 6, 1);
    assign(7, 12, 2);
    assign(13, 19, 3);
    assign(20, 24, 4);
    // Category 4 is made of two separate ranges, 20 to 24 and 39 to 40, with other options between
    // them. No range names category 6, so its group is expected to be empty.
    assign(39, 40, 4);
    assign(25, 29, 5);
    assign(30, 38, -1);
    assign(41, 46, 7);

    // Filled in ascending option order, so the comparison at the end checks the order of each
    // group's members as well as which they are.
    std::array<std::vector<const OptionButton*>, kCategoryCount> expectedMembers;
    for (int i = 0; i < kOptionCount; ++i) {
        SCOPED_TRACE(i);
        const int c = category[static_cast<std::size_t>(i)];
        const auto& button = form.opt[static_cast<std::size_t>(i)];
        // An index without a button holds a null pointer, so code that walks opt has to test the
        // entry before using it.
        if (c < 0) {
            EXPECT_EQ(button, nullptr);
            continue;
        }
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->name(), "opt(" + std::to_string(i) + ")");
        EXPECT_EQ(button->parent(), &form.FrameCategory[static_cast<std::size_t>(c)]);
        EXPECT_FALSE(button->selected());
        expectedMembers[static_cast<std::size_t>(c)].push_back(button.get());
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        const auto& members = form.optGroup[static_cast<std::size_t>(c)].members();
        EXPECT_EQ(std::vector<const OptionButton*>(members.begin(), members.end()),
                  expectedMembers[static_cast<std::size_t>(c)])
            << "category " << c;
    }
}

// Options 20 and 40 both belong to category 4, so selecting 40 clears 20 across the gap in the
// indices. Option 25 belongs to category 5 and keeps its selection.
TEST_F(MainFormTest, LeadershipButtonsAboveTwentyFourShareTheGroup) {
    form.opt[20]->setSelected(true);
    form.opt[25]->setSelected(true);
    form.opt[40]->setSelected(true);
    EXPECT_FALSE(form.opt[20]->selected());
    EXPECT_TRUE(form.opt[25]->selected());
    EXPECT_TRUE(form.opt[40]->selected());
}

// One row of the table below: a label for the failure message, the control's text by reference,
// and the text it should start with.
struct InitialText {
    const char* what;
    const std::string& actual;
    const char* expected;
};

TEST_F(MainFormTest, StartsWithItsInitialTexts) {
    const InitialText texts[] = {
        {"txtArmyName", form.txtArmyName.text(), ""},
        {"lblOtherLevel", form.lblOtherLevel.caption(), "0"},
        {"lblLevelBonus", form.lblLevelBonus.caption(), "+0"},
        {"lblRatio", form.lblRatio.caption(), "1:1"},
        {"lblRatioBonus", form.lblRatioBonus.caption(), "+0"},
        {"txtTotal", form.txtTotal.text(), "0"},
        {"txtTotalNo", form.txtTotalNo.text(), "0"},
        {"txtTotalMod(0)", form.txtTotalMod[0].text(), "0"},
        {"txtTotalMod(1)", form.txtTotalMod[1].text(), "0"},
        {"txtResult(0)", form.txtResult[0].text(), "0"},
        {"txtResult(1)", form.txtResult[1].text(), "0"},
        {"lblWinner", form.lblWinner.caption(), " Side A "},
        {"lblWinBy", form.lblWinBy.caption(), "0"},
        {"txtCasRollBonus", form.txtCasRollBonus.text(), "0"},
        {"txtLoserCasualty", form.txtLoserCasualty.text(), "0"},
        {"lblLoserPercent", form.lblLoserPercent.caption(), "0%"},
        {"txtVictorCasRoll", form.txtVictorCasRoll.text(), "0"},
        {"lblCasRange", form.lblCasRange.caption(), "0 to 0"},
        {"txtVictorCasPercent", form.txtVictorCasPercent.text(), "0"},
        {"txtVictorCas", form.txtVictorCas.text(), "0"},
        {"cmbLevel", form.cmbLevel.text(), "1"},
    };
    for (const InitialText& t : texts) {
        EXPECT_EQ(t.actual, t.expected) << t.what;
    }
    // These combo boxes show a text while their lists are still empty, so the text need not be one
    // of the items.
    for (const ComboBox& combo : form.cmbOpt) {
        EXPECT_EQ(combo.text(), "0") << combo.name();
        EXPECT_TRUE(combo.items().empty()) << combo.name();
    }
    for (int i = 0; i < kLossRows; ++i) {
        EXPECT_EQ(form.txtAName[static_cast<std::size_t>(i)].text(), "") << i;
        EXPECT_EQ(form.txtANum[static_cast<std::size_t>(i)].text(), "0") << i;
        EXPECT_EQ(form.txtLoses[static_cast<std::size_t>(i)].text(), "0") << i;
    }
    // The level list runs from 1 to 20 in order, as plain numbers.
    std::vector<std::string> levels;
    for (int level = 1; level <= 20; ++level) {
        levels.push_back(std::to_string(level));
    }
    EXPECT_EQ(form.cmbLevel.items(), levels);
    EXPECT_EQ(form.selectedTab(), kTabSideA);
}

// One index runs over the rows of both sides: those below kUnitRows lie in frmSideA and the rest
// in Frame8. The two casualty buttons are split the same way, by index 0 and 1.
TEST_F(MainFormTest, LossRowsBelongToTheirSidesFrames) {
    for (int i = 0; i < kLossRows; ++i) {
        const Frame& side = i < kUnitRows ? form.frmSideA : form.Frame8;
        const auto index = static_cast<std::size_t>(i);
        EXPECT_EQ(form.txtAName[index].parent(), &side) << i;
        EXPECT_EQ(form.txtANum[index].parent(), &side) << i;
        EXPECT_EQ(form.txtLoses[index].parent(), &side) << i;
    }
    EXPECT_EQ(form.cmdApplyCasualties[0].parent(), &form.frmSideA);
    EXPECT_EQ(form.cmdApplyCasualties[1].parent(), &form.Frame8);
}

// Climbs the parent links from the control's own parent, so a control in nested frames counts as
// on the page, while the page itself does not. The climb ends at a control without a parent.
bool onPage(const Control& control, const Control& page) {
    for (const Control* part = control.parent(); part != nullptr; part = part->parent()) {
        if (part == &page) {
            return true;
        }
    }
    return false;
}

// A tab's control that handlers or the user write is in the tab's state:
// its member is made keptIn its container, never only in it. The catalogue's
// rows, made later, the tab's state holds on their own.
TEST_F(MainFormTest, EveryStatefulControlOfATabIsInItsTabsState) {
    const std::set<ControlKind> statefulKinds{ControlKind::Label,        ControlKind::TextBox,
                                              ControlKind::RichTextBox,  ControlKind::CheckBox,
                                              ControlKind::OptionButton, ControlKind::ComboBox};
    for (const Control* page :
         {static_cast<Control*>(&form.FrameArmy), static_cast<Control*>(&form.FrameCombat)}) {
        SCOPED_TRACE(page->name());
        std::set<const Control*> expected;
        for (const Control* control : form.controls()) {
            // The parent itself is compared here, so this leaves out the direct children of
            // FrameMisc and would still count controls nested deeper in it.
            if (onPage(*control, *page) && control->parent() != &form.FrameMisc &&
                statefulKinds.contains(control->kind())) {
                expected.insert(control);
            }
        }
        const StatefulControls& stateful = form.statefulIn(*page);
        std::vector<const Control*> kept;
        // The stateful list is split by kind, so the lists of the six kinds named above are joined
        // into one before comparing. A kind added to statefulKinds needs its line here too.
        kept.insert(kept.end(), stateful.of<Label>().begin(), stateful.of<Label>().end());
        kept.insert(kept.end(), stateful.of<TextBox>().begin(), stateful.of<TextBox>().end());
        kept.insert(kept.end(), stateful.of<RichTextBox>().begin(), stateful.of<RichTextBox>().end());
        kept.insert(kept.end(), stateful.of<CheckBox>().begin(), stateful.of<CheckBox>().end());
        kept.insert(kept.end(), stateful.of<OptionButton>().begin(), stateful.of<OptionButton>().end());
        kept.insert(kept.end(), stateful.of<ComboBox>().begin(), stateful.of<ComboBox>().end());
        // Comparing sets finds a control that is missing or does not belong, but a set swallows
        // duplicates. The comparison of sizes after it finds a control kept twice.
        EXPECT_EQ(std::set<const Control*>(kept.begin(), kept.end()), expected);
        EXPECT_EQ(kept.size(), expected.size()) << "a control is kept once";
        // Two empty sets would compare equal, so this lower bound keeps the test from passing when
        // the filter above matches next to nothing.
        EXPECT_GT(expected.size(), 60U);
    }
}

TEST(MainFormLocale, TakesTheSeparatorsFromThePlatform) {
    test::FakePlatform platform;
    // Both separators are set before the form is constructed, and nothing is called on the form
    // afterwards, so the constructor itself has to read them.
    platform.decimal = ",";
    platform.thousands = ".";
    ScriptedRandom random;
    const MainForm form(platform, random);
    EXPECT_EQ(form.locale.decimalSeparator, ",");
    EXPECT_EQ(form.locale.thousandsSeparator, ".");
}

// Row 0 is a hidden template that exists from the start. addMiscRow makes a check box and a combo
// box at the template's current geometry, names them after the next index and gives them FrameMisc
// as parent.
TEST_F(MainFormTest, MiscRowsCopyTheTemplateAndJoinTheList) {
    ASSERT_EQ(form.chkMisc.size(), 1U);
    EXPECT_FALSE(form.chkMisc[0]->visible());
    EXPECT_FALSE(form.cmbMisc[0]->visible());
    // A row made after the template moved follows the template's new place.
    const Rect checkPlace{100, 200, 3000, 255};
    const Rect comboPlace{3100, 190, 700, 315};
    form.chkMisc[0]->setGeometry(checkPlace);
    form.cmbMisc[0]->setGeometry(comboPlace);
    // The size before the call is also the index of the first control added, so the check box is
    // expected there and the combo box right after it.
    const std::size_t before = form.controls().size();

    const auto [check, combo] = form.addMiscRow();

    ASSERT_EQ(form.chkMisc.size(), 2U);
    EXPECT_EQ(form.chkMisc[1].get(), check);
    EXPECT_EQ(form.cmbMisc[1].get(), combo);
    EXPECT_EQ(check->name(), "chkMisc(1)");
    EXPECT_EQ(combo->name(), "cmbMisc(1)");
    EXPECT_EQ(check->geometry(), checkPlace);
    EXPECT_EQ(combo->geometry(), comboPlace);
    EXPECT_EQ(check->parent(), &form.FrameMisc);
    EXPECT_EQ(combo->parent(), &form.FrameMisc);
    ASSERT_EQ(form.controls().size(), before + 2);
    EXPECT_EQ(form.controls()[before], check);
    EXPECT_EQ(form.controls()[before + 1], combo);

    // The number in the name is the row's index in the array: the template is 0, the row above is
    // 1 and this one is 2.
    EXPECT_EQ(form.addMiscRow().second->name(), "cmbMisc(2)");
}

TEST_F(MainFormTest, ABoundObserverHearsOfChangesAndNewControls) {
    RecordingObserver observer;
    form.bind(&observer);
    form.txtResult[0].setText("12");
    form.txtResult[0].setText("13");
    // Two changes to the same control in a row are reported once, so an observer has to read the
    // control's current text when it acts and not count the calls.
    EXPECT_EQ(observer.changed, std::vector<Control*>{&form.txtResult[0]});

    const auto [check, combo] = form.addMiscRow();
    Label& label = form.addLabel(form.FrameCombat, "Winner:", {10, 20, 30, 40});
    EXPECT_EQ(observer.added, (std::vector<Control*>{check, combo, &label}));
    EXPECT_EQ(label.caption(), "Winner:");
    EXPECT_EQ(label.parent(), &form.FrameCombat);

    // Dropping txtResult(0) from the record leaves just the changes to the three controls added
    // above, which shows that they report to the bound observer too.
    observer.changed.clear();
    combo->setText("+1");
    check->setChecked(true);
    label.setCaption("Loser:");
    EXPECT_EQ(observer.changed, (std::vector<Control*>{combo, check, &label}));
}

TEST_F(MainFormTest, StaticControlsTakeTheirPlaceAndParent) {
    Frame& frame = test::addFrame(form, form.FrameCombat, "Roll Battle", {1, 2, 3, 4});
    Line& line = test::addLine(form, frame, 0x808080, {5, 6, 7, 8});
    EXPECT_EQ(frame.caption(), "Roll Battle");
    EXPECT_EQ(frame.geometry(), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(line.parent(), &frame);
    EXPECT_EQ(line.color(), 0x808080U);
    EXPECT_EQ(line.geometry(), (Rect{5, 6, 7, 8}));
    // A control added after construction goes to the end of the list, and its frame was added just
    // before it, so parents still come first.
    EXPECT_EQ(form.controls().back(), &line);
}

}  // namespace
}  // namespace haldrim
