/*
 * Checks how a saved battle comes back into a running window: from the Open menu, by drag and
 * drop, from the recent list, and from a damaged file. The set-up saves a battle with two named
 * armies and then renames Side A's, so the file says "Iron Legion" while the form says "Renamed".
 * The tests read that name to tell whether the file was loaded.
 */
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "StartedWindow.h"
#include "gui/MainWindow.h"
#include "gui/RecentArmiesMenu.h"
#include "gui/WindowMenus.h"
#include "session/Program.h"

#include "army/EditingCycle.h"

namespace haldrim::test {
namespace {

// The window with a battle saved through its menu, and Side A's army renamed since.
class BattleFileWindowTest : public StartedWindow {
protected:
    void SetUp() override {
        // Settings outlive a test run, so they are emptied before the window starts; otherwise
        // older entries could stand in the recent list.
        QSettings(QStringLiteral("Haldrim"), QStringLiteral("Haldrim")).clear();
        StartedWindow::SetUp();
        form().TabStrip.select(kTabSideA);
        form().txtArmyName.setText("Iron Legion");
        form().TabStrip.select(kTabSideB);
        form().txtArmyName.setText("Hill Clans");
        path = folder.filePath(QStringLiteral("encounter.hbattle"));
        // The answer must be waiting before the action runs, because the action asks for the path
        // while it is being triggered.
        platform.fileDialogAnswers.push_back(path.toStdString());
        window->menus().action("mnuSaveBattleAs")->trigger();
        form().TabStrip.select(kTabSideA);
        form().txtArmyName.setText("Renamed");
        // Lets a test count only the messages that it causes itself.
        platform.messages.clear();
    }

    std::string sideAName() { return sideArmyNow(form(), 0).ArmyName; }

    QTemporaryDir folder;
    QString path;
};

TEST_F(BattleFileWindowTest, OpenBattleFromTheMenuIsOneStepThatUndoTakesBack) {
    platform.fileDialogAnswers.push_back(path.toStdString());
    window->menus().action("mnuOpenBattle")->trigger();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(sideAName(), "Iron Legion");
    EXPECT_EQ(sideArmyNow(form(), 1).ArmyName, "Hill Clans");
    // The ampersand only marks the menu's shortcut letter, so it is removed before comparing.
    EXPECT_EQ(window->menus().action("mnuUndo")->text().remove('&'), QStringLiteral("Undo Open Battle"));
    window->menus().action("mnuUndo")->trigger();
    EXPECT_EQ(sideAName(), "Renamed");
    window->menus().action("mnuRedo")->trigger();
    EXPECT_EQ(sideAName(), "Iron Legion");
}

TEST_F(BattleFileWindowTest, ADroppedBattleFileOpensWithoutAskingASide) {
    // The combat tab belongs to neither side, so the drop gives no hint of one, and the tab must
    // still be selected afterwards.
    form().TabStrip.select(kTabCombat);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint inside = window->rect().center();
    // A drop is preceded by a drag entering the window, so both events are sent in that order with
    // the same data.
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QDropEvent drop(QPointF(inside), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QCoreApplication::processEvents();
    EXPECT_EQ(sideAName(), "Iron Legion");
    EXPECT_EQ(form().selectedTab(), kTabCombat);
}

TEST_F(BattleFileWindowTest, ASavedBattleStandsFirstInOpenRecentAndOpensFromThere) {
    // The menu is not opened here, so its entries are brought up to date by hand before they are
    // read.
    window->recentArmies().refill();
    const QList<QAction*> actions = window->recentArmies().menu().actions();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_TRUE(actions.front()->text().endsWith(QStringLiteral("encounter.hbattle")));
    actions.front()->trigger();
    EXPECT_EQ(sideAName(), "Iron Legion");
}

TEST_F(BattleFileWindowTest, ADamagedBattleIsOneMessageAndChangesNothing) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The object is never closed, so the text is not valid JSON although it begins like a battle
    // file.
    file.write("{\"format\":\"haldrim-battle\"");
    file.close();
    program->openArmies({path.toStdString()});
    EXPECT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(sideAName(), "Renamed");
}

}  // namespace
}  // namespace haldrim::test
