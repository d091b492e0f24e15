#include "session/CampaignChunks.h"

#include <utility>

namespace haldrim {

std::optional<std::int32_t> CampaignChunks::take() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopped || m_next >= m_chunks || m_next < m_given + m_ahead; });
    if (m_stopped || m_next >= m_chunks) {
        return std::nullopt;
    }
    return m_next++;
}

void CampaignChunks::finish(std::int32_t chunk, CampaignTally tally) {
    {
        const std::lock_guard lock(m_mutex);
        m_finished.emplace(chunk, std::move(tally));
    }
    m_changed.notify_all();
}

CampaignTally CampaignChunks::awaitNext() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_finished.count(m_given) > 0; });
    const auto found = m_finished.find(m_given);
    CampaignTally tally = std::move(found->second);
    m_finished.erase(found);
    ++m_given;
    lock.unlock();
    m_changed.notify_all();
    return tally;
}

void CampaignChunks::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
}

}  // namespace haldrim
