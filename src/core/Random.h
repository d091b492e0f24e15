#pragma once

#include <cstdint>
#include <deque>

namespace haldrim {

// The program's single source of uniform draws over [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;
    // Start-up seeds once from the clock; a source with a fixed sequence keeps it.
    virtual void seedFromClock() {}
};

// A fast 64-bit generator (xoshiro256**).
class SeededRandom final : public RandomSource {
public:
    // Unseeded until start-up seeds it from the clock; draws before that
    // follow a fixed sequence.
    SeededRandom();
    // A fixed seed that start-up keeps, for repeatable runs.
    explicit SeededRandom(std::uint64_t seed);

    double uniform() override;
    void seedFromClock() override;

private:
    void seed(std::uint64_t seed);

    std::uint64_t m_state[4] = {};
    // Set by a fixed seed or the first clock seeding: the run keeps its sequence.
    bool m_seeded = false;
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
