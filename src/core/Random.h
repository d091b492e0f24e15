#pragma once

#include <cstdint>
#include <deque>

namespace haldrim {

// The program's single source of uniform draws over [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;
};

// A fast 64-bit generator (xoshiro256**), seeded once.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    // Seeded from the clock, as at start-up.
    static std::uint64_t clockSeed();

    double uniform() override;

private:
    std::uint64_t m_state[4];
};

// Hands out queued draws in order; for tests that script every die.
class ScriptedRandom final : public RandomSource {
public:
    void push(double draw) { m_draws.push_back(draw); }
    // Queues the draw that makes floor(r * sides) + 1 equal to face.
    void pushFace(int face, int sides = 20);
    std::size_t remaining() const { return m_draws.size(); }

    // Throws std::logic_error when the script has run out.
    double uniform() override;

private:
    std::deque<double> m_draws;
};

}  // namespace haldrim
