/*
 * Checks the path from the text of modif.txt to the rows of miscellaneous modifiers and on to the
 * totals. startWith() writes the file and starts the form, wire() lets ReadMiscMod build one check
 * box and one value box per entry, and the tests then work these controls and look at slot() and
 * the total fields. Rows count from 1, since element 0 is a hidden control, and the same number
 * indexes MiscChk and MiscVal in the records. Messages about a missing or overlong catalogue are
 * read from the fake platform.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "ArmyTabFixture.h"
#include "ValueListPrinter.h"

#include "army/MiscModifiers.h"

namespace haldrim::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kLightGrey = 0xF0F0F0;

// A form started the way the program starts, with the catalogue each test
// writes beside the program.
class MiscModifiersTest : public ArmyTabFixture {
protected:
    MiscModifiersTest() {
        std::string pattern = testing::TempDir() + "haldrim-catalogue-XXXXXX";
        folder = ::mkdtemp(pattern.data());
        platform.folder = folder;
    }
    ~MiscModifiersTest() override {
        std::error_code error;
        fs::remove_all(folder, error);
    }

    // Does nothing, so that a test can put its catalogue in place before start() is called.
    void SetUp() override {}
    void wire() override {
        wireArmyTab(form());
        ReadMiscMod(form());
    }

    void startWith(std::string_view catalogue) {
        // The temporary stream is closed at the end of this statement, so the whole text is in the
        // file before start() reads it. Opening it again empties the file, which lets one test
        // call this several times with different catalogues.
        std::ofstream(folder + "/modif.txt", std::ios::binary) << catalogue;
        start();
    }

    std::size_t rows() { return form().chkMisc.size() - 1; }
    CheckBox& check(int row) { return *form().chkMisc[row]; }
    ComboBox& combo(int row) { return *form().cmbMisc[row]; }
    std::string total() { return form().txtTotal.text(); }

    std::string folder;
};

TEST_F(MiscModifiersTest, RowsStackOnePixelApartAndAlternateShades) {
    for (const double twips : {15.0, 12.0}) {
        platform.twipsY = twips;
        // A horizontal size unlike the vertical one shows that only the vertical pixel size goes
        // into the step.
        platform.twipsX = 99.0;
        startWith("First\r\n1\r\nSecond\r\n2\r\nThird\r\n3\r\n");
        ASSERT_EQ(rows(), 3U);
        ASSERT_EQ(form().cmbMisc.size(), 4U);
        // Each row is 315 high and starts one pixel less than that below the last, so neighbours
        // overlap by a pixel. With 15 twips to the pixel the step is 300 and row 3 starts at 900;
        // with 12 it is 303 and row 3 starts at 909.
        const float step = 315.0F - static_cast<float>(twips);
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(combo(row).geometry(), (Rect{5040.0F, step * static_cast<float>(row), 735.0F, 315.0F}))
                << row;
            EXPECT_EQ(check(row).geometry(), (Rect{120.0F, step * static_cast<float>(row), 5655.0F, 315.0F}))
                << row;
            EXPECT_TRUE(check(row).visible() && combo(row).visible()) << row;
            EXPECT_EQ(check(row).parent(), &form().FrameMisc) << row;
        }
        EXPECT_EQ(check(1).backColor(), kLightGrey);
        EXPECT_FALSE(check(2).backColor().has_value());
        EXPECT_EQ(check(3).backColor(), kLightGrey);
        EXPECT_FALSE(check(0).visible() || combo(0).visible());
        EXPECT_EQ(combo(0).geometry().top, 0.0F);
    }
}

// The caption gives the range from low to high, while the starting text is the number written
// first: 5,1 reads (+1 to +5) but starts at +5. Equal names are not merged, so the four Alpha
// entries make four rows.
TEST_F(MiscModifiersTest, CaptionListAndStartingValueFollowTheValueLine) {
    startWith(
        "Alpha\r\n1\r\nAlpha\r\n12|-2,2\r\nAlpha\r\n5,1\r\nAlpha\r\n+0, +3\r\n  Beta gamma \r\nabc\r\n"
        "Bard\x92s song\r\n-1,-2\r\n");
    const struct {
        const char* caption;
        std::vector<std::string> items;
        const char* text;
        int helpTopic;
    } expected[] = {
        {"Alpha (+1)", {"+1"}, "+1", 0},
        {"Alpha (-2 to +2)", {"-2", "-1", "+0", "+1", "+2"}, "-2", 12},
        {"Alpha (+1 to +5)", {"+1", "+2", "+3", "+4", "+5"}, "+5", 0},
        {"Alpha (+0 to +3)", {"+0", "+1", "+2", "+3"}, "+0", 0},
        {"Beta gamma (+0)", {"+0"}, "+0", 0},
        {"Bard\u2019s song (-2 to -1)", {"-2", "-1"}, "-1", 0},
    };
    ASSERT_EQ(rows(), std::size(expected));
    for (int row = 1; row <= static_cast<int>(rows()); ++row) {
        const auto& e = expected[row - 1];
        EXPECT_EQ(check(row).caption(), e.caption) << row;
        EXPECT_EQ(combo(row).items(), e.items) << row;
        EXPECT_EQ(combo(row).text(), e.text) << row;
        EXPECT_EQ(check(row).helpContextId(), e.helpTopic) << row;
        EXPECT_EQ(combo(row).helpContextId(), e.helpTopic) << row;
        EXPECT_FALSE(check(row).checked()) << row;
        EXPECT_FALSE(check(row).bold()) << row;
    }
}

TEST_F(MiscModifiersTest, BothSidesStartWithTheDefaultsUnchecked) {
    startWith("Walls\r\n5,1\r\nNight\r\n-2\r\n");
    // The defaults are stored for side B as well, although its tab has not been shown yet. The
    // values 5 and -2 do not count while the rows are unchecked, so the total is 0.
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(slot(side).MiscVal[1], 5) << side;
        EXPECT_EQ(slot(side).MiscVal[2], -2) << side;
        EXPECT_EQ(slot(side).MiscChk[1], 0) << side;
        EXPECT_EQ(slot(side).MiscChk[2], 0) << side;
        EXPECT_EQ(slot(side).TotalMod, 0) << side;
    }
    EXPECT_EQ(total(), "0");
}

TEST_F(MiscModifiersTest, ACheckedRowCountsAtOnceAndShowsBold) {
    startWith("Hill\r\n1\r\nWalls\r\n3,1\r\nNight\r\n-2\r\n");
    // Row 2 starts at 3, the first number of 3,1, so checking it adds 3.
    check(2).setChecked(true);
    EXPECT_EQ(total(), "3");
    EXPECT_EQ(form().txtTotalMod[0].text(), "3");
    EXPECT_EQ(slot(0).MiscChk[2], 1);
    EXPECT_TRUE(check(2).bold());
    EXPECT_FALSE(check(1).bold() || check(3).bold());

    check(2).setChecked(false);
    EXPECT_EQ(total(), "0");
    EXPECT_FALSE(check(2).bold());
}

// The list holds +1 to +3, but a typed +7 or -4 counts as it stands. Text with no number counts 0,
// and 2.5 goes to the even neighbour 2.
TEST_F(MiscModifiersTest, TheTypedTextCountsWhateverTheRange) {
    startWith("Hill\r\n1,3\r\n");
    check(1).setChecked(true);
    const struct {
        const char* typed;
        const char* total;
    } cases[] = {{"+7", "7"}, {"abc", "0"}, {"-4", "-4"}, {"2.5", "2"}, {"+3", "3"}};
    for (const auto& c : cases) {
        combo(1).setText(c.typed);
        EXPECT_EQ(total(), c.total) << c.typed;
    }
    combo(1).pick(0);
    EXPECT_EQ(total(), "1");
}

TEST_F(MiscModifiersTest, AnUncheckedRowStoresItsValueWithoutCountingIt) {
    startWith("Hill\r\n1,3\r\n");
    // The value must be kept while the row is unchecked, or checking it later would count the
    // default 1 in place of 2.
    combo(1).setText("+2");
    EXPECT_EQ(total(), "0");
    EXPECT_EQ(slot(0).MiscVal[1], 2);
    check(1).setChecked(true);
    EXPECT_EQ(total(), "2");
}

TEST_F(MiscModifiersTest, EachSideKeepsItsOwnRowsAndTheBoldFollows) {
    startWith("Hill\r\n1\r\nWalls\r\n3,1\r\n");
    check(2).setChecked(true);
    showTab(kTabSideB);
    EXPECT_FALSE(check(2).checked());
    EXPECT_FALSE(check(2).bold());
    EXPECT_EQ(total(), "0");
    combo(1).setText("+9");
    showTab(kTabSideA);
    EXPECT_TRUE(check(2).checked());
    EXPECT_TRUE(check(2).bold());
    EXPECT_EQ(combo(1).text(), "+1");
    EXPECT_EQ(total(), "3");
}

std::string catalogueOf(int entries) {
    std::string catalogue;
    for (int i = 1; i <= entries; ++i) {
        // The remainder keeps the values below 1000: row 101 gives +101 and row 10000 gives +0.
        catalogue += "Row " + std::to_string(i) + "\r\n" + std::to_string(i % 1000) + "\r\n";
    }
    return catalogue;
}

TEST_F(MiscModifiersTest, RowsAbove100AreShownGreyedOutWithATipAndNeverCountedNorStored) {
    startWith(catalogueOf(102));
    ASSERT_EQ(rows(), 102U);
    EXPECT_TRUE(check(101).visible());
    EXPECT_EQ(check(101).caption(), "Row 101 (+101)");
    EXPECT_EQ(combo(101).geometry().top, 300.0F * 101);
    for (const int row : {1, 100}) {
        EXPECT_TRUE(check(row).enabled() && combo(row).enabled()) << row;
        EXPECT_EQ(check(row).toolTip(), "") << row;
    }
    for (const int row : {101, 102}) {
        EXPECT_FALSE(check(row).enabled() || combo(row).enabled()) << row;
        EXPECT_NE(check(row).toolTip().find("100"), std::string::npos) << row;
        EXPECT_EQ(combo(row).toolTip(), check(row).toolTip()) << row;
    }

    check(100).setChecked(true);
    EXPECT_EQ(total(), "100");
    // The controls can still be changed from code though they are disabled, so disabling alone
    // does not keep rows above 100 out of the sums. The record must stay equal to this copy, and
    // the total stays at the 100 that row 100 gives.
    const ArmyRecord before = slot(0);
    check(101).setChecked(true);
    combo(101).setText("+50");
    EXPECT_EQ(total(), "100");
    EXPECT_TRUE(slot(0) == before);
}

TEST_F(MiscModifiersTest, ACatalogueBeyond10000EntriesIsCutShortWithOneNotice) {
    const struct {
        int entries;
        const char* notice;
    } cases[] = {
        {10000, nullptr},
        {10001, "Only the first 10000 entries of the catalogue '%s' were read; 1 more were left out."},
        {12345, "Only the first 10000 entries of the catalogue '%s' were read; 2345 more were left out."},
    };
    for (const auto& c : cases) {
        // Messages pile up in the platform across the cases, so each case starts with none.
        platform.messages.clear();
        startWith(catalogueOf(c.entries));
        EXPECT_EQ(rows(), 10000U) << c.entries;
        EXPECT_EQ(check(10000).caption(), "Row 10000 (+0)") << c.entries;
        if (c.notice == nullptr) {
            EXPECT_TRUE(platform.messages.empty()) << c.entries;
            continue;
        }
        ASSERT_EQ(platform.messages.size(), 1U) << c.entries;
        std::string notice = c.notice;
        notice.replace(notice.find("%s"), 2, folder + "/modif.txt");
        EXPECT_EQ(platform.messages[0].text, notice);
        EXPECT_EQ(platform.messages[0].title, "Catalogue Cut Short");
    }
}

TEST_F(MiscModifiersTest, AMissingCatalogueIsReportedWithItsFullPathAndGivesNoRows) {
    start();
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_NE(platform.messages[0].text.find("'" + platform.folder + "/modif.txt'"), std::string::npos);
    EXPECT_EQ(platform.messages[0].title, "File Not Found");
    // Only the hidden element 0 is left in each list, so there are no rows.
    EXPECT_EQ(form().chkMisc.size(), 1U);
    EXPECT_EQ(form().cmbMisc.size(), 1U);
    EXPECT_EQ(total(), "0");
}

TEST_F(MiscModifiersTest, APipeInPlaceOfTheCatalogueIsNoFileAndDoesNotStall) {
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. The file type therefore has to be checked before such an open, or start() would
    // not return.
    ASSERT_EQ(::mkfifo((folder + "/modif.txt").c_str(), 0600), 0);
    start();
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(platform.messages[0].title, "File Not Found");
    EXPECT_EQ(form().chkMisc.size(), 1U);
}

// An entry with an empty name still gets a row, and its caption is the value alone, (+2), without
// a blank in front. Both lists of controls must grow together, since one row number is used for
// both.
TEST_F(MiscModifiersTest, ShortOrOddCataloguesGiveTheRowsTheyHold) {
    const struct {
        const char* what;
        const char* catalogue;
        std::vector<std::string> captions;
    } cases[] = {
        {"an empty file", "", {}},
        {"a help topic alone ends the catalogue", "Scouts\r\n12|\r\nHill\r\n1\r\n", {"Scouts (+0)"}},
        {"an empty name ends the catalogue", "Hill\r\n1\r\n\r\n2\r\nWalls\r\n3\r\n", {"Hill (+1)", "(+2)"}},
        {"a last name without a value", "Hill\r\n1\r\nWalls", {"Hill (+1)", "Walls (+0)"}},
        {"an extra empty line at the end", "Hill\r\n1\r\n\r\n", {"Hill (+1)"}},
        {"a pair of blank lines at the end", "Hill\r\n1\r\n \r\n \r\n", {"Hill (+1)", "(+0)"}},
        {"a byte-order mark before the first name", "\xEF\xBB\xBFHill\r\n1\r\n", {"Hill (+1)"}},
        {"bare line feeds", "Hill\n1\nWalls\n4,2\n", {"Hill (+1)", "Walls (+2 to +4)"}},
        {"bare carriage returns", "Hill\r1\rWalls\r4,2\r", {"Hill (+1)", "Walls (+2 to +4)"}},
        {"UTF-8", "\xC3\x89lan\r\n1\r\n", {"\u00C9lan (+1)"}},
        {"Windows-1252", "\xC9lan\r\n1\r\n", {"\u00C9lan (+1)"}},
    };
    for (const auto& c : cases) {
        platform.messages.clear();
        startWith(c.catalogue);
        EXPECT_TRUE(platform.messages.empty()) << c.what;
        std::vector<std::string> captions;
        for (std::size_t row = 1; row < form().chkMisc.size(); ++row) {
            captions.push_back(form().chkMisc[row]->caption());
        }
        EXPECT_EQ(captions, c.captions) << c.what;
        EXPECT_EQ(form().cmbMisc.size(), form().chkMisc.size()) << c.what;
    }
}

// From -32000 to 32000 there are 64001 values, so item 32000 is +0. The box starts at -32000
// because that number is written first.
TEST_F(MiscModifiersTest, TheWidestRangeListsEveryValueInOneStep) {
    startWith("Wide\r\n-32000,32000\r\n");
    const ValueList& items = combo(1).items();
    ASSERT_EQ(items.count(), 64001U);
    EXPECT_EQ(items.item(0), "-32000");
    EXPECT_EQ(items.item(32000), "+0");
    EXPECT_EQ(items.item(64000), "+32000");
    EXPECT_EQ(combo(1).text(), "-32000");
    EXPECT_EQ(check(1).caption(), "Wide (-32000 to +32000)");
    // Item by item, a view would redraw the list for every value.
    EXPECT_LT(combo(1).revision(), 10U);
}

TEST_F(MiscModifiersTest, TheShippedCatalogueFitsTheFrame) {
    // Points the program folder at the real catalogue. The test calls start() directly, because
    // startWith() would overwrite the shipped file.
    platform.folder = fs::path(HALDRIM_SHIPPED_CATALOGUE).parent_path().string();
    start();
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_GE(rows(), 15U);
    for (std::size_t row = 1; row <= rows(); ++row) {
        const std::string& caption = form().chkMisc[row]->caption();
        std::size_t characters = 0;
        for (const char c : caption) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the
            // limit of 40 is in characters: U+00C9, stored as C3 89, counts once.
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        EXPECT_LE(characters, 40U) << caption;
    }
}

}  // namespace
}  // namespace haldrim::test
