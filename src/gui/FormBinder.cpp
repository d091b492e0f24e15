/*
 * Creates a widget for each control it is given and keeps it in step by observing the control. A
 * new control gets its widget at once, while a changed one is only noted, and one queued flush
 * then shows all the noted ones. Tab order, access keys and accessible names depend on the whole
 * set of controls, so they are worked out again after additions, before the noted controls are
 * shown. Edits and focus are passed on to a main form only when the binder was built from one.
 */
#include "gui/FormBinder.h"

#include <QApplication>
#include <QEvent>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>

#include "form/MainForm.h"
#include "gui/OptionGroupKeys.h"
#include "gui/QtConversions.h"
#include "gui/WindowLanguage.h"

#include "core/TextLookup.h"
#include "ui/AccessKeys.h"
#include "ui/AccessibleNames.h"
#include "ui/TabOrder.h"

namespace haldrim {

namespace {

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
    // Starting from an empty font sets only the boldness and, if the control has one, the size.
    // Whatever is not set, such as the family, still comes from the container.
    QFont font;
    font.setBold(control.bold());
    if (ownSize) {
        font.setPointSizeF(size);
    }
    widget.setFont(font);
}

// The model's back colours are shades made for a light window. On a dark
// one, light text would vanish on them; the palette's own alternate shade
// sets the row off instead.
QColor shownBackColor(std::uint32_t rgb, const QWidget& widget) {
    // The container's palette is read because showBackColor overwrites the Window colour of the
    // widget itself, which would then be judged by its own shade.
    const QWidget* container = widget.parentWidget();
    const QPalette palette = container != nullptr ? container->palette() : QApplication::palette();
    constexpr int kLeastLightWindow = 128;
    // Lightness runs from 0 to 255: a white window at 255 gets the control's colour, one at 50 the
    // palette's alternate shade.
    if (palette.color(QPalette::Window).lightness() >= kLeastLightWindow) {
        return toQt(rgb);
    }
    return palette.color(QPalette::AlternateBase);
}

void showBackColor(const Control& control, QWidget& widget, bool behindIndicator) {
    if (!control.backColor()) {
        return;
    }
    const QColor color = shownBackColor(*control.backColor(), widget);
    // Both tests are needed: a widget never shaded may inherit the same Window colour without
    // filling its background.
    if (widget.autoFillBackground() && widget.palette().color(QPalette::Window) == color) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    // Behind an indicator only the Window colour changes. Elsewhere Base and Button are set too,
    // since text fields and buttons draw their background from those.
    if (behindIndicator) {
        widget.setBackgroundRole(QPalette::Window);
    } else {
        palette.setColor(QPalette::Base, color);
        palette.setColor(QPalette::Button, color);
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void showCommon(const Control& control, QWidget& widget, bool behindIndicator) {
    if (widget.isEnabled() != control.enabled()) {
        widget.setEnabled(control.enabled());
    }
    const QString toolTip = shownText(textContext::kForm, control.toolTip());
    if (widget.toolTip() != toolTip) {
        widget.setToolTip(toolTip);
    }
    showFont(control, widget);
    showBackColor(control, widget, behindIndicator);
    // isHidden tells whether this widget itself is hidden, whereas isVisible would also be false
    // under a hidden container. The two values are opposites when in step, so equality means a
    // change is due.
    if (widget.isHidden() == control.visible()) {
        widget.setVisible(control.visible());
    }
}

// The options keep pointers to the form's option groups and frame, so the form must outlive the
// binder.
FormBinder::Options mainFormOptions(const MainForm& form) {
    FormBinder::Options options{
        form.surroundings.twipsPerPixelX(), form.surroundings.twipsPerPixelY(), {}, {}};
    for (const OptionGroup& group : form.optGroup) {
        options.optionGroups.push_back(&group);
    }
    // The catalogue decides how many rows the misc frame holds.
    options.scrollingFrames.push_back(&form.FrameMisc);
    return options;
}

}  // namespace

FormBinder::FormBinder(MainForm& form, QWidget& root)
    : FormBinder(form.controls(), root, mainFormOptions(form)) {
    m_form = &form;
    form.bind(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*previous*/, QWidget* focused) { tellFocus(focused); });
}

FormBinder::FormBinder(const std::vector<Control*>& controls, QWidget& root, Options options)
    : m_root(root),
      m_options(std::move(options)),
      m_optionKeys(new OptionGroupKeys(m_options.optionGroups, *this)) {
    // A container must come before its contents in the list, as a child's parent widget is looked
    // up among those already made. Each control is observed only after its widget has been created
    // and shown.
    for (Control* control : controls) {
        controlAdded(*control);
        control->setObserver(this);
        control->acknowledge();
    }
    // Done at once, so the keyboard works before the event loop runs. It clears the stale mark,
    // and the flush already queued does not repeat the work.
    applyKeyboardLayout();
    m_root.installEventFilter(this);
}

// Widgets of controls inside others go with their container's.
FormBinder::~FormBinder() {
    if (m_form != nullptr) {
        m_form->bind(nullptr);
    }
    // The controls must still exist here. They stop reporting to this binder before any widget
    // goes.
    for (Control* control : m_controls) {
        control->setObserver(nullptr);
    }
    for (const auto& [control, binding] : m_bindings) {
        // Qt deletes child widgets with their parent, so deleting the inner ones here as well
        // would free them twice.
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
    return widget != nullptr ? &bindingOf(control.kind()).childArea(*widget) : nullptr;
}

void FormBinder::controlAdded(Control& control) {
    QWidget* parent = control.parent() != nullptr ? containerOf(*control.parent()) : nullptr;
    m_controls.push_back(&control);
    Binding& binding = m_bindings[&control];
    binding.widget = bindingOf(control.kind()).create(control, parent != nullptr ? *parent : m_root, *this);
    binding.widget->setObjectName(toQt(control.name()));
    m_controlOfWidget[binding.widget] = &control;
    show(control, binding);
    m_keyboardLayoutStale = true;
    queueFlush();
}

void FormBinder::controlChanged(Control& control) {
    m_dirty.push_back(&control);
    queueFlush();
}

void FormBinder::queueFlush() {
    // However many controls change before the event loop runs again, one flush is posted for them
    // all.
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &FormBinder::flush, Qt::QueuedConnection);
    }
}

