#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Listeners.h"
#include "core/RichDocument.h"
#include "core/ValueList.h"

namespace haldrim {

enum class ControlKind {
    Label,
    TextBox,
    RichTextBox,
    CommandButton,
    CheckBox,
    OptionButton,
    ComboBox,
    Frame,
    TabStrip,
    Line,
};

inline constexpr std::size_t kControlKindCount = static_cast<std::size_t>(ControlKind::Line) + 1;

// Whether the Tab key may stop on a control of this kind.
constexpr bool takesFocus(ControlKind kind) {
    return kind != ControlKind::Label && kind != ControlKind::Frame && kind != ControlKind::Line;
}

// Positions and sizes in twips, relative to the parent control.
struct Rect {
    float left = 0.0F;
    float top = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    bool operator==(const Rect&) const = default;
};

class Control;

// The view side: told once when a control's state first differs from what
// it last showed, and when a control is created after the form was bound.
class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void controlChanged(Control& control) = 0;
    virtual void controlAdded(Control& control) = 0;
};

using Handler = std::function<void()>;

// What every control holds: its place, its visibility and its help topic.
// Assigning state in code notifies the observer (if any) and runs the
// control's handler, exactly as a user's edit does. The kinds whose state a
// handler or the user changes also have a State value: restore() puts one
// back without running any handler and tells the observer only if it differs.
class Control {
public:
    Control(ControlKind kind, std::string name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }

    Control* parent() const { return m_parent; }
    void setParent(Control* parent) { m_parent = parent; }

    const Rect& geometry() const { return m_geometry; }
    void setGeometry(const Rect& geometry);
    void setWidth(float width);
    void setHeight(float height);
    void setTop(float top);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    const std::string& toolTip() const { return m_toolTip; }
    void setToolTip(std::string toolTip);

    int helpContextId() const { return m_helpContextId; }
    void setHelpContextId(int topic) { m_helpContextId = topic; }

    bool bold() const { return m_bold; }
    void setBold(bool bold);
    float pointSize() const { return m_pointSize; }  // 0: the window's font
    void setPointSize(float size);
    // 0xRRGGBB; empty: the toolkit's own colour for the control.
    const std::optional<std::uint32_t>& backColor() const { return m_backColor; }
    void setBackColor(std::uint32_t rgb);

    // Bumped on every change of state, including those the observer already
    // heard of, so it counts how often a chain touched the control.
    std::uint64_t revision() const { return m_revision; }

    void setObserver(ControlObserver* observer) { m_observer = observer; }
    // The view calls this after it showed the current state.
    void acknowledge() { m_notified = false; }

protected:
    void changed();

private:
    ControlKind m_kind;
    std::string m_name;
    Control* m_parent = nullptr;
    Rect m_geometry;
    bool m_visible = true;
    bool m_enabled = true;
    std::string m_toolTip;
    int m_helpContextId = 0;
    bool m_bold = false;
    float m_pointSize = 0.0F;
    std::optional<std::uint32_t> m_backColor;
    std::uint64_t m_revision = 0;
    ControlObserver* m_observer = nullptr;
    bool m_notified = false;
};

// The first non-zero help topic of the control or of its containers, 0 if none.
int findHelpContext(const Control* control);

class Label : public Control {
public:
    explicit Label(std::string name, std::string caption = {});
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string_view caption);

    enum class Alignment { Left, Center, Right };
    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment alignment);

    struct State {
        std::string caption;
        bool operator==(const State&) const = default;
    };
    State state() const { return {m_caption}; }
    void restore(const State& state);

private:
    std::string m_caption;
    Alignment m_alignment = Alignment::Left;
};

class Frame : public Control {
public:
    explicit Frame(std::string name, std::string caption = {}, bool bordered = true);
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string_view caption);
    bool bordered() const { return m_bordered; }

    // Which tab's page shows is a frame's visibility.
    struct State {
        bool visible = true;
        bool operator==(const State&) const = default;
    };
    State state() const { return {visible()}; }
    void restore(const State& state);

private:
    std::string m_caption;
    bool m_bordered;
};

class TextBox : public Control {
public:
    explicit TextBox(std::string name, std::string text = {});
    const std::string& text() const { return m_text; }
    // Runs onChange, even when the text is unchanged.
    void setText(std::string_view text);

    bool multiLine() const { return m_multiLine; }
    bool readOnly() const { return m_readOnly; }
    bool verticalScrollBar() const { return m_verticalScrollBar; }
    void setMultiLine(bool multiLine, bool verticalScrollBar);
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    struct State {
        std::string text;
        bool operator==(const State&) const = default;
    };
    State state() const { return {m_text}; }
    void restore(const State& state);

    Handler onChange;

private:
    std::string m_text;
    bool m_multiLine = false;
    bool m_readOnly = false;
    bool m_verticalScrollBar = false;
};

