/*
 * Checks the main menu built for a form: its items and their order, and what happens when they are
 * clicked. The fixture passes four callbacks that just count, standing in for the window, while
 * the form's fake platform records dialogs, messages, help and opened pages. Tests look an item up
 * by name, call its onClick and read those counters and records.
 */
#include <string>
#include <vector>

#include "ShellFixture.h"

#include "ui/MainMenu.h"
#include "ui/WebLinks.h"

namespace haldrim::test {
namespace {

struct ExpectedItem {
    const char* menu;
    const char* name;
    const char* caption;
    const char* shortcut;
};

// The order matters, as the test walks all menus and this table in step. An empty shortcut means
// none, and the caption "-" belongs to the separator.
constexpr ExpectedItem kExpectedItems[] = {
    {"&File", "mnuLoad", "&Load", "Ctrl+L"},
    {"&File", "mnuSave", "&Save", "Ctrl+S"},
    {"&File", "mnuQuit", "&Quit", ""},
    {"&View", "mnuOdds", "&Odds", "Ctrl+D"},
    {"&View", "mnuCampaignForecast", "&Campaign Forecast...", "Ctrl+G"},
    {"&Web Links", "mnuWeb(1)", "&Velmoor Campaign", ""},
    {"&Web Links", "mnuWeb(3)", "&Haldrim System", ""},
    {"&Web Links", "mnuWeb(5)", "-", ""},
    {"&Web Links", "mnuWeb(7)", "&Quillkeep - Software for 3rd edition RPG", ""},
    {"&Web Links", "mnuWeb(9)", "Download &Quillkeep", ""},
    {"&Help", "mnuHelpContents", "&Help Contents", ""},
    {"&Help", "mnuAbout", "&About", ""},
};

class MainMenuTest : public ShellFixture {
protected:
    // The callbacks are told apart by position alone: close, about, odds, forecast. They capture
    // this and touch the counters only when clicked.
    MainMenuTest()
        : menus(buildMainMenu(form(), {[this] { ++closeRequests; }, [this] { ++aboutRequests; },
                                       [this] { ++oddsRequests; }, [this] { ++forecastRequests; }})) {}

    // The reference points into menus, so it stays valid while the fixture lives and the vector is
    // left unchanged.
    const MenuItem& item(const std::string& name) {
        for (const Menu& menu : menus) {
            for (const MenuItem& entry : menu.items) {
                if (entry.name == name) {
                    return entry;
                }
            }
        }
        // Throwing makes a misspelt or missing name fail the test with that name in the message,
        // where there would be no item to return.
        throw std::runtime_error("no menu item " + name);
    }

    int closeRequests = 0;
    int aboutRequests = 0;
    int oddsRequests = 0;
    int forecastRequests = 0;
    // Declared after the counters, so those are already set when the menu is built.
    std::vector<Menu> menus;
};

TEST_F(MainMenuTest, MenusHoldTheirItemsInOrderWithCaptionsAndShortcuts) {
    std::vector<std::string> menuCaptions;
    // Counts on across the menus instead of starting again for each, since the table is one flat
    // list.
    std::size_t next = 0;
    for (const Menu& menu : menus) {
        menuCaptions.push_back(menu.caption);
        for (const MenuItem& entry : menu.items) {
            // An item too many has to stop the test here, before the table is read past its end.
            ASSERT_LT(next, std::size(kExpectedItems));
            const ExpectedItem& expected = kExpectedItems[next++];
            EXPECT_EQ(menu.caption, expected.menu) << expected.name;
            EXPECT_EQ(entry.name, expected.name);
            EXPECT_EQ(entry.caption, expected.caption);
            EXPECT_EQ(entry.shortcut, expected.shortcut) << expected.name;
        }
    }
    // The loop alone would not notice items missing at the end; the count does.
    EXPECT_EQ(next, std::size(kExpectedItems));
    EXPECT_EQ(menuCaptions, (std::vector<std::string>{"&File", "&View", "&Web Links", "&Help"}));
}

TEST_F(MainMenuTest, OnlyTheSeparatorHasNoCommand) {
    for (const Menu& menu : menus) {
        for (const MenuItem& entry : menu.items) {
            EXPECT_EQ(entry.isSeparator(), entry.name == "mnuWeb(5)") << entry.name;
            // The separator's onClick is empty, so code that runs commands has to test it before
            // calling.
            EXPECT_EQ(static_cast<bool>(entry.onClick), !entry.isSeparator()) << entry.name;
        }
    }
}

TEST_F(MainMenuTest, LoadAndSaveAskForAFileOnAnArmyTab) {
    for (const int tab : {kTabSideA, kTabSideB}) {
        form().TabStrip.select(tab);
        // Cleared for each tab, so the size of 2 below means one dialog from Load and one from
        // Save on this tab.
        platform.fileDialogs.clear();
        item("mnuLoad").onClick();
        item("mnuSave").onClick();
        ASSERT_EQ(platform.fileDialogs.size(), 2U) << "tab " << tab;
        EXPECT_EQ(platform.fileDialogs[0].kind, FileDialogKind::Open);
        EXPECT_EQ(platform.fileDialogs[1].kind, FileDialogKind::Save);
    }
}

TEST_F(MainMenuTest, LoadAndSaveOnTheCombatTabOnlyWarn) {
    form().TabStrip.select(kTabCombat);
    // Drops whatever was reported before, so that the two messages counted below come from the two
    // clicks.
    platform.messages.clear();
    item("mnuLoad").onClick();
    item("mnuSave").onClick();
    EXPECT_TRUE(platform.fileDialogs.empty());
    ASSERT_EQ(platform.messages.size(), 2U);
    for (const MessageRequest& message : platform.messages) {
        EXPECT_EQ(message.text, "Please click on either the Side A or Side B tab before using this menu.");
        EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    }
}

TEST_F(MainMenuTest, QuitAndAboutGoToTheWindow) {
    item("mnuQuit").onClick();
    EXPECT_EQ(closeRequests, 1);
    // The other counter is checked as well, because two callbacks of the same type could be
    // swapped without a compile error.
    EXPECT_EQ(aboutRequests, 0);
    item("mnuAbout").onClick();
    EXPECT_EQ(aboutRequests, 1);
    EXPECT_TRUE(platform.messages.empty()) << "the window asks the quit question, not the menu";
}

TEST_F(MainMenuTest, OddsAndCampaignForecastGoToTheWindow) {
    item("mnuOdds").onClick();
    EXPECT_EQ(oddsRequests, 1);
    EXPECT_EQ(forecastRequests, 0);
    item("mnuCampaignForecast").onClick();
    EXPECT_EQ(forecastRequests, 1);
    EXPECT_EQ(oddsRequests, 1);
}

TEST_F(MainMenuTest, HelpContentsOpensTheContents) {
    item("mnuHelpContents").onClick();
    EXPECT_EQ(platform.helpContentsShown, 1);
    // The contents are opened as such and not as a numbered topic, so the list of topics stays
    // empty.
    EXPECT_TRUE(platform.helpTopicsShown.empty());
}

TEST_F(MainMenuTest, EachWebItemOpensThePageOfItsIndex) {
    // Index 5 is left out because that entry is the separator and has no command to call.
    for (const std::int16_t index : std::initializer_list<std::int16_t>{1, 3, 7, 9}) {
        platform.openedUrls.clear();
        item("mnuWeb(" + std::to_string(index) + ")").onClick();
        // Comparing the whole list also makes sure that one click opens one page and no more.
        EXPECT_EQ(platform.openedUrls, std::vector<std::string>{webAddress(index)}) << index;
    }
}

}  // namespace
}  // namespace haldrim::test
