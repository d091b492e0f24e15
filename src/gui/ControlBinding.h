#pragma once

#include <QPoint>
#include <QString>

#include "form/Controls.h"

#include "core/RichDocument.h"

class QWidget;

namespace haldrim {

// What a binding asks of the binder that shows its control.
class BindingContext {
public:
    // A point in twips within the control's parent, in pixels.
    virtual QPoint pixels(float x, float y) const = 0;
    // The key the widget of a command button shows; 0 for none.
    virtual char accessKey(const Control& control) const = 0;
    // Whether a frame holds more rows than it shows and scrolls them.
    virtual bool scrollsRows(const Control& frame) const = 0;
    // Called after a user's edit went into the control and its handler ran.
    virtual void userEdited(const Control& control) const = 0;

protected:
    ~BindingContext() = default;
};

// What a widget shows of state that is costly to compare or redraw.
struct ShownState {
    RichDocument document;
};

// How one kind of control becomes a widget and the two stay in step: the
// user's edits on the widget go to the control's setters, and showing puts
// the control's state on the widget without any of its signals.
class ControlBinding {
public:
    virtual ~ControlBinding() = default;

    virtual QWidget* create(Control& control, QWidget& parent, const BindingContext& context) const = 0;
    // The kind's own state: text, caption, check, list, tabs.
    virtual void show(const Control& control, QWidget& widget, ShownState& shown,
                      const BindingContext& context) const = 0;
    // Puts the widget at the control's rectangle.
    virtual void place(const Control& control, QWidget& widget, const BindingContext& context) const;
    // Where the widgets of the control's children go.
    virtual QWidget& childArea(QWidget& widget) const { return widget; }
    virtual void setAccessibleName(QWidget& widget, const QString& name) const;
    // A back colour lies behind an indicator, which keeps the colours that
    // tell an enabled control from a disabled one.
    virtual bool shadesBehindIndicator() const { return false; }
};

// A binding of one control class and one widget class; the table of bindingOf
// hands it only controls of its own kind.
template <typename Model, typename View>
class TypedBinding : public ControlBinding {
public:
    QWidget* create(Control& control, QWidget& parent, const BindingContext& context) const final {
        return make(static_cast<Model&>(control), parent, context);
    }
    void show(const Control& control, QWidget& widget, ShownState& shown,
              const BindingContext& context) const final {
        showOn(static_cast<const Model&>(control), static_cast<View&>(widget), shown, context);
    }

protected:
    virtual View* make(Model& control, QWidget& parent, const BindingContext& context) const = 0;
    virtual void showOn(const Model& control, View& widget, ShownState& shown,
                        const BindingContext& context) const = 0;
};

// The binding of each kind of control, from one table.
const ControlBinding& bindingOf(ControlKind kind);

}  // namespace haldrim
