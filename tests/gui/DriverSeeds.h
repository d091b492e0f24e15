#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace haldrim::test {

// Seeds and actions of the run in the ordinary suite; a longer run before a
// release names its own through the environment.
inline constexpr std::uint32_t kDefaultSeeds[] = {1, 2, 3, 4};
inline constexpr int kDefaultActions = 250;

// HALDRIM_DRIVER_SEEDS: seeds and ranges of seeds, "7" or "1-50,99".
inline std::vector<std::uint32_t> driverSeeds() {
    const char* named = std::getenv("HALDRIM_DRIVER_SEEDS");
    if (named == nullptr || *named == '\0') {
        return {std::begin(kDefaultSeeds), std::end(kDefaultSeeds)};
    }
    std::vector<std::uint32_t> seeds;
    std::stringstream list(named);
    std::string item;
    while (std::getline(list, item, ',')) {
        const std::size_t dash = item.find('-', 1);
        const auto first = static_cast<std::uint32_t>(std::stoul(item.substr(0, dash)));
        const auto last =
            dash == std::string::npos ? first : static_cast<std::uint32_t>(std::stoul(item.substr(dash + 1)));
        for (std::uint32_t seed = first; seed <= last; ++seed) {
            seeds.push_back(seed);
        }
    }
    return seeds;
}

// HALDRIM_DRIVER_ACTIONS: actions played for each seed.
inline int driverActions() {
    const char* named = std::getenv("HALDRIM_DRIVER_ACTIONS");
    return named == nullptr || *named == '\0' ? kDefaultActions : std::stoi(named);
}

}  // namespace haldrim::test
