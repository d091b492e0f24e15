/*
 * Supplies uniform draws from a four-word generator or from a queue of scripted values. One 64-bit
 * seed is expanded into all four words, and each draw then advances them. A fixed seed or an
 * earlier clock seeding makes seedFromClock() do nothing.
 */
#include "core/Random.h"

#include <chrono>
#include <stdexcept>

namespace haldrim {

namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = x;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

// k must be 1 to 63, as a shift by 64 is undefined.
constexpr std::uint64_t rotateLeft(std::uint64_t x, unsigned k) {
    return (x << k) | (x >> (64U - k));
}

}  // namespace

SeededRandom::SeededRandom() {
    seed(0);
}

SeededRandom::SeededRandom(std::uint64_t seed) : m_seeded(true) {
    this->seed(seed);
}

void SeededRandom::seed(std::uint64_t seed) {
    // Successive splitMix results differ, so the words cannot all be zero, a state the generator
    // could not leave.
    for (auto& word : m_state) {
        word = splitMix(seed);
    }
}

void SeededRandom::seedFromClock() {
    if (m_seeded) {
        return;
    }
    m_seeded = true;
    seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double SeededRandom::uniform() {
    const std::uint64_t result = rotateLeft(m_state[1] * 5U, 7U) * 9U;
    const std::uint64_t t = m_state[1] << 17U;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotateLeft(m_state[3], 45U);
    // The top 53 bits give every double of the form k / 2^53.
    return static_cast<double>(result >> 11U) * 0x1.0p-53;
}

void ScriptedRandom::pushFace(int face, int sides) {
    // Aims at the middle of the face's interval, clear of rounding at its edges: face 20 of 20
    // queues 0.975, and 0.975 * 20 = 19.5 gives 20.
    push((static_cast<double>(face) - 0.5) / static_cast<double>(sides));
}

double ScriptedRandom::uniform() {
    if (m_draws.empty()) {
        throw std::logic_error("scripted random sequence ran out");
    }
    const double draw = m_draws.front();
    m_draws.pop_front();
    return draw;
}

}  // namespace haldrim
