/*
 * Drives the started program through its main window with key clicks, mouse clicks and menu
 * actions, then checks what comes out: widgets on screen, or the messages, file dialogs and help
 * topics noted by the fake platform. The main-window tests inherit a program whose start-up
 * messages are already cleared, so their counts begin at zero. Key and menu tests let Qt process
 * its events between the input and the check. The help tests stand apart: they use the Qt platform
 * without a program or main window, and follow a topic number to the page the browser shows.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "QtApplicationScope.h"
#include "StartedWindow.h"
#include "gui/AboutDialog.h"
#include "gui/FormBinder.h"
#include "gui/HelpWindow.h"
#include "gui/MainWindow.h"
#include "gui/QtConversions.h"
#include "gui/QtPlatform.h"
#include "gui/WindowMenus.h"
#include "session/Program.h"

#include "core/Random.h"
#include "ui/AccessKeys.h"
#include "ui/MainMenu.h"

namespace haldrim::test {
namespace {

// Loading and saving are both expected to give this text, so both checks compare against the one
// constant.
constexpr char kChooseSide[] = "Please click on either the Side A or Side B tab before using this menu.";

// A history with no steps, as the started window's is.
struct NoSteps final : UndoSteps {
    std::optional<std::string> undoStep() const override { return std::nullopt; }
    std::optional<std::string> redoStep() const override { return std::nullopt; }
    // The test that uses this history reads the menu model and triggers none of its items, so no
    // step is ever taken.
    void undo() override {}
    void redo() override {}
};

class ShellWindowTest : public StartedWindow {
protected:
    // Sends the key to the main window itself, not to the focused child, then processes pending
    // events so that the effects are there when the test looks. A test that depends on focus must
    // set it first.
    void press(QKeyCombination keys) {
        QTest::keyClick(window.get(), keys.key(), keys.keyboardModifiers());
        settle();
    }

    // Searches the application's top-level widgets instead of asking the menus, so a second dialog
    // opened by mistake would be counted too. The pointers are borrowed and may dangle once events
    // are processed after a close.
    static std::vector<AboutDialog*> aboutDialogs() {
        std::vector<AboutDialog*> dialogs;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // A closed dialog can stay in the list until Qt deletes it, so a hidden one counts as
            // gone.
            if (auto* dialog = qobject_cast<AboutDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
                dialogs.push_back(dialog);
            }
        }
        return dialogs;
    }
};

TEST_F(ShellWindowTest, TheMenuBarShowsTheMenusOfTheModel) {
    QStringList captions;
    for (const QAction* menu : window->menuBar()->actions()) {
        captions.append(menu->text());
    }
    // The lists are compared whole, so an extra, missing or moved menu fails as well as a wrong
    // caption. The ampersands mark the access keys and are part of the text.
    EXPECT_EQ(captions, (QStringList{"&File", "&Edit", "&View", "&Web Links", "&Help"}));
    EXPECT_EQ(window->menus().action("mnuLoad")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_EQ(window->menus().action("mnuSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(window->menus().action("mnuOdds")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(window->menus().action("mnuCampaignForecast")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(window->menus().action("mnuWeb(7)")->text(), "&Quillkeep - Software for 3rd edition RPG");
    EXPECT_TRUE(window->menus().action("mnuWeb(5)")->isSeparator());
    QStringList viewItems;
    for (const QAction* item : window->menus().menu("mnuView")->actions()) {
        viewItems.append(item->text());
    }
    EXPECT_EQ(viewItems, (QStringList{"Battle &Log", "&Odds", "&Campaign Forecast..."}));
}

// Every menu and item of the model, in its order, with the caption and key
// its menu gives it, its shortcuts and whether it can be chosen.
TEST_F(ShellWindowTest, TheMenuBarHoldsExactlyTheItemsOfTheModel) {
    NoSteps steps;
    // The model is built a second time from the window's own form, so states that depend on the
    // form are worked out from the same controls the window uses.
    const std::vector<Menu> model = buildMainMenu(form(), {}, steps);
    // The loop below indexes the menu bar by the model's positions, so a difference in size has to
    // end the test here.
    ASSERT_EQ(window->menuBar()->actions().size(), static_cast<qsizetype>(model.size()));
    for (std::size_t m = 0; m < model.size(); ++m) {
        const Menu& menu = model[m];
        const QMenu* shown = window->menus().menu(menu.name);
        ASSERT_NE(shown, nullptr) << menu.name;
        EXPECT_EQ(window->menuBar()->actions()[static_cast<qsizetype>(m)], shown->menuAction()) << menu.name;
        EXPECT_EQ(shown->title(), toQt(menu.caption));
        const QList<QAction*> actions = shown->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(menu.items.size())) << menu.name;
        // Captions are worked out for the menu as a whole and run parallel to its items,
        // separators included, so index i fits both lists.
        const std::vector<std::string> captions = menuItemCaptions(menu);
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            const MenuItem& item = menu.items[i];
            const QAction& action = *actions[static_cast<qsizetype>(i)];
            EXPECT_EQ(action.isSeparator(), item.isSeparator()) << item.name;
            EXPECT_EQ(action.menu() != nullptr, item.submenu) << item.name;
            if (!item.isSeparator()) {
                EXPECT_EQ(action.text(), toQt(captions[i]));
            }
            // The lists must agree in order as well as content, since Qt treats the first shortcut
            // as the main one. An item without shortcuts expects an empty list.
            QList<QKeySequence> shortcuts;
            for (const std::string& shortcut : item.shortcuts) {
                shortcuts.append(QKeySequence(toQt(shortcut)));
            }
            EXPECT_EQ(action.shortcuts(), shortcuts) << item.name;
            EXPECT_EQ(action.isEnabled(), item.state().enabled) << item.name;
        }
    }
}

TEST_F(ShellWindowTest, CtrlLAndCtrlSOnTheCombatTabOnlyWarn) {
    form().TabStrip.select(kTabCombat);
    settle();
    press(Qt::CTRL | Qt::Key_L);
    press(Qt::CTRL | Qt::Key_S);
    EXPECT_TRUE(platform.fileDialogs.empty());
    // Stops before the indexing below if a warning is missing. Two messages for two presses also
    // shows that neither key warned twice.
    ASSERT_EQ(platform.messages.size(), 2U);
    EXPECT_EQ(platform.messages[0].text, kChooseSide);
    EXPECT_EQ(platform.messages[1].text, kChooseSide);
}

TEST_F(ShellWindowTest, CtrlLAndCtrlSOnAnArmyTabAskForAFile) {
    form().TabStrip.select(kTabSideB);
    settle();
    press(Qt::CTRL | Qt::Key_L);
    press(Qt::CTRL | Qt::Key_S);
    // The dialogs are noted in the order they were asked for, so the press of Ctrl+L must be the
    // first entry and Ctrl+S the second.
    ASSERT_EQ(platform.fileDialogs.size(), 2U);
    EXPECT_EQ(platform.fileDialogs[0].kind, FileDialogKind::Open);
    EXPECT_EQ(platform.fileDialogs[1].kind, FileDialogKind::Save);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ShellWindowTest, AnsweringNoToTheCloseBoxKeepsTheWindow) {
    // The answer has to be queued beforehand, because the question is asked and answered inside
    // close(), which returns false when the close is refused.
    platform.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(platform.messages[0].text, "Are you sure you wish to quit?");

    platform.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ShellWindowTest, QuitAsksTheSameQuestion) {
    platform.messageAnswers.push_back(MessageAnswer::No);
    window->menus().action("mnuQuit")->trigger();
    settle();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(platform.messages.size(), 1U);
    // The title is checked here and the wording in the close-box test above; both come from the
    // same question.
    EXPECT_EQ(platform.messages[0].title, "Quit Haldrim?");
}

TEST_F(ShellWindowTest, F1OpensTheTopicOfTheFocusedButton) {
    form().TabStrip.select(kTabCombat);
    settle();
    // Focus decides which topic F1 opens. The tab is selected and settled first, because a widget
    // that is not visible does not hold the keyboard focus.
    window->binder().widgetOf(form().cmdSimulate)->setFocus();
    press(QKeyCombination(Qt::Key_F1));
    EXPECT_EQ(platform.helpTopicsShown, std::vector<int>{1150});
}

TEST_F(ShellWindowTest, TheAboutBoxIsOneWindowThatEnterOrEscCloses) {
    // The second round also shows that the box can be opened again after Return has closed it.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        window->menus().action("mnuAbout")->trigger();
        // Triggered twice on purpose: the second request must not add another dialog to the one
        // already open.
        window->menus().action("mnuAbout")->trigger();
        settle();
        const std::vector<AboutDialog*> dialogs = aboutDialogs();
        ASSERT_EQ(dialogs.size(), 1U);
        AboutDialog& about = *dialogs[0];
        EXPECT_EQ(about.windowTitle(), "About Haldrim");
        EXPECT_EQ(about.findChild<QLabel*>("lblVersion")->text(), "Version 1.5.21");
        EXPECT_TRUE(about.findChild<QPlainTextEdit*>("TextOGL")->isReadOnly());
        EXPECT_TRUE(window->isEnabled()) << "the About box is not modal";

        QTest::keyClick(&about, key);
        settle();
        EXPECT_TRUE(aboutDialogs().empty()) << key;
        // Closing must also release the box's form, not just hide the dialog; otherwise the menus
        // would still believe it is open.
        EXPECT_EQ(window->menus().aboutBox().form(), nullptr) << key;
    }
}

TEST_F(ShellWindowTest, OkClosesTheAboutBoxAndTheNextOneIsNew) {
    window->menus().action("mnuAbout")->trigger();
    settle();
    ASSERT_EQ(aboutDialogs().size(), 1U);
    QTest::mouseClick(aboutDialogs()[0]->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(aboutDialogs().empty());
    window->menus().action("mnuAbout")->trigger();
    settle();
    EXPECT_EQ(aboutDialogs().size(), 1U);
    EXPECT_NE(window->menus().aboutBox().form(), nullptr);
}

// Each test gets its own platform, and with it a help window whose browser history starts afresh.
class HelpWindowTest : public ::testing::Test {
protected:
    // Qt needs an application object before any widget is made, so it is entered before the
    // suite's first test and left after the last.
    static void SetUpTestSuite() { QtApplicationScope::enter(); }
    static void TearDownTestSuite() { QtApplicationScope::leave(); }

    // The pointer is dereferenced unchecked, so a test must first call showHelpTopic or
    // showHelpContents.
    HelpWindow& help() { return *platform.helpWindow(); }
    // Holds the whole address including the part after "#", so checks on it cover the anchor as
    // well as the page.
    QString shownPage() { return help().browser().source().toString(); }

    QtPlatform platform;
};

TEST_F(HelpWindowTest, TopicsOpenTheirPageAndUnknownNumbersTheContents) {
    // 4242 stands for a number without a topic and must lead to the contents; the others cover
    // pages with and without an anchor.
    const struct {
        int topic;
        const char* page;
    } cases[] = {{1150, "qrc:/help/simulation.html"}, {1016, "qrc:/help/ratio.html#experience"},
                 {2003, "qrc:/help/misc.html#m2003"}, {1200, "qrc:/help/odds.html#window"},
                 {1210, "qrc:/help/campaign.html"},   {1220, "qrc:/help/battlelog.html"},
                 {4242, "qrc:/help/index.html"}};
    for (const auto& c : cases) {
        platform.showHelpTopic(c.topic);
        EXPECT_EQ(shownPage(), c.page);
        // The right address does not prove that the page was loaded, so its document must hold
        // something too.
        EXPECT_FALSE(help().browser().document()->isEmpty()) << c.page;
        EXPECT_TRUE(help().isVisible());
    }
    platform.showHelpContents();
    EXPECT_EQ(shownPage(), "qrc:/help/index.html");
    EXPECT_TRUE(help().browser().toPlainText().contains("Contents"));
}

TEST_F(HelpWindowTest, PagesAreReadAsUtf8) {
    platform.showHelpTopic(1200);
    // The middle dot takes two bytes in UTF-8. Read as Latin-1 it would show as two characters,
    // "Â·", and the text would not be found.
    EXPECT_TRUE(help().browser().toPlainText().contains(QString::fromUtf8("Side A wins 61.8 % · tie 4.2 %")));
}

// A language with its own pages reads them; one without them, and English,
// read the English pages.
TEST_F(HelpWindowTest, TheGermanPagesAreShownInGerman) {
    // The language folder goes in front of the page name and the anchor stays at the end. French
    // has no pages here and falls back, as does a German page that does not exist, even though the
    // English address then names no page either.
    const struct {
        const char* page;
        const char* language;
        const char* url;
    } cases[] = {{"odds.html#window", "de", "qrc:/help/de/odds.html#window"},
                 {"index.html", "de", "qrc:/help/de/index.html"},
                 {"odds.html#window", "en", "qrc:/help/odds.html#window"},
                 {"odds.html#window", "fr", "qrc:/help/odds.html#window"},
                 {"nonexistent.html", "de", "qrc:/help/nonexistent.html"}};
    for (const auto& c : cases) {
        EXPECT_EQ(helpPageUrl(c.page, QString::fromLatin1(c.language)).toString(), c.url) << c.page;
    }
    platform.showHelpContents();
    // Sets the German address directly, so the test reads the German page whatever language the
    // program is using.
    help().browser().setSource(helpPageUrl("index.html", QStringLiteral("de")));
    EXPECT_TRUE(help().browser().toPlainText().contains(QString::fromUtf8("Ein Kampf in fünf Schritten")));
}

TEST_F(HelpWindowTest, ATopicWithAnAnchorScrollsToItsSection) {
    // Opens a first topic so that the window exists and can be made small; a page that fitted the
    // window whole would have nothing to scroll.
    platform.showHelpTopic(2001);
    help().resize(640, 400);
    QCoreApplication::processEvents();
    platform.showHelpTopic(2022);
    QCoreApplication::processEvents();
    // Zero is the top of the page, so a greater value means the browser moved down to the anchor.
    EXPECT_GT(help().browser().verticalScrollBar()->value(), 0);
}

TEST_F(HelpWindowTest, BackAndForwardWalkTheHistory) {
    platform.showHelpContents();
    platform.showHelpTopic(1100);
    help().browser().backward();
    EXPECT_EQ(shownPage(), "qrc:/help/index.html");
    help().browser().forward();
    EXPECT_EQ(shownPage(), "qrc:/help/battle.html");
}

TEST_F(HelpWindowTest, FindSelectsEachMatchAndStartsOverAtTheEnd) {
    platform.showHelpTopic(1131);
    help().findField().setText("natural");
    ASSERT_TRUE(help().findNext());
    // After a find the cursor stands at the end of the match, so this position identifies the
    // first one.
    const int first = help().browser().textCursor().position();
    EXPECT_EQ(help().browser().textCursor().selectedText().toLower(), "natural");
    ASSERT_TRUE(help().findNext());
    EXPECT_GT(help().browser().textCursor().position(), first);
    // Goes on until the search wraps. With matches ending at 40, 90 and 200, the cursor goes from
    // 90 to 200 and back to 40, where the loop stops; the check after it rejects a wrap that lands
    // before the first match. A failed search ends the test.
    while (help().browser().textCursor().position() > first) {
        ASSERT_TRUE(help().findNext());
    }
    EXPECT_EQ(help().browser().textCursor().position(), first);
    help().findField().setText("no such words anywhere");
    EXPECT_FALSE(help().findNext());
}

}  // namespace
}  // namespace haldrim::test
