#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/MainForm.h"

#include "battle/BattleRules.h"
#include "battle/CombatTab.h"
#include "core/ArmyRecord.h"
#include "core/NumberText.h"

namespace haldrim::test {

// Who won and by how much, as the two results shown say.
struct Outcome {
    std::int32_t winSide = kTie;
    std::int32_t margin = 0;

    bool operator==(const Outcome&) const = default;
};

inline Outcome outcomeOf(std::string_view resultA, std::string_view resultB) {
    const std::int32_t a = SafeInt(resultA);
    const std::int32_t b = SafeInt(resultB);
    if (a == b) {
        return {kTie, 0};
    }
    return a > b ? Outcome{kSideAWon, a - b} : Outcome{kSideBWon, b - a};
}

// The texts of the combat tab that the victor's figures are read from.
struct ShownBattle {
    std::string resultA;
    std::string resultB;
    std::string winner;         // lblWinner
    std::string loserPercent;   // txtLoserCasualty
    std::string range;          // lblCasRange, "5 to 20" or "100"
    std::string share;          // txtVictorCasPercent
    std::string victorPercent;  // txtVictorCas
    std::array<std::string, kLossRows> losses;

    Outcome outcome() const { return outcomeOf(resultA, resultB); }
};

// What the window shows before any result was read: Side A by 0, whatever
// the two boxes say.
inline constexpr Outcome kStartUpOutcome{kSideAWon, 0};

// A percentage in hundredths as "0.0", halves up; shares and percentages
// are typed and drawn as whole numbers of at least 0.
inline std::string oneDecimal(std::int64_t hundredths, const std::string& separator) {
    const std::int64_t tenths = (hundredths + 5) / 10;
    return std::to_string(tenths / 10) + separator + std::to_string(tenths % 10);
}

// The share the victor's figures must follow, kept from what the user did:
// a share holds for the outcome it was drawn or typed for, and a change of
// winner or margin without a new share leaves the start-up texts.
class VictorShareTracker {
public:
    explicit VictorShareTracker(std::string decimalSeparator) : m_separator(std::move(decimalSeparator)) {}

    using Counts = std::array<std::int32_t, kUnitRows>;
    struct Share {
        Outcome outcome;
        std::int32_t value = 0;
        // The victor's units when its rows were last worked out; unknown
        // after an undo or redo until the rows are worked out again.
        std::optional<Counts> counts;
    };

    // Results shown anew (typed, rolled): the loser's percentage is the
    // outcome's again, and a tie draws its share at once.
    void resultsShown(const Outcome& now, const Armies& armies) {
        m_resultsRead = true;
        m_loserPercent = BattleOutcome(now.margin).percentage;
        if (now.winSide == kTie) {
            shareDrawn(now, kTieShare, armies);
        } else if (m_share && m_share->outcome == now) {
            m_share->counts = victorCounts(now, armies);
        } else {
            m_share.reset();
        }
    }

    void shareDrawn(const Outcome& now, std::int32_t share, const Armies& armies) {
        m_share = Share{now, share, victorCounts(now, armies)};
    }

    // The victor's die draws a share only in a tie.
    void victorDieRolled(const Outcome& now, const Armies& armies) {
        if (m_resultsRead && now.winSide == kTie) {
            shareDrawn(now, kTieShare, armies);
        }
    }

    void loserTyped(const Outcome& now, std::int32_t percent, const Armies& armies) {
        m_loserPercent = percent;
        if (m_share && m_share->outcome == now) {
            m_share->counts = victorCounts(now, armies);
        }
    }

    // After an undo or redo, what is shown is taken as it stands.
    void resync(const ShownBattle& shown) {
        m_resultsRead = shown.outcome().winSide != kTie || shown.winner == kTieText;
        m_loserPercent = SafeInt(shown.loserPercent);
        if (showsStartUpTexts(shown, outcomeOf(shown))) {
            m_share.reset();
        } else {
            m_share = Share{outcomeOf(shown), SafeInt(shown.share), std::nullopt};
        }
    }

    // The outcome shown: the results' once they were read.
    Outcome outcomeOf(const ShownBattle& shown) const {
        return m_resultsRead ? shown.outcome() : kStartUpOutcome;
    }

    // What differs between the victor's figures shown and those expected.
    std::vector<std::string> problems(const ShownBattle& shown) const {
        std::vector<std::string> found;
        const Outcome now = outcomeOf(shown);
        if (SafeInt(shown.loserPercent) != m_loserPercent) {
            found.push_back("loser's percentage " + shown.loserPercent + ", expected " +
                            std::to_string(m_loserPercent));
        }
        if (!m_share || !(m_share->outcome == now)) {
            if (!showsStartUpTexts(shown, now)) {
                found.push_back("no share was drawn for " + describe(now) + ", yet the share is " +
                                shown.share + ", the victor's percentage " + shown.victorPercent +
                                " and its rows " + rowsOf(shown, now));
            }
            return found;
        }
        const std::int64_t hundredths = static_cast<std::int64_t>(m_loserPercent) * m_share->value;
        const std::string percent = oneDecimal(hundredths, m_separator);
        // The rows lose the percentage shown, rounded as a whole number.
        const std::int32_t wholePercent = SafeInt(oneDecimal(hundredths, "."));
        if (SafeInt(shown.share) != m_share->value || shown.victorPercent != percent) {
            found.push_back("share " + shown.share + " and victor's percentage " + shown.victorPercent +
                            " for " + describe(now) + ", expected share " + std::to_string(m_share->value) +
                            " and " + percent);
        }
        if (m_share->counts) {
            const int base = kUnitRows * victorSide(now.winSide);
            for (int i = 0; i < kUnitRows; ++i) {
                const std::string losses = decimalText(UnitLosses((*m_share->counts)[i], wholePercent));
                if (shown.losses[base + i] != losses) {
                    found.push_back("victor's row " + std::to_string(i) + " shows " + shown.losses[base + i] +
                                    ", expected " + losses + " of " + std::to_string((*m_share->counts)[i]) +
                                    " at " + percent + "%");
                }
            }
        }
        return found;
    }

    static bool showsStartUpTexts(const ShownBattle& shown, const Outcome& now) {
        const int base = kUnitRows * victorSide(now.winSide);
        for (int i = 0; i < kUnitRows; ++i) {
            if (shown.losses[base + i] != "0") {
                return false;
            }
        }
        return shown.share == "0" && shown.victorPercent == "0";
    }

    static std::string describe(const Outcome& outcome) {
        if (outcome.winSide == kTie) {
            return "a tie";
        }
        return std::string(kSideNames[victorSide(outcome.winSide)]) + " winning by " +
               std::to_string(outcome.margin);
    }

private:
    static Counts victorCounts(const Outcome& now, const Armies& armies) {
        Counts counts{};
        const ArmyRecord& victor = armies.SideArmy[victorSide(now.winSide)];
        std::copy(victor.UnitNum.begin(), victor.UnitNum.begin() + kUnitRows, counts.begin());
        return counts;
    }

    static std::string rowsOf(const ShownBattle& shown, const Outcome& now) {
        std::string rows;
        const int base = kUnitRows * victorSide(now.winSide);
        for (int i = 0; i < kUnitRows; ++i) {
            rows += (i == 0 ? "" : " ") + shown.losses[base + i];
        }
        return rows;
    }

    std::string m_separator;
    std::optional<Share> m_share;
    std::int32_t m_loserPercent = 0;  // the start-up text
    bool m_resultsRead = false;
};

}  // namespace haldrim::test
