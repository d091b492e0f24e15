#include "session/CampaignForecast.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "form/MainForm.h"
#include "form/ModelSnapshot.h"
#include "form/Unattended.h"
#include "session/Program.h"
#include "session/ProgramCopy.h"

#include "battle/ApplyCasualties.h"
#include "battle/Simulation.h"
#include "core/Random.h"

namespace haldrim {

namespace {

// Often enough for a responsive Cancel, rare enough to cost nothing.
constexpr std::int32_t kProgressInterval = 256;
constexpr char kRunName[] = "Forecasting campaigns...";

// Soldiers left below the break point, or none at all, as Apply tests it.
bool hasFallen(const ArmyRecord& army, double breakPoint) {
    return army.TotalNo <= 0 || static_cast<double>(army.TotalNo) < breakPoint;
}

void addSurvivors(CampaignSideTally& side, const ArmyRecord& army) {
    for (int row = 0; row < kUnitRows; ++row) {
        side.survivors[row] += std::max(army.UnitNum[row], 0);
    }
}

// One campaign from the snapshot; adds its outcome to the tally.
void fightCampaign(MainForm& form, const ModelSnapshot& start, const std::array<double, 2>& breakPoints,
                   CampaignTally& tally) {
    restoreSnapshot(form, start);
    std::array<bool, 2> fallen{};
    std::int32_t battle = 0;
    while (battle < tally.maxBattles && !fallen[0] && !fallen[1]) {
        fightBattle(form);
        cmdApplyCasualties_Click(form, 0);
        cmdApplyCasualties_Click(form, 1);
        ++battle;
        for (int side = 0; side < 2; ++side) {
            fallen[side] = hasFallen(form.armies.SideArmy[side], breakPoints[side]);
            if (!fallen[side]) {
                tally.sides[side].standingAfter[battle - 1] += 1.0;
            }
        }
    }
    // A side standing at the end stands after every later battle too.
    for (int side = 0; side < 2; ++side) {
        if (!fallen[side]) {
            for (std::int32_t k = battle; k < tally.maxBattles; ++k) {
                tally.sides[side].standingAfter[k] += 1.0;
            }
        }
        addSurvivors(tally.sides[side], form.armies.SideArmy[side]);
    }
    if (battle > 0) {
        tally.endedAfter[battle - 1] += 1.0;
    }
    if (fallen[0] && fallen[1]) {
        tally.bothFell += 1.0;
    } else if (fallen[0] || fallen[1]) {
        tally.sides[fallen[0] ? 1 : 0].lastStanding += 1.0;
    } else {
        tally.capReached += 1.0;
    }
}

double percentOf(double count, double total) {
    return total > 0.0 ? count / total * 100.0 : 0.0;
}

}  // namespace

CampaignTally forecastCampaigns(const Program& program, const CampaignSettings& settings) {
    CampaignTally tally;
    tally.asked = std::max(settings.campaigns, 0);
    tally.maxBattles = std::clamp(settings.maxBattles, 1, kMaxCampaignBattles);
    tally.breakAtPercent = std::clamp(settings.breakAtPercent, 0.0, 100.0);
    tally.endedAfter.assign(static_cast<std::size_t>(tally.maxBattles), 0.0);
    for (CampaignSideTally& side : tally.sides) {
        side.standingAfter.assign(static_cast<std::size_t>(tally.maxBattles), 0.0);
    }

    const MainForm& original = program.form();
    // Nobody watches the copy: the annihilation notice is answered at once.
    Unattended nobody;
    FixedSurroundings surroundings(original.locale);
    SeededRandom random(settings.seed);
    const std::unique_ptr<Program> copy =
        copyProgram(program, PlatformParts(nobody, nobody, surroundings, nobody, nobody), random);
    MainForm& form = copy->form();
    const ModelSnapshot start = takeSnapshot(form);
    std::array<double, 2> breakPoints{};
    for (int side = 0; side < 2; ++side) {
        breakPoints[side] = start.armies.SideArmy[side].TotalNo * tally.breakAtPercent / 100.0;
    }

    original.progress.nameNextRun(kRunName);
    for (std::int32_t i = 1; i <= tally.asked; ++i) {
        fightCampaign(form, start, breakPoints, tally);
        tally.campaigns = i;
        const bool reportDue = i % kProgressInterval == 0 || i == tally.asked;
        if (reportDue && !original.progress.reportProgress(i, tally.asked)) {
            break;
        }
    }
    return tally;
}

CampaignFigures figuresOf(const CampaignTally& tally) {
    const double n = tally.campaigns;
    CampaignFigures figures;
    for (int side = 0; side < 2; ++side) {
        const CampaignSideTally& from = tally.sides[side];
        CampaignSideFigures& to = figures.sides[side];
        to.lastStandingPercent = percentOf(from.lastStanding, n);
        for (const double standing : from.standingAfter) {
            to.standingAfterPercent.push_back(percentOf(standing, n));
        }
        for (int row = 0; row < kUnitRows; ++row) {
            to.averageSurvivors[row] = n > 0.0 ? from.survivors[row] / n : 0.0;
        }
    }
    figures.bothFellPercent = percentOf(tally.bothFell, n);
    figures.capReachedPercent = percentOf(tally.capReached, n);
    figures.neitherPercent = percentOf(tally.bothFell + tally.capReached, n);
    double battles = 0.0;
    for (std::size_t k = 0; k < tally.endedAfter.size(); ++k) {
        figures.endedAfterPercent.push_back(percentOf(tally.endedAfter[k], n));
        battles += static_cast<double>(k + 1) * tally.endedAfter[k];
    }
    figures.averageBattles = n > 0.0 ? battles / n : 0.0;
    return figures;
}

}  // namespace haldrim
