/*
 * Fills the submenu of recent army files from the user's settings, at construction and again
 * whenever the menu is about to open. refill() starts from an empty menu, adds an entry for each
 * file still on disk and hands a chosen path to the opener; paths without a file are removed from
 * the settings.
 */
#include "gui/RecentArmiesMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

#include "gui/ArmyOpener.h"
#include "gui/UserSettings.h"

namespace haldrim {

namespace {

constexpr char kContext[] = "haldrim::RecentArmiesMenu";
constexpr char kNoRecentArmies[] = QT_TRANSLATE_NOOP("haldrim::RecentArmiesMenu", "No recent armies");
constexpr char kDropped[] = QT_TRANSLATE_NOOP("haldrim::RecentArmiesMenu", "No longer there, dropped: %1");

}  // namespace

RecentArmiesMenu::RecentArmiesMenu(QMenu& menu, ArmyOpener& opener)
    : QObject(&menu), m_menu(&menu), m_opener(opener) {
    connect(m_menu, &QMenu::aboutToShow, this, &RecentArmiesMenu::refill);
    refill();
}

void RecentArmiesMenu::refill() {
    m_menu->clear();
    UserSettings settings;
    QStringList gone;
    int number = 0;
    for (const QString& path : settings.recentArmies()) {
        if (!QFileInfo(path).isFile()) {
            gone << path;
            continue;
        }
        // Counts the entries shown, not those remembered: if the second of three files is gone,
        // the others get 1 and 2.
        ++number;
        // A single & would be taken as the mark of an access key, so "Orcs & Elves" has to be
        // passed as "Orcs && Elves".
        const QString name = QFileInfo(path).fileName().replace(u'&', QStringLiteral("&&"));
        QAction* action = m_menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(name));
        action->setToolTip(path);
        action->setStatusTip(path);
        // The path is captured by value, as the loop's reference is gone by the time the entry is
        // chosen.
        connect(action, &QAction::triggered, this, [this, path] { m_opener.open(path); });
    }
    if (number == 0) {
        m_menu->addAction(QCoreApplication::translate(kContext, kNoRecentArmies))->setEnabled(false);
    }
    if (!gone.isEmpty()) {
        settings.removeRecentArmies(gone);
        QStringList names;
        for (const QString& path : gone) {
            names << QFileInfo(path).fileName();
        }
        m_menu->addSeparator();
        m_menu
            ->addAction(QCoreApplication::translate(kContext, kDropped).arg(names.join(QStringLiteral(", "))))
            ->setEnabled(false);
    }
}

}  // namespace haldrim
