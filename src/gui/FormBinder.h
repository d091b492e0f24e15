#pragma once

#include <QObject>
#include <string>
#include <unordered_map>
#include <vector>

#include "form/Controls.h"
#include "gui/ControlBinding.h"

class QWidget;

namespace haldrim {

class MainForm;
class OptionGroup;
class OptionGroupKeys;

// Gives every control of a list a widget under root, each through the
// binding of its kind, and keeps the two in step: a user's edit goes into the
// control at once and runs its handler; a change of the control only marks
// its widget, and all marked widgets are redrawn together once control is
// back in the event loop.
class FormBinder : public QObject, public ControlObserver, private BindingContext {
    Q_OBJECT

public:
    struct Options {
        double twipsPerPixelX = 1.0;
        double twipsPerPixelY = 1.0;
        // Each a single Tab stop, whose arrow keys move within it.
        std::vector<const OptionGroup*> optionGroups;
        // Frames whose rows may be more than they show.
        std::vector<const Control*> scrollingFrames;
    };

    // The main window's form; controls it creates later arrive too.
    FormBinder(MainForm& form, QWidget& root);
    // A fixed list of controls, parents before their children.
    FormBinder(const std::vector<Control*>& controls, QWidget& root, Options options);
    ~FormBinder() override;
    FormBinder(const FormBinder&) = delete;
    FormBinder& operator=(const FormBinder&) = delete;

    // The widget that shows the control, or nullptr.
    QWidget* widgetOf(const Control& control) const;

    // Redraws every marked widget now.
    void flush();

    // Access keys that the buttons leave to others, the menu bar's.
    void reserveAccessKeys(std::string keys);

    void controlChanged(Control& control) override;
    void controlAdded(Control& control) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // After a flush that redrew any widget: the form has changed since the last.
    void flushed();

private:
    struct Binding {
        QWidget* widget = nullptr;
        ShownState shown;
    };

    QPoint pixels(float x, float y) const override;
    char accessKey(const Control& control) const override;
    bool scrollsRows(const Control& frame) const override;
    void userEdited(const Control& control) const override;
    // Tells the form which of its controls the focus went to.
    void tellFocus(const QWidget* widget) const;

    // Where the widgets of the control's children go.
    QWidget* containerOf(const Control& control) const;
    void queueFlush();
    // What follows from the layout as a whole, once controls arrived.
    void applyKeyboardLayout();
    void applyTabOrder(const std::vector<Control*>& order);
    void applyAccessKeys(const std::vector<Control*>& order);
    void applyAccessibleNames();
    void show(const Control& control, Binding& binding);
    // Each back colour again, as the palette now asks.
    void showBackColors();

    MainForm* m_form = nullptr;
    QWidget& m_root;
    Options m_options;
    // In the order they arrived, as the layout reads them.
    std::vector<Control*> m_controls;
    std::unordered_map<const Control*, Binding> m_bindings;
    std::unordered_map<const QWidget*, const Control*> m_controlOfWidget;
    std::vector<Control*> m_dirty;
    bool m_flushQueued = false;
    bool m_keyboardLayoutStale = false;
    std::string m_reservedAccessKeys;
    std::unordered_map<const Control*, char> m_accessKeys;
    OptionGroupKeys* m_optionKeys;
};

}  // namespace haldrim
