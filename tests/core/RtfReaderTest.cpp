/*
 * Checks ReadRtf, which turns RTF text into paragraphs of formatted runs plus a font table and a
 * colour table. A helper flattens the paragraphs into one short string, so most tests compare a
 * table of inputs with expected strings, while fonts and colours are checked field by field. Text
 * must come out as UTF-8, whether it arrived as an escape, a Windows-1252 byte or UTF-8. The last
 * tests use broken, deeply nested and random input, for which the reader must still return a
 * usable document.
 */
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "core/RtfReader.h"
#include "core/Windows1252.h"

namespace haldrim {
namespace {

// The head of every document the battle tab shows.
constexpr std::string_view kHeader =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 MS Sans Serif;\\f1\\fswiss\\fcharset0 Courier "
    "New;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\f0\\fs20 ";

// The header leaves its outer group open, and the brace added here closes it. It ends by setting
// size 20, which is why every wrapped text is described with "s20".
std::string wrap(std::string_view sentence) {
    return std::string(kHeader) + std::string(sentence) + "}";
}

// Paragraphs separated by '|', runs by '/', each run followed by the
// attributes that differ from the defaults, e.g. "Hi[b f1 s20 c2]".
std::string describe(const RichDocument& document) {
    std::string out;
    for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
        if (p > 0) {
            out += '|';
        }
        const auto& runs = document.paragraphs[p].runs;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            if (r > 0) {
                out += '/';
            }
            const RichCharFormat& f = runs[r].format;
            std::string attributes;
            const auto add = [&attributes](const std::string& attribute) {
                attributes += (attributes.empty() ? "" : " ") + attribute;
            };
            if (f.bold) {
                add("b");
            }
            if (f.italic) {
                add("i");
            }
            if (f.underline) {
                add("u");
            }
            if (f.fontIndex != 0) {
                add("f" + std::to_string(f.fontIndex));
            }
            if (f.halfPoints != kDefaultHalfPoints) {
                add("s" + std::to_string(f.halfPoints));
            }
            if (f.colorIndex != 0) {
                add("c" + std::to_string(f.colorIndex));
            }
            // Text is not escaped, so a case whose text held '|', '/' or '[' could not be told
            // apart from the markers.
            out += runs[r].text + (attributes.empty() ? "" : "[" + attributes + "]");
        }
    }
    return out;
}

TEST(RtfReaderTest, HeaderDeclaresFontsColoursAndSize) {
    const RichDocument document = ReadRtf(wrap("x"));
    ASSERT_EQ(document.fonts.size(), 2U);
    EXPECT_EQ(document.fonts[0].index, 0);
    EXPECT_EQ(document.fonts[0].family, FontFamily::Swiss);
    EXPECT_EQ(document.fonts[0].name, "MS Sans Serif");
    EXPECT_EQ(document.fonts[1].index, 1);
    EXPECT_EQ(document.fonts[1].family, FontFamily::Swiss);
    EXPECT_EQ(document.fonts[1].name, "Courier New");

    ASSERT_EQ(document.colors.size(), 3U);
    EXPECT_TRUE(document.colors[0].automatic);
    // The colour table begins with an empty entry, which means the automatic colour; the lookup
    // gives null for it, as it does below for an index past the table.
    EXPECT_EQ(document.color(0), nullptr);
    const RichColor* red = document.color(1);
    const RichColor* blue = document.color(2);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{red->red, red->green, red->blue}), (std::array<std::uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ((std::array{blue->red, blue->green, blue->blue}), (std::array<std::uint8_t, 3>{0, 0, 255}));
    EXPECT_EQ(document.color(3), nullptr);

    EXPECT_EQ(describe(document), "x[s20]");
}

struct SentenceCase {
    // Becomes part of the generated test name, so it must be unique in the table and free of
    // blanks and punctuation.
    const char* name;
    std::string_view sentence;
    std::string expected;
};

class RtfSentenceTest : public testing::TestWithParam<SentenceCase> {};

TEST_P(RtfSentenceTest, ShowsTheProgramsDocuments) {
    EXPECT_EQ(describe(ReadRtf(wrap(GetParam().sentence))), GetParam().expected);
}

