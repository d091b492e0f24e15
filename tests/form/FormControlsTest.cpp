/*
 * Checks how controls declared as members of a form register themselves. Each joins the form's
 * list of controls as it is constructed, and those made through keptIn also join the stateful list
 * of the page that holds them. The tests build one small form with two pages, read both kinds of
 * list back, then take, change and restore the states of a page's controls. The expected orders
 * follow from the order of the member declarations, because C++ initialises members in that order.
 */
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordingObserver.h"
#include "form/ControlStates.h"
#include "form/FormControls.h"

namespace haldrim {
namespace {

using test::RecordingObserver;

// Two pages, each holding kept and unkept controls, some in a frame.
struct TwoPageForm : FormControls {
    // Containers are declared before the controls inside them, since in and keptIn refer to
    // members that must already be constructed.
    Member<Frame> page{onWindow(), "page"};
    Member<Frame> other{onWindow(), "other"};
    Member<Frame> frame{in(page), "frame"};
    Member<TextBox> text{keptIn(frame), "text", "first"};
    Member<CommandButton> button{in(frame), "button"};
    Member<Label> caption{keptIn(page), "caption", "shown"};
    Member<TextBox> loose{in(page), "loose"};
    // Index 0 goes to page and indices 1 and 2 to other, so one array is split over two pages.
    std::array<Member<CheckBox>, 3> checks =
        members<CheckBox, 3>([this](std::size_t i) { return keptIn(i == 0 ? page : other); }, "check");
    std::array<Member<TextBox>, 2> rows = members<TextBox, 2>(keptIn(other), "row", "0");
    Member<ComboBox> combo{keptIn(other), "combo", "+0"};
};

std::vector<std::string> namesOf(const std::vector<Control*>& controls) {
    std::vector<std::string> names;
    for (const Control* control : controls) {
        names.push_back(control->name());
    }
    return names;
}

TEST(FormControls, MembersJoinTheirContainersInTheOrderTheyAreDeclared) {
    const TwoPageForm form;
    // An array adds its elements one by one, named with their index in brackets, so checks and
    // rows take five places here.
    EXPECT_EQ(namesOf(form.controls()),
              (std::vector<std::string>{"page", "other", "frame", "text", "button", "caption", "loose",
                                        "check(0)", "check(1)", "check(2)", "row(0)", "row(1)", "combo"}));
    EXPECT_EQ(form.page.parent(), nullptr);
    EXPECT_EQ(form.frame.parent(), &form.page);
    EXPECT_EQ(form.text.parent(), &form.frame);
    EXPECT_EQ(form.checks[0].parent(), &form.page);
    EXPECT_EQ(form.checks[2].parent(), &form.other);
    EXPECT_EQ(form.rows[1].text(), "0");
    EXPECT_EQ(form.combo.text(), "+0");
}

TEST(FormControls, KeptMembersJoinTheStateOfThePageThatHoldsThem) {
    TwoPageForm form;
    // The text box sits in a frame inside the page, yet the page's list has it: keptIn(frame)
    // counts for the page at the top.
    const StatefulControls& page = form.statefulIn(form.page);
    EXPECT_EQ(page.of<TextBox>(), std::vector<TextBox*>{&form.text});
    EXPECT_EQ(page.of<Label>(), std::vector<Label*>{&form.caption});
    EXPECT_EQ(page.of<CheckBox>(), std::vector<CheckBox*>{&form.checks[0]});
    EXPECT_TRUE(page.of<ComboBox>().empty());

    const StatefulControls& other = form.statefulIn(form.other);
    EXPECT_EQ(other.of<CheckBox>(), (std::vector<CheckBox*>{&form.checks[1], &form.checks[2]}));
    EXPECT_EQ(other.of<TextBox>(), (std::vector<TextBox*>{&form.rows[0], &form.rows[1]}));
    EXPECT_EQ(other.of<ComboBox>(), std::vector<ComboBox*>{&form.combo});
    EXPECT_TRUE(form.statefulIn(form.frame).of<TextBox>().empty()) << "a frame inside a page keeps no list";
}

TEST(FormControls, RestoringATakenStatePutsBackEveryKindWithoutAHandler) {
    TwoPageForm form;
    const ControlStates before = takeStates(form.statefulIn(form.page));
    const ControlStates otherBefore = takeStates(form.statefulIn(form.other));
    form.text.setText("typed");
    form.caption.setCaption("written");
    form.checks[0].setChecked(true);
    form.checks[1].setChecked(true);
    form.loose.setText("not kept");
    // The handlers and the observer are attached after the edits above, so they record what the
    // restore does and nothing earlier.
    int runs = 0;
    form.text.onChange = [&runs] { ++runs; };
    form.checks[0].onClick = [&runs] { ++runs; };
    RecordingObserver observer;
    form.bind(&observer);

    restoreStates(form.statefulIn(form.page), before);

    EXPECT_EQ(form.text.text(), "first");
    EXPECT_EQ(form.caption.caption(), "shown");
    EXPECT_FALSE(form.checks[0].checked());
    EXPECT_EQ(runs, 0);
    // The caption comes before the text box although it is declared after it: the restore goes
    // kind by kind, not in declaration order.
    EXPECT_EQ(observer.changed, (std::vector<Control*>{&form.caption, &form.text, &form.checks[0]}));
    EXPECT_TRUE(form.checks[1].checked()) << "the other page's state is its own";
    EXPECT_EQ(form.loose.text(), "not kept");
    // checks[1] was ticked after otherBefore was taken, and restoring the first page leaves that
    // difference in place.
    EXPECT_NE(takeStates(form.statefulIn(form.other)), otherBefore);
    EXPECT_EQ(takeStates(form.statefulIn(form.page)), before);
}

TEST(FormControls, TheStateOfAKeptControlIsFoundAndAnotherRefused) {
    TwoPageForm form;
    const StatefulControls& other = form.statefulIn(form.other);
    ControlStates states = takeStates(other);
    EXPECT_EQ(stateOf(other, states, form.combo).text, "+0");

    // stateOf gives access to the entry inside states, so the new text is written into the taken
    // state and reaches row(1) through restoreStates.
    stateOf(other, states, form.rows[1]).text = "12";
    restoreStates(other, states);
    EXPECT_EQ(form.rows[1].text(), "12");
    EXPECT_EQ(form.rows[0].text(), "0");

    // loose was made with in and not keptIn, so it is in no page's stateful list.
    EXPECT_THROW(stateOf(other, states, form.loose), std::logic_error);
    EXPECT_THROW(stateOf(other, states, form.text), std::logic_error) << "kept, but by the other page";
}

}  // namespace
}  // namespace haldrim
