/*
 * Tests how keyboard access keys are chosen and marked in captions, first on plain strings and
 * then on the real menus and buttons. A key is the letter after a single ampersand. Within one
 * group each key may be used once, and keys reserved by the caller may not be used at all. The
 * window tests build the whole program without a window and check that menu items don't clash
 * within their menu, nor buttons with the menu bar or with others on their page.
 */
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ShellFixture.h"
#include "form/MainForm.h"
#include "session/JournalUndoSteps.h"

#include "ui/AccessKeys.h"
#include "ui/MainMenu.h"
#include "ui/TabOrder.h"

namespace haldrim::test {
namespace {

// Two ampersands stand for a literal one and mark nothing, so in "Salt && &pepper" the key is P.
// Keys are given in upper case, and 0 means that there is none.
TEST(AccessKeysTest, TheMarkedKeyIsTheLetterAfterASingleAmpersand) {
    EXPECT_EQ(markedAccessKey("&File"), 'F');
    EXPECT_EQ(markedAccessKey("Download &Quillkeep"), 'Q');
    EXPECT_EQ(markedAccessKey("Salt && &pepper"), 'P');
    EXPECT_EQ(markedAccessKey("Salt && pepper"), 0);
    EXPECT_EQ(markedAccessKey("Roll"), 0);
    EXPECT_EQ(markedAccessKey("trailing &"), 0);
}

// Keys that captions mark themselves are taken before any is handed out: "Help" can't have H
// although it stands before "&Hold". Among the four Roll captions, the first takes R, the second
// finds R gone and takes the F of its next word, and the last two have no free initial and fall
// back to O and L. Case makes no difference, as the reserved L also bars the l of "lower".
TEST(AccessKeysTest, CaptionsGetTheirFirstFreeInitialThenAnyFreeLetter) {
    const struct {
        std::vector<std::string_view> captions;
        std::string_view reserved;
        std::vector<std::string> shown;
    } cases[] = {
        {{"Load", "Save"}, "", {"&Load", "&Save"}},
        // later initials, then letters inside words
        {{"Roll For Side A", "Roll For Side B", "Roll", "Roll"},
         "",
         {"&Roll For Side A", "Roll &For Side B", "R&oll", "Ro&ll"}},
        // reserved keys and keys the captions mark themselves are not free
        {{"Help", "&Hold"}, "", {"H&elp", "&Hold"}},
        {{"File", "Roll"}, "FR", {"F&ile", "R&oll"}},
        {{"lower case"}, "L", {"lower &case"}},
        // nothing left: the caption stays as it is
        {{"-", "ab", "ba", "ab"}, "", {"-", "&ab", "&ba", "ab"}},
        {{"Simulate N Battles", "(with bonus:)"}, "SW", {"Simulate &N Battles", "(with &bonus:)"}},
        // a key marked twice stays with the first caption; a reserved one with neither
        {{"Export as &CSV...", "&Close"}, "", {"Export as &CSV...", "C&lose"}},
        {{"&Quit", "Download &Quit && Go"}, "", {"&Quit", "&Download Quit && Go"}},
        {{"Open &Recent"}, "R", {"&Open Recent"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withAccessKeys(c.captions, c.reserved), c.shown) << c.captions.front();
    }
}

// The first match in either case gets the mark, so L lands on the first l of "Roll". A key the
// caption lacks, or 0, leaves it unchanged.
TEST(AccessKeysTest, AKeyIsMarkedWhereItWasChosen) {
    EXPECT_EQ(markAccessKey("Roll For Side B", 'S'), "Roll For &Side B");
    EXPECT_EQ(markAccessKey("Roll", 'L'), "Ro&ll");
    EXPECT_EQ(markAccessKey("Roll", 'Z'), "Roll");
    EXPECT_EQ(markAccessKey("Roll", 0), "Roll");
}

// Builds the menus from the form and undo steps of a running program, so the tests see the
// captions it really uses.
class AccessKeysOfTheWindowTest : public ShellFixture {
protected:
    std::vector<Menu> mainMenu() { return buildMainMenu(form(), {}, steps); }

    // The base class is built first, so the program exists by the time its journal is taken here.
    JournalUndoSteps steps{program.journal(), {}};
};

// Within a menu no key is used twice, and the File menu keeps R for its
// recent armies. Of the program's own captions only the second of its two
// Quillkeep items changes.
TEST_F(AccessKeysOfTheWindowTest, MenusKeepTheirOwnKeysAndAddNoClash) {
    const std::vector<Menu> menus = mainMenu();
    // A copy, so the item added to it doesn't show up in the menus checked further down.
    Menu file = menus.front();
    ASSERT_EQ(file.name, "mnuFile");
    file.items.push_back({"mnuNew", "Recent", {}, {}});
    EXPECT_EQ(menuItemCaptions(file).back(), "R&ecent");

    EXPECT_EQ(menuBarAccessKeys(menus), "FEVWH");
    for (const Menu& menu : menus) {
        const std::vector<std::string> captions = menuItemCaptions(menu);
        ASSERT_EQ(captions.size(), menu.items.size());
        std::set<char> keys;
        for (std::size_t i = 0; i < captions.size(); ++i) {
            if (menu.items[i].caption == "Download &Quillkeep") {
                EXPECT_EQ(captions[i], "&Download Quillkeep");
            } else {
                EXPECT_EQ(captions[i], menu.items[i].caption) << "every other item keeps its own key";
            }
            // Items without a key, for which this is 0, may repeat; for the others a failed insert
            // means that the key was already used in this menu.
            const char key = markedAccessKey(captions[i]);
            EXPECT_TRUE(key == 0 || keys.insert(key).second) << captions[i];
        }
    }
}

TEST_F(AccessKeysOfTheWindowTest, ButtonsOfEachPageGetKeysThatDoNotClash) {
    // The menu bar's keys work on every page, so they are reserved before the buttons get theirs.
    const std::string menuBar = menuBarAccessKeys(mainMenu());
    const std::unordered_map<const Control*, char> keys = commandButtonKeys(tabOrder(form()), menuBar);
    std::map<const Control*, std::set<char>> used;
    for (const Control* control : form().controls()) {
        if (control->kind() != ControlKind::CommandButton) {
            continue;
        }
        // The outermost parent is the page. Keys are gathered by page, so buttons on different
        // pages may share one.
        const Control* page = control;
        while (page->parent() != nullptr) {
            page = page->parent();
        }
        ASSERT_EQ(keys.count(control), 1U) << control->name();
        const char key = keys.at(control);
        EXPECT_NE(key, 0) << control->name();
        EXPECT_EQ(menuBar.find(key), std::string::npos) << control->name();
        EXPECT_TRUE(used[page].insert(key).second) << control->name() << " repeats " << key;
    }
    EXPECT_EQ(used[&form().FrameArmy], (std::set<char>{'L', 'S'}));
    // Each insert above was checked, so eight different keys also mean eight buttons on this page.
    EXPECT_EQ(used[&form().FrameCombat].size(), 8U);
    EXPECT_EQ(markAccessKey(form().cmdLoadArmy.caption(), keys.at(&form().cmdLoadArmy)), "&Load");
    EXPECT_EQ(form().cmdLoadArmy.caption(), "Load") << "the program's caption stays";
}

}  // namespace
}  // namespace haldrim::test
