#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

namespace haldrim {

class ArmyOpener;
class CampaignWindow;
class FormBinder;
class JournalMenus;
class LiveOddsView;
class Program;
class RecentArmiesMenu;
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
    JournalMenus& journalMenus() { return *m_journalMenus; }
    ArmyOpener& opener() { return *m_opener; }
    RecentArmiesMenu& recentArmies() { return *m_recent; }
    LiveOddsView& liveOdds() { return *m_liveOdds; }
    // The one campaign window, opened or brought to the front.
    CampaignWindow& showCampaignForecast();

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
    WindowMenus* m_menus;
    JournalMenus* m_journalMenus;
    std::unique_ptr<ArmyOpener> m_opener;
    RecentArmiesMenu* m_recent;
    LiveOddsView* m_liveOdds;
    QPointer<CampaignWindow> m_campaign;
};

}  // namespace haldrim
