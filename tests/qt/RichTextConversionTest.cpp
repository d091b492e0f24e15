/*
 * Checks how RTF text becomes a Qt document: its paragraphs, character formats, colours, font
 * faces and line breaks. Most tests pass a sentence to show, which puts it behind a common header,
 * displays it in a text view and hands back the document as lists of formatted runs. The font test
 * fills a bare document instead, because it needs a font table of its own. Widgets and font
 * metrics need an application object, so a global test environment provides one before any test
 * runs.
 */
#include <QApplication>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "core/RtfReader.h"
#include "ui/qt/RichTextConversion.h"

namespace haldrim {
namespace {

// Font size is given in half-points, so \fs20 means 10 points. The colour table opens with an
// empty entry, the automatic colour, which makes red number 1 and blue number 2. The outer group
// stays open here and is closed by show.
constexpr std::string_view kHeader =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 MS Sans Serif;\\f1\\fswiss\\fcharset0 Courier "
    "New;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\f0\\fs20 ";

struct Fragment {
    QString text;
    QTextCharFormat format;
};

// One inner list for each paragraph, left empty when the paragraph has no text. Qt starts a new
// fragment where the character format changes, so the counts also show where formats begin and
// end.
std::vector<std::vector<Fragment>> fragmentsOf(const QTextDocument& document) {
    std::vector<std::vector<Fragment>> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        auto& fragments = blocks.emplace_back();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            fragments.push_back({it.fragment().text(), it.fragment().charFormat()});
        }
    }
    return blocks;
}

// Measured rather than asked: some installed monospace faces do not declare
// themselves fixed-pitch.
bool isMonospaced(const QFont& font) {
    // A narrow and a wide letter have the same advance only in a fixed-pitch face.
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(QChar(u'i')) == metrics.horizontalAdvance(QChar(u'W'));
}

// Makes the application object when no one else has, and destroys it before
// the program exits: an application left alive leaks font configuration.
class QtApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance() == nullptr) {
            m_application = std::make_unique<QApplication>(m_argc, m_argv.data());
        }
    }
    // Does nothing when SetUp found an existing application, which is left to whoever made it.
    void TearDown() override { m_application.reset(); }

private:
    // QApplication keeps references to the argument count and array, so these members are declared
    // before it and destroyed after it.
    int m_argc = 1;
    // Eight letters and the terminating null.
    std::array<char, 9> m_name = {"qt_tests"};
    std::array<char*, 2> m_argv = {m_name.data(), nullptr};
    std::unique_ptr<QApplication> m_application;
};

// Registered during static initialization, and so ahead of the test run. GoogleTest takes
// ownership of the environment and deletes it; the constant exists only to have the call made.
[[maybe_unused]] const testing::Environment* const kQtEnvironment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

class RichTextConversionTest : public testing::Test {
protected:
    std::vector<std::vector<Fragment>> show(std::string_view sentence) {
        // The added brace closes the group opened in kHeader. The view is the same for all calls
        // within a test, so a later sentence has to replace an earlier one.
        ShowRtf(m_view, std::string(kHeader) + std::string(sentence) + "}");
        return fragmentsOf(*m_view.document());
    }

    // Built anew for each test, after the global environment has been set up; a widget cannot be
    // constructed without an application.
    QTextEdit m_view;
};

TEST_F(RichTextConversionTest, BoldHeadingThenNewParagraph) {
    const auto blocks =
        show("\\b1 Consecutive Natural Ones!\\b0\\par If this result is due to consecutive natural ones.");
    ASSERT_EQ(blocks.size(), 2U);
    ASSERT_EQ(blocks[0].size(), 1U);
    ASSERT_EQ(blocks[1].size(), 1U);
    EXPECT_EQ(blocks[0][0].text, QStringLiteral("Consecutive Natural Ones!"));
    EXPECT_EQ(blocks[0][0].format.fontWeight(), QFont::Bold);
    EXPECT_EQ(blocks[1][0].text, QStringLiteral("If this result is due to consecutive natural ones."));
    EXPECT_EQ(blocks[1][0].format.fontWeight(), QFont::Normal);
    for (const auto& block : blocks) {
        EXPECT_DOUBLE_EQ(block[0].format.fontPointSize(), 10.0);
        EXPECT_FALSE(isMonospaced(block[0].format.font()));
    }
}

