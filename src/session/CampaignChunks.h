#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "session/CampaignForecast.h"

namespace haldrim {

// Hands pieces of a run to the threads that fight them, in order, and lets
// the caller add their tallies up in the same order, so what the caller has
// added up always covers the first pieces and nothing after them. Each piece
// is counted in one of a fixed ring of tallies, made once; a thread waits
// rather than take a piece whose place still holds one the caller has not
// added, which keeps memory flat however many pieces there are.
class CampaignChunks {
public:
    // Every tally starts as empty, the tally of no campaigns.
    CampaignChunks(std::int32_t chunks, std::int32_t ahead, const CampaignTally& empty);

    // The next piece to fight, or none when all are handed out or the run stopped.
    std::optional<std::int32_t> take();
    // Where a piece taken is counted; its taker alone writes it until finish.
    CampaignTally& tallyOf(std::int32_t chunk);
    void finish(std::int32_t chunk);
    // Waits for the next piece in order to be fought and adds its tally to into.
    void addNext(CampaignTally& into);
    // The pieces added so far: the first ones, all fought.
    std::int32_t added();
    // No more pieces are handed out; those in hand are still finished.
    void stop();

private:
    // Each on a cache line of its own, as neighbouring threads write neighbours.
    struct alignas(64) Place {
        CampaignTally tally;
        bool finished = false;
    };

    Place& placeOf(std::int32_t chunk);

    std::mutex m_mutex;
    std::condition_variable m_roomFreed;
    std::condition_variable m_nextFinished;
    const std::int32_t m_chunks;
    const CampaignTally& m_empty;
    std::vector<Place> m_places;
    std::int32_t m_next = 0;
    std::int32_t m_added = 0;
    std::int32_t m_waitingTakers = 0;
    bool m_stopped = false;
};

}  // namespace haldrim
