#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "battle/ExactOdds.h"

namespace haldrim {
namespace {

// Every bit of the odds, folded into one number (FNV-1a over the values'
// bit patterns, in the order they stand).
class Fingerprint {
public:
    void add(std::uint64_t bits) {
        for (int byte = 0; byte < 8; ++byte) {
            m_hash = (m_hash ^ ((bits >> (8 * byte)) & 0xFFU)) * 0x100000001B3ULL;
        }
    }
    void add(double value) { add(std::bit_cast<std::uint64_t>(value)); }
    void add(std::int64_t value) { add(static_cast<std::uint64_t>(value)); }
    void add(const std::vector<OddsShare>& shares) {
        add(static_cast<std::uint64_t>(shares.size()));
        for (const OddsShare& share : shares) {
            add(share.value);
            add(share.probability);
        }
    }
    void add(const std::vector<LossCount>& counts) {
        add(static_cast<std::uint64_t>(counts.size()));
        for (const LossCount& count : counts) {
            add(count.steps);
            add(count.count);
        }
    }
    void add(const ExactOdds& odds) {
        for (const double value :
             {odds.winA, odds.winB, odds.tie, odds.averageCasualtiesA, odds.averageCasualtiesB}) {
            add(value);
        }
        for (const auto* shares : {&odds.margins, &odds.loserCasualties, &odds.victorCasualties,
                                   &odds.casualtiesA, &odds.casualtiesB}) {
            add(*shares);
        }
        for (const auto* losses : {&odds.expectedLossesA, &odds.expectedLossesB}) {
            for (const double loss : *losses) {
                add(loss);
            }
        }
        add(odds.paths);
        for (std::size_t side = 0; side < 2; ++side) {
            add(odds.casualtyCounts[side]);
            add(odds.rowPercentageCounts[side]);
        }
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325ULL;
};

// A battle as the combat tab may leave it: close and far totals, now and
// then one the box clamps, a last result and victor's roll from anywhere
// (ties and naturals among them), armies small and large, either separator.
BattleSetup seededSetup(std::mt19937_64& draw) {
    const auto between = [&draw](std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(draw() % static_cast<std::uint64_t>(high - low + 1));
    };
    const auto total = [&] {
        return std::to_string(between(0, 9) == 0 ? between(-4'000'000'000, 4'000'000'000) : between(-40, 40));
    };
    BattleSetup setup;
    setup.totalA = total();
    setup.totalB = total();
    setup.lastResultB = between(0, 9) == 0 ? "" : std::to_string(between(-20, 60));
    setup.lastVictorRoll = between(0, 9) == 0 ? "" : std::to_string(between(-5, 30));
    for (auto* units : {&setup.unitsA, &setup.unitsB}) {
        for (std::int32_t& count : *units) {
            count = static_cast<std::int32_t>(
                between(0, 3) == 0 ? 0 : between(1, between(0, 4) == 0 ? 2'000'000 : 3000));
        }
    }
    if (between(0, 1) == 0) {
        setup.locale = {",", "."};
    }
    return setup;
}

// The odds of 640 seeded battles, to the last bit of every figure, as they
// were counted when these fingerprints were taken: a faster count must give
// exactly the same numbers, not nearly.
TEST(ExactOddsRecordedTest, SeededBattlesGiveTheRecordedOddsToTheLastBit) {
    constexpr std::array<std::uint64_t, 8> kRecorded{
        1258841719914775695ULL, 1393024414007972553ULL,  3095128410262397930ULL,  16061893064895641143ULL,
        2189174385301209684ULL, 18417466618564541836ULL, 16304794070979961699ULL, 1071793281222249396ULL};
    constexpr int kBattlesEach = 80;
    for (std::size_t run = 0; run < kRecorded.size(); ++run) {
        std::mt19937_64 draw(run + 1);
        Fingerprint fingerprint;
        for (int battle = 0; battle < kBattlesEach; ++battle) {
            fingerprint.add(exactOdds(seededSetup(draw)));
        }
        EXPECT_EQ(fingerprint.value(), kRecorded[run]) << "seed " << run + 1;
    }
}

}  // namespace
}  // namespace haldrim
