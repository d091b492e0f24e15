#pragma once

#include <QObject>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Controls.h"

class QWidget;

namespace haldrim {

class MainForm;
class OptionGroupKeys;

// Gives every control of the form a widget under root and keeps the two in
// step: a user's edit goes into the control at once and runs its handler; a
// change of the control only marks its widget, and all marked widgets are
// redrawn together once control is back in the event loop.
class FormBinder : public QObject, public ControlObserver {
    Q_OBJECT

public:
    FormBinder(MainForm& form, QWidget& root);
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

private:
    struct Binding {
        QWidget* widget = nullptr;
        // What the widget shows of state that is costly to compare or redraw.
        RichDocument shownDocument;
    };

    // Where the widgets of the control's children go.
    QWidget* containerOf(const Control& control) const;
    QWidget* createWidget(Control& control, QWidget* parent);
    void queueFlush();
    // What follows from the layout as a whole, once controls arrived.
    void applyKeyboardLayout();
    void applyTabOrder(const std::vector<Control*>& order);
    void applyAccessKeys(const std::vector<Control*>& order);
    void applyAccessibleNames();
    void show(const Control& control, Binding& binding);
    QPoint pixels(float x, float y) const;  // twips to pixels

    MainForm& m_form;
    QWidget& m_root;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    std::unordered_map<const Control*, Binding> m_bindings;
    std::vector<Control*> m_dirty;
    bool m_flushQueued = false;
    bool m_keyboardLayoutStale = false;
    std::string m_reservedAccessKeys;
    std::unordered_map<const Control*, char> m_accessKeys;
    OptionGroupKeys* m_optionKeys;
};

}  // namespace haldrim
