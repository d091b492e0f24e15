/*
 * Pins down how parseCatalogue turns the bytes of a catalogue into MiscEntry values: a name line
 * and a value line make one entry, and the value line holds an optional help topic before a bar
 * and one or two numbers. The tests go from single value lines through encodings, line ends and
 * the limit of 10000 entries to the rules that end a catalogue early. Random bytes then check the
 * bounds that must hold whatever the input, and the catalogue shipped with the program is read
 * through the same function.
 */
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "army/Catalogue.h"

namespace haldrim {
namespace {

MiscEntry entry(std::string name, std::int16_t helpTopic, std::int16_t low, std::int16_t high,
                std::int16_t defaultValue) {
    return MiscEntry{std::move(name), helpTopic, low, high, defaultValue};
}

// The first number written is the default, while low and high are sorted: 5,1 gives the range 1 to
// 5 with default 5. A number is read from the start of its text as far as it goes, so 4x,y is 4
// and 0. Halves go to the even neighbour (2.5 becomes 2, 3.5 becomes 4), and values beyond 32000
// either way are cut to that limit.
TEST(CatalogueTest, ValueLinesGiveHelpTopicRangeAndDefault) {
    const struct {
        const char* line;
        std::int16_t helpTopic, low, high, defaultValue;
    } cases[] = {
        {"1", 0, 1, 1, 1},       {"12|-2,2", 12, -2, 2, -2}, {"5,1", 0, 1, 5, 5},
        {"+0, +3", 0, 0, 3, 0},  {"-3", 0, -3, -3, -3},      {" 7 | 3 ", 7, 3, 3, 3},
        {"|5", 0, 5, 5, 5},      {"2|3|4", 2, 3, 3, 3},  // only the first bar separates the help topic
        {"1,2,3", 0, 1, 2, 1},                           // the second number stops at the next comma
        {"2.5,3.5", 0, 2, 4, 2}, {"&H10", 0, 16, 16, 16},    {"40000,-99999", 0, -32000, 32000, 32000},
        {"4x,y", 0, 0, 4, 4},    {"abc", 0, 0, 0, 0},        {"12|", 12, 0, 0, 0},
        {"", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const std::vector<MiscEntry> entries = parseCatalogue(std::string("Alpha\r\n") + c.line + "\r\n");
        ASSERT_EQ(entries.size(), 1U) << c.line;
        EXPECT_EQ(entries[0], entry("Alpha", c.helpTopic, c.low, c.high, c.defaultValue)) << c.line;
    }
}

TEST(CatalogueTest, NamesLoseOuterBlanksAndAreReadAsWindows1252) {
    // The last letter of the third name is written \x65 because a plain e after \xE9 would be
    // taken as one more hex digit of the escape.
    const std::vector<MiscEntry> entries = parseCatalogue(
        "  Shield  wall \r\n1\r\nBard\x92s song\r\n1\r\nM\xEAl\xE9\x65\r\n1\r\n\tTabbed\r\n1\r\n");
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_EQ(entries[0].name, "Shield  wall");
    EXPECT_EQ(entries[1].name, "Bard\u2019s song");
    EXPECT_EQ(entries[2].name, "M\u00EAl\u00E9\x65");
    EXPECT_EQ(entries[3].name, "\tTabbed");
}

TEST(CatalogueTest, LineEndsDoNotChangeTheEntries) {
    const std::vector<MiscEntry> expected = {entry("Hill", 5, 1, 1, 1), entry("Walls", 0, 2, 4, 4),
                                             entry("Night", 0, -2, -2, -2)};
    // The same three entries with CR LF, LF or CR alone, with mixed ends and with no end after the
    // last value. A CR LF pair must count as one end, or an empty line would appear between name
    // and value and end the catalogue.
    for (const char* text : {
             "Hill\r\n5|1\r\nWalls\r\n4,2\r\nNight\r\n-2\r\n",
             "Hill\n5|1\nWalls\n4,2\nNight\n-2\n",
             "Hill\r\n5|1\nWalls\n4,2\r\nNight\n-2\r\n",
             "Hill\r\n5|1\r\nWalls\r\n4,2\r\nNight\r\n-2",
             "Hill\r5|1\rWalls\r4,2\rNight\r-2\r",
             "Hill\r5|1\r\nWalls\n4,2\rNight\r-2",
         }) {
        EXPECT_EQ(parseCatalogue(text), expected) << text;
    }
}

// Once the mark is taken off, an empty first line is still an empty name: it gives its entry with
// value 2 and ends the catalogue, so B is not read.
TEST(CatalogueTest, AByteOrderMarkAtTheStartIsNotPartOfTheFirstName) {
    const struct {
        const char* what;
        const char* text;
        std::vector<MiscEntry> entries;
    } cases[] = {
        {"before a name", "\xEF\xBB\xBFHill\r\n5|1\r\n", {entry("Hill", 5, 1, 1, 1)}},
        {"alone", "\xEF\xBB\xBF", {}},
        {"before an empty name line", "\xEF\xBB\xBF\r\n2\r\nB\r\n3\r\n", {entry("", 0, 2, 2, 2)}},
        // Elsewhere the bytes are text like any other.
        {"before a later name",
         "A\r\n1\r\n\xEF\xBB\xBF\r\n2\r\n",
         {entry("A", 0, 1, 1, 1), entry("\uFEFF", 0, 2, 2, 2)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseCatalogue(c.text), c.entries) << c.what;
    }
}

// In the mixed case C3 89 is a valid UTF-8 pair for U+00C9, but the later C9 has no continuation
// byte after it. Both names are therefore read as Windows-1252, and C3 89 turns into two
// characters.
TEST(CatalogueTest, EachFileIsReadAsUtf8OrElseAsWindows1252) {
    const struct {
        const char* what;
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        {"UTF-8", "\xC3\x89lan\r\n1\r\nBard\xE2\x80\x99s song\r\n1\r\n", {"\u00C9lan", "Bard\u2019s song"}},
        {"UTF-8 after a byte-order mark", "\xEF\xBB\xBF\xC3\x89lan\r\n1\r\n", {"\u00C9lan"}},
        {"four-byte UTF-8", "Dragon \xF0\x9F\x90\x89\r\n1\r\n", {"Dragon \U0001F409"}},
        {"Windows-1252", "\xC9lan\r\n1\r\nBard\x92s song\r\n1\r\n", {"\u00C9lan", "Bard\u2019s song"}},
        // One byte that is no UTF-8 makes the whole file Windows-1252.
        {"UTF-8 and Windows-1252 mixed",
         "\xC3\x89lan\r\n1\r\n\xC9lan\r\n1\r\n",
         {"\u00C3\u2030lan", "\u00C9lan"}},
        {"a UTF-8 sequence cut short", "Caf\xC3\r\n1\r\n", {"Caf\u00C3"}},
        {"an overlong UTF-8 form", "\xC0\xAF\r\n1\r\n", {"\u00C0\u00AF"}},
        // The mark says UTF-8, so a byte that is none stands for a lost character.
        {"a byte-order mark before Windows-1252", "\xEF\xBB\xBF\xC9lan\r\n1\r\n", {"\uFFFDlan"}},
        {"ASCII", "Plain\r\n1\r\n", {"Plain"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const MiscEntry& e : parseCatalogue(c.text)) {
            names.push_back(e.name);
        }
        EXPECT_EQ(names, c.names) << c.what;
    }
}

TEST(CatalogueTest, OnlyThe10000FirstEntriesAreKeptAndTheRestCounted) {
    const struct {
        int entries;
        std::size_t leftOut;
    } cases[] = {{9999, 0}, {10000, 0}, {10001, 1}, {25000, 15000}};
    for (const auto& c : cases) {
        std::string text;
        for (int i = 1; i <= c.entries; ++i) {
            text += "Entry " + std::to_string(i) + "\r\n1\r\n";
        }
        // Starts at a value no case expects, so a count of 0 must have been written by the
        // function.
        std::size_t leftOut = 99;
        const std::vector<MiscEntry> entries = parseCatalogue(text, &leftOut);
        ASSERT_EQ(entries.size(), std::min<std::size_t>(static_cast<std::size_t>(c.entries), 10000U));
        EXPECT_EQ(entries.back().name, "Entry " + std::to_string(entries.size()));
        EXPECT_EQ(leftOut, c.leftOut) << c.entries;
    }
}

TEST(CatalogueTest, EntriesLeftOutEndWhereTheCatalogueEnds) {
    std::string text;
    for (int i = 1; i <= 10005; ++i) {
        // Pair 10003 has an empty name, which ends the catalogue after its own entry. Pairs 10001,
        // 10002 and 10003 are therefore counted as left out, and what follows them is not.
        text += i == 10003 ? "\r\n1\r\nAfter the end\r\n1\r\n" : "Entry\r\n1\r\n";
    }
    std::size_t leftOut = 0;
    EXPECT_EQ(parseCatalogue(text, &leftOut).size(), 10000U);
    EXPECT_EQ(leftOut, 3U);
}

TEST(CatalogueTest, CompletePairsGiveOneEntryEach) {
    for (const int count : {1, 2, 3, 100, 101, 1000}) {
        std::string text;
        for (int i = 1; i <= count; ++i) {
            text += "Entry " + std::to_string(i) + "\r\n" + std::to_string(i % 7) + "\r\n";
        }
        const std::vector<MiscEntry> entries = parseCatalogue(text);
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(entries.back().name, "Entry " + std::to_string(count));
        EXPECT_EQ(entries.back().low, count % 7);
    }
}

// An empty name line or an empty value part ends the catalogue, but the entry it belongs to is
// kept: the lines A, 1, empty, 2, B, 3 give A and a nameless entry with value 2, and B is not
// read. A lone empty line at the end gives no entry. A last name without a value line gets the
// value 0, while a last line of blanks without one is dropped.
TEST(CatalogueTest, TheCatalogueEndsWhereAnEntryIsCutShortOrEmpty) {
    const struct {
        const char* what;
        const char* text;
        std::vector<MiscEntry> entries;
    } cases[] = {
        {"an empty file", "", {}},
        {"a lone line end", "\r\n", {}},
        {"an extra empty line at the end", "A\r\n1\r\n\r\n", {entry("A", 0, 1, 1, 1)}},
        {"an empty pair at the end", "A\r\n1\r\n\r\n\r\n", {entry("A", 0, 1, 1, 1), entry("", 0, 0, 0, 0)}},
        {"an empty pair and an extra line",
         "A\r\n1\r\n\r\n\r\n\r\n",
         {entry("A", 0, 1, 1, 1), entry("", 0, 0, 0, 0)}},
        {"a pair of blanks at the end",
         "A\r\n1\r\n  \r\n \r\n",
         {entry("A", 0, 1, 1, 1), entry("", 0, 0, 0, 0)}},
        {"pairs of blanks at the end, the last without a line end",
         "A\r\n1\r\n \r\n \r\n \r\n ",
         {entry("A", 0, 1, 1, 1), entry("", 0, 0, 0, 0), entry("", 0, 0, 0, 0)}},
        {"pairs of blanks and a last line of blanks",
         "A\r\n1\r\n \r\n \r\n \r\n",
         {entry("A", 0, 1, 1, 1), entry("", 0, 0, 0, 0)}},
        {"a pair of blanks alone", " \r\n \r\n", {entry("", 0, 0, 0, 0)}},
        {"an empty pair before more entries",
         "A\r\n1\r\n\r\n\r\nB\r\n2\r\n",
         {entry("A", 0, 1, 1, 1), entry("", 0, 0, 0, 0)}},
        {"a last line of blanks", "A\r\n1\r\n   ", {entry("A", 0, 1, 1, 1)}},
        {"a final name without its value line",
         "A\r\n3|1\r\nB\r\n",
         {entry("A", 3, 1, 1, 1), entry("B", 0, 0, 0, 0)}},
        {"a value line with only a help topic", "A\r\n12|\r\nB\r\n2\r\n", {entry("A", 12, 0, 0, 0)}},
        {"an empty value line", "A\r\n\r\nB\r\n2\r\n", {entry("A", 0, 0, 0, 0)}},
        {"an empty name line", "\r\n2\r\nB\r\n3\r\n", {entry("", 0, 2, 2, 2)}},
        {"an empty name line after others",
         "A\r\n1\r\n\r\n2\r\nB\r\n3\r\n",
         {entry("A", 0, 1, 1, 1), entry("", 0, 2, 2, 2)}},
        // Blanks are text: only a truly empty line ends the catalogue.
        {"a name of blanks", "  \r\n2\r\nB\r\n3\r\n", {entry("", 0, 2, 2, 2), entry("B", 0, 3, 3, 3)}},
        {"a range of blanks", "A\r\n12| \r\nB\r\n3\r\n", {entry("A", 12, 0, 0, 0), entry("B", 0, 3, 3, 3)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseCatalogue(c.text), c.entries) << c.what;
    }
}

TEST(CatalogueTest, AnyBytesGiveOrderedRangesWithTheDefaultAtAnEnd) {
    std::mt19937 generator(20260101);
    // Besides digits, separators and line ends this has the letters of &H and exponent forms and
    // two bytes above ASCII, so both number reading and the choice of encoding are exercised.
    const std::string alphabet = "0123456789+-,.|& eEH\r\n\x92\xFF";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 60);
    for (int round = 0; round < 2000; ++round) {
        std::string text(static_cast<std::size_t>(length(generator)), ' ');
        for (char& c : text) {
            c = alphabet[pick(generator)];
        }
        for (const MiscEntry& e : parseCatalogue(text)) {
            EXPECT_LE(e.low, e.high) << text;
            EXPECT_TRUE(e.defaultValue == e.low || e.defaultValue == e.high) << text;
            EXPECT_GE(e.low, -32000) << text;
            EXPECT_LE(e.high, 32000) << text;
        }
    }
}

// The catalogue that ships with the program.
class ShippedCatalogueTest : public testing::Test {
protected:
    // Read in binary mode so that the CR bytes the first test looks for are kept on every
    // platform. A file that cannot be opened gives an empty string, which that test rejects.
    std::string bytes = [] {
        std::ifstream file(HALDRIM_SHIPPED_CATALOGUE, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
};

TEST_F(ShippedCatalogueTest, IsCompletePairsWithCrLfLineEnds) {
    // Has to come first: on an empty string bytes.size() - 2 would wrap round and substr would
    // throw.
    ASSERT_FALSE(bytes.empty());
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++lines;
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at byte " << i;
        }
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_NE(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    EXPECT_EQ(lines % 2, 0U);
    // Equal counts show that no empty line inside the file ends the catalogue early.
    EXPECT_EQ(parseCatalogue(bytes).size(), lines / 2);
}

TEST_F(ShippedCatalogueTest, OffersSingleValuesAndRangesInBothOrdersEachWithItsOwnHelpTopic) {
    const std::vector<MiscEntry> entries = parseCatalogue(bytes);
    EXPECT_GE(entries.size(), 15U);
    EXPECT_LE(entries.size(), 30U);
    std::set<std::int16_t> topics;
    int single = 0;
    int lowFirst = 0;
    int highFirst = 0;
    for (const MiscEntry& e : entries) {
        EXPECT_FALSE(e.name.empty());
        EXPECT_NE(e.helpTopic, 0) << e.name;
        // insert reports false for a topic that is already in the set, so a shared help topic
        // fails here.
        EXPECT_TRUE(topics.insert(e.helpTopic).second) << e.name;
        // The default is one of the two ends, so once single values are set aside it tells which
        // number was written first.
        if (e.low == e.high) {
            ++single;
        } else if (e.defaultValue == e.low) {
            ++lowFirst;
        } else {
            ++highFirst;
        }
    }
    EXPECT_GT(single, 0);
    EXPECT_GT(lowFirst, 0);
    EXPECT_GT(highFirst, 0);
}

}  // namespace
}  // namespace haldrim
