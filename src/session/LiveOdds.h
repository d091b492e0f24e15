#pragma once

#include <string>

#include "battle/ExactOdds.h"
#include "core/NumberText.h"

namespace haldrim {

class MainForm;

// The exact odds of the next battle, kept for a view that shows them while
// the armies are edited. Recomputed only when what the battle reads changed,
// so a view may ask after every event at the cost of a comparison.
class LiveOdds {
public:
    explicit LiveOdds(const MainForm& form) : m_form(form) {}

    // True when the odds were computed again.
    bool refresh();

    const BattleSetup& setup() const { return m_setup; }
    const ExactOdds& odds() const { return m_odds; }

private:
    const MainForm& m_form;
    bool m_computed = false;
    BattleSetup m_setup;
    ExactOdds m_odds;
};

// "Side A wins 61.8 % · tie 4.2 % · Side B 34.0 % · casualties A 12.3 %, B 8.1 %"
std::string liveOddsText(const ExactOdds& odds, const NumberLocale& locale);

}  // namespace haldrim
