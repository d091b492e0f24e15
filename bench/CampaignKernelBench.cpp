/*
 * Reads the armies' counts and totals from the form once, then fights each campaign on its own
 * copy of that start in integers. A battle rolls for both sides, settles the victor's share of the
 * losses, takes the losses from both armies and works out new ratio bonuses, which enter the next
 * battle's totals. The dice are one shared stream, so adding, dropping or moving a draw changes
 * everything rolled after it in that campaign.
 */
#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>

#include "ArmiesInPlay.h"
#include "session/CampaignDice.h"

#include "army/TroopRatio.h"
#include "battle/BattleRules.h"
#include "battle/CombatTab.h"
#include "core/NumberText.h"

// A yardstick: the campaigns of the campaign benchmark fought as tightly as
// plain numbers allow, with the same dice in the same order as the combat
// tab draws them, and no form. The forecast's battles are measured against it.
namespace haldrim {
namespace {

constexpr std::int32_t kFaces = 20;
constexpr std::int32_t kCampaigns = 10000;
constexpr std::int32_t kMaxBattles = 20;
// Subtracted from an adjusted bonus to index the victor's table: -5 lands at 0 and +10 at 15.
constexpr std::int32_t kLowestAdjusted = -5;
constexpr std::int32_t kAdjustedBonuses = 16;  // -5 to +10
// A loser's percentage of up to 100 times a share of up to 110 percent, so the product is in
// hundredths of a percent.
constexpr std::int32_t kMostHundredths = 100 * 110;

struct VictorRow {
    std::int32_t min = 0;
    std::int32_t max = 0;
    SecondRoll check = SecondRoll::None;
};

// The victor's table by face, adjusted bonus and boxes, and what a victor's
// loss rows read by hundredths, made once.
struct KernelTables {
    // Faces index it directly from 1, so entry 0 stays unused.
    std::array<std::array<std::array<VictorRow, 4>, kAdjustedBonuses>, kFaces + 1> victor{};
    std::array<std::int16_t, kMostHundredths + 1> rowPercent{};

    KernelTables() {
        for (std::int32_t face = 1; face <= kFaces; ++face) {
            for (std::int32_t adjusted = kLowestAdjusted; adjusted < kLowestAdjusted + kAdjustedBonuses;
                 ++adjusted) {
                // Bit 0 stands for the plus box and bit 1 for the minus box, as in
                // KernelCampaign::boxes().
                for (int boxes = 0; boxes < 4; ++boxes) {
                    const VictorCasualtyResult row =
                        VictorCasualtyTable(face + adjusted, adjusted, (boxes & 1) != 0, (boxes & 2) != 0);
                    victor[static_cast<std::size_t>(face)][static_cast<std::size_t>(
                        adjusted - kLowestAdjusted)][static_cast<std::size_t>(boxes)] = {row.min, row.max,
                                                                                         row.check};
                }
            }
        }
        for (std::int32_t hundredths = 0; hundredths <= kMostHundredths; ++hundredths) {
            // Rounds twice, half up to tenths and then halves to even. 1545 becomes 155 tenths and
            // then 16, where a single rounding of 15.45 would give 15.
            const std::int32_t tenths = (hundredths + 5) / 10;
            const std::int32_t whole = tenths / 10;
            const std::int32_t rest = tenths % 10;
            rowPercent[static_cast<std::size_t>(hundredths)] =
                static_cast<std::int16_t>(whole + (rest > 5 || (rest == 5 && whole % 2 == 1) ? 1 : 0));
        }
    }
};

// Built on the first call and shared by every campaign after it.
const KernelTables& kernelTables() {
    static const KernelTables tables;
    return tables;
}

struct KernelSide {
    std::array<std::int32_t, kUnitRows> units{};
    std::int32_t soldiers = 0;
    // Kept apart so that each battle adds its new ratio bonus to a clean base instead of on top of
    // the last one.
    std::int32_t totalWithoutRatio = 0;
    std::int32_t total = 0;
};

// What every campaign begins from, including Side B's last result and the victor's roll left on
// the form, since the first battle may read both.
struct KernelStart {
    std::array<KernelSide, 2> sides;
    std::int32_t lastResultB = 0;
    std::int32_t standingRoll = 0;
};

struct KernelTally {
    std::int64_t battles = 0;
    std::array<std::int64_t, 2> lastStanding{};
    std::array<std::int64_t, 2> survivors{};
};

// One campaign. It changes its own copy of the sides, so the start can be reused, but it only
// borrows the dice, which must outlive it.
class KernelCampaign {
public:
    KernelCampaign(const KernelStart& start, CampaignDice& dice)
        : m_sides(start.sides), m_lastB(start.lastResultB), m_standing(start.standingRoll), m_dice(dice) {}

