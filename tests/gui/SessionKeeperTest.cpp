/*
 * Checks how a SessionKeeper stores the window's session in a folder and gives back an earlier
 * one. A test that needs an earlier run first plays it in a second Program and writes its session
 * without closing it; the keeper made afterwards on the same folder then finds it. From there the
 * tests restore, discard, reopen or close sessions and compare model snapshots, log bytes and the
 * session file. Questions are modal, so their answer has to be queued before the call that asks.
 */
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

#include "StartedWindow.h"
#include "gui/SessionKeeper.h"
#include "gui/WindowMenus.h"
#include "session/LogBytes.h"
#include "session/SessionFolder.h"
#include "session/SessionState.h"

#include "core/FileReading.h"

namespace haldrim::test {
namespace {

// The earlier run starts and writes at this one time; the discard test starts its next run 10
// later, so that it clearly follows.
constexpr std::int64_t kEarlierWrite = 1'767'000'000;

// Two logs count as equal when they serialise to the same bytes, which compares everything the
// writer stores.
std::string logBytes(const BattleLog& log) {
    RecordWriter out;
    writeBattleLog(out, log);
    return out.bytes();
}

// Answers the next modal dialog of type Dialog once it shows.
template <typename Dialog>
void whenOpen(std::function<void(Dialog&)> answer) {
    // A timer of 0 fires as soon as events are processed again, which is inside the dialog's own
    // event loop. The answer is captured by copy because this function has returned by then.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

// The button is found by its object name, not its caption. The question's wording is checked
// first, so a different message box cannot be answered unnoticed.
void press(const char* button) {
    whenOpen<QMessageBox>([button](QMessageBox& box) {
        EXPECT_NE(
            box.text().indexOf(QStringLiteral("did not close properly. Restore the armies and battles of ")),
            -1);
        auto* pressed = box.findChild<QPushButton*>(QString::fromUtf8(button));
        ASSERT_NE(pressed, nullptr);
        pressed->click();
    });
}

class SessionKeeperTest : public StartedWindow {
protected:
    // Only a path inside the temporary directory; the directory itself is not created here.
    std::string folder() const { return dir.filePath(QStringLiteral("haldrim")).toStdString(); }

    // A run that fought a battle on two armies and ended without closing its session.
    void earlierRunEndedUnclosed() {
        FakePlatform earlierPlatform;
        earlierPlatform.folder = platform.folder;
        ScriptedRandom earlierDice;
        earlier = std::make_unique<Program>(earlierPlatform, earlierDice);
        earlier->Form_Load();
        MainForm& f = earlier->form();
        f.TabStrip.select(kTabSideA);
        f.txtArmyName.setText("Iron Legion");
        f.txtUnitNum[0].setText("150");
        f.TabStrip.select(kTabSideB);
        f.txtUnitNum[0].setText("90");
        f.TabStrip.select(kTabCombat);
        // The faces and the value after them are queued before the roll that uses them up.
        for (const int face : {15, 4, 10}) {
            earlierDice.pushFace(face);
        }
        earlierDice.push(0.5);
        f.cmdRollAll.click();
        // Index 1 is side B. As the last step of this run it is the one the restore test expects
        // to find as the undo name.
        f.cmdApplyCasualties[1].click();
        // Started and written but never closed, which is just the state a later run has to ask
        // about.
        SessionFolder ended(folder());
        ASSERT_TRUE(ended.start(kEarlierWrite).succeeded());
        ASSERT_TRUE(ended.writeOwn(sessionFileOf(takeSessionCopy(*earlier), kEarlierWrite)).succeeded());
    }

    // Made on first use, so a test can put an earlier session into the folder beforehand. Tests
    // that call this alone on a line do so to have the keeper in place before the user acts.
    SessionKeeper& keeper() {
        if (!kept) {
            kept = std::make_unique<SessionKeeper>(*program, *window, folder(), std::function<bool()>{});
        }
        return *kept;
    }

    // A file that is missing and one that cannot be parsed both give nullopt, so tests can poll
    // this before the first write. It also creates the keeper if there is none yet.
    std::optional<SessionFile> ownSession() {
        const Result<std::string> text = readFileContents(keeper().ownPath());
        if (!text) {
            return std::nullopt;
        }
        Result<SessionFile> session = readSessionFile(text.value());
        return session ? std::optional<SessionFile>(std::move(session).value()) : std::nullopt;
    }

    void TearDown() override {
        // The keeper was built on the program and the window, so it has to go before the base
        // class takes those down.
        kept.reset();
        StartedWindow::TearDown();
    }

    QTemporaryDir dir;
    std::unique_ptr<Program> earlier;
    std::unique_ptr<SessionKeeper> kept;
};

TEST_F(SessionKeeperTest, RestoreGivesBackTheRunThatDidNotClose) {
    earlierRunEndedUnclosed();
    // Queued first, because the next call does not return until its question is answered.
    press("cmdRestoreSession");
    keeper().offerUnclosedSession();
    EXPECT_EQ(takeSnapshot(form()), takeSnapshot(earlier->form()));
    EXPECT_EQ(logBytes(program->journal().log()), logBytes(earlier->journal().log()));
    EXPECT_EQ(program->journal().history().undoName(), "Apply Casualties to Side B");
    settle();
    // The snapshots compare only the models. This compares the label on screen with the caption
    // from the earlier run.
    auto* winner = qobject_cast<QLabel*>(widgetOf(form().lblWinner));
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(winner->text().toStdString(), earlier->form().lblWinner.caption()) << "the window shows it too";

    // Once restored, it is closed and offered no more; the window's own session now holds it.
    keeper().writeAndWait();
    ASSERT_TRUE(ownSession().has_value());
    EXPECT_EQ(ownSession()->armies[0].name, "Iron Legion");
    EXPECT_TRUE(keeper().hasClosedSession());
}

TEST_F(SessionKeeperTest, DiscardLeavesTheWindowAsItStartedAndAsksNoMore) {
    earlierRunEndedUnclosed();
    // Taken before the question, so that any trace of the earlier run in the model would show as a
    // difference.
    const ModelSnapshot fresh = takeSnapshot(form());
    press("cmdDiscardSession");
    keeper().offerUnclosedSession();
    EXPECT_EQ(takeSnapshot(form()), fresh);
    EXPECT_TRUE(program->journal().log().entries().empty());
    EXPECT_TRUE(keeper().hasClosedSession()) << "a discarded session is kept as a closed one";

    // Plays the next run on the same folder: the discarded session must not be offered again.
    SessionFolder next(folder());
    ASSERT_TRUE(next.start(kEarlierWrite + 10).succeeded());
    EXPECT_EQ(next.takeUnclosed(), std::nullopt);
}

TEST_F(SessionKeeperTest, NoQuestionWithoutAnUnclosedSession) {
    // No answer is queued here, so the call has to return without opening a dialog.
    keeper().offerUnclosedSession();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(keeper().hasClosedSession());
    EXPECT_FALSE(window->menus().action("mnuReopenLastSession")->isEnabled());
}

TEST_F(SessionKeeperTest, ReopenLastSessionSwapsTheWindowsSessionWithTheLastClosedOne) {
    earlierRunEndedUnclosed();
    // Discarding is the way to a closed session here, and only that enables the menu item.
    press("cmdDiscardSession");
    keeper().offerUnclosedSession();
    QAction* reopen = window->menus().action("mnuReopenLastSession");
    ASSERT_TRUE(reopen->isEnabled());
    // Gives the window a content of its own, so the two sessions being swapped can be told apart.
    fieldTwoArmies();
    const ModelSnapshot shown = takeSnapshot(form());

    reopen->trigger();
    EXPECT_EQ(takeSnapshot(form()), takeSnapshot(earlier->form()));
    // The first trigger made the fielded armies the last closed session, so the second one must
    // bring them back.
    reopen->trigger();
    EXPECT_EQ(takeSnapshot(form()), shown) << "the session shown before came back in turn";
}

TEST_F(SessionKeeperTest, AUserActionIsWrittenWithinASecondAndAQuitClosesTheSession) {
    keeper();
    form().TabStrip.select(kTabSideA);
    settle();
    // Typed into the real widget, so the keeper meets it as a user's input and not as a change
    // made straight in the model.
    QTest::keyClicks(window->binder().widgetOf(form().txtArmyName), QStringLiteral("Wardens"));
    // Polls for the whole name, since a write may fall between two keys and hold only a part of
    // it.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const std::optional<SessionFile> session = ownSession();
            return session && session->armies[0].name == "Wardens";
        },
        3000));
    EXPECT_FALSE(ownSession()->closed);
    // The file is marked as closed by this call alone; until then the session counts as unclosed.
    keeper().closeSession();
    EXPECT_TRUE(ownSession()->closed);
}

