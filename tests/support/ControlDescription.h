/*
 * Turns the form's visible state into text and counts how often its handlers run, so that tests
 * can compare two states or see what an action set off. A control's text starts with what all
 * kinds share and ends with what its own kind adds. Counting works by replacing the form's
 * handlers with wrappers that call the old ones, so it changes the form it is given, while
 * describing only reads it.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "form/Controls.h"
#include "form/MainForm.h"

namespace haldrim::test {

// Everything a control shows, as one text, worked out from its getters alone
// so that a state the snapshot forgot still shows as a difference.
inline std::string describe(const Control& control) {
    std::string text = control.name();
    // A flag adds its name when on and nothing when off, so a hidden control differs from a shown
    // one by the missing word "visible".
    const auto flag = [&text](const char* name, bool on) { text += on ? std::string(" ") + name : ""; };
    flag("visible", control.visible());
    flag("enabled", control.enabled());
    flag("bold", control.bold());
    const Rect& place = control.geometry();
    text += " @" + std::to_string(place.left) + "," + std::to_string(place.top) + "," +
            std::to_string(place.width) + "," + std::to_string(place.height);
    text += " tip:" + control.toolTip() + " help:" + std::to_string(control.helpContextId());
    // The colour is optional. A dash stands for none, which keeps it apart from a colour whose
    // value is 0.
    text += " colour:" + (control.backColor() ? std::to_string(*control.backColor()) : std::string("-"));
    // The casts below are unchecked, so each case must name the class that reports that kind. A
    // new kind without a case would still compile but show just the common part, and changes to
    // its own state would go unseen.
    switch (control.kind()) {
        case ControlKind::Label:
            text += " caption:" + static_cast<const Label&>(control).caption();
            break;
        case ControlKind::Frame:
            text += " caption:" + static_cast<const Frame&>(control).caption();
            break;
        case ControlKind::TextBox:
            text += " text:" + static_cast<const TextBox&>(control).text();
            break;
        case ControlKind::RichTextBox:
            text += " rtf:" + static_cast<const RichTextBox&>(control).textRTF();
            break;
        case ControlKind::CommandButton:
            text += " caption:" + static_cast<const CommandButton&>(control).caption();
            break;
        case ControlKind::CheckBox: {
            const auto& check = static_cast<const CheckBox&>(control);
            text += " caption:" + check.caption();
            flag("checked", check.checked());
            break;
        }
        case ControlKind::OptionButton: {
            const auto& option = static_cast<const OptionButton&>(control);
            text += " caption:" + option.caption() + " tag:" + option.tag();
            flag("selected", option.selected());
            break;
        }
        case ControlKind::ComboBox: {
            const auto& combo = static_cast<const ComboBox&>(control);
            // Each item ends in a semicolon, so an empty item still leaves a trace: "a" and ""
            // give "a;;", where "a" alone gives "a;".
            text += " text:" + combo.text() + " items:";
            for (std::size_t i = 0; i < combo.items().count(); ++i) {
                text += combo.items().item(i) + ";";
            }
            break;
        }
        case ControlKind::TabStrip:
            text += " tab:" + std::to_string(static_cast<const TabStripControl&>(control).selectedIndex());
            break;
        case ControlKind::Line:
            text += " line:" + std::to_string(static_cast<const Line&>(control).color());
            break;
    }
    return text;
}

// describe() of every control, in the form's order.
inline std::vector<std::string> describeAll(const MainForm& form) {
    std::vector<std::string> texts;
    for (const Control* control : form.controls()) {
        texts.push_back(describe(*control));
    }
    return texts;
}

// Wraps every handler of the form so that each run is counted; the handlers
// still do what they did.
inline void countHandlerRuns(MainForm& form, int& runs) {
    // The wrapper keeps a reference to the counter, so the counter must live as long as the form
    // can run handlers. The old handler is moved into the wrapper before the wrapper takes its
    // place.
    const auto wrap = [&runs](Handler& handler) {
        handler = [&runs, inner = std::move(handler)] {
            ++runs;
            // A control without a handler still counts as run when it fires; the check keeps the
            // empty handler from being called.
            if (inner) {
                inner();
            }
        };
    };
    // Calling this twice on one form wraps the wrappers, so with the same counter each run would
    // then add two.
    for (Control* control : form.controls()) {
        switch (control->kind()) {
            case ControlKind::TextBox:
                wrap(static_cast<TextBox*>(control)->onChange);
                break;
            case ControlKind::CommandButton:
                wrap(static_cast<CommandButton*>(control)->onClick);
                break;
            case ControlKind::CheckBox:
                wrap(static_cast<CheckBox*>(control)->onClick);
                break;
            case ControlKind::OptionButton:
                wrap(static_cast<OptionButton*>(control)->onClick);
                break;
            case ControlKind::ComboBox:
                // A combo box has two handlers, and an action that fires both counts as two runs.
                wrap(static_cast<ComboBox*>(control)->onChange);
                wrap(static_cast<ComboBox*>(control)->onClick);
                break;
            case ControlKind::TabStrip:
                wrap(static_cast<TabStripControl*>(control)->onClick);
                break;
            default:
                break;
        }
    }
}

}  // namespace haldrim::test
