/*
 * Fights battles by pressing the combat tab's own handlers and reading the outcome back from the
 * form, so a simulated battle follows the same rules as one rolled by hand. Each battle overwrites
 * the form, and its result must be tallied before the next begins. The tally then becomes the
 * report shown in the message box, and the press of Simulate also passes it to the form's
 * listeners.
 */
#include "battle/Simulation.h"

#include <string>
#include <string_view>

#include "form/MainForm.h"

#include "battle/CombatTab.h"
#include "core/ProgramTitle.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kCountPrompt[] = "Enter the number of times to simulate a battle.";
constexpr char kCountTitle[] = "Simulate N Battles";
constexpr char kDefaultCount[] = "1000";
const std::string kReportTitle = titled("", " Simulation");
constexpr char kStopped[] = "%1 (stopped after %2 of %3 battles)";

constexpr char kLineEnd[] = "\r\n";
constexpr char kReportHeading[] = "Battle Results";
constexpr char kReportRule[] = "--------------";
constexpr char kTiedHeading[] = "Tied:";
constexpr char kWins[] = "   Wins: %1% of the time";
constexpr char kCasualties[] = "   Average casualties: %1%";
constexpr char kTies[] = "   %1% of the time";

// Often enough for a responsive Cancel, rare enough to cost nothing; the
// last battle is always reported so a progress display can close.
constexpr std::int32_t kProgressInterval = 4096;

void addCasualties(BattleTally& tally, double a, double b) {
    tally.casA += a;
    tally.casB += b;
    // With N and the plain sums, the squares are enough to get the spread without keeping single
    // battles: losses of 10 and 20 sum to 30 and 500, so the variance is 500 / 2 - 15 * 15 = 25.
    tally.casSquaresA += a * a;
    tally.casSquaresB += b * b;
}

void addToTally(BattleTally& tally, const MainForm& form) {
    switch (form.WinSide) {
        case kSideAWon:
            tally.winsA += 1.0;
            // VCFinal belongs to the victor and LC to the loser, so the arguments change places
            // with the winner; the first is Side A's.
            addCasualties(tally, form.VCFinal, form.LC);
            break;
        case kSideBWon:
            tally.winsB += 1.0;
            addCasualties(tally, form.LC, form.VCFinal);
            break;
        case kTie:
            tally.ties += 1.0;
            // A tie has no victor, yet its percentages still count in the averages, assigned as
            // when Side B wins.
            addCasualties(tally, form.LC, form.VCFinal);
            break;
        default:
            break;
    }
}

void addLine(std::string& report, std::string_view line) {
    report += line;
    report += kLineEnd;
}

void addShownLine(std::string& report, std::string_view line) {
    addLine(report, lookUpText(textContext::kMessage, line));
}

void addFiguresLine(std::string& report, std::string_view pattern, const std::string& figure) {
    addLine(report, lookUpComposed(textContext::kMessage, pattern, {figure}));
}

std::string sideLines(int side, const std::string& wins, const std::string& casualties) {
    std::string lines;
    addShownLine(lines, kSideNames[static_cast<std::size_t>(side)]);
    addFiguresLine(lines, kWins, wins);
    addFiguresLine(lines, kCasualties, casualties);
    addLine(lines, {});
    return lines;
}

// A share of the battles in percent, rounded from the whole counts: the
// double k / N * 100 can fall just below a decimal half (45 of 10000).
std::string shareText(double count, std::int32_t battles, const NumberLocale& locale) {
    const auto k = static_cast<std::int64_t>(count);
    const std::int64_t n = battles;
    // Adding half the divisor rounds to the nearest tenth of a percent, halves upward. For 1
    // battle of 3, (2000 + 3) / 6 = 333 tenths, shown as 33.3. The number of battles must not be
    // zero here.
    const std::int64_t tenths = (2000 * k + n) / (2 * n);
    return formatHundredthsOneDecimal(tenths * 10, locale);
}

std::string reportTitle(std::int32_t fought, std::int32_t asked) {
    const std::string title = lookUpText(textContext::kMessage, kReportTitle);
    // A stop requested at the last battle leaves nothing unfought, so the title stays plain.
    if (fought == asked) {
        return title;
    }
    return lookUpComposed(textContext::kMessage, kStopped, {title, decimalText(fought), decimalText(asked)});
}