    // Fights until a side has no soldiers or the cap; returns the battles.
    std::int32_t fight() {
        std::int32_t battles = 0;
        // A side that starts without soldiers means no battle at all, and the result is 0.
        while (battles < kMaxBattles && m_sides[0].soldiers > 0 && m_sides[1].soldiers > 0) {
            battle();
            ++battles;
        }
        return battles;
    }

    const std::array<KernelSide, 2>& sides() const { return m_sides; }

private:
    // A draw of 0.37 gives 7.4, cut to 7, so the face is 8.
    std::int32_t d20() { return static_cast<std::int32_t>(m_dice.uniform() * kFaces) + 1; }
    // Both ends are included: from 50 to 60 there are 11 values, and a draw of 0.5 gives 55. Equal
    // ends still use up one draw.
    std::int32_t share(std::int32_t min, std::int32_t max) {
        return min + static_cast<std::int32_t>(m_dice.uniform() * static_cast<double>(max - min + 1));
    }
    std::int32_t adjusted(std::int32_t bonus) const { return adjustedCasualtyBonus(bonus, m_plus, m_minus); }
    int boxes() const { return (m_plus ? 1 : 0) + (m_minus ? 2 : 0); }
    // Boxes are only ever ticked here; battle() clears them at its start.
    void check(SecondRoll roll) {
        m_plus = m_plus || roll == SecondRoll::Plus5;
        m_minus = m_minus || roll == SecondRoll::Minus5;
    }

    // A tie reads the standing victor's roll again and draws its share.
    void tieOnStandingRoll() {
        // Takes the bonus for the boxes as they stand now back off the roll, so this must come
        // before check() ticks another.
        const std::int32_t natural = m_standing - adjusted(0);
        check(natural == 1 ? SecondRoll::Minus5 : natural == kFaces ? SecondRoll::Plus5 : SecondRoll::None);
        // The range holds one value; the call is there for the draw it uses up, which keeps the
        // dice in step.
        m_share = share(kTieShare, kTieShare);
    }

    void victorRoll(std::int32_t bonus, bool tie) {
        const std::int32_t face = d20();
        // The bonus and the table row both go by the boxes as they were before this roll; check()
        // may tick one only afterwards.
        const std::int32_t adjustedBonus = adjusted(bonus);
        m_standing = face + adjustedBonus;
        const VictorRow& row = kernelTables().victor[static_cast<std::size_t>(face)][static_cast<std::size_t>(
            adjustedBonus - kLowestAdjusted)][static_cast<std::size_t>(boxes())];
        check(row.check);
        // In a tie the new roll's handler draws a share itself before the button does.
        if (tie) {
            m_share = share(kTieShare, kTieShare);
        }
        // A tie ignores the row's range but not its check, and uses three draws in all: the face
        // and two shares.
        m_share = tie ? share(kTieShare, kTieShare) : share(row.min, row.max);
    }

