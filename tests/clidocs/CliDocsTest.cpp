/*
 * Holds the command line's documentation against the tables the program itself reads. The tests
 * walk optionNames and commandTable and look up what they find in the vocabulary from
 * readCliVocabulary, and in the sections of the manual page built from it, so an option or command
 * added without its description fails here. The remaining tests pin the text helpers on literal
 * cases: roff escaping, shortening for menus and the kinds of value that shell completion offers.
 */
#include <gtest/gtest.h>
#include <string>

#include "CliVocabulary.h"
#include "ManualPage.h"
#include "ShellCompletion.h"

#include "cli/CommandLine.h"
#include "cli/CommandSpec.h"
#include "cli/OptionNames.h"

namespace haldrim {
namespace {

// Gives the page from the heading's line up to the next .SH, or an empty string if the heading is
// missing. The newline after the heading makes the whole line count, so EXIT would not find EXIT
// STATUS.
std::string sectionOf(const std::string& page, const std::string& heading) {
    const std::size_t start = page.find(".SH " + heading + '\n');
    if (start == std::string::npos) {
        return {};
    }
    // Searching from one past the match keeps this from finding the same heading again.
    const std::size_t end = page.find(".SH ", start + 1);
    // A length of npos takes the rest of the page, which is right for the last section.
    return page.substr(start, end == std::string::npos ? end : end - start);
}

// As an entry's head writes a name: first, or after a comma.
bool headNames(const std::string& section, const std::string& name) {
    // The page holds the escaped form, so --json has to be looked for as \-\-json.
    const std::string roff = roffText(name);
    for (const std::string& before : {std::string("\""), std::string(", ")}) {
        // The character after the name must end it; otherwise a longer option that begins with the
        // same letters would count as this one.
        for (const std::string& after : {std::string("\""), std::string(" "), std::string(",")}) {
            if (section.find(before + roff + after) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

TEST(CliVocabulary, EveryOptionTheCommandLineReadsIsDescribed) {
    const CliVocabulary vocabulary = readCliVocabulary();
    for (const OptionName& option : optionNames()) {
        const OptionEntry* const entry = vocabulary.entryOf(std::string(option.name));
        // The entry is dereferenced next, so a missing one has to stop the test here.
        ASSERT_NE(entry, nullptr) << option.name;
        EXPECT_FALSE(entry->text.empty()) << option.name << " has no text in --help";
        // The described form names a value exactly when the parser expects one.
        EXPECT_EQ(vocabulary.formOf(std::string(option.name))->valueName.empty(), !option.takesValue)
            << option.name;
    }
}

TEST(CliVocabulary, EveryCommandHasItsFormsAndSummary) {
    const CliVocabulary vocabulary = readCliVocabulary();
    // The loop sees just the documented commands, so the equal count is what catches one left out.
    ASSERT_EQ(vocabulary.commands.size(), commandTable().size());
    for (const DocumentedCommand& command : vocabulary.commands) {
        EXPECT_FALSE(command.forms.empty()) << command.name;
        EXPECT_FALSE(command.summary.empty()) << command.name;
        EXPECT_EQ(command.summary.find('\n'), std::string::npos) << command.name;
    }
}

TEST(ManualPage, NamesEveryOptionInItsOptionsSection) {
    const std::string options = sectionOf(manualPage(readCliVocabulary(), "1.0.0", "2026-01-01"), "OPTIONS");
    // Stops with a single failure when the section is missing, instead of one for each option.
    ASSERT_FALSE(options.empty());
    for (const OptionName& option : optionNames()) {
        EXPECT_TRUE(headNames(options, std::string(option.name))) << option.name;
    }
}

TEST(ManualPage, NamesEveryCommandInItsCommandsSection) {
    const std::string commands =
        sectionOf(manualPage(readCliVocabulary(), "1.0.0", "2026-01-01"), "COMMANDS");
    for (const CommandSpec* const command : commandTable()) {
        EXPECT_NE(commands.find(".B " + roffText(command->name) + '\n'), std::string::npos) << command->name;
    }
}

TEST(ManualPage, GivesEachExitStatusItsOwnEntry) {
    const std::string statuses =
        sectionOf(manualPage(readCliVocabulary(), "1.0.0", "2026-01-01"), "EXIT STATUS");
    for (const int status : {kExitSuccess, kExitFailure, kExitUsage, kExitInterrupted}) {
        // In roff's man macros .TP starts an entry and the next line is its label. The newline
        // after the number keeps a status from matching the first digits of a longer one.
        EXPECT_NE(statuses.find(".TP\n.B " + std::to_string(status) + '\n'), std::string::npos) << status;
    }
}

TEST(ManualPage, KeepsTextFromBeingReadAsRoff) {
    struct Case {
        const char* text;
        const char* roff;
    };
    // A period or single quote at the start of a line would make it a roff request, so \& goes
    // before it, on later lines of the text too. Within a line both stay as they are, as in "it's
    // fine." A backslash becomes \e.
    const Case cases[] = {
        {"--json", "\\-\\-json"},  {".Army files", "\\&.Army files"}, {"a\n'quoted'", "a\n\\&'quoted'"},
        {"C:\\maps", "C:\\emaps"}, {"it's fine.", "it's fine."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roffText(c.text), c.roff) << c.text;
    }
}

TEST(BriefText, EndsAtTheFirstClauseAndFitsAMenu) {
    struct Case {
        const char* text;
        const char* brief;
    };
    // The text ends before the first parenthesis or semicolon, whichever comes first: "Side B's
    // total modifier (default 0); not..." stops at the parenthesis. Commas do not end it, so the
    // last text is cut for length after a whole word, and the three dots bring it to 56
    // characters.
    const Case cases[] = {
        {"this text", "this text"},
        {"Side B's total modifier (default 0); not with army files", "Side B's total modifier"},
        {"one JSON line instead of the text; for fight the record's fields",
         "one JSON line instead of the text"},
        {"prints each side's name, soldiers, troop ratio bonus, experience bonus and total modifier",
         "prints each side's name, soldiers, troop ratio bonus,..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(briefText(c.text), c.brief) << c.text;
    }
}

TEST(ShellCompletion, OffersWhatAValueNameAsksFor) {
    struct Case {
        const char* valueName;
        ValueKind kind;
    };
    // A bar makes the value a choice, PATH and FILE ask for a path, other names are plain text,
    // and an empty name means the option takes no value.
    const Case cases[] = {
        {"", ValueKind::None},      {"PATH", ValueKind::Path},    {"FILE", ValueKind::Path},
        {"a|b", ValueKind::Choice}, {"PERCENT", ValueKind::Text}, {"N", ValueKind::Text},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(valueKindOf({"--option", c.valueName}), c.kind) << c.valueName;
    }
    EXPECT_EQ(choicesOf({"--side", "a|b|both"}), (std::vector<std::string>{"a", "b", "both"}));
}

}  // namespace
}  // namespace haldrim