TEST_F(SessionKeeperTest, NothingIsWrittenWhileADialogWaitsAndTheCopyFollowsIt) {
    keeper();
    fieldTwoArmies();
    // Shift changes no text. It gives the window a key event after the armies were set directly in
    // the model.
    QTest::keyClick(window.get(), Qt::Key_Shift);
    // The model may be in mid-chain while a dialog waits, so the timer waits too.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Haldrim"), QStringLiteral("waiting"),
                    QMessageBox::Ok, window.get());
    // Starts as true, so the test also fails if the timer below never gets to run.
    bool writtenMeanwhile = true;
    // Long enough for the write to come due and for two retries after it. With the box as context,
    // the timer cannot fire once the box is gone.
    QTimer::singleShot(SessionKeeper::kWriteIntervalMs + 2 * SessionKeeper::kBusyRetryMs, &box,
                       [this, &box, &writtenMeanwhile] {
                           writtenMeanwhile = ownSession().has_value();
                           box.accept();
                       });
    box.exec();
    EXPECT_FALSE(writtenMeanwhile);
    // Closing the dialog must be enough: the delayed write follows without another user action.
    EXPECT_TRUE(QTest::qWaitFor([this] { return ownSession().has_value(); }, 3000));
}

TEST_F(SessionKeeperTest, ARunThatHeldNothingLeavesNoSessionBehind) {
    // Choosing a tab puts nothing worth keeping into the session, so even an explicit write must
    // leave no file.
    form().TabStrip.select(kTabCombat);
    keeper().writeAndWait();
    EXPECT_FALSE(ownSession().has_value());
    // The path is noted before closing, so the same file can be looked for afterwards.
    const std::string own = keeper().ownPath();
    keeper().closeSession();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(own)));
    EXPECT_FALSE(keeper().hasClosedSession());
}

TEST_F(SessionKeeperTest, TwoWindowsKeepTwoSessions) {
    fieldTwoArmies();
    keeper().writeAndWait();
    // A second keeper on the same folder must choose another path. The first session is written
    // before it starts, so overwriting or removing that file would show below.
    SessionKeeper second(*program, *window, folder(), {});
    second.writeAndWait();
    EXPECT_NE(second.ownPath(), keeper().ownPath());
    EXPECT_TRUE(ownSession().has_value());
}

}  // namespace
}  // namespace haldrim::test
