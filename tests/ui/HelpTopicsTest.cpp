/*
 * Checks context help from both ends: which topic number F1 finds for a focused control, and
 * whether the numbers lead to pages and anchors that exist in the help folder. The fixture tests
 * run showContextHelp on the form and read what the fake platform recorded. The page tests need no
 * form; they read the shipped files as text and search them with regular expressions. Several
 * checks build on each other, since the German pages are only compared with the English ones,
 * whose links are followed in a test of their own.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShellFixture.h"

#include "army/Catalogue.h"
#include "core/NumberText.h"
#include "ui/HelpTopics.h"

namespace haldrim::test {
namespace {

const std::string kHelpFolder = HALDRIM_HELP_DIR;

// A file that cannot be opened gives an empty string rather than an error, so callers test for
// empty to notice a missing page. Binary mode leaves line ends as they are in the file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HelpTopicsTest : public ShellFixture {
protected:
    // The topic F1 opens with this control focused; 0 when nothing opens.
    int f1(const Control* focused) {
        // The record is cleared first, so that the answer belongs to this call and not to an
        // earlier one.
        platform.helpTopicsShown.clear();
        showContextHelp(form(), focused);
        EXPECT_LE(platform.helpTopicsShown.size(), 1U);
        return platform.helpTopicsShown.empty() ? 0 : platform.helpTopicsShown[0];
    }
};

TEST_F(HelpTopicsTest, F1TakesTheFirstNumberUpTheContainerChain) {
    MainForm& f = form();
    const struct {
        const Control& focused;
        int topic;
    } cases[] = {
        {f.txtArmyName, 1001},      {f.txtUnitType[3], 1002},
        {f.txtUnitNum[7], 1002},    {f.txtTotal, 1003},
        {f.cmbOpt[0], 1010},        {f.cmbOpt[7], 1017},
        {f.cmbLevel, 1016},         {*f.opt[0], 1010},
        {f.cmdLoadArmy, 1040},      {f.cmdSaveArmy, 1041},
        {f.txtTotalMod[1], 1101},   {f.txtResult[0], 1110},
        {f.cmdRoll[1], 1110},       {f.cmdRollAll, 1111},
        {f.txtVictorCasRoll, 1130}, {f.chkPlus5, 1131},
        {f.chkMinus5, 1131},        {f.txtLoses[9], 1140},
        {f.txtAName[0], 1140},      {f.cmdApplyCasualties[0], 1141},
        {f.cmdSimulate, 1150},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f1(&c.focused), c.topic) << c.focused.name();
    }
}

// The text box has no number of its own: it shows 1110 from FrameRollBattle, then 1100 from
// FrameCombat once the inner frame is set to 0, and nothing once both are 0.
TEST_F(HelpTopicsTest, AContainerWithoutANumberIsPassedOver) {
    form().FrameRollBattle.setHelpContextId(0);
    EXPECT_EQ(f1(&form().txtResult[0]), 1100);
    form().FrameCombat.setHelpContextId(0);
    EXPECT_EQ(f1(&form().txtResult[0]), 0);
}

TEST_F(HelpTopicsTest, NoNumberAnywhereOpensNothing) {
    TextBox loose("loose");
    EXPECT_EQ(f1(&loose), 0);
    EXPECT_EQ(f1(nullptr), 0);
    EXPECT_EQ(f1(&form().TabStrip), 0);
    // The contents are counted apart from the topics, so f1 would not notice them. The count
    // covers all three calls above.
    EXPECT_EQ(platform.helpContentsShown, 0);
}

TEST_F(HelpTopicsTest, CatalogueRowsOpenTheirOwnTopic) {
    // The folder must be set before Form_Load, which builds the misc rows from the catalogue found
    // there. Row 0 is the template, so the first catalogue row is row 1 with topic 2001.
    platform.folder = HALDRIM_DATA_DIR;
    program.Form_Load();
    ASSERT_GT(form().chkMisc.size(), 2U);
    EXPECT_EQ(f1(form().chkMisc[1].get()), 2001);
    EXPECT_EQ(f1(form().cmbMisc[2].get()), 2002);
    EXPECT_EQ(f1(form().chkMisc[0].get()), 1030) << "the hidden template row falls back to its frame";
}

TEST(HelpPageTest, ANumberWithoutATopicOpensTheContents) {
    // The numbers include ones just below a used range, such as 999 and 1999, so a lookup that
    // picked the nearest topic would fail.
    for (const int topic : {0, -1, 1, 999, 1999, 3000, 65535}) {
        EXPECT_EQ(helpPage(topic), kHelpContentsPage) << topic;
    }
    EXPECT_EQ(helpPage(1150), "simulation.html");
    EXPECT_EQ(helpPage(2005), "misc.html#m2005");
}

TEST(HelpPageTest, NumbersAreUniqueAndEveryPageAndAnchorExists) {
    std::set<int> numbers;
    for (const HelpTopic& topic : helpTopics()) {
        EXPECT_TRUE(numbers.insert(topic.number).second) << topic.number;
        // Without a '#' find gives npos and substr keeps the whole text. "misc.html#m2005" splits
        // into the page "misc.html" and the anchor "m2005", which must appear in the page as
        // id="m2005".
        const std::string page(topic.page.substr(0, topic.page.find('#')));
        const std::string text = readFile(kHelpFolder + "/" + page);
        ASSERT_FALSE(text.empty()) << page;
        if (const std::size_t hash = topic.page.find('#'); hash != std::string_view::npos) {
            const std::string anchor(topic.page.substr(hash + 1));
            EXPECT_NE(text.find("id=\"" + anchor + "\""), std::string::npos) << topic.page;
        }
    }
    EXPECT_FALSE(readFile(kHelpFolder + "/" + std::string(kHelpContentsPage)).empty());
}

TEST(HelpPageTest, EveryShippedCatalogueRowHasATopic) {
    const std::vector<MiscEntry> entries =
        parseCatalogue(readFile(std::string(HALDRIM_DATA_DIR) + "/modif.txt"));
    ASSERT_FALSE(entries.empty());
    for (const MiscEntry& entry : entries) {
        // The contents page is what helpPage gives for an unknown number, so getting it here means
        // that the row has no topic.
        EXPECT_NE(helpPage(entry.helpTopic), kHelpContentsPage) << entry.name;
    }
}

TEST(HelpPageTest, TheTopicListOfTheHelpFolderMatchesTheProgram) {
    std::istringstream readme(readFile(kHelpFolder + "/README.md"));
    // Takes the number from the first column and the page from the last, with or without
    // backticks: "| 1150 | Simulation | `simulation.html` |" gives 1150 and "simulation.html".
    // Headings and rulers have no digits in front and are skipped, and the closing \s* accepts a
    // carriage return left by getline.
    const std::regex row(R"(^\| *(\d+) *\|.*\| *`?([a-z0-9.#-]+)`? *\|\s*$)");
    std::map<int, std::string> documented;
    for (std::string line; std::getline(readme, line);) {
        std::smatch match;
        if (std::regex_match(line, match, row)) {
            documented[SafeLong(match[1].str())] = match[2];
        }
    }
    std::map<int, std::string> known;
    for (const HelpTopic& topic : helpTopics()) {
        known[topic.number] = std::string(topic.page);
    }
    // Comparing whole maps finds differences both ways: a topic missing from the list and a listed
    // number that the program does not know.
    EXPECT_EQ(documented, known);
}

// The first group of every match of pattern in text, in order.
std::vector<std::string> matchesOf(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    // The iterator refers to text and pattern without copying them, so both must outlive the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it) {
        found.push_back((*it)[1]);
    }
    return found;
}

// The pages that a page links to, with their anchors: "odds.html#window".
std::vector<std::string> localLinks(const std::string& text) {
    // The raw string needs the "re" delimiter because the pattern itself contains )" and would end
    // early. Slashes and colons are not accepted, so web addresses and links into other folders
    // are left out.
    static const std::regex kLink(R"re(href="([a-z0-9-]+\.html(#[a-z0-9-]+)?)")re");
    return matchesOf(text, kLink);
}

// Every id a page gives, in the order it gives them.
std::vector<std::string> anchorsOf(const std::string& text) {
    static const std::regex kId(R"re(id="([^"]+)")re");
    return matchesOf(text, kId);
}

// The names of the pages in a folder, "battle.html".
std::set<std::string> pagesIn(const std::string& folder) {
    std::set<std::string> pages;
    // The iterator does not enter subfolders, so the German pages in "de" stay out of the English
    // set. It throws if the folder cannot be opened, which fails the test.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".html") {
            pages.insert(file.path().filename().string());
        }
    }
    return pages;
}

TEST(HelpPageTest, EveryPageIsInTheContentsAndEveryLinkArrives) {
    const std::vector<std::string> contents =
        localLinks(readFile(kHelpFolder + "/" + std::string(kHelpContentsPage)));
    const std::set<std::string> pages = pagesIn(kHelpFolder);
    for (const std::string& name : pages) {
        const std::string text = readFile(kHelpFolder + "/" + name);
        if (name != kHelpContentsPage) {
            // Names are compared whole, so a contents link with an anchor, such as
            // "odds.html#window", does not count as listing "odds.html".
            EXPECT_NE(std::find(contents.begin(), contents.end(), name), contents.end())
                << name << " is missing from the contents";
            EXPECT_NE(text.find("href=\"index.html\""), std::string::npos) << name << " links back";
        }
        for (const std::string& link : localLinks(text)) {
            const std::string target = readFile(kHelpFolder + "/" + link.substr(0, link.find('#')));
            ASSERT_FALSE(target.empty()) << name << " links to " << link;
            if (const std::size_t hash = link.find('#'); hash != std::string::npos) {
                EXPECT_NE(target.find("id=\"" + link.substr(hash + 1) + "\""), std::string::npos)
                    << name << " links to " << link;
            }
        }
    }
    EXPECT_GT(pages.size(), 1U) << "the help folder was read";
}

// The window opens the German page of a topic by the same name and anchor.
TEST(HelpPageTest, EveryPageHasAGermanPageWithTheSameAnchorsAndLinks) {
    const std::string german = kHelpFolder + "/de";
    const std::set<std::string> pages = pagesIn(kHelpFolder);
    EXPECT_EQ(pagesIn(german), pages);
    for (const std::string& name : pages) {
        const std::string english = readFile(kHelpFolder + "/" + name);
        const std::string translated = readFile(german + "/" + name);
        ASSERT_FALSE(translated.empty()) << name << " has no German page";
        EXPECT_EQ(anchorsOf(translated), anchorsOf(english)) << name;
        // Pages, anchors and links all equal the English ones, so a link that arrives in English
        // also arrives among the German pages.
        EXPECT_EQ(localLinks(translated), localLinks(english)) << name;
    }
}

}  // namespace
}  // namespace haldrim::test
