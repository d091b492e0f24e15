/*
 * Builds the main menu once per test with commands that merely count or record, then looks items
 * up by name and runs them as a click would. Commands for the window and the program end in the
 * fixture's counters, undo and redo in ScriptedSteps, and file dialogs, messages, help and web
 * pages in the fake platform. Captions and enabling are asked for through state() each time, so a
 * test can change the scripted values after the menu is built and see the item follow.
 */
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ShellFixture.h"

#include "ui/AccessKeys.h"
#include "ui/MainMenu.h"
#include "ui/ToolWindows.h"
#include "ui/WebLinks.h"

namespace haldrim::test {
namespace {

// A history whose steps a test sets, counting the commands it is given.
struct ScriptedSteps final : UndoSteps {
    // Answers from the field at the time of the call. undo() and redo() only count and leave both
    // names alone, so a step stays on offer until the test changes it.
    std::optional<std::string> undoStep() const override { return undoName; }
    std::optional<std::string> redoStep() const override { return redoName; }
    void undo() override { ++undos; }
    void redo() override { ++redos; }

    std::optional<std::string> undoName;
    std::optional<std::string> redoName;
    int undos = 0;
    int redos = 0;
};

// One row per item, with the menu's caption repeated on each row so that a single running index
// can walk all menus.
struct ExpectedItem {
    const char* menu;
    const char* name;
    const char* caption;
    std::vector<std::string> shortcuts;
};

// The rows stand in the order of the menus and of the items within them, so a new item needs its
// row at the same position. Web items carry odd indices, and index 5 is the separator, whose
// caption is "-".
const ExpectedItem kExpectedItems[] = {
    {"&File", "mnuLoad", "&Load", {"Ctrl+L"}},
    {"&File", "mnuOpenRecent", "Open &Recent", {}},
    {"&File", "mnuReopenLastSession", "Reopen Las&t Session", {}},
    {"&File", "mnuSave", "&Save", {"Ctrl+S"}},
    {"&File", "mnuOpenBattle", "Open &Battle...", {}},
    {"&File", "mnuSaveBattleAs", "Save Battle &As...", {}},
    {"&File", "mnuQuit", "&Quit", {}},
    {"&Edit", "mnuUndo", "&Undo", {"Ctrl+Z"}},
    {"&Edit", "mnuRedo", "&Redo", {"Ctrl+Shift+Z", "Ctrl+Y"}},
    {"&Edit", "mnuSwapSides", "&Swap Sides", {}},
    {"&View", "mnuBattleLog", "Battle &Log", {"Ctrl+B"}},
    {"&View", "mnuOdds", "&Odds", {"Ctrl+D"}},
    {"&View", "mnuCampaignForecast", "&Campaign Forecast...", {"Ctrl+G"}},
    {"&Web Links", "mnuWeb(1)", "&Velmoor Campaign", {}},
    {"&Web Links", "mnuWeb(3)", "&Haldrim System", {}},
    {"&Web Links", "mnuWeb(5)", "-", {}},
    {"&Web Links", "mnuWeb(7)", "&Quillkeep - Software for 3rd edition RPG", {}},
    {"&Web Links", "mnuWeb(9)", "Download &Quillkeep", {}},
    {"&Help", "mnuHelpContents", "&Help Contents", {}},
    {"&Help", "mnuAbout", "&About", {}},
};

class MainMenuTest : public ShellFixture {
protected:
    // The commands are matched by position, so a swapped pair with the same signature would still
    // compile and count in the wrong place. The lambdas capture this and read or change the fields
    // when they run, not while the menu is being built. The last two do nothing because no test
    // here looks at them.
    MainMenuTest()
        : menus(buildMainMenu(form(),
                              {[this] { ++closeRequests; }, [this] { ++aboutRequests; },
                               [this](const ToolWindow& tool) { toolsShown.emplace_back(tool.name); },
                               [this] { ++swapRequests; }, [this] { ++reopenRequests; },
                               [this] { return lastSessionClosed; }, [] {}, [] {}},
                              steps)) {}

    // The reference points into menus and stays valid because no test changes that list. An
    // unknown name throws, which fails the test instead of handing back an empty item.
    const MenuItem& item(const std::string& name) {
        for (const Menu& menu : menus) {
            for (const MenuItem& entry : menu.items) {
                if (entry.name == name) {
                    return entry;
                }
            }
        }
        throw std::runtime_error("no menu item " + name);
    }

    // The caption an item shows now, with the key its menu gives it.
    std::string shownCaption(const std::string& name) {
        for (const Menu& menu : menus) {
            // The captions are worked out for a whole menu at once and lie parallel to its items,
            // so index i serves both lists.
            const std::vector<std::string> captions = menuItemCaptions(menu);
            for (std::size_t i = 0; i < menu.items.size(); ++i) {
                if (menu.items[i].name == name) {
                    return captions[i];
                }
            }
        }
        throw std::runtime_error("no menu item " + name);
    }

