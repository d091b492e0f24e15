/*
 * Keeps the exact odds together with the battle setup they were computed from, and computes them
 * again when the form gives another setup.
 */
#include "session/LiveOdds.h"

#include <utility>

#include "form/MainForm.h"

#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr double kPercent = 100.0;
constexpr char kOdds[] = "Side A wins %1 · tie %2 · Side B %3 · casualties A %4, B %5";

std::string percent(double x, const NumberLocale& locale) {
    return formatOneDecimal(x, locale) + " %";
}

}  // namespace

bool LiveOdds::refresh() {
    BattleSetup now = battleSetupOf(m_form);
    // The flag forces the first computation even when the form's setup equals a default one.
    if (m_computed && now == m_setup) {
        return false;
    }
    m_setup = std::move(now);
    m_odds = exactOdds(m_setup);
    m_computed = true;
    return true;
}

std::string liveOddsText(const ExactOdds& odds, const NumberLocale& locale) {
    // Wins and ties are shares of 1, so 0.618 becomes 61.8; the casualties are percentages
    // already.
    return lookUpComposed(textContext::kStatus, kOdds,
                          {percent(odds.winA * kPercent, locale), percent(odds.tie * kPercent, locale),
                           percent(odds.winB * kPercent, locale), percent(odds.averageCasualtiesA, locale),
                           percent(odds.averageCasualtiesB, locale)});
}

}  // namespace haldrim