    void battle() {
        // The boxes start afresh in each battle, while m_lastB and m_standing carry over from the
        // one before.
        m_plus = false;
        m_minus = false;
        const std::int32_t resA = d20() + m_sides[0].total;
        // Side B has not rolled yet, so Side A's new result meets B's previous one. A match counts
        // as a passing tie that can tick a box and uses a draw, whatever B rolls next.
        if (resA == m_lastB) {
            tieOnStandingRoll();
        }
        const std::int32_t resB = d20() + m_sides[1].total;
        m_lastB = resB;
        const std::int32_t winSide = resA > resB ? kSideAWon : resA < resB ? kSideBWon : kTie;
        const std::int32_t margin = resA > resB ? resA - resB : resB - resA;
        const bool tie = winSide == kTie;
        if (tie) {
            tieOnStandingRoll();
        }
        const std::int32_t bonus = CasualtyRollBonus(margin);
        victorRoll(bonus, tie);
        // A box ticked by a tie or by the first roll brings one second roll, whose share replaces
        // the first. A box ticked by the second roll brings no third.
        if (m_plus || m_minus) {
            victorRoll(bonus, tie);
        }
        const std::int32_t lc = BattleOutcome(margin).percentage;
        // A loser's 15 percent with a share of 50 is 750 hundredths, or 7.5, which reads as 8.
        const std::int32_t victorPercent = kernelTables().rowPercent[static_cast<std::size_t>(lc * m_share)];
        lose(m_sides[static_cast<std::size_t>(loserSide(winSide))], lc);
        lose(m_sides[static_cast<std::size_t>(victorSide(winSide))], victorPercent);
        // Must follow both losses, as it compares the soldiers left. Side B goes in first, so the
        // first bonus is B's and the second is A's.
        const std::array<std::int16_t, 2> bonuses = ratioBonuses(m_sides[1].soldiers, m_sides[0].soldiers);
        m_sides[1].total = m_sides[1].totalWithoutRatio + bonuses[0];
        m_sides[0].total = m_sides[0].totalWithoutRatio + bonuses[1];
    }

    static void lose(KernelSide& side, std::int32_t percent) {
        std::int32_t soldiers = 0;
        // Losses are taken unit by unit and the soldiers summed again from what remains, so the
        // sum always matches the rows.
        for (std::int32_t& count : side.units) {
            count -= UnitLosses(count, percent);
            soldiers += count;
        }
        side.soldiers = soldiers;
    }

    std::array<KernelSide, 2> m_sides;
    std::int32_t m_lastB;
    std::int32_t m_standing;
    CampaignDice& m_dice;
    bool m_plus = false;
    bool m_minus = false;
    std::int32_t m_share = 0;
};

KernelStart kernelStart(const MainForm& form) {
    KernelStart start;
    for (std::size_t side = 0; side < 2; ++side) {
        const ArmyRecord& army = form.armies.SideArmy[side];
        KernelSide& kernel = start.sides[side];
        for (std::size_t row = 0; row < kUnitRows; ++row) {
            kernel.units[row] = army.UnitNum[row];
        }
        kernel.soldiers = army.TotalNo;
        kernel.total = army.TotalMod;
        // Relies on the form having worked out TotalMod with this RatioBonus in it.
        kernel.totalWithoutRatio = army.TotalMod - army.RatioBonus;
    }
    start.lastResultB = SafeInt(form.txtResult[1].text());
    start.standingRoll = SafeInt(form.txtVictorCasRoll.text());
    return start;
}

// The 10,000 campaigns of the campaign benchmark on one thread.
void BM_CampaignKernel(benchmark::State& state) {
    ArmiesInPlay play;
    const KernelStart start = kernelStart(play.program.form());
    CampaignDice dice;
    KernelTally tally;
    for (auto _ : state) {
        tally = KernelTally{};
        for (std::int32_t campaign = 0; campaign < kCampaigns; ++campaign) {
            // Restarted from the campaign's number, so each iteration fights the same campaigns.
            dice.startCampaign(0, static_cast<std::uint64_t>(campaign));
            KernelCampaign fought(start, dice);
            tally.battles += fought.fight();
            for (std::size_t side = 0; side < 2; ++side) {
                tally.survivors[side] += fought.sides()[side].soldiers;
                // Both sides can count here when the cap on battles ends a campaign.
                tally.lastStanding[side] += fought.sides()[side].soldiers > 0 ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(tally);
    }
    state.SetItemsProcessed(state.iterations() * kCampaigns);
    // The tally holds the last iteration only, hence the multiplication by the iterations.
    state.counters["battles"] = benchmark::Counter(static_cast<double>(tally.battles * state.iterations()),
                                                   benchmark::Counter::kIsRate);
    state.counters["battles per campaign"] = static_cast<double>(tally.battles) / kCampaigns;
    state.SetLabel("items: campaigns");
}
BENCHMARK(BM_CampaignKernel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace haldrim
