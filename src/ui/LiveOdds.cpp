/*
 * Works out the exact battle odds again only when something they depend on has changed, and words
 * them as one line of text. refresh() compares a fresh snapshot from inputs() with the one it kept
 * last; equal snapshots leave the stored setup and odds as they are.
 */
#include "ui/LiveOdds.h"

#include "core/MainForm.h"

namespace haldrim {

namespace {

constexpr double kPercent = 100.0;

std::string percent(double x, const NumberLocale& locale) {
    return formatOneDecimal(x, locale) + " %";
}

}  // namespace

LiveOdds::Inputs LiveOdds::inputs() const {
    Inputs now;
    // Text boxes are compared by their revision, army rows by their unit numbers. A value that is
    // not recorded here can change without refresh() noticing.
    now.revisions = {m_form.txtTotalMod[0].revision(), m_form.txtTotalMod[1].revision(),
                     m_form.txtResult[1].revision(), m_form.txtVictorCasRoll.revision()};
    for (int row = 0; row < kUnitRows; ++row) {
        now.unitsA[row] = m_form.armies.SideArmy[0].UnitNum[row];
        now.unitsB[row] = m_form.armies.SideArmy[1].UnitNum[row];
    }
    return now;
}

bool LiveOdds::refresh() {
    const Inputs now = inputs();
    if (m_inputs == now) {
        return false;
    }
    m_inputs = now;
    m_setup = battleSetupOf(m_form);
    m_odds = exactOdds(m_setup);
    return true;
}

std::string liveOddsText(const ExactOdds& odds, const NumberLocale& locale) {
    // Chances are shares of one and are scaled first, so 0.625 reads 62.5 %; the average
    // casualties are printed unscaled.
    return "Side A wins " + percent(odds.winA * kPercent, locale) + " · tie " +
           percent(odds.tie * kPercent, locale) + " · Side B " + percent(odds.winB * kPercent, locale) +
           " · casualties A " + percent(odds.averageCasualtiesA, locale) + ", B " +
           percent(odds.averageCasualtiesB, locale);
}

}  // namespace haldrim
