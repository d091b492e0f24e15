/*
 * Plays a session through the program's model, gathers the texts it brings up and holds them
 * against the German translation file. WindowTexts collects pairs of context and text from
 * controls, menus, battle tables and recorded messages, while a RecordingLookup installed for the
 * session notes what the model itself looks up. Texts composed from a pattern are dropped at the
 * end, since the pattern is what needs the entry. Two further tests check that the file's entries
 * are complete and that the German captions leave the access keys distinct.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "TranslationFile.h"
#include "session/JournalUndoSteps.h"
#include "session/LiveOdds.h"
#include "session/SavedArmies.h"

#include "battle/BattleRules.h"
#include "battle/ExactOdds.h"
#include "core/TextLookup.h"
#include "ui/AccessKeys.h"
#include "ui/MainMenu.h"
#include "ui/QuitConfirmation.h"
#include "ui/TabOrder.h"

namespace haldrim::test {
namespace {

using TextKey = std::pair<std::string, std::string>;

// A range the handlers write from two figures ("10 to 60") is shown as it is.
bool isFigureRange(const std::string& text) {
    static const std::regex kRange("\\s*-?[0-9]+ to -?[0-9]+\\s*");
    return std::regex_match(text, kRange);
}

bool isProgramText(const std::string& text) {
    // A text without a letter, such as a number or a dash, needs no translation. The range test is
    // still needed after that, because "10 to 60" has letters in its "to". The cast keeps isalpha
    // defined for bytes above 127, which a signed char holds as negative values.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) &&
           !isFigureRange(text);
}

// Every text of the model that the window looks up: the form's captions and
// tips, the menu bar, the outcome and casualty descriptions and the messages
// of a session.
class WindowTexts {
public:
    // The one way into the set, so the filter holds for texts from each source. Adding a text
    // again changes nothing, which lets the session collect the same controls several times.
    void add(std::string_view context, const std::string& text) {
        if (isProgramText(text)) {
            m_texts.emplace(std::string(context), text);
        }
    }
    void addDocument(const RichDocument& document) {
        // Goes run by run, not paragraph by paragraph: a sentence split by a change of format
        // counts as several texts, each with an entry of its own.
        for (const RichParagraph& paragraph : document.paragraphs) {
            for (const RichRun& run : paragraph.runs) {
                add(textContext::kForm, run.text);
            }
        }
    }
    // A text made from a pattern of its context with names or figures filled
    // in is shown through the pattern's entry.
    void dropComposedFrom(const std::set<TextKey>& patterns) {
        static const std::regex kPlaceholder("%[1-9]");
        static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
        // Patterns without a placeholder are passed over, because they would match themselves and
        // throw out plain texts that need their entries.
        for (const auto& [context, pattern] : patterns) {
            if (!std::regex_search(pattern, kPlaceholder)) {
                continue;
            }
            // The special characters are escaped first and the placeholders replaced second; the
            // other way round, the inserted ".+" would be escaped too. "%1 (of %2)" becomes "%1
            // \(of %2\)" and then ".+ \(of .+\)", which matches "Knights (of 60)".
            const std::regex filled(
                std::regex_replace(std::regex_replace(pattern, kSpecial, "\\$&"), kPlaceholder, ".+"));
            for (auto text = m_texts.begin(); text != m_texts.end();) {
                // A text that still has a placeholder is a pattern itself and stays, though it
                // matches its own expression. Erasing gives the next iterator, so the loop steps
                // on by itself only when the text is kept.
                const bool made = text->first == context && !std::regex_search(text->second, kPlaceholder) &&
                                  std::regex_match(text->second, filled);
                text = made ? m_texts.erase(text) : std::next(text);
            }
        }
    }
    const std::set<TextKey>& texts() const { return m_texts; }

private:
    std::set<TextKey> m_texts;
};

// The cast is unchecked, so the caller has to pick Kind from control.kind() first.
template <typename Kind>
void addCaption(WindowTexts& texts, const Control& control) {
    texts.add(textContext::kForm, static_cast<const Kind&>(control).caption());
}

// The catalogue's rows show the catalogue's own texts, which stay as they are.
bool isCatalogueRow(const Control& control) {
    return control.name().rfind("chkMisc", 0) == 0;
}

// Takes the captions as they are at the moment of the call, so it has to be called again after a
// step that may change them. Kinds without a case of their own still give their tool tip, which is
// read before the switch.
void addControls(WindowTexts& texts, const MainForm& form) {
    for (const Control* control : form.controls()) {
        if (isCatalogueRow(*control)) {
            continue;
        }
        texts.add(textContext::kForm, control->toolTip());
        switch (control->kind()) {
            case ControlKind::Label:
                addCaption<Label>(texts, *control);
                break;
            case ControlKind::Frame:
                addCaption<Frame>(texts, *control);
                break;
            case ControlKind::CommandButton:
                addCaption<CommandButton>(texts, *control);
                break;
            case ControlKind::CheckBox:
                addCaption<CheckBox>(texts, *control);
                break;
            case ControlKind::OptionButton:
                addCaption<OptionButton>(texts, *control);
                break;
            case ControlKind::RichTextBox:
                texts.addDocument(static_cast<const RichTextBox&>(*control).document());
                break;
            case ControlKind::TabStrip:
                for (const auto& tab : static_cast<const TabStripControl&>(*control).tabs()) {
                    texts.add(textContext::kForm, tab.caption);
                    texts.add(textContext::kForm, tab.toolTip);
                }
                break;
            default:
                break;
        }
    }
}

void addMenus(WindowTexts& texts, const std::vector<Menu>& menus) {
    for (const Menu& menu : menus) {
        texts.add(textContext::kMenu, menu.caption);
        // Separators have no caption to show. The others are read through state(), so a caption
        // that changes with the session is caught by building the menus again and collecting once
        // more.
        for (const MenuItem& item : menu.items) {
            if (!item.isSeparator()) {
                texts.add(textContext::kMenu, item.state().caption);
            }
        }
    }
}

// Every row of both tables: margins up to past the last row, and the victor's
// rolls with each bonus and second roll.
void addBattleDescriptions(WindowTexts& texts) {
    constexpr int kLastMargin = 40;
    for (int margin = 0; margin <= kLastMargin; ++margin) {
        texts.addDocument(*BattleOutcome(margin).document);
    }
    constexpr int kLowestTotal = -10;
    constexpr int kHighestTotal = 50;
    constexpr int kHighestBonus = 5;
    // 61 totals, 6 bonuses and 3 pairs of flags make 1098 lookups, which include totals below
    // zero. Both flags at once are not among the pairs.
    for (int total = kLowestTotal; total <= kHighestTotal; ++total) {
        for (int bonus = 0; bonus <= kHighestBonus; ++bonus) {
            for (const auto& [plus, minus] : {std::pair{false, false}, {true, false}, {false, true}}) {
                texts.addDocument(*VictorCasualtyTable(total, bonus, plus, minus).document);
            }
        }
    }
}

// A message is looked up whole, else line by line (the window's QtPlatform);
// a line with figures in it is made afresh each time and is shown as it is.
void addMessage(WindowTexts& texts, const std::map<TextKey, std::string>& german, const std::string& text) {
    constexpr std::string_view kLineEnd = "\r\n";
    // A message with an entry for its full text, or with a single line, is taken whole even when
    // it has digits in it. Only the other messages are split, so a missing entry is then reported
    // for the line and not for the message.
    if (german.count({std::string(textContext::kMessage), text}) != 0 ||
        text.find(kLineEnd) == std::string::npos) {
        texts.add(textContext::kMessage, text);
        return;
    }
    // min turns "not found" into the end of the text, so the last line needs no separate case. For
    // "A\r\nB", of size 4, the lines start at 0 and 3, and the next start of 6 ends the loop. A
    // closing line end yields an empty last line, which add ignores.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(kLineEnd, start), text.size());
        const std::string line = text.substr(start, end - start);
        if (std::none_of(line.begin(), line.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            texts.add(textContext::kMessage, line);
        }
        start = end + kLineEnd.size();
    }
}

void addMessages(WindowTexts& texts, const FakePlatform& platform,
                 const std::map<TextKey, std::string>& german) {
    // Works on the requests the fake platform has recorded, so it belongs after the session's last
    // question.
    for (const MessageRequest& message : platform.messages) {
        addMessage(texts, german, message.text);
        texts.add(textContext::kMessage, message.title);
    }
    for (const InputRequest& input : platform.inputs) {
        texts.add(textContext::kMessage, input.prompt);
        texts.add(textContext::kMessage, input.title);
    }
    for (const FileDialogRequest& dialog : platform.fileDialogs) {
        texts.add(textContext::kMessage, dialog.title);
    }
}

// Answers from a translation file, as the window does from its compiled form.
class FileLookup final : public TextLookup {
public:
    explicit FileLookup(std::map<TextKey, std::string> translations)
        : m_translations(std::move(translations)) {}
    std::string translated(std::string_view context, std::string_view english) const override {
        const auto found = m_translations.find({std::string(context), std::string(english)});
        // A missing entry gives back the English text, so a caption is not left blank.
        return found != m_translations.end() ? found->second : std::string(english);
    }

private:
    std::map<TextKey, std::string> m_translations;
};

// Answers in English and notes what the model looked up, with the patterns
// of the texts it composes from names and figures.
class RecordingLookup final : public TextLookup {
public:
    std::string translated(std::string_view context, std::string_view english) const override {
        m_asked.emplace(std::string(context), std::string(english));
        return std::string(english);
    }
    const std::set<TextKey>& asked() const { return m_asked; }

private:
    // Mutable because the interface's lookup is const, while noting the question changes the set.
    mutable std::set<TextKey> m_asked;
};

// Installs a lookup for the length of a scope. The program keeps just the pointer, so the lookup
// has to be declared before this object and thus be destroyed after it. Copying is ruled out
// because the copy's end would take the lookup away while the first object still stands for it.
class InstalledLookup {
public:
    explicit InstalledLookup(const TextLookup& lookup) { installTextLookup(&lookup); }
    ~InstalledLookup() { installTextLookup(nullptr); }
    InstalledLookup(const InstalledLookup&) = delete;
    InstalledLookup& operator=(const InstalledLookup&) = delete;
};

std::string xmlEscaped(const std::string& text) {
    std::string escaped;
    // Works character by character on the source text, so the ampersand of an entity just written
    // is not escaped a second time.
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

class WindowTextsTest : public ShellFixture {
protected:
    WindowTextsTest()
        : entries(readTranslationFile(germanTranslationFile())), german(finishedTranslations(entries)) {}

    std::vector<Menu> mainMenu() { return buildMainMenu(form(), {}, steps); }

    // Too short to hold an army, so that loading it reports an error.
    static std::string brokenArmyFile() {
        const std::string path = ::testing::TempDir() + "/broken.Army";
        // The stream is a temporary that is closed at the end of this statement, so both bytes are
        // in the file before its path is returned.
        std::ofstream(path, std::ios::binary) << "xx";
        return path;
    }

    // A session that shows each tab and asks each of the program's questions
    // it can ask without files.
    WindowTexts sessionTexts() {
        // The recorder goes in before Form_Load so that texts looked up while loading are noted as
        // well. It is declared ahead of its installer, which therefore uninstalls it before it is
        // destroyed.
        const RecordingLookup recording;
        const InstalledLookup installed(recording);
        form().CataloguePath = std::string(HALDRIM_DATA_DIR) + "/modif.txt";
        program.Form_Load();
        WindowTexts texts;
        addControls(texts, form());
        addMenus(texts, mainMenu());
        addBattleDescriptions(texts);
        // The controls are collected again after each change of tab, as their texts may differ
        // from one tab to the next.
        for (const int tab : {1, 2, 3}) {
            form().TabStrip.select(tab);
            addControls(texts, form());
        }
        form().cmdSaveArmy.click();
        constexpr int kDrawsOfABattle = 100;
        for (int draw = 0; draw < kDrawsOfABattle; ++draw) {
            // Queues the faces 1 to 20 five times over, 100 in all, for the rolls that follow.
            random.pushFace(draw % 20 + 1);
        }
        form().cmdRollAll.click();
        // An answer has to be queued before the step that asks for it; the same goes for the No
        // ahead of Form_QueryUnload.
        platform.inputAnswers.push_back("1");
        form().cmdSimulate.click();
        form().cmdApplyCasualties[1].click();
        program.swapSides();
        // One file is too short and the other is missing, which leads to two different failures.
        program.openArmies({brokenArmyFile(), ::testing::TempDir() + "/absent.Army"});
        steps.undo();
        platform.messageAnswers.push_back(MessageAnswer::No);
        Form_QueryUnload(form());
        // The status bar's notes.
        liveOddsText(exactOdds(form()), form().locale);
        unsavedArmiesText(program.savedArmies(), form());
        form().armies.SideArmy[1].ArmyName = "Iron Legion";
        form().armies.CurArmy.ArmyName = "Iron Legion";
        unsavedArmiesText(program.savedArmies(), form());
        addControls(texts, form());
        addMenus(texts, mainMenu());
        addMessages(texts, platform, german);
        for (const auto& [context, english] : recording.asked()) {
            texts.add(context, english);
        }
        // Has to come last. Composed texts can arrive from controls, menus and messages alike, so
        // all must be in the set before the recorded patterns sort them out.
        texts.dropComposedFrom(recording.asked());
        return texts;
    }

    // The constructor makes german from entries, so entries has to be declared first.
    std::vector<TranslationEntry> entries;
    std::map<TextKey, std::string> german;
    JournalUndoSteps steps{program.journal(), [] {}};
};

TEST_F(WindowTextsTest, EveryTextTheWindowShowsHasAGermanTranslation) {
    std::ostringstream missing;
    int count = 0;
    const WindowTexts shown = sessionTexts();
    for (const auto& [context, source] : shown.texts()) {
        if (german.count({context, source}) == 0) {
            ++count;
            // Each gap is printed as an entry in the translation file's own form, with the English
            // text escaped, so the failure message can be used to fill the file.
            missing << "  <context><name>" << context << "</name><message><source>" << xmlEscaped(source)
                    << "</source><translation type=\"unfinished\"></translation></message></context>\n";
        }
    }
    EXPECT_EQ(count, 0) << "texts without a German entry in " << germanTranslationFile() << ":\n"
                        << missing.str();
}

TEST_F(WindowTextsTest, NoGermanEntryIsUnfinishedOrLeftBehind) {
    for (const TranslationEntry& entry : entries) {
        // A finished entry carries no type. Whatever type is found is printed with the text it
        // belongs to.
        EXPECT_TRUE(entry.type.empty()) << entry.context << ": \"" << entry.source << "\" is " << entry.type;
        EXPECT_FALSE(entry.translation.empty()) << entry.context << ": \"" << entry.source << "\"";
    }
}

TEST_F(WindowTextsTest, GermanMenusAndButtonsKeepTheirAccessKeysApart) {
    // The German lookup is installed before the menus are built, since captions are looked up on
    // the way.
    const FileLookup lookup(german);
    const InstalledLookup installed(lookup);
    const std::vector<Menu> menus = mainMenu();
    const std::string menuBar = menuBarAccessKeys(menus);
    // As the set drops repeats, a key shared by two menus leaves it smaller than the number of
    // menus.
    EXPECT_EQ(std::set<char>(menuBar.begin(), menuBar.end()).size(), menus.size()) << menuBar;
    for (const Menu& menu : menus) {
        std::set<char> keys;
        for (const std::string& caption : menuItemCaptions(menu)) {
            const char key = markedAccessKey(caption);
            // An item without a marked key gives 0 and is let through; two items of the same menu
            // must not share a key, though items of different menus may.
            EXPECT_TRUE(key == 0 || keys.insert(key).second) << menu.name << ": " << caption;
        }
    }
    const std::unordered_map<const Control*, char> keys = commandButtonKeys(tabOrder(form()), menuBar);
    std::map<const Control*, std::set<char>> used;
    for (const auto& [control, key] : keys) {
        const Control* page = control;
        // Climbs to the topmost container, or stays at the control if it has no parent. Keys must
        // differ within one such page, so buttons on separate pages may use the same letter.
        while (page->parent() != nullptr) {
            page = page->parent();
        }
        EXPECT_NE(key, 0) << control->name();
        EXPECT_TRUE(used[page].insert(key).second) << control->name() << " repeats " << key;
    }
}

}  // namespace
}  // namespace haldrim::test