// A natural one or twenty on the victor's roll calls for one more roll.
bool secondVictorRollDue(const MainForm& form) {
    return form.chkMinus5.checked() || form.chkPlus5.checked();
}

void rollSecondVictorRoll(MainForm& form) {
    cmdRollCasualty_Click(form);
    cmdRollVictorCas_Click(form);
}

}  // namespace

void fightBattle(MainForm& form) {
    cmdRollAll_Click(form);
    // The boxes are read after Roll All, which is what may have checked them. They are not read
    // again after the extra roll, so at most one follows.
    if (secondVictorRollDue(form)) {
        rollSecondVictorRoll(form);
    }
}

BattleRecord fightRecordedBattle(MainForm& form) {
    cmdRollAll_Click(form);
    // Taken before the second roll, which changes the form's fields; withSecondVictorRoll needs
    // this first state to build on.
    const BattleRecord first = battleRecordOf(form);
    if (!secondVictorRollDue(form)) {
        return first;
    }
    rollSecondVictorRoll(form);
    return withSecondVictorRoll(first, form);
}

SimulationFigures figuresOf(const BattleTally& tally) {
    // N goes to double once, and every figure is divided by it, so the tally must hold at least
    // one battle.
    const double n = tally.N;
    return {tally.winsA / n * 100.0, tally.winsB / n * 100.0, tally.ties / n * 100.0, tally.casA / n,
            tally.casB / n};
}

std::int32_t simulationCount(const std::optional<std::string>& answer) {
    // A cancelled box gives no answer and counts as 0, which the next line raises to 1, so even
    // then one battle is fought.
    const std::int32_t n = answer ? SafeLong(*answer) : 0;
    return n < 1 ? 1 : n;
}

BattleTally simulateBattles(MainForm& form, std::int32_t count) {
    BattleTally result;
    for (std::int32_t i = 1; i <= count; ++i) {
        fightBattle(form);
        addToTally(result, form);
        // Set before the progress check, so that a stop leaves N equal to the battles already in
        // the sums.
        result.N = i;
        // For 10000 battles, reports come at 4096, 8192 and 10000. A request to stop takes effect
        // only at these points.
        const bool reportDue = i % kProgressInterval == 0 || i == count;
        if (reportDue && !form.progress.reportProgress(i, count)) {
            break;
        }
    }
    return result;
}

std::string simulationReport(const BattleTally& tally, const NumberLocale& locale) {
    const SimulationFigures figures = figuresOf(tally);
    // Shares are rounded from the raw counts, not from the percentages in figures, which are
    // already inexact doubles. Only the average casualties use those.
    const auto share = [&](double count) { return shareText(count, tally.N, locale); };
    const auto f = [&locale](double x) { return formatOneDecimal(x, locale); };
    std::string report;
    addShownLine(report, kReportHeading);
    addShownLine(report, kReportRule);
    report += sideLines(0, share(tally.winsA), f(figures.averageCasualtiesA));
    report += sideLines(1, share(tally.winsB), f(figures.averageCasualtiesB));
    addShownLine(report, kTiedHeading);
    addFiguresLine(report, kTies, share(tally.ties));
    addLine(report, {});
    return report;
}

BattleTally runSimulation(MainForm& form) {
    InputRequest request;
    request.prompt = kCountPrompt;
    request.title = kCountTitle;
    request.defaultAnswer = kDefaultCount;
    // From here count is what was asked for, and result.N below what was fought; the title
    // compares the two.
    const std::int32_t count = simulationCount(form.dialogs.inputBox(request));

    const BattleTally result = simulateBattles(form, count);

    MessageRequest message;
    message.text = simulationReport(result, form.locale);
    message.title = reportTitle(result.N, count);
    message.buttons = MessageButtons::Ok;
    message.icon = MessageIcon::None;
    form.dialogs.messageBox(message);
    return result;
}

void cmdSimulate_Click(MainForm& form) {
    const BattleTally tally = runSimulation(form);
    // Reached only after the message box has returned. The report is built again from the same
    // tally, as runSimulation hands back only the numbers.
    form.onSimulated.tell(tally.N, simulationReport(tally, form.locale));
}

}  // namespace haldrim
