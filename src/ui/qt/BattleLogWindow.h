#pragma once

#include <QMainWindow>
#include <cstddef>

class QListWidget;
class QMenu;
class QPlainTextEdit;

namespace haldrim {

class BattleLog;

// The entries of the run, newest first; the one picked is shown whole. It
// reads the log and never writes the form, so the combat tab stays as it is.
class BattleLogWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit BattleLogWindow(BattleLog& log, QWidget* parent = nullptr);
    ~BattleLogWindow() override;
    BattleLogWindow(const BattleLogWindow&) = delete;
    BattleLogWindow& operator=(const BattleLogWindow&) = delete;

    // The window's File menu, where the log's export and print commands go.
    QMenu& fileMenu() { return *m_fileMenu; }
    QListWidget& entryList() { return *m_list; }
    QPlainTextEdit& details() { return *m_details; }

    // An entry of the log was added or amended.
    void entryChanged(std::size_t index);

private:
    int rowOf(std::size_t index) const;
    void showPicked();

    BattleLog& m_log;
    QMenu* m_fileMenu;
    QListWidget* m_list;
    QPlainTextEdit* m_details;
};

}  // namespace haldrim
