/*
 * Puts Undo, Redo and Battle Log on the main window's menu bar and ties them to the journal. A
 * triggered action only calls the journal; captions and enabled states are refreshed by
 * showSteps(), which the history's onChanged callback runs. Changed log entries reach the log
 * window by a second callback, as long as that window is open. Both callbacks hold this object's
 * address, so the journal must outlive it and the destructor takes them back.
 */
#include "gui/JournalMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "gui/BattleLogWindow.h"
#include "gui/QtConversions.h"
#include "session/BattleJournal.h"

namespace haldrim {

namespace {

constexpr char kUndo[] = "&Undo";
constexpr char kRedo[] = "&Redo";

// The menu after `previous` on the bar, made when there is none yet.
QMenu* menuAfter(QMenuBar& bar, QAction* previous, const QString& name, const QString& title) {
    // Found by object name, so a menu that already stands under this name is shared and stays
    // where it is.
    if (auto* found = bar.findChild<QMenu*>(name)) {
        return found;
    }
    auto* menu = new QMenu(title, &bar);
    menu->setObjectName(name);
    const QList<QAction*> menus = bar.actions();
    // indexOf() gives -1 for a null or unknown action, so at becomes 0 and the menu goes to the
    // end. With previous first of three, at is 1 and the menu goes before menus[1]; with previous
    // last, at equals the size and it is appended.
    const qsizetype at = menus.indexOf(previous) + 1;
    if (at > 0 && at < menus.size()) {
        bar.insertMenu(menus[at], menu);
    } else {
        bar.addMenu(menu);
    }
    return menu;
}

// A step named "Move" gives "&Undo Move"; without a name the verb stands alone.
QString stepCaption(const char* verb, const std::string& name) {
    return name.empty() ? QString::fromLatin1(verb) : QString::fromLatin1(verb) + ' ' + toQt(name);
}

}  // namespace

JournalMenus::JournalMenus(QMainWindow& window, BattleJournal& journal, Dialogs& dialogs, HelpViewer& help)
    : QObject(&window), m_window(window), m_journal(journal), m_dialogs(dialogs), m_help(help) {
    QMenuBar& bar = *window.menuBar();
    const QList<QAction*> menus = bar.actions();
    QMenu* edit = menuAfter(bar, menus.isEmpty() ? nullptr : menus.first(), QStringLiteral("mnuEdit"),
                            QStringLiteral("&Edit"));
    m_undo = edit->addAction(QString());
    m_undo->setObjectName(QStringLiteral("mnuUndo"));
    m_undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    m_redo = edit->addAction(QString());
    m_redo->setObjectName(QStringLiteral("mnuRedo"));
    m_redo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    connect(m_undo, &QAction::triggered, this, [this] { m_journal.undo(); });
    connect(m_redo, &QAction::triggered, this, [this] { m_journal.redo(); });

    QMenu* view = menuAfter(bar, edit->menuAction(), QStringLiteral("mnuView"), QStringLiteral("&View"));
    // At the top of the View menu, above what the window's own menus put there.
    m_battleLog = new QAction(QStringLiteral("Battle &Log"), view);
    // In an empty menu value() yields nullptr, and insertAction() then appends.
    view->insertAction(view->actions().value(0, nullptr), m_battleLog);
    m_battleLog->setObjectName(QStringLiteral("mnuBattleLog"));
    m_battleLog->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
    connect(m_battleLog, &QAction::triggered, this, [this] { showBattleLog(); });

    m_journal.history().onChanged = [this] { showSteps(); };
    m_journal.log().onEntryChanged = [this](std::size_t index) {
        if (m_logWindow) {
            m_logWindow->entryChanged(index);
        }
    };
    // Undo and Redo were made without text, so they need their first captions now.
    showSteps();
}

JournalMenus::~JournalMenus() {
    m_journal.history().onChanged = nullptr;
    m_journal.log().onEntryChanged = nullptr;
}

BattleLogWindow& JournalMenus::showBattleLog() {
    if (!m_logWindow) {
        m_logWindow = new BattleLogWindow(m_journal.log(), m_dialogs, m_help, &m_window);
        // Closing deletes the window and the QPointer turns null, so the next call builds a new
        // one. The returned reference is good only until then.
        m_logWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_logWindow->show();
    m_logWindow->raise();
    m_logWindow->activateWindow();
    return *m_logWindow;
}

void JournalMenus::showSteps() {
    const UndoHistory& history = m_journal.history();
    m_undo->setText(stepCaption(kUndo, history.undoName()));
    m_undo->setEnabled(history.canUndo());
    m_redo->setText(stepCaption(kRedo, history.redoName()));
    m_redo->setEnabled(history.canRedo());
}

}  // namespace haldrim
