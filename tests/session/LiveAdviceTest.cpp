/*
 * Checks when the advice is worked out again and how it is put into rows and a heading. The live
 * test edits a running program's form and calls refresh(), which returns true when it has worked
 * the advice out anew; advice() is read after that. The row tests need no program: they fill an
 * Advice by hand and compare the texts.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "PlayedProgram.h"
#include "session/AdviceRows.h"
#include "session/LiveAdvice.h"

namespace haldrim::test {
namespace {

// Matches the whole text of the change, modifier included, among the items of one side.
bool offers(const Advice& advice, int side, const std::string& change) {
    const auto& items = advice.sides[static_cast<std::size_t>(side)];
    return std::any_of(items.begin(), items.end(),
                       [&change](const AdviceItem& item) { return item.change == change; });
}

TEST(LiveAdviceTest, WorksTheAdviceOutAgainAfterAnyEditEvenOneThatLeavesTheOdds) {
    StartedProgram started;
    raiseArmies(started.form());
    LiveAdvice live(started.program);
    ASSERT_TRUE(live.refresh());
    EXPECT_FALSE(live.refresh());
    EXPECT_TRUE(offers(live.advice(), 1, "Trained: +0"));

    // Side B's Discipline was +0 before "Trained" and is after it.
    const std::string totalB = started.form().txtTotalMod[1].text();
    started.form().opt[1]->setSelected(true);
    // The option's modifier is +0, so the total reads the same before and after. This makes sure
    // that the refresh below can't be owed to a changed total.
    ASSERT_EQ(started.form().txtTotalMod[1].text(), totalB);
    ASSERT_TRUE(live.refresh());
    // An option that is now selected is no longer a change to offer, while another of the same
    // group still is.
    EXPECT_FALSE(offers(live.advice(), 1, "Trained: +0"));
    EXPECT_TRUE(offers(live.advice(), 1, "Mob (-2): -2"));
    EXPECT_FALSE(live.refresh());
}

TEST(AdviceRowsTest, GiveEachChangeWithItsGainInTheUsersSeparator) {
    Advice advice;
    // Side B's 34.0 is what its gains are measured from: 47.25 - 34.0 = 13.25, shown as +13,3, and
    // 29.2 - 34.0 = -4.8. A gain of nothing still carries a plus sign.
    advice.winsPercent = {61.75, 34.0};
    advice.sides[1] = {
        {1, AdviceKind::Option, "Discipline", "Highly Disciplined (2-4): +2", 47.25, 12.5, 10.04},
        {1, AdviceKind::Level, "Average Troop Level", "+1", 34.0, 12.0, 10.0},
        {1, AdviceKind::Soldiers, "Soldiers", "+10%", 29.2, 11.96, 10.75},
    };
    const std::vector<AdviceRow> rows = adviceRows(advice, 1, {",", "."});
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].place, "Discipline");
    EXPECT_EQ(rows[0].change, "Highly Disciplined (2-4): +2");
    EXPECT_EQ(rows[0].wins, "47,3 %");
    EXPECT_EQ(rows[0].gain, "+13,3");
    EXPECT_EQ(rows[0].casualtiesA, "12,5 %");
    EXPECT_EQ(rows[0].casualtiesB, "10,0 %");
    EXPECT_EQ(rows[1].gain, "+0,0");
    EXPECT_EQ(rows[2].gain, "-4,8");
    // Side A was given no items, so it gets no rows.
    EXPECT_TRUE(adviceRows(advice, 0, {}).empty());
}

TEST(AdviceRowsTest, HeadingNamesTheSideAndItsArmy) {
    ArmyRecord army;
    EXPECT_EQ(adviceHeading(0, army), "What would help Side A");
    army.ArmyName = "Hill Clans";
    EXPECT_EQ(adviceHeading(1, army), "What would help Side B (Hill Clans)");
}

}  // namespace
}  // namespace haldrim::test
