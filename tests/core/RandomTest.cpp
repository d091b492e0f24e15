/*
 * Checks two random sources that share a uniform() call giving a value from 0 up to but not
 * including 1. The seeded source is tested for range, spread, repeatability and the effect of
 * clock seeding. The scripted source hands out prepared draws in order, which lets a test fix the
 * face a die shows, computed as floor(r * sides) + 1.
 */
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

#include "core/Random.h"

namespace haldrim {
namespace {

// Advances the generator it is given, so comparing two sequences takes two generators in equal
// states.
std::vector<double> draws(RandomSource& random, int count) {
    std::vector<double> result;
    for (int i = 0; i < count; ++i) {
        result.push_back(random.uniform());
    }
    return result;
}

TEST(SeededRandomTest, StaysInTheHalfOpenUnitRangeAndHitsEveryFace) {
    SeededRandom random(12345);
    std::array<int, 20> faces{};
    for (int i = 0; i < 100000; ++i) {
        const double r = random.uniform();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // The assertions above must come first: a draw of 1.0 would give index 20, one past the
        // last slot.
        ++faces[static_cast<std::size_t>(std::floor(r * 20.0))];
    }
    for (int count : faces) {
        // About 5000 each; far outside this the generator is broken.
        EXPECT_GT(count, 4000);
        EXPECT_LT(count, 6000);
    }
}

TEST(SeededRandomTest, ASeedRepeatsItsSequence) {
    SeededRandom first(7);
    SeededRandom second(7);
    SeededRandom other(8);
    const auto sequence = draws(first, 50);
    EXPECT_EQ(draws(second, 50), sequence);
    EXPECT_NE(draws(other, 50), sequence);
}

TEST(SeededRandomTest, AFixedSeedSurvivesSeedingFromTheClock) {
    SeededRandom reference(99);
    SeededRandom seeded(99);
    seeded.seedFromClock();
    EXPECT_EQ(draws(seeded, 20), draws(reference, 20));
}

TEST(SeededRandomTest, SeedingFromTheClockStartsAFreshSequence) {
    SeededRandom random;
    // Both start in the same state, so only the clock seeding can make their sequences differ.
    SeededRandom copy = random;
    copy.seedFromClock();
    EXPECT_NE(draws(copy, 20), draws(random, 20));
}

TEST(SeededRandomTest, IsSeededFromTheClockOncePerRun) {
    SeededRandom unseeded;
    SeededRandom alsoUnseeded;
    EXPECT_EQ(draws(unseeded, 20), draws(alsoUnseeded, 20));

    SeededRandom random;
    random.seedFromClock();
    // Copied after the first seeding, so the sequences match only if the second call changes
    // nothing.
    SeededRandom copy = random;
    random.seedFromClock();
    EXPECT_EQ(draws(random, 20), draws(copy, 20));
}

TEST(ScriptedRandomTest, PushFaceGivesThatFaceForEveryDie) {
    for (const int sides : {20, 6, 2, 1, 100, 101}) {
        ScriptedRandom random;
        for (int face = 1; face <= sides; ++face) {
            random.pushFace(face, sides);
        }
        for (int face = 1; face <= sides; ++face) {
            const double r = random.uniform();
            EXPECT_GE(r, 0.0);
            EXPECT_LT(r, 1.0);
            // The pushed draw must survive this arithmetic. Dividing and multiplying back can land
            // just below a whole number, as 1.0 / 49 * 49 does, and floor would then give the face
            // before.
            EXPECT_EQ(static_cast<int>(std::floor(r * sides)) + 1, face) << face << " of " << sides;
        }
    }
}

TEST(ScriptedRandomTest, TwentySidedByDefault) {
    ScriptedRandom random;
    for (int face = 1; face <= 20; ++face) {
        random.pushFace(face);
        EXPECT_EQ(static_cast<int>(std::floor(random.uniform() * 20.0)) + 1, face);
    }
}

TEST(ScriptedRandomTest, HandsOutDrawsInOrderThenThrows) {
    ScriptedRandom random;
    random.push(0.25);
    random.pushFace(20);
    random.push(0.0);
    EXPECT_EQ(random.remaining(), 3U);
    EXPECT_EQ(random.uniform(), 0.25);
    EXPECT_EQ(static_cast<int>(random.uniform() * 20.0) + 1, 20);
    EXPECT_EQ(random.uniform(), 0.0);
    EXPECT_EQ(random.remaining(), 0U);
    // Running out does not spoil the script: it throws again on the next call, yet a draw pushed
    // later is handed out normally.
    EXPECT_THROW(random.uniform(), std::logic_error);
    EXPECT_THROW(random.uniform(), std::logic_error);
    // The script ignores start-up seeding.
    random.push(0.5);
    random.seedFromClock();
    EXPECT_EQ(random.uniform(), 0.5);
}

}  // namespace
}  // namespace haldrim
