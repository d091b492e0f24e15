/*
 * Pins down what form controls do when code changes them: which handlers run, how often and in
 * what order, and what the observer hears. Setters run their handler even for an unchanged value,
 * while the observer is told once and then not again until the control is acknowledged. The later
 * tests cover option groups, which keep at most one button selected, combo boxes, whose picks and
 * steps run onClick while setting the text runs onChange, and the search for a help topic through
 * parent controls.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "RecordingObserver.h"
#include "ValueListPrinter.h"
#include "form/Controls.h"

namespace haldrim {
namespace {

using test::RecordingObserver;

// Assigning a value in code runs the handler every time, even when the value stays the same.
struct AssignmentCase {
    const char* name;
    // What the handler sees of the control: the value just assigned.
    const char* seen;
    // Makes the same assignment twice on a control of its own and reports through the two
    // references, so the loop can check all kinds alike.
    std::function<void(int& runs, std::string& seen)> assignTwice;
};

TEST(ControlHandlers, RunOnEveryAssignmentInCode) {
    const AssignmentCase cases[] = {
        {"TextBox::setText", "7",
         [](int& runs, std::string& seen) {
             TextBox box("box");
             box.onChange = [&] {
                 ++runs;
                 seen = box.text();
             };
             box.setText("7");
             box.setText("7");
         }},
        {"ComboBox::setText", "7",
         [](int& runs, std::string& seen) {
             // The box already shows 7, so even the first assignment changes nothing and must
             // still run the handler.
             ComboBox combo("combo", "7");
             combo.onChange = [&] {
                 ++runs;
                 seen = combo.text();
             };
             combo.setText("7");
             combo.setText("7");
         }},
        {"CheckBox::setChecked", "clear",
         [](int& runs, std::string& seen) {
             CheckBox check("check");
             check.onClick = [&] {
                 ++runs;
                 seen = check.checked() ? "checked" : "clear";
             };
             // A new check box is clear, so neither call changes its value.
             check.setChecked(false);
             check.setChecked(false);
         }},
        {"TabStripControl::select", "1",
         [](int& runs, std::string& seen) {
             TabStripControl strip("strip");
             strip.onClick = [&] {
                 ++runs;
                 seen = std::to_string(strip.selectedIndex());
             };
             strip.select(1);
             strip.select(1);
         }},
        {"OptionButton::setSelected", "selected",
         [](int& runs, std::string& seen) {
             OptionButton button("button");
             button.onClick = [&] {
                 ++runs;
                 seen = button.selected() ? "selected" : "clear";
             };
             button.setSelected(true);
             button.setSelected(true);
         }},
        {"CommandButton::click", "Go",
         [](int& runs, std::string& seen) {
             // A press assigns no value, so the handler reports the caption to show that it
             // reached its button.
             CommandButton button("button", "Go");
             button.onClick = [&] {
                 ++runs;
                 seen = button.caption();
             };
             button.click();
             button.click();
         }},
    };
    for (const AssignmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        std::string seen;
        c.assignTwice(runs, seen);
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(seen, c.seen);
    }
}

// Whoever listens to a button hears each press around the button's own
// handler, which stays the one its layer attached.
TEST(ControlHandlers, AButtonsListenersHearEachPressBeforeAndAfterItsHandler) {
    // Listeners run in the order they were added, and they are heard even while the button has no
    // handler.
    CommandButton button("button");
    std::string heard;
    button.beforeClick.listen([&heard] { heard += "<1"; });
    button.beforeClick.listen([&heard] { heard += "<2"; });
    button.afterClick.listen([&heard] { heard += ">1"; });
    button.afterClick.listen([&heard] { heard += ">2"; });
    button.click();
    EXPECT_EQ(heard, "<1<2>1>2");

    // Attached after the listeners, yet it runs between the two groups: the place depends on the
    // role, not on the order of attaching.
    button.onClick = [&heard] { heard += "|"; };
    heard.clear();
    button.click();
    button.click();
    EXPECT_EQ(heard, "<1<2|>1>2<1<2|>1>2");
}

// None of these controls has a handler, and each action must still take effect.
TEST(ControlHandlers, MissingHandlersAreSkipped) {
    TextBox box("box");
    CheckBox check("check");
    CommandButton button("button");
    ComboBox combo("combo");
    combo.addItem("a");
    box.setText("x");
    check.setChecked(true);
    button.click();
    combo.pick(0);
    EXPECT_EQ(box.text(), "x");
    EXPECT_TRUE(check.checked());
    EXPECT_EQ(combo.text(), "a");
}

// Three changes give one notification, but the revision counts all three, so a view that reacts
// late can still tell that the control moved on.
TEST(ControlObserverTest, HearsOnceUntilAcknowledged) {
    RecordingObserver observer;
    Label label("label");
    label.setObserver(&observer);
    const auto before = label.revision();

    label.setCaption("a");
    label.setCaption("b");
    label.setVisible(false);
    EXPECT_EQ(observer.changed, std::vector<Control*>{&label});
    EXPECT_EQ(label.revision(), before + 3);

    // Acknowledging arms the control again, so the next change brings the second notification.
    label.acknowledge();
    label.setCaption("c");
    EXPECT_EQ(observer.changed.size(), 2U);
    EXPECT_EQ(label.caption(), "c");
    EXPECT_FALSE(label.visible());
}

TEST(ControlObserverTest, EveryKindOfChangeCounts) {
    RecordingObserver observer;
    ComboBox combo("combo");
    combo.setObserver(&observer);
    // The order matters: the pick needs the two items set just before it, and the last entry
    // empties a list that is not empty, so that it counts as a change.
    const std::function<void()> changes[] = {
        [&] {
            combo.setGeometry({1, 2, 3, 4});
        },
        [&] { combo.setWidth(5); },
        [&] { combo.setHeight(6); },
        [&] { combo.setTop(7); },
        [&] { combo.setEnabled(false); },
        [&] { combo.setToolTip("tip"); },
        [&] { combo.setBold(true); },
        [&] { combo.setPointSize(10); },
        [&] { combo.setBackColor(0xFF0000); },
        [&] { combo.setText("t"); },
        [&] { combo.addItem("i"); },
        [&] {
            combo.setItems({"x", "y"});
        },
        [&] { combo.pick(1); },
        [&] { combo.setItems({}); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // Each change must be heard by itself, so the previous one is acknowledged first; after
        // change i the total is i + 1.
        combo.acknowledge();
        changes[i]();
        EXPECT_EQ(observer.changed.size(), i + 1) << "change " << i;
    }
    // The single setters replaced one part each: left stays 1, top went from 2 to 7, width from 3
    // to 5 and height from 4 to 6.
    EXPECT_EQ(combo.geometry(), (Rect{1, 7, 5, 6}));
}

// The handler finds one notification already recorded, so the view is told before any handler can
// make further changes.
TEST(ControlObserverTest, ObserverHearsTheValueBeforeTheHandlerRuns) {
    RecordingObserver observer;
    TextBox box("box");
    box.setObserver(&observer);
    std::size_t heardBeforeHandler = 0;
    box.onChange = [&] { heardBeforeHandler = observer.changed.size(); };
    box.setText("1");
    EXPECT_EQ(heardBeforeHandler, 1U);
}

// Three buttons share one group, and each logs its index when its handler runs, so the tests can
// check both who ran and in what order.
class OptionGroupTest : public testing::Test {
protected:
    OptionGroupTest() {
        for (std::size_t i = 0; i < std::size(buttons); ++i) {
            buttons[i].joinGroup(group);
            // The index is captured by value, since the loop variable is gone by the time a button
            // is selected.
            buttons[i].onClick = [this, i] { clicks.push_back(static_cast<int>(i)); };
        }
    }

    int selectedCount() const {
        int count = 0;
        for (const OptionButton& button : buttons) {
            count += button.selected() ? 1 : 0;
        }
        return count;
    }

    // Declared before the buttons, so it is destroyed after them and the group they joined
    // outlasts them.
    OptionGroup group;
    OptionButton buttons[3] = {OptionButton("a"), OptionButton("b"), OptionButton("c")};
    std::vector<int> clicks;
};

TEST_F(OptionGroupTest, SelectingOneClearsTheOthers) {
    EXPECT_EQ(selectedCount(), 0);
    buttons[0].setSelected(true);
    buttons[2].setSelected(true);
    EXPECT_FALSE(buttons[0].selected());
    EXPECT_TRUE(buttons[2].selected());
    EXPECT_EQ(selectedCount(), 1);
    // Only the newly selected button runs its handler, never the cleared one.
    EXPECT_EQ(clicks, (std::vector<int>{0, 2}));
}

TEST_F(OptionGroupTest, TheHandlerSeesTheOthersAlreadyCleared) {
    buttons[1].setSelected(true);
    // A handler that never ran would leave -1, which cannot be mistaken for a count.
    int selectedDuringClick = -1;
    buttons[0].onClick = [&] { selectedDuringClick = selectedCount(); };
    // Button 1 was selected before. Were it cleared only after the handler, the count inside would
    // be 2.
    buttons[0].setSelected(true);
    EXPECT_EQ(selectedDuringClick, 1);
}

// Covers a button that was selected and one that was already clear. A group may end up with none
// selected.
TEST_F(OptionGroupTest, ClearingRunsNothing) {
    buttons[1].setSelected(true);
    clicks.clear();
    buttons[1].setSelected(false);
    buttons[0].setSelected(false);
    EXPECT_EQ(selectedCount(), 0);
    EXPECT_TRUE(clicks.empty());
}

// The button must not be cleared as one of the others when it is selected again, and its handler
// runs as for any assignment.
TEST_F(OptionGroupTest, ReselectingRunsTheHandlerAgainAndKeepsOneSelected) {
    buttons[1].setSelected(true);
    buttons[1].setSelected(true);
    EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
    EXPECT_EQ(selectedCount(), 1);
}

// A lone button has no group to clear it, and the other two selected buttons do not count among
// this group's three members.
TEST_F(OptionGroupTest, OtherGroupsAndLoneButtonsAreUntouched) {
    OptionGroup otherGroup;
    OptionButton other("other");
    other.joinGroup(otherGroup);
    OptionButton lone("lone");
    other.setSelected(true);
    lone.setSelected(true);
    buttons[0].setSelected(true);
    EXPECT_TRUE(other.selected());
    EXPECT_TRUE(lone.selected());
    EXPECT_EQ(group.members().size(), 3U);
}

TEST_F(OptionGroupTest, ClearedButtonsNotifyTheirObserver) {
    RecordingObserver observer;
    // Done before the observer is attached, so this selection is not in the list checked below.
    buttons[0].setSelected(true);
    for (OptionButton& button : buttons) {
        button.setObserver(&observer);
    }
    buttons[1].setSelected(true);
    // The cleared button is heard first and the newly selected one second. The third was clear
    // already and stays silent.
    EXPECT_EQ(observer.changed, (std::vector<Control*>{&buttons[0], &buttons[1]}));
}

// The text starts as 0, which is not in the list, so a pick that takes effect is easy to tell from
// one that was ignored. Changes and clicks are counted apart.
class ComboBoxPickTest : public testing::Test {
protected:
    ComboBoxPickTest() {
        combo.setItems({"+2", "+3", "+4"});
        combo.onChange = [this] { ++changes; };
        combo.onClick = [this] { ++clicks; };
    }

    ComboBox combo{"combo", "0"};
    int changes = 0;
    int clicks = 0;
};

TEST_F(ComboBoxPickTest, PickTakesTheItemAndRunsOnClickOnly) {
    combo.pick(1);
    EXPECT_EQ(combo.text(), "+3");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 0);
    // Picking the item already shown counts as a pick too.
    combo.pick(1);
    EXPECT_EQ(clicks, 2);
}

// With three items, index 3 is the first one out of range. Converted to an unsigned type, -1
// becomes the largest index, which would slip through a check that adds one to it.
TEST_F(ComboBoxPickTest, OutOfRangePickIsIgnored) {
    const auto revision = combo.revision();
    combo.pick(3);
    combo.pick(static_cast<std::size_t>(-1));
    EXPECT_EQ(combo.text(), "0");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(combo.revision(), revision);
    // With an empty list even index 0 is out of range, and the text stays as it was.
    combo.setItems({});
    combo.pick(0);
    EXPECT_EQ(combo.text(), "0");
    EXPECT_EQ(clicks, 0);
}

// The text is independent of the list: replacing or emptying the items leaves 0 in place.
TEST_F(ComboBoxPickTest, ListChangesRunNoHandler) {
    combo.addItem("+5");
    combo.setItems({"1"});
    combo.setItems({});
    EXPECT_TRUE(combo.items().empty());
    EXPECT_EQ(combo.text(), "0");
    EXPECT_EQ(changes + clicks, 0);
}

// A key steps from the value shown, typed or picked, never from the last pick.
TEST_F(ComboBoxPickTest, StepGoesToTheNearestItemAboveOrBelowTheValueShown) {
    using Step = ComboBox::Step;
    // The value shown need not be in the list. From 2.5 the neighbours are +3 above and +2 below,
    // from +9 the nearest below is +4, and abc behaves like a value under the lowest item: up
    // gives +2 and down finds nothing.
    const struct {
        const char* shown;
        Step step;
        const char* result;  // nullptr: nothing that way
    } cases[] = {
        {"+3", Step::Down, "+2"},  {"+3", Step::Up, "+4"},      {"+4", Step::Down, "+3"},
        {"+4", Step::Up, nullptr}, {"+2", Step::Down, nullptr}, {"+9", Step::Down, "+4"},
        {"+9", Step::Up, nullptr}, {"-5", Step::Up, "+2"},      {"2.5", Step::Up, "+3"},
        {"2.5", Step::Down, "+2"}, {"abc", Step::Up, "+2"},     {"abc", Step::Down, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shown << (c.step == Step::Up ? " up" : " down"));
        combo.setText(c.shown);
        // The count still holds the step of the previous case; setting the text does not add to
        // it.
        clicks = 0;
        EXPECT_EQ(combo.step(c.step), c.result != nullptr);
        // A step that finds nothing leaves the text exactly as typed.
        EXPECT_EQ(combo.text(), c.result != nullptr ? c.result : c.shown);
        EXPECT_EQ(clicks, c.result != nullptr ? 1 : 0);
    }
}

TEST(ComboBoxStep, WalksAWideRangeAndAnEmptyList) {
    ComboBox combo("combo", "+17");
    // Without items there is nowhere to go, so the step reports false.
    EXPECT_FALSE(combo.step(ComboBox::Step::Up));
    combo.setItems(ValueList::signedRange(-32000, 32000));
    EXPECT_TRUE(combo.step(ComboBox::Step::Up));
    EXPECT_EQ(combo.text(), "+18");
    // The value lies above the whole range, so the nearest item below it is the last one.
    combo.setText("40000");
    EXPECT_TRUE(combo.step(ComboBox::Step::Down));
    EXPECT_EQ(combo.text(), "+32000");
}

// The ids are set from the outermost control inwards, so each nearer one must take over from the
// one before.
TEST(FindHelpContext, WalksUpToTheFirstTopic) {
    Frame outer("outer");
    Frame inner("inner");
    TextBox box("box");
    inner.setParent(&outer);
    box.setParent(&inner);
    // 0 stands for no topic: neither the box nor a parent has one yet.
    EXPECT_EQ(findHelpContext(&box), 0);
    outer.setHelpContextId(7);
    EXPECT_EQ(findHelpContext(&box), 7);
    inner.setHelpContextId(5);
    EXPECT_EQ(findHelpContext(&box), 5);
    box.setHelpContextId(3);
    EXPECT_EQ(findHelpContext(&box), 3);
    // The search starts at the control itself and goes only to its parents, so the ids set on the
    // inner controls do not matter here.
    EXPECT_EQ(findHelpContext(&outer), 7);
    EXPECT_EQ(findHelpContext(nullptr), 0);
}

}  // namespace
}  // namespace haldrim
