#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMainWindow;
class QMenu;

namespace haldrim {

class BattleJournal;
class BattleLogWindow;
class Dialogs;
class HelpViewer;

// The main window's Edit menu (Undo, Redo) after File, and the View menu's
// Battle Log after Edit, with the one Battle Log window they open.
class JournalMenus : public QObject {
    Q_OBJECT

public:
    JournalMenus(QMainWindow& window, BattleJournal& journal, Dialogs& dialogs, HelpViewer& help);
    ~JournalMenus() override;
    JournalMenus(const JournalMenus&) = delete;
    JournalMenus& operator=(const JournalMenus&) = delete;

    QAction& undoAction() { return *m_undo; }
    QAction& redoAction() { return *m_redo; }
    QAction& battleLogAction() { return *m_battleLog; }
    // Shows the Battle Log window, made on first use.
    BattleLogWindow& showBattleLog();

private:
    void showSteps();

    QMainWindow& m_window;
    BattleJournal& m_journal;
    Dialogs& m_dialogs;
    HelpViewer& m_help;
    QAction* m_undo;
    QAction* m_redo;
    QAction* m_battleLog;
    QPointer<BattleLogWindow> m_logWindow;
};

}  // namespace haldrim
