/*
 * Checks the conversion between UTF-8 and the Windows-1252 code page in both directions, along
 * with the UTF-8 helpers. Decoding accepts each of the 256 byte values and encoding brings the
 * same byte back. Encoding can lose characters: what the code page lacks, or what is not valid
 * UTF-8, becomes a question mark and sets the optional lost flag.
 */
#include <gtest/gtest.h>
#include <string>

#include "core/Windows1252.h"

namespace haldrim {
namespace {

TEST(Windows1252Test, EveryByteSurvivesDecodeThenEncode) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    // Starts as true, so the test also proves that the encoder clears the flag when nothing is
    // lost.
    bool lost = true;
    EXPECT_EQ(encodeWindows1252(decodeWindows1252(all), &lost), all);
    EXPECT_FALSE(lost);
}

struct ByteCase {
    unsigned char byte;
    const char* utf8;
};

TEST(Windows1252Test, DecodesTheBytesThatDifferFromLatin1) {
    const ByteCase cases[] = {
        {0x80, "\u20AC"},  // euro sign
        {0x81, "\u0081"},  // undefined, kept as its C1 control
        {0x85, "\u2026"},  // ellipsis
        {0x8A, "\u0160"},  // S caron
        {0x8D, "\u008D"},  // undefined
        {0x8F, "\u008F"},  // undefined
        {0x90, "\u0090"},  // undefined
        {0x91, "\u2018"},  // left single quote
        {0x92, "\u2019"},  // right single quote
        {0x93, "\u201C"},  // left double quote
        {0x94, "\u201D"},  // right double quote
        {0x96, "\u2013"},  // en dash
        {0x97, "\u2014"},  // em dash
        {0x99, "\u2122"},  // trade mark
        {0x9D, "\u009D"},  // undefined
        {0x9F, "\u0178"},  // Y diaeresis
        {0xA0, "\u00A0"},  // Latin-1 from here on
        {0xE9, "\u00E9"}, {0xFF, "\u00FF"},
    };
    for (const ByteCase& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        // The cast to int prints the byte as a number; an unsigned char would be printed as a
        // character.
        EXPECT_EQ(decodeWindows1252(byte), c.utf8) << "byte " << int{c.byte};
        EXPECT_EQ(encodeWindows1252(c.utf8), byte) << "byte " << int{c.byte};
    }
}

TEST(Windows1252Test, AsciiPassesThroughBothWays) {
    const std::string text = "Army of the North\r\n\t42 {x}\\";
    EXPECT_EQ(decodeWindows1252(text), text);
    EXPECT_EQ(encodeWindows1252(text), text);
    // The explicit length keeps the zero byte inside the string, where a plain literal would end
    // at it.
    EXPECT_EQ(decodeWindows1252(std::string("a\0b", 3)), std::string("a\0b", 3));
}

struct EncodeCase {
    const char* name;
    std::string utf8;
    std::string bytes;
    bool lost;
};

TEST(Windows1252Test, ReportsLostCharacters) {
    // A sequence cut short after a correct beginning counts as one loss: E2 82 before z gives one
    // question mark. A byte that cannot follow its lead leaves each byte to count alone: after E0
    // the 80 is not allowed, so E0 80 AF gives three. U+0080 is lost because byte 0x80 already
    // stands for the euro sign.
    const EncodeCase cases[] = {
        {"empty", "", "", false},
        {"euro maps", "5 \u20AC", "5 \x80", false},
        {"arrow lost", "a\u2192b", "a?b", true},
        {"C1 control not in the code page", "\u0080", "?", true},
        {"astral plane", "\U0001F600!", "?!", true},
        {"lone continuation", "a\x80z", "a?z", true},
        {"lead without continuation", "a\xC3", "a?", true},
        {"truncated three-byte sequence is one loss", "\xE2\x82z", "?z", true},
        {"overlong slash", "\xC0\xAF", "??", true},
        {"overlong three-byte", "\xE0\x80\xAF", "???", true},
        {"surrogate", "\xED\xA0\x80", "???", true},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????", true},
        {"invalid lead byte", "\xFF\xFE", "??", true},
    };
    for (const EncodeCase& c : cases) {
        // Starts as the opposite of the expected value, so a flag the encoder leaves untouched
        // fails the test.
        bool lost = !c.lost;
        EXPECT_EQ(encodeWindows1252(c.utf8, &lost), c.bytes) << c.name;
        EXPECT_EQ(lost, c.lost) << c.name;
    }
}

TEST(Windows1252Test, LostFlagIsOptional) {
    EXPECT_EQ(encodeWindows1252("\u2192"), "?");
}

TEST(Windows1252Test, Utf8HelpersAgreeOnSequenceLengths) {
    const struct {
        char32_t codePoint;
        std::string utf8;
    } cases[] = {
        {U'A', "A"},
        {U'\u00E9', "\u00E9"},
        {U'\u20AC', "\u20AC"},
        {U'\U0001F600', "\U0001F600"},
    };
    for (const auto& c : cases) {
        // The leading x puts the sequence at offset 1, which shows that appending keeps the
        // earlier text and that the length is taken at the given offset.
        std::string text = "x";
        appendUtf8(text, c.codePoint);
        EXPECT_EQ(text, "x" + c.utf8);
        EXPECT_EQ(utf8SequenceLength(text, 1), c.utf8.size()) << text;
    }
    // Length 0 means that no valid sequence starts there: a lone continuation byte, a truncated
    // sequence, a surrogate, and an offset at the end of the text.
    EXPECT_EQ(utf8SequenceLength("\x80", 0), 0U);
    EXPECT_EQ(utf8SequenceLength("\xE2\x82", 0), 0U);
    EXPECT_EQ(utf8SequenceLength("\xED\xA0\x80", 0), 0U);
    EXPECT_EQ(utf8SequenceLength("ab", 2), 0U);
}

}  // namespace
}  // namespace haldrim