// Blanks in the text are kept, doubled or trailing. The single blank after a control word only
// ends that word, so in "\\par If" the new paragraph starts with "If".
INSTANTIATE_TEST_SUITE_P(
    Sentences, RtfSentenceTest,
    testing::Values(
        SentenceCase{"Empty", "", ""},
        SentenceCase{"Plain", "15% casualties; 50% chance some ground lost.",
                     "15% casualties; 50% chance some ground lost.[s20]"},
        SentenceCase{"TwoBlanksKept", "Both.  Then.", "Both.  Then.[s20]"},
        SentenceCase{"TrailingBlankKept", "5% of loser's casualty percentage. ",
                     "5% of loser's casualty percentage. [s20]"},
        SentenceCase{
            "BoldThenParagraph",
            "\\b1 Consecutive Natural Ones!\\b0\\par If this result is due to consecutive "
            "natural ones, the victor loses 110 % of the loser's percentage.",
            "Consecutive Natural Ones![b s20]|If this result is due to consecutive natural ones, the "
            "victor loses 110 % of the loser's percentage.[s20]"},
        SentenceCase{"Tie", "Tie!", "Tie![s20]"}),
    [](const testing::TestParamInfo<SentenceCase>& param) { return std::string(param.param.name); });

TEST(RtfReaderTest, EmptyDocumentIsOneEmptyParagraph) {
    // Input with no characters at all must also give one paragraph, so callers can use the first
    // one without a check.
    for (const std::string& rtf : {wrap(""), std::string()}) {
        const RichDocument document = ReadRtf(rtf);
        ASSERT_EQ(document.paragraphs.size(), 1U);
        EXPECT_TRUE(document.paragraphs[0].runs.empty());
        EXPECT_EQ(document.plainText(), "");
    }
}

struct BodyCase {
    std::string_view body;
    std::string expected;
};

// One blank after a control word belongs to it, so "\\b0  plain" keeps only the second.
// Neighbouring runs of equal format merge, closing a group restores the format before it, and a
// trailing \par opens an empty paragraph. Raw line breaks vanish, while escaped ones start a
// paragraph. A lone \xE9 is read as Windows-1252, but a valid UTF-8 pair is kept.
TEST(RtfReaderTest, CharacterFormattingAndSymbols) {
    const BodyCase cases[] = {
        {"\\b bold\\b0  plain", "bold[b]/ plain"},
        {"\\b1 x\\b0 y", "x[b]/y"},
        {"\\i x\\i0 y", "x[i]/y"},
        {"\\ul x\\ulnone y\\ul z\\ul0 w", "x[u]/y/z[u]/w"},
        {"\\b\\i\\ul\\f1\\fs40\\cf2 x\\plain y", "x[b i u f1 s40 c2]/y"},
        {"{\\b x}y{\\cf1 z}", "x[b]/y/z[c1]"},
        {"\\b x\\b y", "xy[b]"},
        {"\\pard a\\par b\\par", "a|b|"},
        {"a\\line b\\tab c", "a\nb\tc"},
        {"a\r\nb\nc\rd", "abcd"},
        {"a\\\nb\\\r\nc", "a|b|c"},
        {"\\\\\\{\\}", "\\{}"},
        {"a\\~b\\-c\\_d", "a\u00A0bc\u2011d"},
        {"\\'e9\\'80\\'9D", "\u00E9\u20AC\u009D"},
        {"caf\xE9 caf\xC3\xA9", "caf\u00E9 caf\u00E9"},
        {"\\u8364?x", "\u20ACx"},
        {"\\u-10179?\\u-8704?!", "\U0001F600!"},
        {"\\uc2\\u8212--x", "\u2014x"},
        {"\\uc0\\u8212-", "\u2014-"},
        {"\\u8364\\'80y", "\u20ACy"},
        {"{\\u8364}x", "\u20ACx"},
        {"{\\uc3 a}\\u8364?b", "a\u20ACb"},
        {"{\\*\\unknown hidden}shown", "shown"},
        {"{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}{\\pict\\wmetafile8 0102}text", "text"},
        {"{\\header head}{\\footer foot}body", "body"},
        {"\\unknownword x\\zz1 y", "xy"},
        {"\\rtf1\\ansi\\ansicpg1252\\deff0 x", "x"},
        {"\\deff1\\plain x", "x[f1]"},
        {"\\bin3 {}}x", "x"},
    };
    for (const BodyCase& c : cases) {
        // The wrapping group sets no font or size, so a run described without brackets has the
        // default format.
        EXPECT_EQ(describe(ReadRtf("{\\rtf1 " + std::string(c.body) + "}")), c.expected) << c.body;
    }
}

