// What must hold after every action, whatever the user did.

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "FreshTotals.h"
#include "SpreadChecks.h"
#include "WholeProgramDriver.h"
#include "session/Advice.h"
#include "session/SessionFile.h"
#include "session/SessionState.h"

#include "battle/CombatTab.h"
#include "battle/ExactOdds.h"
#include "core/NumberText.h"

namespace haldrim::test {
namespace {

// Adding many doubles rarely gives exactly 1, so the sums are allowed this much rounding error.
constexpr double kOddsTolerance = 1e-9;
// Just above the largest count the driver types, 1999999999, and within a 32-bit integer.
constexpr double kNumberLimit = 2e9;

// A text a number box may show: a finite number within the range counts are
// kept in, its decimals after the user's separator.
bool isShownNumber(std::string text, const std::string& separator) {
    // std::from_chars takes a leading minus but no plus, so the sign of a text such as "+3" is
    // dropped first.
    if (!text.empty() && (text.front() == '+')) {
        text.erase(0, 1);
    }
    // std::from_chars reads a point whatever the locale, so "12,5" becomes "12.5" for a user whose
    // separator is a comma.
    if (const std::size_t at = text.find(separator); at != std::string::npos) {
        text.replace(at, separator.size(), ".");
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, or "12abc" would pass as 12; an empty text fails with an error. The
    // finite check is needed because from_chars also reads "inf" and "nan".
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
           std::fabs(value) <= kNumberLimit;
}

}  // namespace

// Both sides' totals wherever they are shown or kept are those of the two
// armies rated afresh.
void WholeProgramDriver::checkRatings() {
    const std::array<ArmyRecord, 2> rated = freshlyRated(form().armies);
    // problems may already hold findings of other checks, so only growth from here on calls for
    // the details below.
    const std::size_t before = problems.size();
    for (std::size_t side = 0; side < 2; ++side) {
        const std::string expected = decimalText(rated[side].TotalMod);
        const std::string name(kSideNames[side]);
        if (shown(form().txtTotalMod[side]) != expected) {
            problems.push_back(name + "'s total on the combat tab is " + shown(form().txtTotalMod[side]) +
                               ", rated afresh " + expected);
        }
        if (form().armies.SideArmy[side].TotalMod != rated[side].TotalMod) {
            problems.push_back(name + "'s stored total is " +
                               std::to_string(form().armies.SideArmy[side].TotalMod) + ", rated afresh " +
                               expected);
        }
        // The army tab has one total box for both sides, so it is compared only with the side
        // whose tab is selected. This relies on Side B's tab number following Side A's.
        if (form().selectedTab() == kTabSideA + static_cast<int>(side) &&
            shown(form().txtTotal) != expected) {
            problems.push_back(name + "'s tab shows the total " + shown(form().txtTotal) + ", rated afresh " +
                               expected);
        }
    }
    if (problems.size() == before) {
        return;
    }
    // Reached only after a mismatch: lists what goes into each total, kept beside rated afresh, so
    // the report shows which part went wrong. Both sides are listed even if one of them agrees.
    const auto level = [this](float value) { return formatLevel(value, form().locale); };
    for (std::size_t side = 0; side < 2; ++side) {
        const ArmyRecord& kept = form().armies.SideArmy[side];
        problems.push_back(std::string(kSideNames[side]) + " kept / afresh: level " + level(kept.AvgLevel) +
                           " against " + level(kept.OtherLevel) + " / " + level(rated[side].OtherLevel) +
                           ", level bonus " + std::to_string(kept.LevelBonus) + " / " +
                           std::to_string(rated[side].LevelBonus) + ", ratio bonus " +
                           std::to_string(kept.RatioBonus) + " / " + std::to_string(rated[side].RatioBonus) +
                           ", soldiers " + std::to_string(kept.TotalNo) + " / " +
                           std::to_string(rated[side].TotalNo));
    }
}

// The chances of the next battle, and each distribution of it, are
// finite and sum to 1.
void WholeProgramDriver::checkOdds() {
    const ExactOdds odds = exactOdds(form());
    const auto total = [](const std::vector<OddsShare>& shares) {
        double sum = 0.0;
        for (const OddsShare& share : shares) {
            sum += share.probability;
        }
        return sum;
    };
    const std::pair<const char*, double> sums[] = {{"winning", odds.winA + odds.winB + odds.tie},
                                                   {"the margins", total(odds.margins)},
                                                   {"the loser's casualties", total(odds.loserCasualties)},
                                                   {"the victor's casualties", total(odds.victorCasualties)}};
    for (const auto& [what, sum] : sums) {
        // The finite test is not redundant: with NaN the comparison against the tolerance is
        // false, and the sum would pass.
        if (!std::isfinite(sum) || std::fabs(sum - 1.0) > kOddsTolerance) {
            problems.push_back(std::string("the next battle's odds of ") + what + " sum to " +
                               std::to_string(sum));
        }
    }
    // The returned vector lives as long as the loop, so its texts can be moved out.
    for (std::string& problem : spreadProblems(odds, battleSetupOf(form()))) {
        problems.push_back(std::move(problem));
    }
}

// The advice plays on a copy, so the program stays as it was; each side
// advised has changes with finite odds, the greatest gain first.
void WholeProgramDriver::checkAdvice() {
    // Taken before advise() is handed the running program itself, so a change it leaves behind
    // shows up as a difference between the two snapshots.
    const ModelSnapshot before = takeSnapshot(form());
    const Advice advice = advise(*program);
    if (!(takeSnapshot(form()) == before)) {
        problems.push_back("the advice changed the program");
    }
    for (std::size_t side = 0; side < advice.sides.size(); ++side) {
        const std::vector<AdviceItem>& items = advice.sides[side];
        const auto unsound = [](const AdviceItem& item) {
            return !std::isfinite(item.winsPercent) || !std::isfinite(item.casualtiesA) ||
                   !std::isfinite(item.casualtiesB);
        };
        // Strictly greater, as a sort order requires; items of equal gain may stand in either
        // order.
        const auto betterFirst = [](const AdviceItem& a, const AdviceItem& b) {
            return a.winsPercent > b.winsPercent;
        };
        // The order of the tests matters: items with NaN are caught before is_sorted, whose
        // comparisons NaN would make meaningless.
        if (items.empty() || std::any_of(items.begin(), items.end(), unsound) ||
            !std::is_sorted(items.begin(), items.end(), betterFirst)) {
            problems.push_back(std::string("the advice of ") + std::string(kSideNames[side]) +
                               " is empty, unsound or out of order");
        }
    }
}

// Two passes: named number boxes must hold a proper number, then the text of each widget in the
// window is searched for "nan" or "inf". Neither pass asks whether a widget is visible, so the
// tabs not selected are checked too.
void WholeProgramDriver::checkNumbers() {
    MainForm& f = form();
    std::vector<const Control*> numbers{&f.txtTotal,         &f.txtTotalNo,          &f.lblLevelBonus,
                                        &f.lblRatioBonus,    &f.txtTotalMod[0],      &f.txtTotalMod[1],
                                        &f.lblWinBy,         &f.txtCasRollBonus,     &f.txtLoserCasualty,
                                        &f.txtVictorCasRoll, &f.txtVictorCasPercent, &f.txtVictorCas};
    for (int i = 0; i < kLossRows; ++i) {
        numbers.push_back(&f.txtANum[static_cast<std::size_t>(i)]);
        numbers.push_back(&f.txtLoses[static_cast<std::size_t>(i)]);
    }
    for (const Control* control : numbers) {
        if (!isShownNumber(shown(*control), locale.decimalSeparator)) {
            problems.push_back(control->name() + " shows \"" + shown(*control) + "\"");
        }
    }
    // Static, so the pattern is compiled once although the check runs again and again. The word
    // boundaries let names such as "Infantry" through while "-inf" is still found.
    static const QRegularExpression kNotANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // A widget without a text property gives an invalid variant, which turns into an empty
        // string and matches nothing.
        const QString text = widget->property("text").toString();
        if (text.contains(kNotANumber)) {
            problems.push_back(widget->objectName().toStdString() + " shows \"" + text.toStdString() + "\"");
        }
    }
}

// The log numbers its entries in order, and a battle with an applied side
// keeps its results and what each applied side lost while it stays applied.
void WholeProgramDriver::checkLog() {
    const std::deque<LogEntry>& entries = program->journal().log().entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Numbers start at 1, so the entry at index 4 must be number 5, also after a battle file
        // has added its entries.
        if (entries[i].number != static_cast<std::int32_t>(i) + 1) {
            problems.push_back("log entry " + std::to_string(i) + " is numbered " +
                               std::to_string(entries[i].number));
        }
        const auto* battle = std::get_if<BattleRecord>(&entries[i].content);
        if (battle == nullptr) {
            continue;
        }
        // With neither side applied, for example after an undo, the battle may change again, so
        // the record kept of it is forgotten.
        if (!battle->sides[0].applied && !battle->sides[1].applied) {
            appliedBattles.erase(i);
            continue;
        }
        // emplace does not overwrite: at first sight it stores the battle and first is true, later
        // it hands back the record kept from before.
        const auto [kept, first] = appliedBattles.emplace(i, *battle);
        BattleRecord& was = kept->second;
        if (!first && (was.winSide != battle->winSide || was.margin != battle->margin)) {
            problems.push_back("applied battle " + std::to_string(entries[i].number) +
                               " now has another outcome");
        }
        for (std::size_t side = 0; side < battle->sides.size(); ++side) {
            const BattleSideRecord& now = battle->sides[side];
            // Compared only where the side was applied last time and still is; a side just applied
            // or just taken back may differ.
            if (!first && was.sides[side].applied && now.applied && was.sides[side] != now) {
                problems.push_back("applied battle " + std::to_string(entries[i].number) + " rewrote " +
                                   std::string(kSideNames[side]));
            }
            // Stored for unapplied sides as well, so one applied later is compared from then on.
            // The winner and margin are not renewed and stay those first seen.
            was.sides[side] = now;
        }
    }
}

