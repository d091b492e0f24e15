/*
 * Checks that restoring a saved state is silent towards handlers but not towards the view, for a
 * range of control types. One template does the work: it saves the state, lets the caller change
 * the control, restores it and counts who was told. Each block of the test supplies a control, the
 * handler to watch, if any, and a change that must alter the state.
 */
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

#include "RecordingObserver.h"
#include "form/Controls.h"

#include "core/RichDocument.h"

namespace haldrim {
namespace {

using test::RecordingObserver;

// Changes the control through its setters, then puts the state taken before
// back: no handler runs, and the observer hears once, only if it differed.
template <typename C>
void expectSilentRestore(C& control, Handler* handler, const std::function<void()>& change) {
    const typename C::State before = control.state();
    change();
    // A change without effect would leave nothing to restore, and the checks below would prove
    // nothing.
    ASSERT_NE(control.state(), before) << "the change must change the state";

    int runs = 0;
    // Attached only now, so that the handler run caused by the change itself is not counted.
    if (handler != nullptr) {
        *handler = [&runs] { ++runs; };
    }
    RecordingObserver observer;
    control.setObserver(&observer);
    // The change may still be waiting for acknowledgement, and a control tells its observer
    // nothing more until then.
    control.acknowledge();

    control.restore(before);
    EXPECT_EQ(control.state(), before);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(observer.changed, std::vector<Control*>{&control});

    // Without this a second notification would be held back anyway, and the count of 1 would prove
    // nothing.
    control.acknowledge();
    control.restore(before);
    EXPECT_EQ(observer.changed.size(), 1U) << "restoring the state it holds tells the view nothing";
}

TEST(ControlState, RestoreRunsNoHandlerAndTellsTheObserverOfAChange) {
    {
        SCOPED_TRACE("TextBox");
        TextBox box("box", "0");
        expectSilentRestore(box, &box.onChange, [&] { box.setText("15"); });
    }
    {
        SCOPED_TRACE("Label");
        Label label("label", " Side A ");
        expectSilentRestore(label, nullptr, [&] { label.setCaption("Tie!"); });
    }
    {
        SCOPED_TRACE("RichTextBox");
        RichTextBox rich("rich");
        expectSilentRestore(rich, nullptr, [&] {
            RichDocument tie;
            tie.appendText("Tie!", false);
            rich.setDocument(std::make_shared<const RichDocument>(std::move(tie)));
        });
    }
    {
        SCOPED_TRACE("CheckBox");
        CheckBox check("check");
        expectSilentRestore(check, &check.onClick, [&] { check.setChecked(true); });
    }
    {
        SCOPED_TRACE("OptionButton");
        OptionButton button("button");
        expectSilentRestore(button, &button.onClick, [&] { button.setSelected(true); });
    }
    {
        SCOPED_TRACE("ComboBox text");
        ComboBox combo("combo", "+0");
        expectSilentRestore(combo, &combo.onChange, [&] { combo.setText("+2"); });
    }
    {
        SCOPED_TRACE("ComboBox list");
        ComboBox combo("combo", "+0");
        // A combo box has two handlers. The template counts runs of onChange, so this one fails
        // the test by itself.
        combo.onClick = [] { FAIL() << "a restore picks nothing"; };
        expectSilentRestore(combo, &combo.onChange, [&] { combo.setItems(ValueList::signedRange(-2, 3)); });
    }
    {
        SCOPED_TRACE("TabStripControl");
        TabStripControl strip("strip");
        expectSilentRestore(strip, &strip.onClick, [&] { strip.select(3); });
    }
    {
        SCOPED_TRACE("Frame");
        Frame frame("frame");
        expectSilentRestore(frame, nullptr, [&] { frame.setVisible(false); });
    }
}

}  // namespace
}  // namespace haldrim
