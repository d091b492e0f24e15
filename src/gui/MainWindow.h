#pragma once

#include <QMainWindow>
#include <memory>

namespace haldrim {

class ArmyOpener;
class FormBinder;
class LiveOddsView;
class Program;
class RecentArmiesMenu;
class ToolWindowOwner;
class WindowMenus;

// The program's window: shows the form of `program` through a binder and hands
// every change of its client area's size to the form's layout.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Program& program, QWidget* parent = nullptr);
    ~MainWindow() override;

    FormBinder& binder() { return *m_binder; }
    QWidget& clientArea() { return *m_client; }
    WindowMenus& menus() { return *m_menus; }
    ToolWindowOwner& toolWindows() { return *m_tools; }
    ArmyOpener& opener() { return *m_opener; }
    RecentArmiesMenu& recentArmies() { return *m_recent; }
    LiveOddsView& liveOdds() { return *m_liveOdds; }

    // The user has already agreed to quit, as the session manager asked:
    // the close that follows asks no more.
    void quitConfirmed() { m_quitConfirmed = true; }

protected:
    void changeEvent(QEvent* event) override;
    // Every way of closing asks first.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();

    Program& m_program;
    QWidget* m_client;
    std::unique_ptr<FormBinder> m_binder;
    LiveOddsView* m_liveOdds;
    ToolWindowOwner* m_tools;
    WindowMenus* m_menus;
    std::unique_ptr<ArmyOpener> m_opener;
    RecentArmiesMenu* m_recent;
    bool m_quitConfirmed = false;
};

}  // namespace haldrim
