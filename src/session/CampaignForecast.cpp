/*
 * Runs many campaigns on several threads and turns their tally into percentages, averages and
 * margins. The work is cut into numbered pieces: each thread takes one from CampaignChunks, fights
 * it into that piece's tally and marks it finished, while the calling thread adds the pieces up in
 * order and reports progress. The soldiers left at the end take another way, kept by each worker
 * and added only after the threads have joined. figuresOf then works from the finished tally
 * alone.
 */
#include "session/CampaignForecast.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "form/MainForm.h"
#include "session/CampaignChunks.h"
#include "session/CampaignDice.h"
#include "session/CampaignFight.h"
#include "session/PlainBattles.h"
#include "session/Program.h"
#include "session/SoldiersLeftByPiece.h"

namespace haldrim {

namespace {

// Campaigns in a piece of work, and between progress reports: often enough
// for a responsive Cancel, rare enough to cost nothing.
constexpr std::int32_t kChunkCampaigns = 256;
// Pieces each thread may run ahead of the caller's adding up: enough that a
// thread the system sets aside for a while holds up no other.
constexpr std::int32_t kChunksAheadPerThread = 32;
constexpr char kRunName[] = "Forecasting campaigns...";

// One thread's dice and the soldiers left at the end of its campaigns.
struct CampaignWorker {
    CampaignDice dice;
    SoldiersLeftByPiece soldiersLeft;
};

// hardware_concurrency may give 0 when the count is unknown, hence the floor of 1. There are no
// more threads than pieces: 600 campaigns make 3 pieces, so at most 3 threads. With no pieces, one
// thread starts and finds nothing to take.
std::int32_t threadsFor(const CampaignSettings& settings, std::int32_t chunks) {
    const std::int32_t hardware = std::max(static_cast<std::int32_t>(std::thread::hardware_concurrency()), 1);
    const std::int32_t asked = settings.jobs > 0 ? settings.jobs : hardware;
    return std::clamp(asked, 1, std::max(chunks, 1));
}

void fightChunks(CampaignWorker& worker, CampaignChunks& chunks, const PlainBattlesStart& start,
                 const CampaignSettings& settings, const std::array<double, 2>& breakPoints,
                 std::int32_t asked) {
    while (const std::optional<std::int32_t> chunk = chunks.take()) {
        worker.soldiersLeft.countPiecesBefore(chunks.added());
        CampaignTally& tally = chunks.tallyOf(*chunk);
        const std::int32_t first = *chunk * kChunkCampaigns;
        // The last piece may be short: with 600 campaigns, piece 2 runs from 512 up to 600 and
        // holds 88.
        const std::int32_t last = std::min(first + kChunkCampaigns, asked);
        std::vector<SoldiersLeft>& left =
            worker.soldiersLeft.startPiece(*chunk, static_cast<std::size_t>(last - first));
        for (std::int32_t index = first; index < last; ++index) {
            // The index counts from the start of the run, not of the piece, so a campaign gets the
            // same dice whichever thread takes it.
            worker.dice.startCampaign(settings.seed, static_cast<std::uint64_t>(index));
            left.push_back(fightCampaign(start, worker.dice, breakPoints, tally));
        }
        // Must follow the last write to the tally: from here the caller may read it, and its place
        // later goes to another piece.
        chunks.finish(*chunk);
    }
}

double percentOf(double count, double total) {
    return total > 0.0 ? count / total * 100.0 : 0.0;
}

// The nearest-rank percentile: the fewest soldiers that at least percent of
// the campaigns ended with. Whole percents keep the rank exact.
double percentileOf(const std::map<std::int64_t, double>& campaignsBySoldiers, double n, int percent) {
    // The map runs from the fewest soldiers up. If 4 of 10 campaigns ended with 0 soldiers, 3 with
    // 12 and 3 with 30, the median has rank 5; the count reaches 4, then 7, so the answer is 12.
    const double rank = std::max(std::ceil(percent * n / 100.0), 1.0);
    double counted = 0.0;
    for (const auto& [soldiers, campaigns] : campaignsBySoldiers) {
        counted += campaigns;
        if (counted >= rank) {
            return static_cast<double>(soldiers);
        }
    }
    return 0.0;
}

}  // namespace

CampaignTally forecastCampaigns(const Program& program, const CampaignSettings& settings) {
    CampaignTally tally = emptyCampaignTally(settings);
    // Rounds up without adding to asked first, which could overflow near the int32 limit: 600
    // gives 2 full pieces and 1 for the rest.
    const std::int32_t chunkCount =
        tally.asked / kChunkCampaigns + (tally.asked % kChunkCampaigns > 0 ? 1 : 0);
    const std::int32_t threadCount = threadsFor(settings, chunkCount);
    const MainForm& original = program.form();
    // Read once here, the only thread that reads the original; the threads
    // share it and write nothing of it.
    const PlainBattlesStart start = plainBattlesStart(original);
    std::array<double, 2> breakPoints{};
    for (int side = 0; side < 2; ++side) {
        // Uses the tally's rules, whose percentages are already clamped. 200 soldiers at 25
        // percent give a break point of 50.
        breakPoints[side] = start.soldiers[side] * tally.rules[side].breakAtPercent / 100.0;
    }

    original.progress.nameNextRun(kRunName);
    // A copy, because tally grows while the threads run and CampaignChunks keeps a reference to
    // the empty one. It must outlive chunks.
    const CampaignTally empty = tally;
    CampaignChunks chunks(chunkCount, threadCount * kChunksAheadPerThread, empty);
    // Made at full size before any thread starts, since the threads hold references that a growing
    // vector would break.
    std::vector<CampaignWorker> workers(static_cast<std::size_t>(threadCount));
    std::vector<std::jthread> threads;
    for (CampaignWorker& worker : workers) {
        // asked goes by value, so the threads read nothing of the tally that the caller is adding
        // to.
        threads.emplace_back(fightChunks, std::ref(worker), std::ref(chunks), std::cref(start),
                             std::cref(settings), std::cref(breakPoints), tally.asked);
    }
    // Progress is reported here, on the caller's thread, which owns the platform.
    for (std::int32_t chunk = 0; chunk < chunkCount; ++chunk) {
        chunks.addNext(tally);
        if (!original.progress.reportProgress(tally.campaigns, tally.asked)) {
            break;
        }
    }
    // After a cancel, threads may be waiting for room that the caller will no longer free. stop
    // wakes them; without it, the join below could wait forever.
    chunks.stop();
    // Destroying a jthread joins it, so the workers may be read only after this.
    threads.clear();
    for (CampaignWorker& worker : workers) {
        // The final count of pieces added is passed on before the soldiers left join the tally,
        // since threads may have finished pieces after a cancel that the tally does not include.
        worker.soldiersLeft.countPiecesBefore(chunks.added());
        worker.soldiersLeft.addTo(tally);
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
        to.lastStandingCi95 = percentInterval95(from.lastStanding, n);
        for (const double standing : from.standingAfter) {
            to.standingAfterPercent.push_back(percentOf(standing, n));
            to.standingAfterCi95.push_back(percentInterval95(standing, n));
        }
        for (int row = 0; row < kUnitRows; ++row) {
            to.averageSurvivors[row] = n > 0.0 ? from.survivors[row] / n : 0.0;
            to.averageSurvivorsCi95[row] = meanInterval95(from.survivors[row], from.survivorSquares[row], n);
        }
        // These are shares of all campaigns fought, not of those this side lost.
        for (int ending = 0; ending < kCampaignEndings; ++ending) {
            to.endedByPercent[ending] = percentOf(from.endedBy[ending], n);
            to.endedByCi95[ending] = percentInterval95(from.endedBy[ending], n);
        }
        constexpr std::array<int, 3> kPercents{10, 50, 90};
        for (std::size_t p = 0; p < kPercents.size(); ++p) {
            to.soldiersLeftPercentiles[p] = percentileOf(from.soldiersLeft, n, kPercents[p]);
        }
    }
    figures.bothFellPercent = percentOf(tally.bothFell, n);
    figures.capReachedPercent = percentOf(tally.capReached, n);
    // No campaign counts in both, so the counts can be added. The interval below is likewise taken
    // from the joint count, not from the two intervals.
    figures.neitherPercent = percentOf(tally.bothFell + tally.capReached, n);
    figures.bothFellCi95 = percentInterval95(tally.bothFell, n);
    figures.capReachedCi95 = percentInterval95(tally.capReached, n);
    figures.neitherCi95 = percentInterval95(tally.bothFell + tally.capReached, n);
    double battles = 0.0;
    for (std::size_t k = 0; k < tally.endedAfter.size(); ++k) {
        figures.endedAfterPercent.push_back(percentOf(tally.endedAfter[k], n));
        figures.endedAfterCi95.push_back(percentInterval95(tally.endedAfter[k], n));
        // Slot k stands for battle k + 1. If 3 campaigns ended after battle 2 and 1 after battle
        // 4, battles is 10 and the average 2.5; battleSquares is then 28.
        battles += static_cast<double>(k + 1) * tally.endedAfter[k];
    }
    figures.averageBattles = n > 0.0 ? battles / n : 0.0;
    figures.averageBattlesCi95 = meanInterval95(battles, tally.battleSquares, n);
    return figures;
}

}  // namespace haldrim