void FormBinder::applyKeyboardLayout() {
    m_keyboardLayoutStale = false;
    const std::vector<Control*> order = tabOrder(m_controls);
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
        // A control without a widget is skipped without breaking the chain: A, B, C with no widget
        // for B links A to C.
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
    // The new keys are stored before the buttons are shown, because showing a button asks
    // accessKey for its key.
    m_accessKeys = commandButtonKeys(order, m_reservedAccessKeys);
    for (const auto& [control, key] : m_accessKeys) {
        const auto found = m_bindings.find(control);
        if (found != m_bindings.end()) {
            show(*control, found->second);
        }
    }
}

// Takes effect immediately, without waiting for a flush, so the buttons change their keys within
// this call.
void FormBinder::reserveAccessKeys(std::string keys) {
    m_reservedAccessKeys = std::move(keys);
    applyAccessKeys(tabOrder(m_controls));
}

char FormBinder::accessKey(const Control& control) const {
    const auto found = m_accessKeys.find(&control);
    return found == m_accessKeys.end() ? 0 : found->second;
}

bool FormBinder::scrollsRows(const Control& frame) const {
    const auto& frames = m_options.scrollingFrames;
    return std::find(frames.begin(), frames.end(), &frame) != frames.end();
}

void FormBinder::applyAccessibleNames() {
    for (const auto& [control, name] : accessibleNames(m_controls)) {
        QWidget* widget = widgetOf(*control);
        if (widget == nullptr || name.empty()) {
            continue;
        }
        const QString spoken = toQt(name);
        if (widget->accessibleName() == spoken) {
            continue;
        }
        bindingOf(control->kind()).setAccessibleName(*widget, spoken);
    }
}

void FormBinder::flush() {
    // Cleared first, so that a change arriving during the flush queues another one instead of
    // being left waiting.
    m_flushQueued = false;
    if (m_keyboardLayoutStale) {
        applyKeyboardLayout();
    }
    std::vector<Control*> dirty;
    // The loop works on a list of its own, since showing a control may lead to more being noted in
    // m_dirty.
    dirty.swap(m_dirty);
    for (Control* control : dirty) {
        control->acknowledge();
        const auto found = m_bindings.find(control);
        if (found != m_bindings.end()) {
            show(*control, found->second);
        }
    }
    m_optionKeys->refresh();
    // A flush that only followed an added control, with nothing noted as changed, emits no signal.
    if (!dirty.empty()) {
        emit flushed();
    }
}

// The root hears of a new palette before its children take it, so the
// shades are worked out again once all of them have.
bool FormBinder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_root && event->type() == QEvent::PaletteChange) {
        QMetaObject::invokeMethod(this, &FormBinder::showBackColors, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FormBinder::showBackColors() {
    for (const auto& [control, binding] : m_bindings) {
        showBackColor(*control, *binding.widget, bindingOf(control->kind()).shadesBehindIndicator());
    }
}

void FormBinder::userEdited(const Control& control) const {
    if (m_form != nullptr) {
        m_form->tellUserEdit(control);
    }
}

void FormBinder::tellFocus(const QWidget* widget) const {
    if (m_form == nullptr) {
        return;
    }
    // A box's own line edit takes the focus for it.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto found = m_controlOfWidget.find(widget); found != m_controlOfWidget.end()) {
            m_form->tellUserFocus(*found->second);
            return;
        }
    }
}

QPoint FormBinder::pixels(float x, float y) const {
    return {twipsToPixels(x, m_options.twipsPerPixelX), twipsToPixels(y, m_options.twipsPerPixelY)};
}

void FormBinder::show(const Control& control, Binding& binding) {
    const ControlBinding& kind = bindingOf(control.kind());
    QWidget& widget = *binding.widget;
    // Keeps the setters below from coming back through the widget's signals as edits by the user.
    // It covers this widget alone; the bindings block their inner widgets themselves.
    const QSignalBlocker blocker(widget);
    kind.show(control, widget, binding.shown, *this);
    kind.place(control, widget, *this);
    showCommon(control, widget, kind.shadesBehindIndicator());
}

}  // namespace haldrim
