#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

#include "FakePlatform.h"
#include "form/MainForm.h"

#include "battle/CombatTab.h"
#include "battle/Simulation.h"
#include "core/Random.h"

namespace {

std::atomic<std::size_t> allocationCount{0};

}  // namespace

// Every allocation of this test program is counted; the rest of the
// replaceable forms reach these two.
void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace haldrim::test {
namespace {

// A simulation of millions of battles must not touch the heap once every
// text and document of the combat tab has been shown at its longest.
TEST(SimulationAllocationTest, BattlesAfterTheFirstFewThousandAllocateNothing) {
    FakePlatform platform;
    SeededRandom random(7);
    MainForm form(platform, random);
    wireCombatTab(form);
    for (int row = 0; row < kUnitRows; ++row) {
        form.armies.SideArmy[0].UnitNum[row] = 150 * (row + 1);
        form.armies.SideArmy[1].UnitNum[row] = 1000 + 37 * row;
    }
    form.txtTotalMod[0].setText("+3");
    platform.progressReports.reserve(8);

    simulateBattles(form, 3000);
    const std::size_t before = allocationCount.load();
    const BattleTally tally = simulateBattles(form, 3000);
    const std::size_t during = allocationCount.load() - before;

    EXPECT_EQ(tally.N, 3000);
    EXPECT_EQ(during, 0U);
}

}  // namespace
}  // namespace haldrim::test
