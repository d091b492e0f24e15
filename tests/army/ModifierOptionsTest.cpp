/*
 * Checks the table of option buttons and what a click or a typed text does to the form and the
 * army being edited. The table test needs no form; the others drive controls through
 * ArmyTabFixture, where cur() is the edited record and slot() holds the stored record of a side.
 * Input goes in through a control, and its effect is read back from the category's combo box, from
 * the record and from the total boxes. The level tests also switch sides, because a level bonus
 * depends on both armies' levels.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "ArmyTabFixture.h"
#include "ValueListPrinter.h"

#include "army/ModifierOptions.h"
#include "core/OptionCategories.h"

namespace haldrim::test {
namespace {

using Items = std::vector<std::string>;

TEST(ModifierOptions, CoverEveryButtonOnceAndNoneOfTheReservedIndices) {
    std::set<int> indices;
    for (const ModifierOption& option : kModifierOptions) {
        // Indices 30 to 38 are a gap in the numbering, so code that walks opt[] must go through
        // the table and not count from 0 to 46.
        EXPECT_TRUE(option.index < 30 || option.index > 38) << option.index;
        indices.insert(option.index);
    }
    // A set drops duplicates, so equal sizes prove that no index appears twice in the table.
    EXPECT_EQ(indices.size(), kModifierOptions.size());
    EXPECT_EQ(*indices.rbegin(), 46);
}

class OptionClickTest : public ArmyTabFixture {};

TEST_F(OptionClickTest, WiringGivesEveryButtonItsCaptionAndTag) {
    EXPECT_EQ(form().opt[3]->caption(), "Highly Disciplined (2-4)");
    EXPECT_EQ(form().opt[3]->tag(), "2,4");
    EXPECT_EQ(form().opt[39]->caption(), "18 to 19 (+4)");
    EXPECT_EQ(form().opt[41]->caption(), "<10 ft. (-3)");
    for (const ModifierOption& option : kModifierOptions) {
        EXPECT_FALSE(form().opt[option.index]->caption().empty()) << option.index;
        EXPECT_FALSE(form().opt[option.index]->tag().empty()) << option.index;
    }
}

TEST_F(OptionClickTest, AClickFillsItsCategoryWithTheOfferedValues) {
    const struct {
        int option;
        int category;
        // The number expected in OptResult right after the click: the lowest value offered, which
        // is also the first list entry and the proposed text.
        std::int32_t low;
        Items items;
    } cases[] = {
        {3, 0, 2, {"+2", "+3", "+4"}},
        {0, 0, -2, {"-2"}},
        {1, 0, 0, {"+0"}},
        {12, 2, 4, {"+4", "+5", "+6", "+7", "+8", "+9", "+10", "+11", "+12", "+13", "+14", "+15"}},
        {29,
         5,
         5,
         {"+5", "+6", "+7", "+8", "+9", "+10", "+11", "+12", "+13", "+14", "+15", "+16", "+17", "+18", "+19",
          "+20"}},
        {19, 3, 8, {"+8"}},
        {40, 4, 5, {"+5"}},
        {41, 7, -3, {"-3"}},
    };
    for (const auto& c : cases) {
        click(c.option);
        EXPECT_EQ(form().cmbOpt[c.category].items(), c.items) << c.option;
        EXPECT_EQ(form().cmbOpt[c.category].text(), c.items.front()) << c.option;
        EXPECT_EQ(cur().OptResult[c.category], c.low) << c.option;
    }
}

TEST_F(OptionClickTest, EveryButtonWritesOnlyItsOwnCategoryAndClearsItsFrame) {
    for (const ModifierOption& option : kModifierOptions) {
        click(option.index);
        const int category = categoryOfOption(option.index);
        // A selected button is stored as -1 and a cleared one as 0. The inner loop checks the rest
        // of the frame straight after the click, before a later click could hide a leftover.
        EXPECT_EQ(cur().OptVal[option.index], -1) << option.index;
        for (const ModifierOption& other : kModifierOptions) {
            if (other.index != option.index && categoryOfOption(other.index) == category) {
                EXPECT_EQ(cur().OptVal[other.index], 0) << option.index << " left " << other.index;
            }
        }
    }
    // The last click of each frame is what stays selected.
    EXPECT_EQ(form().cmbOpt[0].text(), "+2");
    EXPECT_EQ(form().cmbOpt[4].text(), "+5");
    EXPECT_EQ(form().cmbOpt[6].text(), "+0");
    EXPECT_EQ(form().cmbOpt[7].text(), "+2");
    // The proposals left by the last click in each category add up to 28. Category 6 ends on +0
    // and therefore has no term here.
    EXPECT_EQ(cur().TotalMod, 2 + 2 + 4 + 8 + 5 + 5 + 2);
    // The clicks must reach the stored record of Side A as well as the edited copy.
    EXPECT_TRUE(slot(0) == cur());
}

TEST_F(OptionClickTest, PickingFromTheListReplacesTheProposedValue) {
    click(3);
    // The position counts from 0: option 3 offers +2, +3 and +4, so position 2 is +4.
    form().cmbOpt[0].pick(2);
    EXPECT_EQ(form().cmbOpt[0].text(), "+4");
    EXPECT_EQ(cur().OptResult[0], 4);
    EXPECT_EQ(form().txtTotal.text(), "4");
    EXPECT_EQ(form().txtTotalMod[0].text(), "4");
}

TEST_F(OptionClickTest, AnotherOptionOfTheFrameReplacesListAndText) {
    click(12);
    // A value typed over the old list must not survive the next click: option 9 puts +1 in place
    // of +9.
    form().cmbOpt[2].setText("+9");
    click(9);
    EXPECT_EQ(form().cmbOpt[2].items(), Items{"+1"});
    EXPECT_EQ(form().cmbOpt[2].text(), "+1");
    EXPECT_EQ(cur().OptResult[2], 1);
    EXPECT_FALSE(form().opt[12]->selected());
}

// Reading stops at the first character that cannot continue the number, an exponent counts, and
// text without a number gives 0. Values are held within 2000000000 either way, so 99999999999
// becomes 2000000000.
TEST_F(OptionClickTest, TypedCategoryTextsCountAsTheirLeadingNumber) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {{"7", 7},
                 {"", 0},
                 {"abc", 0},
                 {"12abc", 12},
                 {"-5", -5},
                 {"1e3", 1000},
                 {"2,5", 2},
                 {"+3", 3},
                 {"99999999999", 2000000000},
                 {"-99999999999", -2000000000}};
    for (const auto& c : cases) {
        form().cmbOpt[3].setText(c.text);
        EXPECT_EQ(cur().OptResult[3], c.value) << c.text;
        EXPECT_EQ(form().txtTotal.text(), std::to_string(c.value)) << c.text;
        // The box keeps what the user typed; just the stored number is cleaned up or limited.
        EXPECT_EQ(form().cmbOpt[3].text(), c.text);
    }
}

// Unlike the category values, levels are not cut off at a limit, and negative ones are kept. The
// same number must arrive in the other side's record as OtherLevel.
TEST_F(OptionClickTest, LevelAcceptsAnyTextAndTheOpponentSeesIt) {
    const struct {
        const char* text;
        float level;
    } cases[] = {{"2.5", 2.5F},    {"abc", 0.0F}, {"", 0.0F},       {"-5", -5.0F},
                 {"1e3", 1000.0F}, {"25", 25.0F}, {"12abc", 12.0F}, {"99999999999", 99999999999.0F}};
    for (const auto& c : cases) {
        typeLevel(c.text);
        EXPECT_EQ(cur().AvgLevel, c.level) << c.text;
        EXPECT_EQ(slot(0).AvgLevel, c.level) << c.text;
        EXPECT_EQ(slot(1).OtherLevel, c.level) << c.text;
    }
}

TEST_F(OptionClickTest, PickingALevelRecomputes) {
    showTab(kTabSideB);
    typeLevel("2");
    showTab(kTabSideA);
    // Position 5 holds level 6. Against the 2 typed for Side B that is a ratio of 3, which earns
    // +3.
    form().cmbLevel.pick(5);
    EXPECT_EQ(form().cmbLevel.text(), "6");
    EXPECT_EQ(cur().LevelBonus, 3);
    EXPECT_EQ(form().lblLevelBonus.caption(), "+3");
}

class DecimalCommaLevelTest : public ArmyTabFixture {
protected:
    void SetUp() override { start(",", "."); }
};

TEST_F(DecimalCommaLevelTest, LevelIsReadAndShownWithTheDecimalComma) {
    typeLevel("2,5");
    EXPECT_EQ(cur().AvgLevel, 2.5F);
    showTab(kTabSideB);
    EXPECT_EQ(form().lblOtherLevel.caption(), "2,5");
    typeLevel("0,5");
    EXPECT_EQ(cur().AvgLevel, 0.5F);
    showTab(kTabSideA);
    // Returning to the tab rebuilds the text from the stored 2.5, so it has to be written with the
    // user's decimal comma again.
    EXPECT_EQ(form().cmbLevel.text(), "2,5");
    EXPECT_EQ(form().lblOtherLevel.caption(), "0,5");
    EXPECT_EQ(cur().LevelBonus, 7);  // 2.5 / 0.5 = 5
}

}  // namespace
}  // namespace haldrim::test