TEST(RtfReaderTest, FontTableEntriesInGroupsOrNot) {
    const RichDocument document = ReadRtf(
        "{\\rtf1{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f3\\fmodern{\\*\\panose "
        "02070309020205020404}Courier New;}{\\f5\\fnil Symbol}\\f7\\fswiss Ar\\'edal;}\\f3 x}");
    // Stops on a wrong count, because the loop below uses font positions to index the expected
    // rows.
    ASSERT_EQ(document.fonts.size(), 4U);
    const struct {
        int index;
        FontFamily family;
        const char* name;
    } expected[] = {
        {0, FontFamily::Roman, "Times New Roman"},
        {3, FontFamily::Modern, "Courier New"},
        {5, FontFamily::Nil, "Symbol"},
        {7, FontFamily::Swiss, "Ar\u00EDal"},
    };
    for (std::size_t i = 0; i < document.fonts.size(); ++i) {
        EXPECT_EQ(document.fonts[i].index, expected[i].index);
        EXPECT_EQ(document.fonts[i].family, expected[i].family);
        EXPECT_EQ(document.fonts[i].name, expected[i].name);
    }
    // Fonts are found by their declared index, not by position: index 3 is the second entry, and
    // the undeclared index 4 gives null.
    EXPECT_EQ(document.font(3), &document.fonts[1]);
    EXPECT_EQ(document.font(4), nullptr);
    EXPECT_EQ(describe(document), "x[f3]");
}

TEST(RtfReaderTest, ColourTableEntriesAreClamped) {
    // Components are held to 0 to 255, even for numbers too big for 32 bits: 300 gives 255 and -1
    // gives 0. An entry without components, like the one between the two semicolons, is automatic.
    const RichDocument document =
        ReadRtf("{\\rtf1{\\colortbl\\red1\\green2\\blue3;;\\red300\\green-1\\blue99999999999999;}x}");
    ASSERT_EQ(document.colors.size(), 3U);
    EXPECT_FALSE(document.colors[0].automatic);
    EXPECT_EQ(document.colors[0].blue, 3);
    EXPECT_TRUE(document.colors[1].automatic);
    EXPECT_EQ(document.colors[2].red, 255);
    EXPECT_EQ(document.colors[2].green, 0);
    EXPECT_EQ(document.colors[2].blue, 255);
    EXPECT_EQ(describe(document), "x");
}

struct MalformedCase {
    std::string rtf;
    std::string expected;
};

