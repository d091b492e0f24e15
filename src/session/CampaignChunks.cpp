#include "session/CampaignChunks.h"

#include <algorithm>

#include "session/CampaignFight.h"

namespace haldrim {

CampaignChunks::CampaignChunks(std::int32_t chunks, std::int32_t ahead, const CampaignTally& empty)
    : m_chunks(chunks), m_empty(empty), m_places(static_cast<std::size_t>(std::max(ahead, 1))) {}

CampaignChunks::Place& CampaignChunks::placeOf(std::int32_t chunk) {
    return m_places[static_cast<std::size_t>(chunk) % m_places.size()];
}

std::optional<std::int32_t> CampaignChunks::take() {
    std::unique_lock lock(m_mutex);
    ++m_waitingTakers;
    m_roomFreed.wait(lock, [this] {
        return m_stopped || m_next >= m_chunks ||
               m_next < m_added + static_cast<std::int32_t>(m_places.size());
    });
    --m_waitingTakers;
    if (m_stopped || m_next >= m_chunks) {
        return std::nullopt;
    }
    const std::int32_t chunk = m_next++;
    lock.unlock();
    // The place's last piece is added up, so it is the taker's alone.
    placeOf(chunk).tally = m_empty;
    return chunk;
}

CampaignTally& CampaignChunks::tallyOf(std::int32_t chunk) {
    return placeOf(chunk).tally;
}

void CampaignChunks::finish(std::int32_t chunk) {
    bool awaited = false;
    {
        const std::lock_guard lock(m_mutex);
        placeOf(chunk).finished = true;
        awaited = chunk == m_added;
    }
    // Pieces finished out of order wake nobody: the caller adds them up
    // without waiting once the one before them is in.
    if (awaited) {
        m_nextFinished.notify_one();
    }
}

void CampaignChunks::addNext(CampaignTally& into) {
    Place& place = placeOf(m_added);
    {
        std::unique_lock lock(m_mutex);
        m_nextFinished.wait(lock, [&place] { return place.finished; });
    }
    addCampaignTally(into, place.tally);
    bool wanted = false;
    {
        const std::lock_guard lock(m_mutex);
        place.finished = false;
        ++m_added;
        wanted = m_waitingTakers > 0;
    }
    // One place is free, for one taker.
    if (wanted) {
        m_roomFreed.notify_one();
    }
}

std::int32_t CampaignChunks::added() {
    const std::lock_guard lock(m_mutex);
    return m_added;
}

void CampaignChunks::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_roomFreed.notify_all();
}

}  // namespace haldrim
