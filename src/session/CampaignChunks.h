#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

#include "session/CampaignForecast.h"

namespace haldrim {

// Hands pieces of a run to the threads that fight them, in order, and gives
// their tallies back to the caller in the same order, so what the caller has
// added up always covers the first pieces and nothing after them. Threads
// wait rather than run more than ahead pieces past the caller, which keeps
// memory flat however many pieces there are.
class CampaignChunks {
public:
    CampaignChunks(std::int32_t chunks, std::int32_t ahead) : m_chunks(chunks), m_ahead(ahead) {}

    // The next piece to fight, or none when all are handed out or the run stopped.
    std::optional<std::int32_t> take();
    void finish(std::int32_t chunk, CampaignTally tally);
    // The tally of the next piece in order, once it is fought.
    CampaignTally awaitNext();
    // No more pieces are handed out; those in hand are still finished.
    void stop();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const std::int32_t m_chunks;
    const std::int32_t m_ahead;
    std::int32_t m_next = 0;
    std::int32_t m_given = 0;
    bool m_stopped = false;
    std::map<std::int32_t, CampaignTally> m_finished;
};

}  // namespace haldrim
