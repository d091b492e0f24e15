/*
 * Runs the program by selecting tabs and clicking buttons on its form, with no window. A dialog's
 * answer is preset in the platform before the click that opens it. The platform collects the
 * message boxes, and passOnNotices writes the new ones to the error stream after each step, with
 * m_passedOn marking how far it has come. Loading has no other sign of failure than such a
 * message.
 */
#include "cli/BatchRun.h"

#include <ostream>
#include <utility>
#include <vector>

#include "cli/TerminalText.h"
#include "core/LineReader.h"
#include "core/ProgramTitle.h"
#include "files/ArmyFileCommands.h"

namespace haldrim {

namespace {

constexpr std::string_view kNoticePrefix = "haldrim-cli: ";
constexpr std::string_view kSeparator = ": ";

// A notice on one line: its text up to the first empty line, where the error
// report's advice on its buttons begins, with its lines joined by blanks.
std::string noticeText(std::string_view text) {
    std::string joined;
    LineReader lines(text);
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (line.empty()) {
            break;
        }
        // The blank goes only between lines: "Disk full" and "Try again" become "Disk full Try
        // again".
        joined += joined.empty() ? "" : " ";
        joined += line;
    }
    return joined;
}

}  // namespace

// Members are built in the order they are declared, so the platform and the generator must stay
// declared before the program that uses them.
BatchRun::BatchRun(const std::string& programFolder, std::optional<std::uint64_t> seed, std::ostream& err)
    : m_platform(programFolder),
      m_random(seed ? SeededRandom(*seed) : SeededRandom()),
      m_program(m_platform, m_random),
      m_err(err) {}

void BatchRun::start(const std::optional<std::string>& catalogue) {
    if (catalogue) {
        // Set before Form_Load, so that the start-up finds the chosen path.
        form().CataloguePath = *catalogue;
    }
    m_program.Form_Load();
    passOnNotices();
}

void BatchRun::start(const std::vector<StandInRow>& catalogue) {
    m_program.Form_Load(catalogue);
    passOnNotices();
}

void BatchRun::putArmy(int tab, ArmyRecord army) {
    // The tab is selected first, since putLoadedArmy is given no tab number.
    clickTab(tab);
    putLoadedArmy(form(), std::move(army));
    passOnNotices();
}

void BatchRun::notice(std::string_view about, std::string_view text) {
    m_err << kNoticePrefix << terminalText(about) << kSeparator << terminalText(text) << '\n';
}

void BatchRun::clickTab(int tab) {
    form().TabStrip.select(tab);
}

Result<> BatchRun::loadArmy(int tab, const std::string& path) {
    clickTab(tab);
    m_platform.setFileAnswer(path);
    form().cmdLoadArmy.click();
    // Taken back after the click, so a later file dialog counts as cancelled and does not pick
    // this path again.
    m_platform.setFileAnswer(std::nullopt);
    return passOnNotices(path);
}

Result<> BatchRun::saveArmy(int tab, const std::string& path) {
    clickTab(tab);
    m_platform.setFileAnswer(path);
    Result<> saved = cmdSaveArmy_Click(form());
    m_platform.setFileAnswer(std::nullopt);
    // A warning is passed on too, but the save stands.
    passOnNotices(path);
    // The outcome is that of the save itself; the notices' result is dropped.
    return saved;
}

void BatchRun::applyCasualties(int side) {
    clickTab(kTabCombat);
    form().cmdApplyCasualties[side].click();
    passOnNotices();
}

BatchRun::Simulation BatchRun::simulate(const std::optional<std::string>& count) {
    m_platform.setInputAnswer(count);
    // Braces evaluate from left to right, so the simulation has run before its last message is
    // read as the report. It must have shown at least one.
    Simulation simulation{runSimulation(form()), m_platform.messages().back().text};
    // Marks the report as passed on, or the next call of passOnNotices would print it as a notice.
    m_passedOn = m_platform.messages().size();
    return simulation;
}

Result<> BatchRun::passOnNotices(std::string_view about) {
    const std::vector<MessageRequest>& messages = m_platform.messages();
    Result<> passedOn;
    for (; m_passedOn < messages.size(); ++m_passedOn) {
        const MessageRequest& message = messages[m_passedOn];
        m_err << kNoticePrefix;
        if (!about.empty()) {
            m_err << terminalText(about) << kSeparator;
        }
        // A box with the program's own title says nothing more by it.
        if (message.title != kProgramTitle) {
            m_err << terminalText(message.title) << kSeparator;
        }
        const std::string notice = noticeText(message.text);
        m_err << terminalText(notice) << '\n';
        // True only until the first notice is stored, so later ones are printed but do not replace
        // it.
        if (passedOn) {
            passedOn = Failure{0, notice, std::string(about)};
        }
    }
    return passedOn;
}

}  // namespace haldrim
