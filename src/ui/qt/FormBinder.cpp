#include "ui/qt/FormBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTextEdit>

#include "core/MainForm.h"
#include "ui/AccessKeys.h"
#include "ui/AccessibleNames.h"
#include "ui/TabOrder.h"
#include "ui/qt/LineWidget.h"
#include "ui/qt/OptionGroupKeys.h"
#include "ui/qt/QtConversions.h"
#include "ui/qt/RichTextConversion.h"
#include "ui/qt/ScrollingGroupBox.h"
#include "ui/qt/TabStripWidget.h"
#include "ui/qt/ValueListComboBox.h"

namespace haldrim {

namespace {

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

// A control without a size or boldness of its own follows its container.
void showFont(const Control& control, QWidget& widget) {
    const QWidget* container = widget.parentWidget();
    const QFont inherited = container != nullptr ? container->font() : QFont();
    const bool ownSize = control.pointSize() > 0.0F;
    const double size = ownSize ? control.pointSize() : inherited.pointSizeF();
    const QFont current = widget.font();
    if (current.bold() == control.bold() && current.pointSizeF() == size) {
        return;
    }
    // Only what the control decides is set on this fresh font. Family, and size when the control
    // has none, stay unset, so Qt keeps taking them from the container; copying the current font
    // would freeze them.
    QFont font;
    font.setBold(control.bold());
    if (ownSize) {
        font.setPointSizeF(size);
    }
    widget.setFont(font);
}

void showBackColor(const Control& control, QWidget& widget) {
    if (!control.backColor()) {
        return;
    }
    const QColor color = toQt(*control.backColor());
    if (widget.autoFillBackground() && widget.palette().color(QPalette::Window) == color) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    // The shade lies behind a check box or option button; its indicator keeps
    // the colours that tell an enabled box from a disabled one.
    if (control.kind() == ControlKind::CheckBox || control.kind() == ControlKind::OptionButton) {
        widget.setBackgroundRole(QPalette::Window);
    } else {
        palette.setColor(QPalette::Base, color);
        palette.setColor(QPalette::Button, color);
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void showCommon(const Control& control, QWidget& widget) {
    if (widget.isEnabled() != control.enabled()) {
        widget.setEnabled(control.enabled());
    }
    const QString toolTip = toQt(control.toolTip());
    if (widget.toolTip() != toolTip) {
        widget.setToolTip(toolTip);
    }
    showFont(control, widget);
    showBackColor(control, widget);
    if (widget.isHidden() == control.visible()) {
        widget.setVisible(control.visible());
    }
}

void showTabs(const TabStripControl& strip, QTabBar& bar) {
    const auto& tabs = strip.tabs();
    while (bar.count() > static_cast<int>(tabs.size())) {
        bar.removeTab(bar.count() - 1);
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const int index = static_cast<int>(i);
        if (index == bar.count()) {
            bar.addTab(QString());
        }
        bar.setTabText(index, toQt(tabs[i].caption));
        bar.setTabToolTip(index, toQt(tabs[i].toolTip));
    }
    const int selected = strip.selectedIndex() - 1;
    if (selected >= 0 && selected < bar.count()) {
        bar.setCurrentIndex(selected);
    }
}

template <typename Widget>
void setTextIfChanged(Widget& widget, const std::string& text) {
    const QString shown = toQt(text);
    if (widget.text() != shown) {
        widget.setText(shown);
    }
}

}  // namespace

FormBinder::FormBinder(MainForm& form, QWidget& root)
    : m_form(form),
      m_root(root),
      m_twipsPerPixelX(form.platform.twipsPerPixelX()),
      m_twipsPerPixelY(form.platform.twipsPerPixelY()),
      m_optionKeys(new OptionGroupKeys(form, *this)) {
    for (Control* control : form.controls()) {
        controlAdded(*control);
    }
    applyKeyboardLayout();
    form.bind(this);
}

// Widgets of controls inside others go with their container's.
FormBinder::~FormBinder() {
    m_form.bind(nullptr);
    for (const auto& [control, binding] : m_bindings) {
        if (control->parent() == nullptr) {
            delete binding.widget;
        }
    }
}

QWidget* FormBinder::widgetOf(const Control& control) const {
    const auto found = m_bindings.find(&control);
    return found == m_bindings.end() ? nullptr : found->second.widget;
}

QWidget* FormBinder::containerOf(const Control& control) const {
    QWidget* widget = widgetOf(control);
    if (auto* scrolling = qobject_cast<ScrollingGroupBox*>(widget)) {
        return &scrolling->rowArea();
    }
    return widget;
}

void FormBinder::controlAdded(Control& control) {
    QWidget* parent = control.parent() != nullptr ? containerOf(*control.parent()) : nullptr;
    Binding& binding = m_bindings[&control];
    binding.widget = createWidget(control, parent != nullptr ? parent : &m_root);
    show(control, binding);
    m_keyboardLayoutStale = true;
    queueFlush();
}

void FormBinder::controlChanged(Control& control) {
    m_dirty.push_back(&control);
    queueFlush();
}

// Many changes in one handler lead to a single flush, which runs from the event loop after that
// handler has returned. Qt drops the queued call if the binder is destroyed first.
void FormBinder::queueFlush() {
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &FormBinder::flush, Qt::QueuedConnection);
    }
}

void FormBinder::applyKeyboardLayout() {
    m_keyboardLayoutStale = false;
    const std::vector<Control*> order = TabOrder(m_form);
    applyTabOrder(order);
    applyAccessKeys(order);
    applyAccessibleNames();
    m_optionKeys->attach();
}

// Qt's own chain follows the order widgets were created in; the form's
// reading order is what a keyboard user expects.
void FormBinder::applyTabOrder(const std::vector<Control*>& order) {
    QWidget* previous = nullptr;
    for (const Control* control : order) {
        QWidget* widget = widgetOf(*control);
        if (widget == nullptr) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

// The captions stay the program's own; only the buttons show a key.
void FormBinder::applyAccessKeys(const std::vector<Control*>& order) {
    m_accessKeys = commandButtonKeys(order, m_reservedAccessKeys);
    for (const auto& [control, key] : m_accessKeys) {
        if (auto* button = qobject_cast<QPushButton*>(widgetOf(*control))) {
            setTextIfChanged(*button,
                             markAccessKey(static_cast<const CommandButton*>(control)->caption(), key));
        }
    }
}

void FormBinder::reserveAccessKeys(std::string keys) {
    m_reservedAccessKeys = std::move(keys);
    applyAccessKeys(TabOrder(m_form));
}

void FormBinder::applyAccessibleNames() {
    for (const auto& [control, name] : accessibleNames(m_form)) {
        QWidget* widget = widgetOf(*control);
        if (widget == nullptr || name.empty()) {
            continue;
        }
        const QString spoken = toQt(name);
        if (widget->accessibleName() == spoken) {
            continue;
        }
        widget->setAccessibleName(spoken);
        // The typing happens in the box's own line.
        if (auto* combo = qobject_cast<QComboBox*>(widget);
            combo != nullptr && combo->lineEdit() != nullptr) {
            combo->lineEdit()->setAccessibleName(spoken);
        }
    }
}

void FormBinder::flush() {
    m_flushQueued = false;
    if (m_keyboardLayoutStale) {
        applyKeyboardLayout();
    }
    std::vector<Control*> dirty;
    dirty.swap(m_dirty);
    for (Control* control : dirty) {
        control->acknowledge();
        const auto found = m_bindings.find(control);
        if (found != m_bindings.end()) {
            show(*control, found->second);
        }
    }
    m_optionKeys->refresh();
}

QPoint FormBinder::pixels(float x, float y) const {
    return {twipsToPixels(x, m_twipsPerPixelX), twipsToPixels(y, m_twipsPerPixelY)};
}

QWidget* FormBinder::createWidget(Control& control, QWidget* parent) {
    switch (control.kind()) {
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            return label;
        }
        case ControlKind::TextBox: {
            auto& box = static_cast<TextBox&>(control);
            if (box.multiLine()) {
                auto* edit = new QPlainTextEdit(parent);
                connect(edit, &QPlainTextEdit::textChanged, edit,
                        [&box, edit] { box.setText(edit->toPlainText().toStdString()); });
                return edit;
            }
            auto* edit = new QLineEdit(parent);
            connect(edit, &QLineEdit::textEdited, edit,
                    [&box](const QString& text) { box.setText(text.toStdString()); });
            return edit;
        }
        case ControlKind::RichTextBox: {
            auto* edit = new QTextEdit(parent);
            edit->setReadOnly(true);
            return edit;
        }
        case ControlKind::CommandButton: {
            auto& command = static_cast<CommandButton&>(control);
            auto* button = new QPushButton(parent);
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, button, [&command] { command.click(); });
            return button;
        }
        case ControlKind::CheckBox: {
            auto& check = static_cast<CheckBox&>(control);
            auto* button = new QCheckBox(parent);
            connect(button, &QCheckBox::clicked, button,
                    [&check](bool checked) { check.setChecked(checked); });
            return button;
        }
        case ControlKind::OptionButton: {
            auto& option = static_cast<OptionButton&>(control);
            auto* button = new QRadioButton(parent);
            // The group's exclusivity is the control's; the widget only mirrors it.
            button->setAutoExclusive(false);
            // A click on the selected option changes nothing: running its
            // handler again would throw away the value chosen in its box.
            connect(button, &QRadioButton::clicked, button, [&option, button] {
                if (option.selected()) {
                    button->setChecked(true);
                    return;
                }
                option.setSelected(true);
            });
            return button;
        }
        case ControlKind::ComboBox: {
            auto& combo = static_cast<ComboBox&>(control);
            auto* box = new ValueListComboBox(parent);
            connect(box->lineEdit(), &QLineEdit::textEdited, box,
                    [&combo](const QString& text) { combo.setText(text.toStdString()); });
            connect(box, &QComboBox::activated, box,
                    [&combo](int index) { combo.pick(static_cast<std::size_t>(std::max(0, index))); });
            return box;
        }
        case ControlKind::Frame: {
            const auto& frame = static_cast<const Frame&>(control);
            // The catalogue decides how many rows the misc frame holds.
            if (&frame == &m_form.FrameMisc) {
                return new ScrollingGroupBox(parent);
            }
            if (frame.bordered()) {
                return new QGroupBox(parent);
            }
            return new QWidget(parent);
        }
        case ControlKind::TabStrip: {
            auto& strip = static_cast<TabStripControl&>(control);
            auto* widget = new TabStripWidget(parent);
            connect(&widget->tabBar(), &QTabBar::currentChanged, widget,
                    [&strip](int index) { strip.select(index + 1); });
            return widget;
        }
        case ControlKind::Line:
            return new LineWidget(toQt(static_cast<const Line&>(control).color()), parent);
    }
    return new QWidget(parent);
}

void FormBinder::show(const Control& control, Binding& binding) {
    QWidget& widget = *binding.widget;
    const QSignalBlocker blocker(widget);
    switch (control.kind()) {
        case ControlKind::Label: {
            const auto& label = static_cast<const Label&>(control);
            auto& view = static_cast<QLabel&>(widget);
            setTextIfChanged(view, label.caption());
            view.setAlignment(qtAlignment(label.alignment()));
            break;
        }
        case ControlKind::TextBox: {
            const auto& box = static_cast<const TextBox&>(control);
            if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
                if (edit->toPlainText() != toQt(box.text())) {
                    edit->setPlainText(toQt(box.text()));
                }
                edit->setReadOnly(box.readOnly());
                edit->setVerticalScrollBarPolicy(box.verticalScrollBar() ? Qt::ScrollBarAlwaysOn
                                                                         : Qt::ScrollBarAsNeeded);
            } else {
                auto& line = static_cast<QLineEdit&>(widget);
                setTextIfChanged(line, box.text());
                line.setReadOnly(box.readOnly());
            }
            break;
        }
        case ControlKind::RichTextBox: {
            const auto& box = static_cast<const RichTextBox&>(control);
            if (binding.shownDocument != box.document()) {
                ShowRichText(static_cast<QTextEdit&>(widget), box.document());
                binding.shownDocument = box.document();
            }
            break;
        }
        case ControlKind::CommandButton: {
            const auto& command = static_cast<const CommandButton&>(control);
            auto& button = static_cast<QPushButton&>(widget);
            const auto key = m_accessKeys.find(&control);
            setTextIfChanged(button,
                             markAccessKey(command.caption(), key == m_accessKeys.end() ? 0 : key->second));
            button.setDefault(command.isDefault());
            break;
        }
        case ControlKind::CheckBox: {
            const auto& check = static_cast<const CheckBox&>(control);
            auto& button = static_cast<QCheckBox&>(widget);
            setTextIfChanged(button, check.caption());
            button.setChecked(check.checked());
            break;
        }
        case ControlKind::OptionButton: {
            const auto& option = static_cast<const OptionButton&>(control);
            auto& button = static_cast<QRadioButton&>(widget);
            setTextIfChanged(button, option.caption());
            button.setChecked(option.selected());
            break;
        }
        case ControlKind::ComboBox: {
            const auto& combo = static_cast<const ComboBox&>(control);
            auto& box = static_cast<ValueListComboBox&>(widget);
            const QSignalBlocker editBlocker(box.lineEdit());
            box.setValues(combo.items());
            if (box.currentText() != toQt(combo.text())) {
                box.setEditText(toQt(combo.text()));
            }
            break;
        }
        case ControlKind::Frame: {
            if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
                group->setTitle(toQt(static_cast<const Frame&>(control).caption()));
            }
            break;
        }
        case ControlKind::TabStrip: {
            QTabBar& bar = static_cast<TabStripWidget&>(widget).tabBar();
            const QSignalBlocker barBlocker(bar);
            showTabs(static_cast<const TabStripControl&>(control), bar);
            break;
        }
        case ControlKind::Line: {
            const Rect& place = control.geometry();
            static_cast<LineWidget&>(widget).setEnds(
                pixels(place.left, place.top), pixels(place.left + place.width, place.top + place.height));
            showCommon(control, widget);
            return;
        }
    }
    const Rect& place = control.geometry();
    const QPoint topLeft = pixels(place.left, place.top);
    const QPoint size = pixels(place.width, place.height);
    const QRect geometry(topLeft.x(), topLeft.y(), std::max(0, size.x()), std::max(0, size.y()));
    if (widget.geometry() != geometry) {
        widget.setGeometry(geometry);
    }
    showCommon(control, widget);
}

}  // namespace haldrim