    int closeRequests = 0;
    int aboutRequests = 0;
    int swapRequests = 0;
    int reopenRequests = 0;
    bool lastSessionClosed = false;
    std::vector<std::string> toolsShown;
    // steps must stay above menus: members are built in order of declaration, and buildMainMenu
    // takes steps while menus is initialised.
    ScriptedSteps steps;
    std::vector<Menu> menus;
};

TEST_F(MainMenuTest, MenusHoldTheirItemsInOrderWithCaptionsAndShortcuts) {
    std::vector<std::string> menuCaptions;
    std::size_t next = 0;
    for (const Menu& menu : menus) {
        menuCaptions.push_back(menu.caption);
        for (const MenuItem& entry : menu.items) {
            // Stops before the table is read past its end when the menu has more items than rows.
            // The comparison of next after the loops catches the opposite case, an item that is
            // missing at the end.
            ASSERT_LT(next, std::size(kExpectedItems));
            const ExpectedItem& expected = kExpectedItems[next++];
            EXPECT_EQ(menu.caption, expected.menu) << expected.name;
            EXPECT_EQ(entry.name, expected.name);
            EXPECT_EQ(entry.caption, expected.caption);
            EXPECT_EQ(entry.state().caption, expected.caption) << "with nothing to undo or redo";
            EXPECT_EQ(entry.shortcuts, expected.shortcuts) << expected.name;
        }
    }
    EXPECT_EQ(next, std::size(kExpectedItems));
    EXPECT_EQ(menuCaptions, (std::vector<std::string>{"&File", "&Edit", "&View", "&Web Links", "&Help"}));
}

TEST_F(MainMenuTest, OnlyTheSeparatorAndTheRecentArmiesHaveNoCommand) {
    for (const Menu& menu : menus) {
        for (const MenuItem& entry : menu.items) {
            EXPECT_EQ(entry.isSeparator(), entry.name == "mnuWeb(5)") << entry.name;
            EXPECT_EQ(entry.submenu, entry.name == "mnuOpenRecent") << entry.name;
            // Ties the command to the kind of item in both directions: a plain item without one
            // fails, and so does a separator or submenu that has one.
            EXPECT_EQ(static_cast<bool>(entry.onClick), !entry.isSeparator() && !entry.submenu) << entry.name;
        }
    }
}

TEST_F(MainMenuTest, NoTwoItemsShareAShortcut) {
    std::map<std::string, std::string> owners;
    for (const Menu& menu : menus) {
        for (const MenuItem& entry : menu.items) {
            for (const std::string& shortcut : entry.shortcuts) {
                // emplace keeps the first owner when the shortcut is already there and returns
                // that entry, so the message can name both items. Redo has two shortcuts, which is
                // why each item's list is walked.
                const auto [owner, added] = owners.emplace(shortcut, entry.name);
                EXPECT_TRUE(added) << shortcut << ": " << owner->second << " and " << entry.name;
            }
        }
    }
}

// Undo and Redo name the step they would take and are greyed without one.
TEST_F(MainMenuTest, UndoAndRedoFollowTheHistory) {
    // The rows cover neither step, each one alone and both together. With a step the caption is
    // the plain word, a blank and the step's name; without one it falls back to the plain word, so
    // no old name stays behind.
    const struct {
        std::optional<std::string> undoStep;
        std::optional<std::string> redoStep;
        std::string undo;
        bool undoEnabled;
        std::string redo;
        bool redoEnabled;
    } cases[] = {
        {std::nullopt, std::nullopt, "&Undo", false, "&Redo", false},
        {"Load Side A", std::nullopt, "&Undo Load Side A", true, "&Redo", false},
        {std::nullopt, "Simulate 1 Battle", "&Undo", false, "&Redo Simulate 1 Battle", true},
        {"Apply Casualties to Side B", "Simulate 1000 Battles", "&Undo Apply Casualties to Side B", true,
         "&Redo Simulate 1000 Battles", true},
    };
    for (const auto& c : cases) {
        steps.undoName = c.undoStep;
        steps.redoName = c.redoStep;
        EXPECT_EQ(item("mnuUndo").state().caption, c.undo);
        EXPECT_EQ(item("mnuUndo").state().enabled, c.undoEnabled) << c.undo;
        EXPECT_EQ(item("mnuRedo").state().caption, c.redo);
        EXPECT_EQ(item("mnuRedo").state().enabled, c.redoEnabled) << c.redo;
        // Asks again through the captions of the whole menu, where the step's name must not move
        // the access key away from the U of Undo or the R of Redo.
        EXPECT_EQ(shownCaption("mnuUndo"), c.undo) << "keeps its own key";
        EXPECT_EQ(shownCaption("mnuRedo"), c.redo) << "keeps its own key";
    }
}

TEST_F(MainMenuTest, UndoAndRedoGoToTheHistory) {
    // No step is scripted here, so both items are greyed, yet their commands still reach the
    // history. Greying is part of state(), and the command does not check it.
    item("mnuUndo").onClick();
    EXPECT_EQ(steps.undos, 1);
    EXPECT_EQ(steps.redos, 0);
    item("mnuRedo").onClick();
    EXPECT_EQ(steps.undos, 1);
    EXPECT_EQ(steps.redos, 1);
}

TEST_F(MainMenuTest, SwapSidesGoesToTheProgramAlone) {
    item("mnuSwapSides").onClick();
    EXPECT_EQ(swapRequests, 1);
    // None of the counters ever goes down, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(steps.undos + steps.redos + closeRequests + aboutRequests, 0);
}

TEST_F(MainMenuTest, LoadAndSaveAskForAFileOnAnArmyTab) {
    for (const int tab : {kTabSideA, kTabSideB}) {
        form().TabStrip.select(tab);
        // Cleared in each round, otherwise the dialogs of the first tab would be counted again for
        // the second.
        platform.fileDialogs.clear();
        item("mnuLoad").onClick();
        item("mnuSave").onClick();
        // Must hold before the two entries are read by index. Load comes first because it was
        // clicked first.
        ASSERT_EQ(platform.fileDialogs.size(), 2U) << "tab " << tab;
        EXPECT_EQ(platform.fileDialogs[0].kind, FileDialogKind::Open);
        EXPECT_EQ(platform.fileDialogs[1].kind, FileDialogKind::Save);
    }
}

TEST_F(MainMenuTest, LoadAndSaveOnTheCombatTabOnlyWarn) {
    form().TabStrip.select(kTabCombat);
    platform.messages.clear();
    item("mnuLoad").onClick();
    item("mnuSave").onClick();
    EXPECT_TRUE(platform.fileDialogs.empty());
    // One message for each of the two commands, which shows that both warn and that neither goes
    // on to open a file dialog.
    ASSERT_EQ(platform.messages.size(), 2U);
    for (const MessageRequest& message : platform.messages) {
        EXPECT_EQ(message.text, "Please click on either the Side A or Side B tab before using this menu.");
        EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    }
}

TEST_F(MainMenuTest, QuitAndAboutGoToTheWindow) {
    item("mnuQuit").onClick();
    EXPECT_EQ(closeRequests, 1);
    // Checked between the two clicks, so a Quit that also asked for About would be noticed.
    EXPECT_EQ(aboutRequests, 0);
    item("mnuAbout").onClick();
    EXPECT_EQ(aboutRequests, 1);
    EXPECT_TRUE(platform.messages.empty()) << "the window asks the quit question, not the menu";
}

TEST_F(MainMenuTest, ReopenLastSessionGoesToTheWindowWhileThereIsASession) {
    EXPECT_FALSE(item("mnuReopenLastSession").state().enabled);
    // Changing the field is enough, with no new menu: the item asks the command given at build
    // time whenever state() is called.
    lastSessionClosed = true;
    EXPECT_TRUE(item("mnuReopenLastSession").state().enabled);
    item("mnuReopenLastSession").onClick();
    EXPECT_EQ(reopenRequests, 1);
}

TEST_F(MainMenuTest, EachViewItemOpensItsOwnToolWindow) {
    std::vector<std::string> expected;
    // The items are clicked in another order than the menu has them, and the whole list is
    // compared after each click, so a wrong or additional window shows at the click that caused
    // it. A tool window carries the same name as its item.
    for (const char* name : {"mnuCampaignForecast", "mnuBattleLog", "mnuOdds"}) {
        item(name).onClick();
        expected.emplace_back(name);
        EXPECT_EQ(toolsShown, expected);
    }
}

TEST_F(MainMenuTest, HelpContentsOpensTheContents) {
    item("mnuHelpContents").onClick();
    EXPECT_EQ(platform.helpContentsShown, 1);
    // Contents and single topics are recorded apart, so this rules out that the item opened a
    // topic instead.
    EXPECT_TRUE(platform.helpTopicsShown.empty());
}

TEST_F(MainMenuTest, EachWebItemOpensThePageOfItsIndex) {
    // Index 5 is left out because the separator has no command to run. The expected address comes
    // from webAddress, so the test proves that item and index belong together, not what the
    // address is.
    for (const std::int16_t index : std::initializer_list<std::int16_t>{1, 3, 7, 9}) {
        platform.openedUrls.clear();
        item("mnuWeb(" + std::to_string(index) + ")").onClick();
        EXPECT_EQ(platform.openedUrls, std::vector<std::string>{webAddress(index)}) << index;
    }
}

}  // namespace
}  // namespace haldrim::test
