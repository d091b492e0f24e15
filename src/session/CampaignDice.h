#pragma once

#include <cstdint>

#include "core/Random.h"

namespace haldrim {

// A stream of its own for each campaign, from the run's seed and the
// campaign's index, so the figures do not depend on which thread fought which
// campaign.
std::uint64_t campaignStreamSeed(std::uint64_t seed, std::uint64_t index);

// One thread's dice, started afresh for every campaign it fights.
class CampaignDice final : public RandomSource {
public:
    void startCampaign(std::uint64_t seed, std::uint64_t index) {
        m_random = SeededRandom(campaignStreamSeed(seed, index));
    }
    double uniform() override { return m_random.uniform(); }

private:
    SeededRandom m_random;
};

}  // namespace haldrim
