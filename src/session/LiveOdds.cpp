#include "session/LiveOdds.h"

#include <utility>

#include "form/MainForm.h"

namespace haldrim {

namespace {

constexpr double kPercent = 100.0;

std::string percent(double x, const NumberLocale& locale) {
    return formatOneDecimal(x, locale) + " %";
}

}  // namespace

bool LiveOdds::refresh() {
    BattleSetup now = battleSetupOf(m_form);
    if (m_computed && now == m_setup) {
        return false;
    }
    m_setup = std::move(now);
    m_odds = exactOdds(m_setup);
    m_computed = true;
    return true;
}

std::string liveOddsText(const ExactOdds& odds, const NumberLocale& locale) {
    return "Side A wins " + percent(odds.winA * kPercent, locale) + " · tie " +
           percent(odds.tie * kPercent, locale) + " · Side B " + percent(odds.winB * kPercent, locale) +
           " · casualties A " + percent(odds.averageCasualtiesA, locale) + ", B " +
           percent(odds.averageCasualtiesB, locale);
}

}  // namespace haldrim
