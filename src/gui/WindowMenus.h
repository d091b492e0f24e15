#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "ui/AboutBox.h"
#include "ui/MainMenu.h"

class QAction;
class QMenu;
class QMainWindow;
class QWidget;

namespace haldrim {

class FormBinder;
class MainForm;

// The main window's menu bar, its About box and F1, built from the menu model;
// commands names what the window itself opens (close and About are added here).
class WindowMenus : public QObject {
    Q_OBJECT

public:
    WindowMenus(QMainWindow& window, MainForm& form, FormBinder& binder, WindowCommands commands);
    ~WindowMenus() override;
    WindowMenus(const WindowMenus&) = delete;
    WindowMenus& operator=(const WindowMenus&) = delete;

    AboutBox& aboutBox() { return m_about; }
    // The action of a menu item by its program name ("mnuLoad"), or nullptr.
    QAction* action(const std::string& name) const;
    // A menu of the bar by its program name ("mnuFile"), or nullptr.
    QMenu* menu(const std::string& name) const;

private:
    WindowCommands withOwnCommands(WindowCommands commands);
    void addMenus();
    void showContextHelp();
    const Control* controlOf(const QWidget* widget) const;

    QMainWindow& m_window;
    MainForm& m_form;
    FormBinder& m_binder;
    std::vector<Menu> m_menus;
    AboutBox m_about;
};

}  // namespace haldrim
