/*
 * Builds the menu bar from the model's menus and keeps its entries in step with them. addMenus
 * makes one QAction for each item, in the model's order, and showStates later finds the action to
 * update by the same two positions. Triggering an action runs the handler of its item, which may
 * lead back to the functions made in commands. The help key takes a path of its own, from the
 * focused widget to the control it shows.
 */
#include "gui/WindowMenus.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <utility>

#include "form/MainForm.h"
#include "gui/AboutDialog.h"
#include "gui/FormBinder.h"
#include "gui/HelpKey.h"
#include "gui/QtConversions.h"
#include "gui/ToolWindowOwner.h"
#include "gui/WindowLanguage.h"
#include "session/Program.h"

#include "core/TextLookup.h"
#include "ui/AccessKeys.h"
#include "ui/HelpTopics.h"

namespace haldrim {

namespace {

QList<QKeySequence> keySequences(const std::vector<std::string>& shortcuts) {
    QList<QKeySequence> keys;
    for (const std::string& shortcut : shortcuts) {
        keys.append(QKeySequence(toQt(shortcut)));
    }
    return keys;
}

}  // namespace

// The callback given to m_steps runs showStates, which reads m_menus and m_actions side by side,
// so it must not be called before addMenus has filled m_actions.
WindowMenus::WindowMenus(QMainWindow& window, Program& program, FormBinder& binder, ToolWindowOwner& tools)
    : QObject(&window),
      m_window(window),
      m_form(program.form()),
      m_binder(binder),
      m_steps(program.journal(), [this] { showStates(); }),
      m_menus(buildMainMenu(m_form, commands(program, tools), m_steps)),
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

// The entries are matched to the fields of WindowCommands by position alone, so their order
// matters. This runs while the members are still being initialized: the functions only capture
// here and read the members when called. Program and tools are held by reference and must outlive
// them.
WindowCommands WindowMenus::commands(Program& program, ToolWindowOwner& tools) {
    return {[this] { m_window.close(); },
            [this] { m_about.mnuAbout_Click(); },
            [&tools](const ToolWindow& tool) { tools.show(tool); },
            [&program] { program.swapSides(); },
            [this] {
                // Empty until setSessionCommands is called, and calling an empty std::function
                // would throw; the availability test below guards itself likewise and answers
                // false until then.
                if (m_reopenLastSession) {
                    m_reopenLastSession();
                }
            },
            [this] { return m_lastSessionAvailable && m_lastSessionAvailable(); },
            [&program] { openBattleChosen(program); },
            [&program] { saveBattleChosen(program); }};
}

void WindowMenus::addMenus() {
    QMenuBar* bar = m_window.menuBar();
    for (const Menu& menu : m_menus) {
        QMenu* shown = bar->addMenu(shownText(textContext::kMenu, menu.caption));
        shown->setObjectName(toQt(menu.name));
        const std::vector<std::string> captions = menuItemCaptions(menu);
        std::vector<QAction*>& actions = m_actions.emplace_back();
        for (const MenuItem& item : menu.items) {
            // Each branch below adds exactly one action, so the number added so far is the index
            // of the current item. Separators therefore need a place in captions too.
            const QString caption = toQt(captions[actions.size()]);
            if (item.isSeparator()) {
                actions.push_back(shown->addSeparator());
                actions.back()->setObjectName(toQt(item.name));
            } else if (item.submenu) {
                QMenu* submenu = shown->addMenu(caption);
                submenu->setObjectName(toQt(item.name));
                // The submenu's own action takes the item's place, so showStates can set its text
                // and state like any other.
                actions.push_back(submenu->menuAction());
            } else {
                QAction* action = shown->addAction(caption);
                action->setObjectName(toQt(item.name));
                action->setShortcuts(keySequences(item.shortcuts));
                // The connection keeps a reference into m_menus, so the menus and their items must
                // not be moved or replaced once the actions exist.
                const Handler& command = item.onClick;
                connect(action, &QAction::triggered, this, [&command] { command(); });
                actions.push_back(action);
            }
        }
    }
    showStates();
}

void WindowMenus::setSessionCommands(std::function<void()> reopen, std::function<bool()> available) {
    m_reopenLastSession = std::move(reopen);
    m_lastSessionAvailable = std::move(available);
    // Whether the last session can be reopened may have just changed, so the states are shown
    // again.
    showStates();
}

void WindowMenus::showStates() {
    for (std::size_t m = 0; m < m_menus.size(); ++m) {
        const Menu& menu = m_menus[m];
        std::vector<std::string> captions;
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            const MenuItem& item = menu.items[i];
            // Items without follow keep the caption and state addMenus gave them.
            if (!item.follow) {
                continue;
            }
            // Captions are worked out for a whole menu at a time, once, and only if one of its
            // items follows a state.
            if (captions.empty()) {
                captions = menuItemCaptions(menu);
            }
            QAction* action = m_actions[m][i];
            action->setText(toQt(captions[i]));
            action->setEnabled(item.state().enabled);
        }
    }
}

// Searches by object name through all nested menus and gives nullptr if there is none. A submenu's
// name is set on its QMenu, not on its action, so it is found by menu instead.
QAction* WindowMenus::action(const std::string& name) const {
    return m_window.menuBar()->findChild<QAction*>(toQt(name));
}

QMenu* WindowMenus::menu(const std::string& name) const {
    return m_window.menuBar()->findChild<QMenu*>(toQt(name));
}

void WindowMenus::showContextHelp() {
    const QWidget* focused = QApplication::focusWidget();
    // The qualified name reaches the free function, which the member of the same name hides.
    // Without a focused widget controlOf gives nullptr, and that is passed on.
    haldrim::showContextHelp(m_form, controlOf(focused));
}

// The control shown by the widget or by the nearest widget around it.
const Control* WindowMenus::controlOf(const QWidget* widget) const {
    // Goes outward from the widget itself, so a control inside another one's widget is found
    // before the outer one.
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
