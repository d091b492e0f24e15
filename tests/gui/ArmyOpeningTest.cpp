/*
 * Checks the ways an army file reaches the form: named at start, chosen in a dialog, picked from
 * the recent armies, opened through the opener or dropped on a widget. The tests write real army
 * files into a temporary folder, open them, and read the result from the form's armies or from the
 * widgets after a flush. Around this they check what is remembered in the settings: the list of
 * recent armies and the last folder for each kind of file, both of which have to survive a new
 * window.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

#include "FakePlatform.h"
#include "QtApplicationScope.h"
#include "StartedWindow.h"
#include "gui/ArmyOpener.h"
#include "gui/FormBinder.h"
#include "gui/MainWindow.h"
#include "gui/QtPlatform.h"
#include "gui/RecentArmiesMenu.h"
#include "gui/UserSettings.h"
#include "session/Program.h"

#include "core/ArmyRecord.h"
#include "core/Random.h"
#include "files/ArmyFileCodec.h"

namespace haldrim::test {
namespace {

// Writes an army whose name is also the file's name, so a test can tell from the loaded name which
// file was read. The stream is a temporary that closes at the end of its statement, so the bytes
// are in the file before the path is returned.
QString armyFile(const QTemporaryDir& folder, const QString& name, std::int32_t soldiers = 10) {
    ArmyRecord army;
    army.ArmyName = name.toStdString();
    army.UnitNum[0] = soldiers;
    const QString path = folder.filePath(name + QStringLiteral(".Army"));
    const std::string bytes = encodeArmy(army).bytes;
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The window with nothing remembered from earlier runs.
class ArmyOpeningTest : public StartedWindow {
protected:
    void SetUp() override {
        // Cleared before the base SetUp runs, so that armies stored by an earlier test cannot turn
        // up in this one.
        QSettings(QStringLiteral("Haldrim"), QStringLiteral("Haldrim")).clear();
        StartedWindow::SetUp();
    }

    // Reads what the widget displays, not what the form holds; the flush first carries pending
    // changes over to the widgets. It works for controls shown by a line edit, as the cast gives
    // null for others.
    QString shown(const Control& control) {
        window->binder().flush();
        return qobject_cast<QLineEdit*>(window->binder().widgetOf(control))->text();
    }

    // Refills the menu first, so the texts reflect the settings at the time of the call. A refill
    // can itself change the settings, as it drops files that are gone.
    QStringList recentMenuTexts() {
        window->recentArmies().refill();
        QStringList texts;
        for (const QAction* action : window->recentArmies().menu().actions()) {
            texts << action->text();
        }
        return texts;
    }

    // As a drag ends: it enters the widget, then drops, and the event loop runs.
    static void dragAndDrop(QWidget& widget, QMimeData& data) {
        const QPoint inside = widget.rect().center();
        // The events are built by hand and sent straight to the widget, so no real drag is needed.
        // In a real drag, a widget that refuses the enter event gets no drop, which is why
        // acceptance is checked in between.
        QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(inside), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &drop);
        QCoreApplication::processEvents();
    }

    // The directory and the files in it are removed when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(ArmyOpeningTest, ArmiesNamedAtStartLoadOnTheirTabs) {
    program->openArmies(
        {armyFile(folder, "Iron Legion").toStdString(), armyFile(folder, "Hill Clans").toStdString()});
    EXPECT_TRUE(platform.messages.empty());
    // The first army goes to Side A and the second to Side B, and Side A's tab is the one shown
    // afterwards.
    EXPECT_EQ(form().selectedTab(), kTabSideA);
    EXPECT_EQ(shown(form().txtArmyName), "Iron Legion");
    form().TabStrip.select(kTabSideB);
    EXPECT_EQ(shown(form().txtArmyName), "Hill Clans");

    // Five bytes are too few for an army, so opening this file gives one error report and leaves
    // Side A's army as it was.
    const QString damaged = folder.filePath(QStringLiteral("Short.Army"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("short");
    file.close();
    program->openArmies({damaged.toStdString()});
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::AbortRetryIgnore);
    EXPECT_EQ(form().armies.SideArmy[0].ArmyName, "Iron Legion");
}

TEST_F(ArmyOpeningTest, RecentArmiesAreTheLastEightLoadedOrSavedNewestFirst) {
    for (int i = 0; i < 10; ++i) {
        // Each answer is queued before the click whose file dialog takes it.
        platform.fileDialogAnswers.push_back(
            armyFile(folder, QStringLiteral("Army %1").arg(i)).toStdString());
        form().cmdLoadArmy.click();
    }
    platform.fileDialogAnswers.push_back(folder.filePath(QStringLiteral("Army 4.Army")).toStdString());
    form().cmdLoadArmy.click();
    platform.fileDialogAnswers.push_back(folder.filePath(QStringLiteral("Saved.Army")).toStdString());
    form().cmdSaveArmy.click();

    // After ten loads the list holds armies 9 down to 2. Loading Army 4 again moves it to the
    // front without a second entry, and saving adds Saved, which pushes Army 2 off the end.
    const QStringList expected = {
        folder.filePath(QStringLiteral("Saved.Army")),  folder.filePath(QStringLiteral("Army 4.Army")),
        folder.filePath(QStringLiteral("Army 9.Army")), folder.filePath(QStringLiteral("Army 8.Army")),
        folder.filePath(QStringLiteral("Army 7.Army")), folder.filePath(QStringLiteral("Army 6.Army")),
        folder.filePath(QStringLiteral("Army 5.Army")), folder.filePath(QStringLiteral("Army 3.Army"))};
    EXPECT_EQ(UserSettings().recentArmies(), expected);
    EXPECT_EQ(recentMenuTexts().first(), "&1 Saved.Army");
    EXPECT_EQ(recentMenuTexts().size(), 8);
}

TEST_F(ArmyOpeningTest, RecentListAndLastFolderSurviveARestart) {
    UserSettings before;
    before.addRecentArmy(armyFile(folder, QStringLiteral("Elves")));
    before.setLastFolder(FileCategory::ArmyFile, folder.path());
    // The window was built from the program, so it has to go first.
    window.reset();
    program.reset();

    program = std::make_unique<Program>(platform, random);
    program->Form_Load();
    window = std::make_unique<MainWindow>(*program);
    EXPECT_EQ(recentMenuTexts(), QStringList{QStringLiteral("&1 Elves.Army")});
    EXPECT_EQ(UserSettings().lastFolder(FileCategory::ArmyFile), QDir(folder.path()).absolutePath());
}

TEST_F(ArmyOpeningTest, AMissingRecentArmyIsDroppedWithAWord) {
    const QString kept = armyFile(folder, QStringLiteral("Kept"));
    const QString gone = armyFile(folder, QStringLiteral("Gone"));
    UserSettings().addRecentArmy(kept);
    UserSettings().addRecentArmy(gone);
    QFile::remove(gone);
    // This refill finds the file gone, names it in a last entry and takes it out of the settings.
    // The second refill below therefore shows the kept army alone, so the word about the loss
    // appears once.
    const QStringList texts = recentMenuTexts();
    EXPECT_EQ(texts.first(), "&1 Kept.Army");
    EXPECT_EQ(texts.last(), "No longer there, dropped: Gone.Army");
    EXPECT_EQ(UserSettings().recentArmies(), QStringList{kept});
    EXPECT_EQ(recentMenuTexts(), QStringList{QStringLiteral("&1 Kept.Army")});
}

TEST_F(ArmyOpeningTest, ASwollenSettingsFileIsReadOnlyAsFarAsItIsKept) {
    const QString kept = armyFile(folder, QStringLiteral("Kept"));
    // The list starts with an entry of 100000 characters and a duplicate, followed by 5000 files
    // that do not exist. The real file at the end lies far beyond the eight places.
    QStringList swollen = {QString(100000, u'x'), kept, kept};
    for (int i = 0; i < 5000; ++i) {
        swollen << folder.filePath(QStringLiteral("Gone %1.Army").arg(i));
    }
    swollen << armyFile(folder, QStringLiteral("Late"));
    QSettings(QStringLiteral("Haldrim"), QStringLiteral("Haldrim"))
        .setValue(QStringLiteral("recentArmies"), swollen);
    QSettings(QStringLiteral("Haldrim"), QStringLiteral("Haldrim"))
        .setValue(QStringLiteral("lastFolder"), QString(100000, u'/'));

    // Entry 0 is too long and entry 2 repeats entry 1, and neither uses up a place. That leaves
    // Kept and the seven entries from 3 on, Gone 0 to Gone 6, which fills the eight.
    EXPECT_EQ(UserSettings().recentArmies(), swollen.mid(1, 1) + swollen.mid(3, 7));
    EXPECT_EQ(UserSettings().lastFolder(FileCategory::ArmyFile), QString());
    // The window is built anew so that it starts from the swollen settings.
    window.reset();
    window = std::make_unique<MainWindow>(*program);
    const QList<QAction*> actions = window->recentArmies().menu().actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions.first()->text(), "&1 Kept.Army");
    EXPECT_EQ(actions.last()->text(),
              "No longer there, dropped: Gone 0.Army, Gone 1.Army, Gone 2.Army, "
              "Gone 3.Army, Gone 4.Army, Gone 5.Army, Gone 6.Army");
    // The shortened list is written back, so the 5000 entries are not read again next time.
    EXPECT_EQ(
        QSettings(QStringLiteral("Haldrim"), QStringLiteral("Haldrim")).value(QStringLiteral("recentArmies")),
        QStringList{kept});
}

// The army goes to the side whose tab is selected, here index 1, and the other side stays without
// a name.
TEST_F(ArmyOpeningTest, ARecentArmyLoadsOnTheTabShown) {
    UserSettings().addRecentArmy(armyFile(folder, QStringLiteral("Dwarves")));
    form().TabStrip.select(kTabSideB);
    window->recentArmies().refill();
    window->recentArmies().menu().actions().first()->trigger();
    EXPECT_EQ(form().armies.SideArmy[1].ArmyName, "Dwarves");
    EXPECT_EQ(form().armies.SideArmy[0].ArmyName, "");
}

TEST_F(ArmyOpeningTest, OnTheCombatTabTheUserPicksTheSideFirst) {
    const QString path = armyFile(folder, QStringLiteral("Goblins"));
    std::optional<int> answer = kTabSideB;
    QString askedAbout;
    // The chooser stands in for the question to the user. It captures answer by reference, so
    // resetting answer further down changes its next reply.
    window->opener().setSideChooser([&](const QString& asked) {
        askedAbout = asked;
        return answer;
    });
    form().TabStrip.select(kTabCombat);
    window->opener().open(path);
    EXPECT_EQ(askedAbout, path);
    // The chosen side's tab is selected as part of loading, so the user sees the army that was
    // opened.
    EXPECT_EQ(form().selectedTab(), kTabSideB);
    EXPECT_EQ(form().armies.SideArmy[1].ArmyName, "Goblins");
    EXPECT_TRUE(platform.messages.empty());

    // An empty answer means no side was picked: nothing is loaded, and the combat tab stays
    // selected.
    answer.reset();
    form().TabStrip.select(kTabCombat);
    window->opener().open(armyFile(folder, QStringLiteral("Trolls")));
    EXPECT_EQ(form().selectedTab(), kTabCombat);
    EXPECT_EQ(form().armies.SideArmy[0].ArmyName, "");
    EXPECT_EQ(form().armies.SideArmy[1].ArmyName, "Goblins");
}

TEST_F(ArmyOpeningTest, AFileDroppedOnATextBoxLoadsItsArmyInstead) {
    const QString path = armyFile(folder, QStringLiteral("Orcs"));
    window->binder().flush();
    auto* nameBox = qobject_cast<QLineEdit*>(window->binder().widgetOf(form().txtUnitType[2]));
    ASSERT_NE(nameBox, nullptr);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The drop carries the path as text too, which a line edit would normally insert. The army has
    // to load and the box has to stay empty.
    data.setText(path);
    dragAndDrop(*nameBox, data);
    EXPECT_EQ(form().armies.SideArmy[0].ArmyName, "Orcs");
    EXPECT_EQ(form().txtUnitType[2].text(), "");
    EXPECT_EQ(nameBox->text(), "");
}

TEST_F(ArmyOpeningTest, AFileNameThatIsNotUtf8OpensAsTheFileSystemSpellsIt) {
    // The byte E9 is é in Latin-1 but is not valid UTF-8 before a space, so the name would not
    // survive a trip through text decoding. It is kept as raw bytes in a std::string throughout.
    const std::string latin1 = QFile::encodeName(folder.path()).toStdString() + "/Caf\xE9 Ogres.Army";
    ArmyRecord ogres;
    ogres.ArmyName = "Ogres";
    const std::string bytes = encodeArmy(ogres).bytes;
    std::ofstream(latin1, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    window->opener().open(std::vector<std::string>{latin1});
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(form().armies.SideArmy[0].ArmyName, "Ogres");

    form().TabStrip.select(kTabSideB);
    QMimeData data;
    // Percent-encoding carries the raw byte through the URL as %E9. The slash is excluded from the
    // encoding so that the path keeps its separators.
    data.setUrls({QUrl(QStringLiteral("file://") +
                       QString::fromLatin1(QByteArray::fromStdString(latin1).toPercentEncoding("/")))});
    window->binder().flush();
    QWidget* nameBox = window->binder().widgetOf(form().txtArmyName);
    dragAndDrop(*nameBox, data);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(form().armies.SideArmy[1].ArmyName, "Ogres");
}

// Army files, battle reports and chart images each start where a file of
// their kind was last chosen, whatever the other kinds did since.
TEST_F(ArmyOpeningTest, FileDialogsOpenInTheFolderLastUsedForTheirKindOfFile) {
    QTemporaryDir armies;
    QTemporaryDir reports;
    QTemporaryDir charts;
    QTemporaryDir elsewhere;
    UserSettings().setLastFolder(FileCategory::ArmyFile, armies.path());
    UserSettings().setLastFolder(FileCategory::BattleReport, reports.path());
    UserSettings().setLastFolder(FileCategory::ChartImage, charts.path());
    // Each step opens in the folder chosen by the previous step of the same category, or in the
    // starting folder when there is none. Step three, for example, opens in elsewhere, chosen in
    // step one, although a battle report was saved in reports between them.
    const struct {
        FileCategory category;
        QString opensIn;
        QString chosenIn;
    } steps[] = {
        {FileCategory::ArmyFile, armies.path(), elsewhere.path()},
        {FileCategory::BattleReport, reports.path(), reports.path()},
        {FileCategory::ArmyFile, elsewhere.path(), armies.path()},
        {FileCategory::BattleReport, reports.path(), elsewhere.path()},
        {FileCategory::BattleReport, elsewhere.path(), reports.path()},
        {FileCategory::ChartImage, charts.path(), elsewhere.path()},
        {FileCategory::BattleReport, reports.path(), reports.path()},
        {FileCategory::ChartImage, elsewhere.path(), charts.path()},
    };
    QtPlatform dialogs;
    for (const auto& step : steps) {
        const QString picked = QDir(step.chosenIn).absoluteFilePath(QStringLiteral("Picked.txt"));
        QString openedIn;
        // fileDialog blocks in an event loop of its own, so the timer is started first and fires
        // inside that loop, where it can operate the open dialog. The captured locals stay alive
        // because fileDialog returns only after the dialog is closed.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            openedIn = dialog->directory().absolutePath();
            dialog->selectFile(picked);
            // QFileDialog declares accept as protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        FileDialogRequest request;
        // A save dialog accepts the name of a file that does not exist, and the test does not
        // create Picked.txt.
        request.kind = FileDialogKind::Save;
        request.title = "Save";
        request.filter = "All Files|*.*";
        request.initialName = "Picked.txt";
        request.category = step.category;
        const std::optional<std::string> chosen = dialogs.fileDialog(request);
        EXPECT_EQ(openedIn, QDir(step.opensIn).absolutePath());
        EXPECT_EQ(chosen, picked.toStdString());
        // The choice is stored under the category of the request, which is what the next step of
        // that category starts from.
        EXPECT_EQ(UserSettings().lastFolder(step.category), QDir(step.chosenIn).absolutePath());
    }
}

}  // namespace
}  // namespace haldrim::test