TEST_F(RichTextConversionTest, EmptySentenceLeavesAnEmptyDocument) {
    // Text is shown first so that the empty sentence has something to clear. An empty Qt document
    // still has one block, hence the count of 1.
    show("several\\par paragraphs\\par here");
    const auto blocks = show("");
    EXPECT_EQ(blocks.size(), 1U);
    EXPECT_TRUE(m_view.document()->isEmpty());
    EXPECT_EQ(m_view.toPlainText(), QString());
}

TEST_F(RichTextConversionTest, TrailingBlankAndTwoBlanksAreShown) {
    // Qt's HTML import would fold the two blanks into one, so this also guards against a detour
    // through HTML.
    show("Roll again.  Then. ");
    EXPECT_EQ(m_view.toPlainText(), QStringLiteral("Roll again.  Then. "));
}

TEST_F(RichTextConversionTest, CharacterFormatsAndColours) {
    // Each closing brace restores the format from before its group, so italic does not reach the
    // underlined run. The blank after a control word ends the word and is not text. Colour 9 is
    // not in the table and leaves no brush, and \fs21 gives 10.5 points.
    const auto blocks = show("{\\i it}{\\ul under}{\\cf1 red}{\\cf2 blue}{\\cf9 none}\\fs21 half");
    ASSERT_EQ(blocks.size(), 1U);
    ASSERT_EQ(blocks[0].size(), 6U);
    EXPECT_TRUE(blocks[0][0].format.fontItalic());
    EXPECT_FALSE(blocks[0][0].format.fontUnderline());
    EXPECT_TRUE(blocks[0][1].format.fontUnderline());
    EXPECT_FALSE(blocks[0][1].format.fontItalic());
    EXPECT_EQ(blocks[0][2].format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(blocks[0][3].format.foreground().color(), QColor(0, 0, 255));
    // Automatic colour leaves the view's own text colour in force.
    EXPECT_FALSE(blocks[0][0].format.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_FALSE(blocks[0][4].format.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_DOUBLE_EQ(blocks[0][5].format.fontPointSize(), 10.5);
}

TEST_F(RichTextConversionTest, FontsMapToInstalledFaces) {
    // The face's name counts for more than the declared family: Courier New is a typewriter face
    // even when marked \fswiss, and Liberation Mono even when marked \fnil. An unknown name falls
    // back to sans serif, and so does the last case, where the text asks for \f0 but only \f5 is
    // defined.
    const struct {
        std::string_view fontEntry;
        QFont::StyleHint hint;
        bool monospaced;
    } cases[] = {
        {"\\f0\\fswiss MS Sans Serif;", QFont::SansSerif, false},
        {"\\f0\\fswiss Courier New;", QFont::TypeWriter, true},
        {"\\f0\\fmodern Fixedsys;", QFont::TypeWriter, true},
        {"\\f0\\fnil Liberation Mono;", QFont::TypeWriter, true},
        {"\\f0\\froman Times New Roman;", QFont::Serif, false},
        {"\\f0\\fnil Unheard Of;", QFont::SansSerif, false},
        {"\\f5\\fmodern Courier;", QFont::SansSerif, false},
    };
    for (const auto& c : cases) {
        QTextDocument target;
        FillTextDocument(target, ReadRtf("{\\rtf1{\\fonttbl " + std::string(c.fontEntry) + "}\\f0 x}"));
        const auto blocks = fragmentsOf(target);
        ASSERT_EQ(blocks.size(), 1U) << c.fontEntry;
        ASSERT_EQ(blocks[0].size(), 1U) << c.fontEntry;
        const QFont font = blocks[0][0].format.font();
        EXPECT_EQ(font.styleHint(), c.hint) << c.fontEntry;
        // Measures the face that Qt really chose, so the typewriter cases need a fixed-pitch font
        // on the machine.
        EXPECT_EQ(isMonospaced(font), c.monospaced) << c.fontEntry;
    }
}

TEST_F(RichTextConversionTest, LineBreaksStayInsideTheirParagraph) {
    // Three spellings of a break: \line, the byte 0d, and character 8233, the Unicode paragraph
    // separator, whose "?" is the substitute for older readers and must not appear. All of them
    // become line separators, so the text remains one block.
    const auto blocks = show("one\\line two\\'0dthree\\u8233?four\\tab five");
    ASSERT_EQ(blocks.size(), 1U);
    const QString expected = QStringLiteral("one") + QChar::LineSeparator + QStringLiteral("two") +
                             QChar::LineSeparator + QStringLiteral("three") + QChar::LineSeparator +
                             QStringLiteral("four\tfive");
    EXPECT_EQ(m_view.document()->begin().text(), expected);
}

}  // namespace
}  // namespace haldrim