// Holds a rich-text document; the view renders it.
class RichTextBox : public Control {
public:
    explicit RichTextBox(std::string name);
    // An empty document until one is assigned.
    const RichDocument& document() const;
    // The document as RTF, written on each call; the empty text until a
    // document is assigned.
    std::string textRTF() const;
    void setDocument(const SharedRichDocument& document);

    // The document held, shared as the rules share it, and compared by value.
    struct State {
        SharedRichDocument document;
        bool operator==(const State& other) const;
    };
    State state() const { return {m_document}; }
    void restore(const State& state);

private:
    SharedRichDocument m_document;
};

class CommandButton : public Control {
public:
    explicit CommandButton(std::string name, std::string caption = {});
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string_view caption);
    // A press, by the user or by code.
    void click() const;

    bool isDefault() const { return m_default; }
    void setDefault(bool isDefault) { m_default = isDefault; }

    // The button's own handler, attached by the layer that owns the button.
    Handler onClick;
    // Those who hear of each press: before the handler runs, and once it ran.
    Listeners<> beforeClick;
    Listeners<> afterClick;

private:
    std::string m_caption;
    bool m_default = false;
};

class CheckBox : public Control {
public:
    explicit CheckBox(std::string name, std::string caption = {});
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string_view caption);
    bool checked() const { return m_checked; }
    // Runs onClick, even when the state is unchanged.
    void setChecked(bool checked);

    struct State {
        bool checked = false;
        bool operator==(const State&) const = default;
    };
    State state() const { return {m_checked}; }
    void restore(const State& state);

    Handler onClick;

private:
    std::string m_caption;
    bool m_checked = false;
};

class OptionButton;

// The option buttons of one frame: selecting one clears the others.
class OptionGroup {
public:
    void add(OptionButton& button) { m_members.push_back(&button); }
    const std::vector<OptionButton*>& members() const { return m_members; }

private:
    std::vector<OptionButton*> m_members;
};

class OptionButton : public Control {
public:
    explicit OptionButton(std::string name, std::string caption = {}, std::string tag = {});
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string_view caption);
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool selected() const { return m_selected; }
    // Selecting clears the rest of the group and runs onClick, even when this
    // button was already selected; clearing runs nothing.
    void setSelected(bool selected);

    void joinGroup(OptionGroup& group);

    // Restoring leaves the rest of the group alone: a whole group is restored
    // together.
    struct State {
        bool selected = false;
        bool operator==(const State&) const = default;
    };
    State state() const { return {m_selected}; }
    void restore(const State& state);

    Handler onClick;

private:
    std::string m_caption;
    std::string m_tag;
    bool m_selected = false;
    OptionGroup* m_group = nullptr;
};

// An editable combo box: a free text and a drop-down list of items.
class ComboBox : public Control {
public:
    explicit ComboBox(std::string name, std::string text = {});
    const std::string& text() const { return m_text; }
    // Runs onChange, even when the text is unchanged.
    void setText(std::string_view text);

    const ValueList& items() const { return m_items; }
    void addItem(std::string item);
    // Replaces the whole list in one step, however long it is.
    void setItems(ValueList items);
    // The user picked item index of the list: its text becomes the text and
    // onClick runs.
    void pick(std::size_t index);
    // A key or the wheel steps the value shown to the nearest item above or
    // below it, and picks that; false when there is none that way. The lists
    // rise, as every list of the program does.
    enum class Step { Up, Down };
    bool step(Step direction);

    // The list too: choosing an option gives its category a new one.
    struct State {
        std::string text;
        ValueList items;
        bool operator==(const State&) const = default;
    };
    State state() const { return {m_text, m_items}; }
    void restore(const State& state);

    Handler onChange;
    Handler onClick;

private:
    std::string m_text;
    ValueList m_items;
};

class TabStripControl : public Control {
public:
    struct Tab {
        std::string caption;
        std::string toolTip;
    };

    explicit TabStripControl(std::string name);
    const std::vector<Tab>& tabs() const { return m_tabs; }
    void addTab(std::string caption, std::string toolTip = {});
    // 1-based, as the program counts tabs.
    int selectedIndex() const { return m_selectedIndex; }
    // Selects a tab and runs onClick.
    void select(int index);

    struct State {
        int selectedIndex = 1;
        bool operator==(const State&) const = default;
    };
    State state() const { return {m_selectedIndex}; }
    void restore(const State& state);

    Handler onClick;

private:
    std::vector<Tab> m_tabs;
    int m_selectedIndex = 1;
};

// A straight line; its geometry's left/top are one end, width/height the
// offset to the other.
class Line : public Control {
public:
    Line(std::string name, std::uint32_t rgb);
    std::uint32_t color() const { return m_color; }

private:
    std::uint32_t m_color;
};

}  // namespace haldrim
