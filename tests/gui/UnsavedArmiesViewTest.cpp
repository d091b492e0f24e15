/*
 * Drives the started window to check the status bar's note on unsaved armies. Names are typed into
 * both sides' tabs, then one army is saved through a file dialog answered in advance, and the note
 * is read after each step. The odds label is held against odds worked out afresh.
 */
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "StartedWindow.h"
#include "gui/LiveOddsView.h"
#include "session/LiveOdds.h"

#include "battle/ExactOdds.h"

namespace haldrim::test {
namespace {

class UnsavedArmiesViewTest : public StartedWindow {
protected:
    // Dereferences the lookup without a check, so a test must first assert that the label exists.
    QLabel& unsaved() { return *window->statusBar()->findChild<QLabel*>(QStringLiteral("unsavedStatus")); }

    void typeName(int tab, const QString& name) {
        form().TabStrip.select(tab);
        settle();
        auto* box = qobject_cast<QLineEdit*>(widgetOf(form().txtArmyName));
        // With the old name selected, the first key replaces it instead of adding to it.
        box->selectAll();
        QTest::keyClicks(box, name);
        settle();
    }
};

TEST_F(UnsavedArmiesViewTest, TheNoteFollowsEditsAndSavesBesideTheUnchangedOdds) {
    ASSERT_NE(window->statusBar()->findChild<QLabel*>(QStringLiteral("unsavedStatus")), nullptr);
    EXPECT_EQ(unsaved().text(), QString());

    typeName(kTabSideA, QStringLiteral("Iron Legion"));
    typeName(kTabSideB, QStringLiteral("Hill Clans"));
    EXPECT_EQ(unsaved().text(),
              QStringLiteral("Side A: Iron Legion, not saved \u00b7 Side B: Hill Clans, not saved"));
    EXPECT_EQ(window->liveOdds().status().text(),
              QString::fromStdString(liveOddsText(exactOdds(form()), form().locale)));
    // A passing message covers the odds, never the note.
    window->statusBar()->showMessage(QStringLiteral("Saving"));
    EXPECT_TRUE(unsaved().isVisible());
    window->statusBar()->clearMessage();
    EXPECT_GT(unsaved().geometry().left(), window->liveOdds().status().geometry().left());

    QTemporaryDir folder;
    platform.fileDialogAnswers.push_back(folder.filePath(QStringLiteral("Hill Clans.Army")).toStdString());
    // Side B's tab was selected last, so its army is the one saved and Side A stays in the note.
    form().cmdSaveArmy.click();
    settle();
    EXPECT_EQ(unsaved().text(), QStringLiteral("Side A: Iron Legion, not saved"));
}

}  // namespace
}  // namespace haldrim::test
