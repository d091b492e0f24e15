#pragma once

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <vector>

#include "form/CombatState.h"
#include "form/MainForm.h"

#include "battle/CombatTab.h"
#include "core/NumberText.h"
#include "core/Random.h"

namespace haldrim::test {

// The figures of exactOdds, gathered from the handlers' own results.
// Summed in long double: a walk adds up about a million paths.
struct Walked {
    long double winA = 0.0L;
    long double winB = 0.0L;
    long double tie = 0.0L;
    long double casA = 0.0L;
    long double casB = 0.0L;
    std::map<double, long double> margins;
    std::map<double, long double> loserCasualties;
    std::map<double, long double> victorCasualties;
    std::map<double, long double> casualtiesA;
    std::map<double, long double> casualtiesB;
    std::array<long double, kUnitRows> lossesA{};
    std::array<long double, kUnitRows> lossesB{};
    // By side: the soldiers each loss row reads, and those of all eight.
    std::array<std::array<std::map<double, long double>, kUnitRows>, 2> unitLosses;
    std::array<std::map<double, long double>, 2> sideLosses;
};

// Fights the next battle as the simulation does, once for every combination
// of dice, each weighted by its chance. The scripted source running dry tells
// where a path needs one more draw: a tie's share of 100, the share right
// after the victor's table, or else a d20.
class DiceWalk {
public:
    DiceWalk(MainForm& form, ScriptedRandom& random) : m_form(form), m_random(random) {
        // A tie's share is drawn from 100 to 100 right after the loser's
        // percentage is written, or inside the victor's table.
        const Handler loser = form.txtLoserCasualty.onChange;
        form.txtLoserCasualty.onChange = [this, loser] {
            loser();
            m_oneValueNext = m_form.WinSide == kTie;
        };
        const Handler table = form.txtVictorCasRoll.onChange;
        form.txtVictorCasRoll.onChange = [this, table] {
            m_oneValueNext = m_form.WinSide == kTie;
            table();
            m_shareNext = true;
        };
        const Handler share = form.txtVictorCasPercent.onChange;
        form.txtVictorCasPercent.onChange = [this, share] {
            m_shareNext = false;
            m_oneValueNext = false;
            share();
        };
    }

    Walked walk() {
        m_walked = {};
        const CombatState start = combatState(m_form);
        rolls(
            start, {}, 1.0, [this] { cmdRollAll_Click(m_form); }, [this](long double p) { shares(p, true); });
        restoreCombatState(m_form, start);
        return m_walked;
    }

private:
    // Runs action with the faces of path; goes deeper where it asks for more.
    void rolls(const CombatState& start, std::vector<double> path, long double p,
               const std::function<void()>& action, const std::function<void(long double)>& done) {
        restoreCombatState(m_form, start);
        m_shareNext = false;
        m_oneValueNext = false;
        for (const double draw : path) {
            m_random.push(draw);
        }
        try {
            action();
        } catch (const std::logic_error&) {
            if (m_shareNext) {
                done(p);
                return;
            }
            if (m_oneValueNext) {
                path.push_back(0.5);
                rolls(start, path, p, action, done);
                return;
            }
            path.push_back(0.0);
            for (int face = 1; face <= 20; ++face) {
                path.back() = (face - 0.5) / 20.0;
                rolls(start, path, p / 20.0L, action, done);
            }
            return;
        }
        ASSERT_EQ(m_random.remaining(), 0U);
        done(p);
    }

    // The form stands before a share draw; firstRoll: the draw of Roll All.
    // Each draw rewrites all that the one before it wrote. A second roll
    // rewrites all that the first share wrote, so it is walked once, for the
    // whole of the first share's range.
    void shares(long double p, bool firstRoll) {
        const std::int32_t width = m_form.VCMax - m_form.VCMin + 1;
        for (std::int32_t s = 0; s < width; ++s) {
            m_random.push((s + 0.5) / width);
            cmdRollVictorCas_Click(m_form);
            if (firstRoll && (m_form.chkMinus5.checked() || m_form.chkPlus5.checked())) {
                rolls(
                    combatState(m_form), {}, p, [this] { cmdRollCasualty_Click(m_form); },
                    [this](long double r) { shares(r, false); });
                return;
            }
            tally(p / width);
        }
    }

    void tally(long double p) {
        const MainForm& f = m_form;
        const double lc = f.LC;
        const double vc = f.VCFinal;
        if (f.WinSide == kSideAWon) {
            m_walked.winA += p;
            m_walked.casA += p * vc;
            m_walked.casB += p * lc;
            m_walked.casualtiesA[vc] += p;
            m_walked.casualtiesB[lc] += p;
        } else {
            (f.WinSide == kTie ? m_walked.tie : m_walked.winB) += p;
            m_walked.casA += p * lc;
            m_walked.casB += p * vc;
            m_walked.casualtiesA[lc] += p;
            m_walked.casualtiesB[vc] += p;
        }
        m_walked.margins[f.WinBy] += p;
        m_walked.loserCasualties[lc] += p;
        m_walked.victorCasualties[vc] += p;
        for (int i = 0; i < kUnitRows; ++i) {
            m_walked.lossesA[i] += p * SafeLong(f.txtLoses[i].text());
            m_walked.lossesB[i] += p * SafeLong(f.txtLoses[kUnitRows + i].text());
        }
        for (std::size_t side = 0; side < 2; ++side) {
            double all = 0.0;
            for (std::size_t i = 0; i < kUnitRows; ++i) {
                const double lost = SafeLong(f.txtLoses[kUnitRows * side + i].text());
                m_walked.unitLosses[side][i][lost] += p;
                all += lost;
            }
            m_walked.sideLosses[side][all] += p;
        }
    }

    MainForm& m_form;
    ScriptedRandom& m_random;
    bool m_shareNext = false;
    bool m_oneValueNext = false;
    Walked m_walked;
};

}  // namespace haldrim::test
