/*
 * Holds the state of the form's controls and reports changes to it. Apart from clearing an option
 * button, the setters here call changed() even for an equal value, and those for text, checks,
 * selections and tabs then run the control's handler. restore() compares first, so an equal state
 * stays silent, and it runs no handler. changed() is the single path to the observer.
 */
#include "form/Controls.h"

#include <utility>

#include "core/NumberText.h"
#include "core/RtfWriter.h"

namespace haldrim {

namespace {

void run(const Handler& handler) {
    // An empty std::function throws when called, so a control without a handler is skipped here.
    if (handler) {
        handler();
    }
}

// True when the value was different and now holds the new one.
template <typename T>
bool assignIfDifferent(T& member, const T& value) {
    if (member == value) {
        return false;
    }
    member = value;
    return true;
}

}  // namespace

Control::Control(ControlKind kind, std::string name) : m_kind(kind), m_name(std::move(name)) {}

// Counts every change but tells the observer once until acknowledge(): three changes in a row
// raise the revision by 3 and make one controlChanged call. Without an observer m_notified stays
// false, so the first change after one is attached is still reported.
void Control::changed() {
    ++m_revision;
    if (m_observer != nullptr && !m_notified) {
        // Set before the call, so that a change made from inside controlChanged does not call the
        // observer again.
        m_notified = true;
        m_observer->controlChanged(*this);
    }
}

void Control::setGeometry(const Rect& geometry) {
    m_geometry = geometry;
    changed();
}

void Control::setWidth(float width) {
    m_geometry.width = width;
    changed();
}

void Control::setHeight(float height) {
    m_geometry.height = height;
    changed();
}

void Control::setTop(float top) {
    m_geometry.top = top;
    changed();
}

void Control::setVisible(bool visible) {
    m_visible = visible;
    changed();
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    changed();
}

void Control::setToolTip(std::string toolTip) {
    m_toolTip = std::move(toolTip);
    changed();
}

void Control::setBold(bool bold) {
    m_bold = bold;
    changed();
}

void Control::setPointSize(float size) {
    m_pointSize = size;
    changed();
}

void Control::setBackColor(std::uint32_t rgb) {
    m_backColor = rgb;
    changed();
}

int findHelpContext(const Control* control) {
    // Walks outwards from the control, so its own topic wins over its container's: a control with
    // 0 inside a frame with 12 gives 12. A null control gives 0.
    for (; control != nullptr; control = control->parent()) {
        if (control->helpContextId() != 0) {
            return control->helpContextId();
        }
    }
    return 0;
}

Label::Label(std::string name, std::string caption)
    : Control(ControlKind::Label, std::move(name)), m_caption(std::move(caption)) {}

void Label::setCaption(std::string_view caption) {
    m_caption.assign(caption);
    changed();
}

void Label::setAlignment(Alignment alignment) {
    m_alignment = alignment;
    changed();
}

void Label::restore(const State& state) {
    if (assignIfDifferent(m_caption, state.caption)) {
        changed();
    }
}

Frame::Frame(std::string name, std::string caption, bool bordered)
    : Control(ControlKind::Frame, std::move(name)), m_caption(std::move(caption)), m_bordered(bordered) {}

void Frame::setCaption(std::string_view caption) {
    m_caption.assign(caption);
    changed();
}

void Frame::restore(const State& state) {
    // setVisible notifies in any case, so the comparison has to be made here.
    if (visible() != state.visible) {
        setVisible(state.visible);
    }
}

TextBox::TextBox(std::string name, std::string text)
    : Control(ControlKind::TextBox, std::move(name)), m_text(std::move(text)) {}

void TextBox::setText(std::string_view text) {
    m_text.assign(text);
    changed();
    // Runs last, so the handler already reads the new text. A handler that sets this same box
    // without a condition would call itself endlessly.
    run(onChange);
}

void TextBox::restore(const State& state) {
    if (assignIfDifferent(m_text, state.text)) {
        changed();
    }
}

void TextBox::setMultiLine(bool multiLine, bool verticalScrollBar) {
    m_multiLine = multiLine;
    m_verticalScrollBar = verticalScrollBar;
    changed();
}

RichTextBox::RichTextBox(std::string name) : Control(ControlKind::RichTextBox, std::move(name)) {}

const RichDocument& RichTextBox::document() const {
    // One shared static document, so the returned reference stays valid when none is assigned.
    static const RichDocument empty;
    return m_document ? *m_document : empty;
}

std::string RichTextBox::textRTF() const {
    return m_document ? rtfText(*m_document) : std::string();
}

void RichTextBox::setDocument(const SharedRichDocument& document) {
    // A battle often assigns the document already held; copying the pointer
    // would only touch its owner count.
    if (m_document != document) {
        m_document = document;
    }
    changed();
}

bool RichTextBox::State::operator==(const State& other) const {
    // Keeps the comparison below from dereferencing null. Two missing documents are equal, but a
    // missing one differs from an assigned empty one.
    if (document == nullptr || other.document == nullptr) {
        return document == other.document;
    }
    // The pointers are compared first, so a shared document is not compared with itself by
    // content.
    return document == other.document || *document == *other.document;
}

void RichTextBox::restore(const State& state) {
    // When the contents are equal the control keeps the pointer it has, even if the state holds
    // another copy.
    if (!(this->state() == state)) {
        m_document = state.document;
        changed();
    }
}

CommandButton::CommandButton(std::string name, std::string caption)
    : Control(ControlKind::CommandButton, std::move(name)), m_caption(std::move(caption)) {}

void CommandButton::setCaption(std::string_view caption) {
    m_caption.assign(caption);
    changed();
}

// An exception from the handler leaves here at once, and the afterClick listeners are then not
// told.
void CommandButton::click() const {
    beforeClick.tell();
    run(onClick);
    afterClick.tell();
}

CheckBox::CheckBox(std::string name, std::string caption)
    : Control(ControlKind::CheckBox, std::move(name)), m_caption(std::move(caption)) {}

void CheckBox::setCaption(std::string_view caption) {
    m_caption.assign(caption);
    changed();
}

void CheckBox::setChecked(bool checked) {
    m_checked = checked;
    changed();
    run(onClick);
}

void CheckBox::restore(const State& state) {
    if (assignIfDifferent(m_checked, state.checked)) {
        changed();
    }
}

OptionButton::OptionButton(std::string name, std::string caption, std::string tag)
    : Control(ControlKind::OptionButton, std::move(name)),
      m_caption(std::move(caption)),
      m_tag(std::move(tag)) {}

void OptionButton::setCaption(std::string_view caption) {
    m_caption.assign(caption);
    changed();
}

// Button and group keep plain pointers to each other and own nothing, so each must live as long as
// the other is used.
void OptionButton::joinGroup(OptionGroup& group) {
    m_group = &group;
    group.add(*this);
}

void OptionButton::setSelected(bool selected) {
    // Clearing may leave a group with nothing selected, and clearing a button that is already
    // clear does not even notify.
    if (!selected) {
        if (m_selected) {
            m_selected = false;
            changed();
        }
        return;
    }
    // The others are cleared before this button is set and its handler runs, so the handler finds
    // one button selected. The cleared ones notify their observer, but their onClick does not run.
    if (m_group != nullptr) {
        for (OptionButton* other : m_group->members()) {
            if (other != this && other->m_selected) {
                other->m_selected = false;
                other->changed();
            }
        }
    }
    m_selected = true;
    changed();
    run(onClick);
}

void OptionButton::restore(const State& state) {
    if (assignIfDifferent(m_selected, state.selected)) {
        changed();
    }
}

ComboBox::ComboBox(std::string name, std::string text)
    : Control(ControlKind::ComboBox, std::move(name)), m_text(std::move(text)) {}

void ComboBox::setText(std::string_view text) {
    m_text.assign(text);
    changed();
    run(onChange);
}

void ComboBox::addItem(std::string item) {
    m_items.append(std::move(item));
    changed();
}

void ComboBox::setItems(ValueList items) {
    m_items = std::move(items);
    changed();
}

void ComboBox::pick(std::size_t index) {
    // An index past the end changes nothing and runs nothing: with 3 items, index 3 is ignored.
    if (index >= m_items.count()) {
        return;
    }
    m_text = m_items.item(index);
    changed();
    run(onClick);
}

// A binary search by numeric value, which needs items in rising order. With items 10, 20, 30 and
// 20 shown, Up ends at index 2 and picks 30, while Down ends at index 1 and picks the item before
// it, 10. With 25 shown both end at index 2, so Up picks 30 and Down picks 20.
bool ComboBox::step(Step direction) {
    const double shown = ParseNumber(m_text);
    const std::size_t count = m_items.count();
    // The first item above the value shown; those below it come before.
    std::size_t low = 0;
    std::size_t high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const double value = ParseNumber(m_items.item(middle));
        // Up passes items equal to the value shown and Down stops at the first of them, so
        // repeated items never make a step that stays on the same value.
        if (direction == Step::Up ? value <= shown : value < shown) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (direction == Step::Up) {
        // Nothing lies above the value shown. An empty list also ends here, since both numbers are
        // 0, and the test for 0 below covers it for Down.
        if (low == count) {
            return false;
        }
        pick(low);
        return true;
    }
    if (low == 0) {
        return false;
    }
    pick(low - 1);
    return true;
}

void ComboBox::restore(const State& state) {
    // Kept in a variable of its own because || skips its right side: the list must be assigned
    // even when the text has already changed, and one changed() then covers both.
    const bool textChanged = assignIfDifferent(m_text, state.text);
    if (assignIfDifferent(m_items, state.items) || textChanged) {
        changed();
    }
}

TabStripControl::TabStripControl(std::string name) : Control(ControlKind::TabStrip, std::move(name)) {}

void TabStripControl::addTab(std::string caption, std::string toolTip) {
    m_tabs.push_back({std::move(caption), std::move(toolTip)});
    changed();
}

void TabStripControl::select(int index) {
    m_selectedIndex = index;
    changed();
    run(onClick);
}

void TabStripControl::restore(const State& state) {
    if (assignIfDifferent(m_selectedIndex, state.selectedIndex)) {
        changed();
    }
}

Line::Line(std::string name, std::uint32_t rgb) : Control(ControlKind::Line, std::move(name)), m_color(rgb) {}

}  // namespace haldrim