void WholeProgramDriver::checkSession() {
    // Goes all the way through the file's text and back, so writing and reading are both tested
    // without touching the disk.
    const Result<SessionFile> read =
        readSessionFile(sessionFileText(sessionFileOf(takeSessionCopy(*program), 0)));
    if (!read) {
        problems.push_back("the session does not read back: " + read.failure().description);
        return;
    }
    // This platform and the dice are declared before the program that uses them, so they are
    // destroyed after it. Folder and separators are copied so that a difference found below comes
    // from the session and not from the settings.
    FakePlatform otherPlatform;
    otherPlatform.folder = platform.folder;
    otherPlatform.decimal = platform.decimal;
    otherPlatform.thousands = platform.thousands;
    ScriptedRandom otherDice;
    Program other(otherPlatform, otherDice);
    other.Form_Load();
    if (const Result<> restored = restoreSession(other, read.value()); !restored) {
        problems.push_back("the session does not restore: " + restored.failure().description);
        return;
    }
    // Comparing the written bytes covers the log and the undo history in one go.
    const auto journalBytes = [](const BattleJournal& journal) {
        RecordWriter out;
        journal.write(out);
        return out.bytes();
    };
    if (takeSnapshot(other.form()) != takeSnapshot(form())) {
        problems.push_back("the restored session shows another model");
    }
    if (journalBytes(other.journal()) != journalBytes(program->journal())) {
        problems.push_back("the restored session holds another log or undo history");
    }
    for (int side = 0; side < 2; ++side) {
        // Which armies count as unsaved, and the file each belongs to, are compared separately
        // from the model and the journal.
        if (other.savedArmies().differs(side) != program->savedArmies().differs(side) ||
            other.savedArmies().file(side) != program->savedArmies().file(side)) {
            problems.push_back(std::string("the restored session marks ") + std::string(kSideNames[side]) +
                               " otherwise");
        }
    }
}

// Findings are added to problems and nothing is cleared here, so they pile up over the run until
// the caller looks at them. checkSession() is not included and has to be called on its own.
void WholeProgramDriver::checkAll() {
    checkLog();
    checkRatings();
    for (std::string& problem : tracker.problems(shownBattle())) {
        problems.push_back(std::move(problem));
    }
    checkOdds();
    checkAdvice();
    checkNumbers();
}

}  // namespace haldrim::test
