/*
 * Turns each kind of form control into a Qt widget and keeps the two in step, through one shared
 * binding object per kind held in a static table. A user's edit runs from the widget's signal
 * through a lambda to the control and, for most kinds, on to userEdited of the context; showOn
 * goes the other way and copies the control's state onto the widget. The lambdas hold the control
 * and the context by reference, so both must outlive the widget. The caller blocks the signals of
 * the widget itself, while showOn blocks those of inner widgets.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "gui/BoxUndoKeys.h"
#include "gui/ControlBinding.h"
#include "gui/LineWidget.h"
#include "gui/QtConversions.h"
#include "gui/RichTextConversion.h"
#include "gui/ScrollingGroupBox.h"
#include "gui/TabStripWidget.h"
#include "gui/ValueListComboBox.h"
#include "gui/WindowLanguage.h"

#include "core/TextLookup.h"
#include "ui/AccessKeys.h"

namespace haldrim {

namespace {

// Setting the text of a line edit moves its cursor to the end and clears its undo history. A
// keystroke that has just gone into the control comes back as the same text, so the comparison
// lets the user go on typing undisturbed.
template <typename Widget>
void setTextIfChanged(Widget& widget, const QString& shown) {
    if (widget.text() != shown) {
        widget.setText(shown);
    }
}

// Accepts at most one sign followed by at least one digit: "30" and "-12" pass, while "", "+" and
// "1.5" do not.
bool isFigure(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        // The cast matters for bytes above 127, as isdigit is undefined for a negative char.
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// "10 to 30" as the model writes a range of two figures, else nothing.
std::optional<std::pair<std::string, std::string>> figureRange(const std::string& caption) {
    // The separator is whatever stands between the two placeholders, so the pattern must hold "%1"
    // before "%2". With "%1 to %2", first is 2, "%2" is found at 6 and the separator is the four
    // characters " to "; "10 to 30" is then split at 2 into "10" and "30".
    const std::size_t first = kRangePattern.find("%1") + 2;
    const std::string_view separator = kRangePattern.substr(first, kRangePattern.find("%2") - first);
    const std::size_t at = caption.find(separator);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    std::string low = caption.substr(0, at);
    std::string high = caption.substr(at + separator.size());
    // Text that merely contains the separator is no range: "Back to 5" fails on its first half.
    // The split is at the first separator, so "1 to 2 to 3" fails on its second half, "2 to 3".
    if (!isFigure(low) || !isFigure(high)) {
        return std::nullopt;
    }
    return std::pair{std::move(low), std::move(high)};
}

// A program text in the window's language; what the user typed stays as it is.
QString captionText(const std::string& caption) {
    // A range is looked up by its pattern with the two figures handed over separately, so the
    // lookup does not depend on the figures; other captions are passed on whole.
    if (const auto range = figureRange(caption)) {
        return toQt(lookUpComposed(textContext::kForm, kRangePattern, {range->first, range->second}));
    }
    return shownText(textContext::kForm, caption);
}

// Only the horizontal part varies, as the text stays at the top. Left leaves the switch and shares
// the final return with values outside the enumeration.
Qt::Alignment qtAlignment(Label::Alignment alignment) {
    switch (alignment) {
        case Label::Alignment::Center:
            return Qt::AlignHCenter | Qt::AlignTop;
        case Label::Alignment::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case Label::Alignment::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

class LabelBinding final : public TypedBinding<Label, QLabel> {
    QLabel* make(Label&, QWidget& parent, const BindingContext&) const override {
        auto* label = new QLabel(&parent);
        // Without this QLabel guesses the format, and a caption holding markup such as "<b>" could
        // be shown as rich text instead of as written.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        return label;
    }
    void showOn(const Label& label, QLabel& view, ShownState&, const BindingContext&) const override {
        setTextIfChanged(view, captionText(label.caption()));
        view.setAlignment(qtAlignment(label.alignment()));
    }
};

// One line or several: the box decides once, when it is made.
class TextBoxBinding final : public TypedBinding<TextBox, QWidget> {
    QWidget* make(TextBox& box, QWidget& parent, const BindingContext& context) const override {
        if (box.multiLine()) {
            auto* edit = new QPlainTextEdit(&parent);
            // Unlike textEdited of the single line below, textChanged also fires when the program
            // sets the text. The caller of showOn must therefore block the widget's signals, or
            // showing would count as a user's edit.
            QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [&box, &context, edit] {
                box.setText(edit->toPlainText().toStdString());
                context.userEdited(box);
            });
            return edit;
        }
        auto* edit = new QLineEdit(&parent);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [&box, &context](const QString& text) {
            box.setText(text.toStdString());
            context.userEdited(box);
        });
        leaveSpentUndoKeysToWindow(*edit, *edit);
        return edit;
    }
    void showOn(const TextBox& box, QWidget& widget, ShownState&, const BindingContext&) const override {
        // The widget's own class decides here, not multiLine(), so the branch fits what make
        // created even if the control's property changes afterwards. Since make returns one of
        // just two classes, the static_cast below is valid.
        if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
            // setPlainText resets the cursor and the undo history, so it must not run when the
            // text already agrees.
            if (edit->toPlainText() != toQt(box.text())) {
                edit->setPlainText(toQt(box.text()));
            }
            edit->setReadOnly(box.readOnly());
            edit->setVerticalScrollBarPolicy(box.verticalScrollBar() ? Qt::ScrollBarAlwaysOn
                                                                     : Qt::ScrollBarAsNeeded);
            return;
        }
        auto& line = static_cast<QLineEdit&>(widget);
        setTextIfChanged(line, toQt(box.text()));
        line.setReadOnly(box.readOnly());
    }
};

class RichTextBoxBinding final : public TypedBinding<RichTextBox, QTextEdit> {
    QTextEdit* make(RichTextBox&, QWidget& parent, const BindingContext&) const override {
        auto* edit = new QTextEdit(&parent);
        edit->setReadOnly(true);
        return edit;
    }
    void showOn(const RichTextBox& box, QTextEdit& edit, ShownState& shown,
                const BindingContext&) const override {
        // The last document shown is kept in ShownState and compared with the control's, so the
        // edit is not read back or rebuilt on each refresh. A document equal to a newly made
        // ShownState's leaves the new edit as it was created.
        if (shown.document != box.document()) {
            showRichText(edit, box.document());
            shown.document = box.document();
        }
    }
};

class CommandButtonBinding final : public TypedBinding<CommandButton, QPushButton> {
    QPushButton* make(CommandButton& command, QWidget& parent, const BindingContext&) const override {
        auto* button = new QPushButton(&parent);
        button->setAutoDefault(false);
        // The click goes straight to the control and is not reported through userEdited, unlike
        // changes of a text, check, option or combo box.
        QObject::connect(button, &QPushButton::clicked, button, [&command] { command.click(); });
        return button;
    }
    void showOn(const CommandButton& command, QPushButton& button, ShownState&,
                const BindingContext& context) const override {
        // The caption is looked up before the key is marked, so the mark falls in the text the
        // user reads. The key comes from the context, which must know it before the button is
        // shown.
        setTextIfChanged(button, toQt(markAccessKey(lookUpText(textContext::kForm, command.caption()),
                                                    context.accessKey(command))));
        // In a dialog, Enter presses the default button wherever the focus is.
        button.setAutoDefault(command.isDefault());
        button.setDefault(command.isDefault());
    }
};

class CheckBoxBinding final : public TypedBinding<CheckBox, QCheckBox> {
    QCheckBox* make(CheckBox& check, QWidget& parent, const BindingContext& context) const override {
        auto* button = new QCheckBox(&parent);
        // clicked comes from the user's action and not from setChecked, so showing the control's
        // state does not come back as an edit.
        QObject::connect(button, &QCheckBox::clicked, button, [&check, &context](bool checked) {
            check.setChecked(checked);
            context.userEdited(check);
        });
        return button;
    }
    void showOn(const CheckBox& check, QCheckBox& button, ShownState&, const BindingContext&) const override {
        setTextIfChanged(button, captionText(check.caption()));
        button.setChecked(check.checked());
    }
    bool shadesBehindIndicator() const override { return true; }
};

class OptionButtonBinding final : public TypedBinding<OptionButton, QRadioButton> {
    QRadioButton* make(OptionButton& option, QWidget& parent, const BindingContext& context) const override {
        auto* button = new QRadioButton(&parent);
        // The group's exclusivity is the control's; the widget only mirrors it.
        button->setAutoExclusive(false);
        // A click on the selected option changes nothing: running its
        // handler again would throw away the value chosen in its box.
        QObject::connect(button, &QRadioButton::clicked, button, [&option, &context, button] {
            // With auto-exclusivity off, a click on a checked radio button has already unchecked
            // it by the time this runs, so the mark is put back.
            if (option.selected()) {
                button->setChecked(true);
                return;
            }
            // Only this option is told. The widgets of the other options lose their marks when
            // their own controls are next shown.
            option.setSelected(true);
            context.userEdited(option);
        });
        return button;
    }
    void showOn(const OptionButton& option, QRadioButton& button, ShownState&,
                const BindingContext&) const override {
        setTextIfChanged(button, captionText(option.caption()));
        button.setChecked(option.selected());
    }
    bool shadesBehindIndicator() const override { return true; }
};

// The user can change the value in three ways, each with its own signal: typing in the line,
// activating a list entry, or stepping. All three go to the control first and report the edit
// afterwards.
class ComboBoxBinding final : public TypedBinding<ComboBox, ValueListComboBox> {
    ValueListComboBox* make(ComboBox& combo, QWidget& parent, const BindingContext& context) const override {
        auto* box = new ValueListComboBox(&parent);
        QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box,
                         [&combo, &context](const QString& text) {
                             combo.setText(text.toStdString());
                             context.userEdited(combo);
                         });
        QObject::connect(box, &QComboBox::activated, box, [&combo, &context](int index) {
            // An index of -1 becomes 0 before the conversion; converted directly, it would turn
            // into a huge unsigned number.
            combo.pick(static_cast<std::size_t>(std::max(0, index)));
            context.userEdited(combo);
        });
        QObject::connect(box, &ValueListComboBox::stepped, box, [&combo, &context](ComboBox::Step direction) {
            // A step counts as an edit only when the control answers true, so a refused one
            // reports nothing.
            if (combo.step(direction)) {
                context.userEdited(combo);
            }
        });
        // The box holds the focus and hands its keys to its line.
        leaveSpentUndoKeysToWindow(*box, *box->lineEdit());
        return box;
    }
    void showOn(const ComboBox& combo, ValueListComboBox& box, ShownState&,
                const BindingContext&) const override {
        // The line is an object of its own, and blocking the box's signals does not silence it.
        const QSignalBlocker editBlocker(box.lineEdit());
        // The list goes in before the text is compared, so if the new list alters the line, the
        // control's text is put back afterwards.
        box.setValues(combo.items());
        if (box.currentText() != toQt(combo.text())) {
            box.setEditText(toQt(combo.text()));
        }
    }
    // The typing happens in the box's own line.
    void setAccessibleName(QWidget& widget, const QString& name) const override {
        widget.setAccessibleName(name);
        static_cast<ValueListComboBox&>(widget).lineEdit()->setAccessibleName(name);
    }
};

class FrameBinding final : public TypedBinding<Frame, QWidget> {
    QWidget* make(Frame& frame, QWidget& parent, const BindingContext& context) const override {
        // Scrolling is asked first, so a frame that scrolls gets the scrolling box whether or not
        // it is bordered. As with the text box, the choice is made once, at creation.
        if (context.scrollsRows(frame)) {
            return new ScrollingGroupBox(&parent);
        }
        if (frame.bordered()) {
            return new QGroupBox(&parent);
        }
        return new QWidget(&parent);
    }
    void showOn(const Frame& frame, QWidget& widget, ShownState&, const BindingContext&) const override {
        // The plain QWidget of a frame without border fails this cast, so its caption is not
        // shown.
        if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
            group->setTitle(captionText(frame.caption()));
        }
    }
    QWidget& childArea(QWidget& widget) const override {
        auto* scrolling = qobject_cast<ScrollingGroupBox*>(&widget);
        // Widgets of a scrolling frame's children must have the row area as their parent, or they
        // would not scroll with it. The other frames hold their children directly.
        return scrolling != nullptr ? scrolling->rowArea() : widget;
    }
};

class TabStripBinding final : public TypedBinding<TabStripControl, TabStripWidget> {
    TabStripWidget* make(TabStripControl& strip, QWidget& parent, const BindingContext&) const override {
        auto* widget = new TabStripWidget(&parent);
        // Qt counts tabs from 0 and the control from 1, so a change to index 0 selects tab 1.
        QObject::connect(&widget->tabBar(), &QTabBar::currentChanged, widget,
                         [&strip](int index) { strip.select(index + 1); });
        return widget;
    }
    void showOn(const TabStripControl& strip, TabStripWidget& widget, ShownState&,
                const BindingContext&) const override {
        QTabBar& bar = widget.tabBar();
        // Adding the first tab, removing the current one and setCurrentIndex all emit
        // currentChanged. Unblocked, this update would call select on the very control it is
        // reading.
        const QSignalBlocker barBlocker(bar);
        const auto& tabs = strip.tabs();
        // Tabs already there are reused, so only the difference is removed or added. With three
        // tabs on the bar and two in the control, just index 2 goes.
        while (bar.count() > static_cast<int>(tabs.size())) {
            bar.removeTab(bar.count() - 1);
        }
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            const int index = static_cast<int>(i);
            // The surplus is gone and the index rises by one each time, so the bar lacks at most
            // this one tab. It is added blank and named just below.
            if (index == bar.count()) {
                bar.addTab(QString());
            }
            bar.setTabText(index, captionText(tabs[i].caption));
            bar.setTabToolTip(index, captionText(tabs[i].toolTip));
        }
        // Back from counting at 1 to counting at 0. A selectedIndex of 0 gives -1, which leaves
        // the bar's current tab alone, as does an index past the last tab.
        const int selected = strip.selectedIndex() - 1;
        if (selected >= 0 && selected < bar.count()) {
            bar.setCurrentIndex(selected);
        }
    }
};

// A line's rectangle is its two ends.
class LineBinding final : public TypedBinding<Line, LineWidget> {
    // The colour is handed over once, at creation. showOn is empty, and later changes reach the
    // widget through place alone.
    LineWidget* make(Line& line, QWidget& parent, const BindingContext&) const override {
        return new LineWidget(toQt(line.color()), &parent);
    }
    void showOn(const Line&, LineWidget&, ShownState&, const BindingContext&) const override {}
    // The far end is added up in twips and may lie left of or above the first: left 100 with width
    // -40 ends at 60. The general place would cut such a width to 0 and lose the line's direction.
    void place(const Control& control, QWidget& widget, const BindingContext& context) const override {
        const Rect& place = control.geometry();
        static_cast<LineWidget&>(widget).setEnds(
            context.pixels(place.left, place.top),
            context.pixels(place.left + place.width, place.top + place.height));
    }
};

// The bindings and the table are built on the first call and live until the program ends, so
// references to them may be kept. They hold no state of any control, which is why one object
// serves all controls of a kind. A new ControlKind needs its own static here and a put below: an
// entry left out stays null, and bindingOf dereferences it unchecked.
const std::array<const ControlBinding*, kControlKindCount>& bindingTable() {
    static const LabelBinding label;
    static const TextBoxBinding textBox;
    static const RichTextBoxBinding richTextBox;
    static const CommandButtonBinding commandButton;
    static const CheckBoxBinding checkBox;
    static const OptionButtonBinding optionButton;
    static const ComboBoxBinding comboBox;
    static const FrameBinding frame;
    static const TabStripBinding tabStrip;
    static const LineBinding line;
    static const auto table = [&] {
        std::array<const ControlBinding*, kControlKindCount> kinds{};
        const auto put = [&kinds](ControlKind kind, const ControlBinding& binding) {
            kinds[static_cast<std::size_t>(kind)] = &binding;
        };
        put(ControlKind::Label, label);
        put(ControlKind::TextBox, textBox);
        put(ControlKind::RichTextBox, richTextBox);
        put(ControlKind::CommandButton, commandButton);
        put(ControlKind::CheckBox, checkBox);
        put(ControlKind::OptionButton, optionButton);
        put(ControlKind::ComboBox, comboBox);
        put(ControlKind::Frame, frame);
        put(ControlKind::TabStrip, tabStrip);
        put(ControlKind::Line, line);
        return kinds;
    }();
    return table;
}

}  // namespace

// Position and size are converted separately, and a negative size becomes 0. An unchanged
// rectangle is not set again, so frequent refreshes cause no needless geometry calls.
void ControlBinding::place(const Control& control, QWidget& widget, const BindingContext& context) const {
    const Rect& place = control.geometry();
    const QPoint topLeft = context.pixels(place.left, place.top);
    const QPoint size = context.pixels(place.width, place.height);
    const QRect geometry(topLeft.x(), topLeft.y(), std::max(0, size.x()), std::max(0, size.y()));
    if (widget.geometry() != geometry) {
        widget.setGeometry(geometry);
    }
}

void ControlBinding::setAccessibleName(QWidget& widget, const QString& name) const {
    widget.setAccessibleName(name);
}

// The kind is used directly as an index, so its value must lie below kControlKindCount.
const ControlBinding& bindingOf(ControlKind kind) {
    return *bindingTable()[static_cast<std::size_t>(kind)];
}

}  // namespace haldrim
