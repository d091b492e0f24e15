#pragma once

#include <QObject>

class QMenu;

namespace haldrim {

class ArmyOpener;

// File > Open Recent: the army files last loaded or saved, newest first.
// Files that are gone are dropped from the list when it is shown, with a
// line that says so.
class RecentArmiesMenu : public QObject {
    Q_OBJECT

public:
    // Fills menu, the submenu the menu model keeps for the recent armies.
    RecentArmiesMenu(QMenu& menu, ArmyOpener& opener);

    QMenu& menu() { return *m_menu; }
    // Lists the remembered files again; the menu does so each time it opens.
    void refill();

private:
    QMenu* m_menu;
    ArmyOpener& m_opener;
};

}  // namespace haldrim