TEST(RtfReaderTest, ToleratesMalformedDocuments) {
    // The row with an embedded zero byte passes its length, 11, because a string built from the
    // bare literal would stop at that byte.
    const MalformedCase cases[] = {
        {"{", ""},
        {"}}}", ""},
        {"plain text", "plain text"},
        {"{\\rtf1 a}tail", "a"},
        {"{\\rtf1 a}}b", "a"},
        {"{\\rtf1 {\\b a}", "a[b]"},
        {"{\\rtf1 a\\", "a"},
        {"{\\rtf1 \\'4", "4"},
        {"{\\rtf1 \\'zz}", "zz"},
        {"{\\rtf1 \\b-x}", "-x[b]"},
        {"{\\rtf1 \\fs99999999999999 x}", "x[s3276]"},
        {"{\\rtf1 \\fs-99999999999999999999 x\\fs0 y}", "xy"},
        {"{\\rtf1 \\cf-5 x}", "x"},
        {"{\\rtf1 \\u99999?x\\u-99999?y}", "\uFFFDx\uFFFDy"},
        {"{\\rtf1 \\u-10179?x}", "\uFFFDx"},
        {"{\\rtf1 \\u-10179}", "\uFFFD"},
        {"{\\rtf1 \\u-8704?x}", "\uFFFDx"},
        {"{\\rtf1 \\u0?x}", "x"},
        {"{\\rtf1 \\uc99999999999\\u65?abc}", "A"},
        {"{\\rtf1 \\bin99999999999 xyz}", ""},
        {"{\\rtf1 \\bin-5 x}", "x"},
        {std::string("{\\rtf1 a\0b}", 11), "ab"},
        {"{\\rtf1 {\\fonttbl\\f0 Open", ""},
    };
    for (const MalformedCase& c : cases) {
        EXPECT_EQ(describe(ReadRtf(c.rtf)), c.expected) << c.rtf;
    }
}

TEST(RtfReaderTest, DeepNestingStillCountsBraces) {
    constexpr std::size_t kDepth = 5000;
    // "after" lies outside the outermost group, so it would appear only if braces were miscounted.
    const std::string rtf = std::string(kDepth, '{') + "\\b x" + std::string(kDepth, '}') + "after";
    EXPECT_EQ(describe(ReadRtf(rtf)), "x[b]");
    const std::string unclosed =
        "{\\rtf1 " + std::string(kDepth, '{') + "\\i y" + std::string(kDepth, '}') + "z}";
    // A reader that stopped counting at some depth would take a closing brace for the end of the
    // document and lose the z. The z is plain because the italic ended with its group.
    EXPECT_EQ(describe(ReadRtf(unclosed)), "y[i]/z");
}

bool isWellFormedUtf8(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t length = Utf8SequenceLength(text, pos);
        // A length of 0 marks an invalid sequence; returning at once also keeps the loop from
        // standing still.
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

// Random documents, biased towards RTF's own syntax so the parser's paths get
// exercised; they must read without a fault into a well-formed model.
TEST(RtfReaderTest, RandomInputKeepsTheModelWellFormed) {
    // The single bytes at the end include parts of UTF-8 sequences, so characters can be completed
    // or broken across pieces.
    static constexpr std::string_view kPieces[] = {
        "{",          "}",     "\\",      "\\b", "\\b0", "\\par ", "\\u",  "\\uc", "-",     "\\'",
        "9",          "f",     ";",       " ",   "\\f",  "\\fs",   "\\cf", "\\*",  "\\bin", "\\fonttbl",
        "\\colortbl", "\\red", "\\plain", "\\~", "\r\n", "\xC3",   "\xA9", "\x80", "\xED",  "x",
    };
    // The fixed seed repeats the same inputs on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20240611U);
    std::uniform_int_distribution<std::size_t> pieceCount(0, 60);
    // The upper bound is inclusive, so a draw may be one past the last piece; the loop takes that
    // value as a request for a random byte.
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces));
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int round = 0; round < 4000; ++round) {
        std::string rtf;
        const std::size_t count = pieceCount(random);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t chosen = piece(random);
            if (chosen == std::size(kPieces)) {
                rtf.push_back(static_cast<char>(anyByte(random)));
            } else {
                rtf.append(kPieces[chosen]);
            }
        }
        const RichDocument document = ReadRtf(rtf);
        ASSERT_FALSE(document.paragraphs.empty()) << rtf;
        for (const RichParagraph& paragraph : document.paragraphs) {
            for (std::size_t r = 0; r < paragraph.runs.size(); ++r) {
                ASSERT_FALSE(paragraph.runs[r].text.empty()) << rtf;
                ASSERT_TRUE(isWellFormedUtf8(paragraph.runs[r].text)) << rtf;
                if (r > 0) {
                    // Neighbours of equal format should have been merged into one run.
                    ASSERT_FALSE(paragraph.runs[r].format == paragraph.runs[r - 1].format) << rtf;
                }
            }
        }
    }
}

}  // namespace
}  // namespace haldrim
