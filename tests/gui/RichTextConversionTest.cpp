/*
 * Turns RichDocument values into Qt text and checks what really ends up in the QTextDocument. Most
 * tests show a document in a QTextEdit, which is then taken apart into paragraphs and runs of
 * equal format; the font test fills a bare QTextDocument instead. Text, weight, size, colour and
 * font are read from those runs. Widgets and fonts need an application object, which a global test
 * environment provides before the first test.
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

#include "gui/RichTextConversion.h"

#include "battle/BattleRules.h"

namespace haldrim {
namespace {

// One run of text in a single format, copied out of the document, so that it stays valid after the
// document is refilled.
struct Fragment {
    QString text;
    QTextCharFormat format;
};

// The outer index is the paragraph and the inner one the run. A paragraph without text still gets
// an entry, an empty one, so the indexes keep matching the document's blocks.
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
    // In a proportional face "i" is much narrower than "W", so equal advances mean a fixed pitch.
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
    void TearDown() override { m_application.reset(); }

private:
    // QApplication keeps referring to argc and argv for as long as it lives. They are therefore
    // members, declared before m_application and so destroyed after it.
    int m_argc = 1;
    // Nine letters and the closing zero make the ten characters.
    std::array<char, 10> m_name = {"gui_tests"};
    // Ends in a null pointer, as the argv of main does.
    std::array<char*, 2> m_argv = {m_name.data(), nullptr};
    std::unique_ptr<QApplication> m_application;
};

// The pointer is there only so that registration runs during static initialisation, ahead of the
// tests. GoogleTest takes ownership of the environment and deletes it, so nothing here may.
[[maybe_unused]] const testing::Environment* const kQtEnvironment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

class RichTextConversionTest : public testing::Test {
protected:
    // The view is reused within a test, so a second call also shows whether the earlier content
    // was replaced.
    std::vector<std::vector<Fragment>> show(const RichDocument& document) {
        showRichText(m_view, document);
        return fragmentsOf(*m_view.document());
    }
    // An empty heading adds no paragraph of its own: a text without heading gives a single block.
    std::vector<std::vector<Fragment>> show(std::string_view heading, std::string_view text) {
        return show(*descriptionDocument(heading, text));
    }

    QTextEdit m_view;
};

TEST_F(RichTextConversionTest, BoldHeadingThenNewParagraph) {
    const auto blocks =
        show("Consecutive Natural Ones!", "If this result is due to consecutive natural ones.");
    ASSERT_EQ(blocks.size(), 2U);
    ASSERT_EQ(blocks[0].size(), 1U);
    ASSERT_EQ(blocks[1].size(), 1U);
    EXPECT_EQ(blocks[0][0].text, QStringLiteral("Consecutive Natural Ones!"));
    // Heading and text differ in weight alone; both must have 10 points and a proportional face,
    // which the loop below checks.
    EXPECT_EQ(blocks[0][0].format.fontWeight(), QFont::Bold);
    EXPECT_EQ(blocks[1][0].text, QStringLiteral("If this result is due to consecutive natural ones."));
    EXPECT_EQ(blocks[1][0].format.fontWeight(), QFont::Normal);
    for (const auto& block : blocks) {
        EXPECT_DOUBLE_EQ(block[0].format.fontPointSize(), 10.0);
        EXPECT_FALSE(isMonospaced(block[0].format.font()));
    }
}

TEST_F(RichTextConversionTest, EmptySentenceLeavesAnEmptyDocument) {
    // The view is filled with three paragraphs first, because an empty view would pass even if
    // showing an empty document did nothing.
    RichDocument several;
    for (const std::string_view text : {"several", "paragraphs", "here"}) {
        several.startParagraph();
        several.appendText(text, false);
    }
    show(several);
    const auto blocks = show({}, {});
    // A QTextDocument keeps one block even when it is empty, so 1 is the smallest possible count,
    // not a leftover paragraph.
    EXPECT_EQ(blocks.size(), 1U);
    EXPECT_TRUE(m_view.document()->isEmpty());
    EXPECT_EQ(m_view.toPlainText(), QString());
}

TEST_F(RichTextConversionTest, TrailingBlankAndTwoBlanksAreShown) {
    // Read as HTML, this text would have its double blank collapsed; it has to arrive character by
    // character.
    show({}, "Roll again.  Then. ");
    EXPECT_EQ(m_view.toPlainText(), QStringLiteral("Roll again.  Then. "));
}

TEST_F(RichTextConversionTest, RunsKeepTheirEmphasisInTheViewsOwnColour) {
    RichDocument document;
    document.appendText("plain ", false);
    document.appendText("bold", true);
    document.appendText(" plain", false);
    const auto blocks = show(document);
    ASSERT_EQ(blocks.size(), 1U);
    // Qt joins neighbouring text of equal format, so three fragments prove that the emphasis
    // changes twice. Only the middle one, index 1, is bold.
    ASSERT_EQ(blocks[0].size(), 3U);
    for (std::size_t i = 0; i < blocks[0].size(); ++i) {
        const QTextCharFormat& format = blocks[0][i].format;
        EXPECT_EQ(format.fontWeight(), i == 1 ? QFont::Bold : QFont::Normal) << i;
        EXPECT_FALSE(format.fontItalic()) << i;
        EXPECT_FALSE(format.fontUnderline()) << i;
        // With no brush set, the view draws the text in its palette's colour and follows a change
        // of theme.
        EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush)) << i;
    }
}

TEST_F(RichTextConversionTest, FontsMapToInstalledFaces) {
    // A known name wins over the family: "Courier New" is marked Swiss here and must still come
    // out monospaced. An unknown name with the family Nil falls back to a sans serif face.
    const struct {
        FontFamily family;
        const char* name;
        int halfPoints;
        QFont::StyleHint hint;
        bool monospaced;
    } cases[] = {
        {FontFamily::Swiss, "MS Sans Serif", 20, QFont::SansSerif, false},
        {FontFamily::Swiss, "Courier New", 20, QFont::TypeWriter, true},
        {FontFamily::Modern, "Fixedsys", 24, QFont::TypeWriter, true},
        {FontFamily::Nil, "Liberation Mono", 24, QFont::TypeWriter, true},
        {FontFamily::Roman, "Times New Roman", 21, QFont::Serif, false},
        {FontFamily::Nil, "Unheard Of", 24, QFont::SansSerif, false},
    };
    for (const auto& c : cases) {
        RichDocument document;
        document.font = {c.family, c.name, c.halfPoints};
        document.appendText("x", false);
        QTextDocument target;
        fillTextDocument(target, document);
        const auto blocks = fragmentsOf(target);
        ASSERT_EQ(blocks.size(), 1U) << c.name;
        ASSERT_EQ(blocks[0].size(), 1U) << c.name;
        const QFont font = blocks[0][0].format.font();
        EXPECT_EQ(font.styleHint(), c.hint) << c.name;
        // The style hint is only a request to Qt, so the face that was actually found is measured
        // as well.
        EXPECT_EQ(isMonospaced(font), c.monospaced) << c.name;
        // Sizes are given in half points: 21 must become 10.5, which a division of integers would
        // cut to 10.
        EXPECT_DOUBLE_EQ(blocks[0][0].format.fontPointSize(), c.halfPoints / 2.0) << c.name;
    }
}

TEST_F(RichTextConversionTest, LineBreaksStayInsideTheirParagraph) {
    // Line feed, carriage return and paragraph separator each become a line separator within the
    // one block, and the tab stays as it is.
    const auto blocks = show({}, "one\ntwo\rthree\u2029four\tfive");
    ASSERT_EQ(blocks.size(), 1U);
    const QString expected = QStringLiteral("one") + QChar::LineSeparator + QStringLiteral("two") +
                             QChar::LineSeparator + QStringLiteral("three") + QChar::LineSeparator +
                             QStringLiteral("four\tfive");
    // The block's own text is compared, since toPlainText() would turn the line separators into
    // plain line feeds.
    EXPECT_EQ(m_view.document()->begin().text(), expected);
}

}  // namespace
}  // namespace haldrim
