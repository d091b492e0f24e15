/*
 * Turns small RichDocuments into RTF and compares the result with the expected text. Each table
 * entry is built from pieces and checked twice: rtfSentence must give the bare text with its
 * control words, and rtfText must give that same text put through RtfWrap. A separate test ties
 * RtfHeader to the defaults of RichFont, so a change to one without the other fails.
 */
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/RichDocument.h"
#include "core/RtfWriter.h"

namespace haldrim {
namespace {

struct Piece {
    std::string_view text;
    bool bold = false;
    bool newParagraph = false;
};

// The paragraph starts before the piece's own text, so a first piece with newParagraph leaves an
// empty paragraph in front of it.
RichDocument documentOf(std::initializer_list<Piece> pieces) {
    RichDocument document;
    for (const Piece& piece : pieces) {
        if (piece.newParagraph) {
            document.startParagraph();
        }
        document.appendText(piece.text, piece.bold);
    }
    return document;
}

TEST(RtfWriterTest, EmphasisBecomesTheControlWordsOfTheSentences) {
    // One blank ends a control word and is not text: in "\b0  c" the second blank belongs to " c".
    const struct {
        const char* name;
        RichDocument document;
        std::string_view sentence;
    } cases[] = {
        {"empty", RichDocument{}, ""},
        {"plain keeps every blank", documentOf({{"Roll again.  Then. "}}), "Roll again.  Then. "},
        {"bold heading, then a paragraph",
         documentOf({{"Consecutive Natural Ones!", true}, {"If this result", false, true}}),
         "\\b1 Consecutive Natural Ones!\\b0\\par If this result"},
        {"bold within a paragraph", documentOf({{"a "}, {"b", true}, {" c"}}), "a \\b1 b\\b0  c"},
        {"bold ends with its paragraph", documentOf({{"a", true}, {"b", true, true}}),
         "\\b1 a\\b0\\par\\b1 b\\b0"},
        {"empty paragraphs", documentOf({{"", false, true}, {"x", false, true}}), "\\par\\par x"},
        {"runs of the same emphasis merge", documentOf({{"a"}, {"b"}}), "ab"},
        {"specials are escaped", documentOf({{"\\b1 {x}"}}), "\\\\b1 \\{x\\}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtfSentence(c.document), c.sentence) << c.name;
        EXPECT_EQ(rtfText(c.document), RtfWrap(c.sentence)) << c.name;
    }
}

TEST(RtfWriterTest, TheHeaderSelectsTheDefaultFont) {
    const RichFont font;
    EXPECT_EQ(font.family, FontFamily::Swiss);
    EXPECT_NE(RtfHeader.find("{\\f0\\fswiss\\fcharset0 " + font.name + ";"), std::string_view::npos);
    // The closing blank makes the whole number match; without it a size of 2 would also be found
    // in \fs24.
    EXPECT_NE(RtfHeader.find("\\f0\\fs" + std::to_string(font.halfPoints) + " "), std::string_view::npos);
}

}  // namespace
}  // namespace haldrim
