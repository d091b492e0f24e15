#include "gui/WindowMenus.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <utility>

#include "form/MainForm.h"
#include "gui/AboutDialog.h"
#include "gui/FormBinder.h"
#include "gui/HelpKey.h"
#include "gui/QtConversions.h"

#include "ui/AccessKeys.h"
#include "ui/HelpTopics.h"

namespace haldrim {

WindowMenus::WindowMenus(QMainWindow& window, MainForm& form, FormBinder& binder, WindowCommands commands)
    : QObject(&window),
      m_window(window),
      m_form(form),
      m_binder(binder),
      m_menus(buildMainMenu(form, withOwnCommands(std::move(commands)))),
      m_about([this](FrmAbout& about) {
          Surroundings& screen = m_form.surroundings;
          auto* dialog =
              new AboutDialog(about, screen.twipsPerPixelX(), screen.twipsPerPixelY(), m_window.font());
          return std::make_unique<QtAboutWindow>(dialog, m_about, *this);
      }) {
    addMenus();
    m_binder.reserveAccessKeys(menuBarAccessKeys(m_menus));
    connect(helpKey(window), &QShortcut::activated, this, &WindowMenus::showContextHelp);
}

WindowMenus::~WindowMenus() = default;

WindowCommands WindowMenus::withOwnCommands(WindowCommands commands) {
    commands.close = [this] { m_window.close(); };
    commands.showAbout = [this] { m_about.mnuAbout_Click(); };
    return commands;
}

void WindowMenus::addMenus() {
    QMenuBar* bar = m_window.menuBar();
    for (const Menu& menu : m_menus) {
        QMenu* shown = bar->addMenu(toQt(menu.caption));
        shown->setObjectName(toQt(menu.name));
        const std::vector<std::string> captions = menuItemCaptions(menu);
        for (const MenuItem& item : menu.items) {
            if (item.isSeparator()) {
                shown->addSeparator()->setObjectName(toQt(item.name));
                continue;
            }
            QAction* action =
                shown->addAction(toQt(captions[static_cast<std::size_t>(&item - menu.items.data())]));
            action->setObjectName(toQt(item.name));
            if (!item.shortcut.empty()) {
                action->setShortcut(QKeySequence(toQt(item.shortcut)));
            }
            const Handler& command = item.onClick;
            connect(action, &QAction::triggered, this, [&command] { command(); });
        }
    }
}

QAction* WindowMenus::action(const std::string& name) const {
    return m_window.menuBar()->findChild<QAction*>(toQt(name));
}

QMenu* WindowMenus::menu(const std::string& name) const {
    return m_window.menuBar()->findChild<QMenu*>(toQt(name));
}

void WindowMenus::showContextHelp() {
    const QWidget* focused = QApplication::focusWidget();
    haldrim::showContextHelp(m_form, controlOf(focused));
}

// The control shown by the widget or by the nearest widget around it.
const Control* WindowMenus::controlOf(const QWidget* widget) const {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        for (const Control* control : m_form.controls()) {
            if (m_binder.widgetOf(*control) == widget) {
                return control;
            }
        }
    }
    return nullptr;
}

}  // namespace haldrim
