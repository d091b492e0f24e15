#pragma once

#include <QMainWindow>
#include <cstddef>
#include <vector>

#include "battle/BattleLog.h"
#include "core/Listeners.h"

class QListWidget;
class QMenu;
class QTextBrowser;

namespace haldrim {

class BattleReportActions;
class Dialogs;

// The entries of the run, newest first; the one picked is shown whole. It
// reads the log and never writes the form, so the combat tab stays as it is.
class BattleLogWindow : public QMainWindow {
    Q_OBJECT

public:
    // Dialogs of the export and print commands go through dialogs. While it
    // lives it follows the log's new and amended entries.
    BattleLogWindow(BattleLog& log, Dialogs& dialogs, QWidget* parent = nullptr);
    ~BattleLogWindow() override;
    BattleLogWindow(const BattleLogWindow&) = delete;
    BattleLogWindow& operator=(const BattleLogWindow&) = delete;

    // The window's File menu: export, print and close.
    QMenu& fileMenu() { return *m_fileMenu; }
    BattleReportActions& reportActions() { return *m_report; }
    QListWidget& entryList() { return *m_list; }
    QTextBrowser& details() { return *m_details; }

private:
    // An entry of the log was added or amended.
    void entryChanged(std::size_t index);
    // Lists the log afresh, as when all its entries were replaced.
    void listAllEntries();
    int rowOf(std::size_t index) const;
    void showPicked();
    // The battles of the log, oldest first, for the report.
    std::vector<NumberedBattle> battles() const;

    BattleLog& m_log;
    QMenu* m_fileMenu;
    QListWidget* m_list;
    QTextBrowser* m_details;
    BattleReportActions* m_report;
    // What the window listens to, until it goes.
    ListenerTicket m_entriesHeard = 0;
    ListenerTicket m_replacementHeard = 0;
};

}  // namespace haldrim
