#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "session/JournalUndoSteps.h"

#include "ui/AboutBox.h"
#include "ui/MainMenu.h"

class QAction;
class QMenu;
class QMainWindow;
class QWidget;

namespace haldrim {

class FormBinder;
class MainForm;
class Program;
class ToolWindowOwner;

// The main window's menu bar as the menu model builds it, with Undo and Redo
// kept in step with the history; its About box and F1.
class WindowMenus : public QObject {
    Q_OBJECT

public:
    WindowMenus(QMainWindow& window, Program& program, FormBinder& binder, ToolWindowOwner& tools);
    ~WindowMenus() override;
    WindowMenus(const WindowMenus&) = delete;
    WindowMenus& operator=(const WindowMenus&) = delete;

    AboutBox& aboutBox() { return m_about; }
    // The action of a menu item by its program name ("mnuLoad"), or nullptr.
    QAction* action(const std::string& name) const;
    // A menu or submenu by its program name ("mnuFile"), or nullptr.
    QMenu* menu(const std::string& name) const;

    // What File's "Reopen Last Session" does and whether it can, once the
    // run keeps its session; without them the item stays disabled.
    void setSessionCommands(std::function<void()> reopen, std::function<bool()> available);
    // The captions and enabled states of the items that follow the program.
    void showStates();

private:
    WindowCommands commands(Program& program, ToolWindowOwner& tools);
    void addMenus();
    void showContextHelp();
    const Control* controlOf(const QWidget* widget) const;

    QMainWindow& m_window;
    std::function<void()> m_reopenLastSession;
    std::function<bool()> m_lastSessionAvailable;
    MainForm& m_form;
    FormBinder& m_binder;
    JournalUndoSteps m_steps;
    std::vector<Menu> m_menus;
    // Each menu's actions, by its items; nullptr for a separator or submenu.
    std::vector<std::vector<QAction*>> m_actions;
    AboutBox m_about;
};

}  // namespace haldrim
