#include "session/CampaignDice.h"

namespace haldrim {

namespace {

// The splitmix64 finaliser: neighbouring inputs give unrelated outputs.
std::uint64_t mixed(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27U)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31U);
}

}  // namespace

std::uint64_t campaignStreamSeed(std::uint64_t seed, std::uint64_t index) {
    // Mixing the seed first keeps seed s, index i apart from seed s + 1, index i - 1.
    return mixed(mixed(seed) + index);
}

}  // namespace haldrim
