/*
 * Turns numbers from a battle into table rows: a margin into the loser's casualties, and a
 * victor's casualty roll into the range its share is drawn from. Both lookups walk a constant
 * table from the top and stop at the first row that fits, so the order of the rows is part of the
 * rules. Each table has a parallel array of prepared sentences, built on the first lookup and
 * indexed like the rows. Results only refer to those arrays, which live until the program ends.
 * Dice come from the caller's random source, so the lookups themselves depend on nothing but their
 * arguments.
 */
#include "battle/BattleRules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "core/Random.h"
#include "core/RtfWriter.h"

namespace haldrim {

namespace {

// One band of margins. It has only an upper end, as its lower end is wherever the row before it
// stopped.
struct OutcomeRow {
    std::int32_t maxMargin;
    std::int16_t percentage;
    std::string_view sentence;
};

// Must stay sorted by rising maxMargin, since the first row that is not below the margin wins. A
// margin of 9 passes over 0, 2, 4, 6 and 8 and stops at 10, giving 30%. The last row takes 31 to
// 10000.
constexpr std::array<OutcomeRow, 13> kOutcomeRows{{
    {0, 10,
     "After a foray, both sides simultaneously disengage to regroup.  Both sides suffer 10% casualties with "
     "no ground lost."},
    {2, 10, "10% casualties; no ground lost."},
    {4, 15, "15% casualties; 50% chance some ground lost."},
    {6, 20, "20% casualties; loser loses ground."},
    {8, 25, "25% casualties; loser loses ground."},
    {10, 30,
     "30% casualties; 50% chance of commander (NPC) lost or killed or important info or equipment taken by "
     "victor; Loss of ground."},
    {13, 45,
     "45% casualties; 60% chance of commander (NPC) lost or killed or important info or equipment taken by "
     "victor; Loss of ground."},
    {16, 50,
     "50% casualties; 90% chance of commander lost or killed or important info or equipment taken by "
     "victor;  Army scatters unless a save versus will(DC 12) modified by surviving commander's CHR is "
     "successful.  If save is successful, troops are pushed into stronghold or pushed at least five miles "
     "away from battlefield."},
    {20, 65,
     "65% casualties; army routed unless a will save DC 15 modified by surviving commander's charisma is "
     "made. 90% chance of commander lost or killed or important info or equipment taken by victor.  50% "
     "chance that a majority of survivors can be captured or hunted down."},
    {23, 75,
     "75% casualties; army routed unless a will save DC 18 modified by surviving commander's charisma is "
     "made.  Remaining commanders captured or killed*.  Surviving 25% of army escape unless somehow "
     "trapped."},
    {27, 85,
     "85% casualties; army routed unless a will save DC 20 modified by surviving commander's charisma is "
     "made.  Remaining commanders captured or killed*.  Surviving 15% of army escape unless somehow "
     "trapped."},
    {30, 90,
     "90% casualties; army routed.  Remaining commanders captured or killed*.  Surviving 10% of army escape "
     "unless somehow trapped."},
    {10000, 100,
     "Victor has totally destroyed his opponent; there are few survivors. Prisoners or worm food? "},
}};

// A margin above 10000 costs the loser nothing and shows an empty sentence.
constexpr std::int16_t kBeyondTablePercentage = 0;

constexpr std::int32_t kBonusStep = 5;
constexpr std::int32_t kMaxCasualtyRollBonus = 5;

// Which rows a victor's roll can match.
enum class Natural { None, One, Twenty };
// The state a second-roll box must have for a row to match. A row looks at one box at most and
// ignores the other.
enum class BoxNeeded { Either, Plus5Checked, Plus5Clear, Minus5Checked, Minus5Clear };

// One row of the victor's table. It matches when both its roll test and its box test pass.
struct VictorRow {
    Natural natural;  // rows 1 to 4 test the natural die, the rest the total
    // Both ends are inclusive, and they are not read when natural is One or Twenty.
    std::int32_t minTotal;
    std::int32_t maxTotal;
    BoxNeeded box;
    std::string_view heading;  // bold, a paragraph of its own
    std::string_view sentence;
    // Inclusive ends of the victor's share, in percent of the loser's percentage: a share of 20
    // against a loser's 45% comes to 9%. Equal ends fix the share.
    std::int32_t min;
    std::int32_t max;
    SecondRoll check;
};

// Open ends of the total bands. A total outside them matches only through a natural one or twenty.
constexpr std::int32_t kLowestTotal = -999;
constexpr std::int32_t kHighestTotal = 999;

// The natural rows come first so that they beat the bands: a die of 1 with a bonus of 3 totals 4,
// yet takes a natural one row and not the 2 to 5 band. Rows that share a roll test differ in the
// box they need, so exactly one of each pair fits. Inserting or moving a row also changes the row
// numbers that VictorCasualtyTable returns.
constexpr std::array<VictorRow, 12> kVictorRows{{
    {Natural::One, 0, 0, BoxNeeded::Minus5Clear, "",
     "Roll again with -5 penalty.  If the result from the penalty is again 1 or below, the victor suffers "
     "100 % of loser's casualty percentage; 50% chance a commander has been lost. If this result is due to "
     "consecutive natural ones, the victor loses 110 % of the loser's percentage, and there is a 75% chance "
     "a commander (NPC) has been lost.",
     100, 100, SecondRoll::Minus5},
    {Natural::One, 0, 0, BoxNeeded::Minus5Checked, "Consecutive Natural Ones!",
     "If this result is due to consecutive natural ones, the victor loses 110 % of the loser's percentage, "
     "and there is a 75% chance a commander (NPC) has been lost.",
     110, 110, SecondRoll::Minus5},
    {Natural::Twenty, 0, 0, BoxNeeded::Plus5Clear, "",
     "Roll again with +5 bonus.  If the result is again 20 or above, the victor suffers 2% of loser's "
     "casualty percentage. If this result is due to consecutive natural twenties the victor suffers no "
     "casualties and receives a +1 modifier to next combat roll within three days.",
     2, 2, SecondRoll::Plus5},
    {Natural::Twenty, 0, 0, BoxNeeded::Plus5Checked, "Consecutive Natural Twenties!",
     "If this result is due to consecutive natural twenties the victor suffers no casualties and receives "
     "a +1 modifier to next combat roll within three days.",
     0, 0, SecondRoll::Plus5},
    {Natural::None, kLowestTotal, 1, BoxNeeded::Minus5Checked, "",
     "If the result from the penalty is again 1 or below, the victor suffers 100 % of loser's casualty "
     "percentage; 50% chance a commander has been lost.",
     100, 100, SecondRoll::None},
    {Natural::None, kLowestTotal, 1, BoxNeeded::Minus5Clear, "",
     "90% of loser's casualties, 25% chance a commander has been lost.", 90, 90, SecondRoll::None},
    {Natural::None, 2, 5, BoxNeeded::Either, "",
     "20% to 80% of loser's casualty percentage; 15% chance a commander (NPC) has been lost.", 20, 80,
     SecondRoll::None},
    {Natural::None, 6, 11, BoxNeeded::Either, "",
     "10% to 60% of loser's casualty percentage; 10% chance a commander (NPC) has been lost.", 10, 60,
     SecondRoll::None},
    {Natural::None, 12, 15, BoxNeeded::Either, "", "10% to 30% of loser's casualty percentage.", 10, 30,
     SecondRoll::None},
    {Natural::None, 16, 19, BoxNeeded::Either, "", "5% to 20% of loser's casualty percentage.", 5, 20,
     SecondRoll::None},
    {Natural::None, 20, kHighestTotal, BoxNeeded::Plus5Checked, "",
     "If the result is again 20 or above, the victor suffers 2% of loser's casualty percentage. ", 2, 2,
     SecondRoll::None},
    {Natural::None, 20, kHighestTotal, BoxNeeded::Plus5Clear, "", "5% of loser's casualty percentage. ", 5, 5,
     SecondRoll::None},
}};

// One past the last row number, counted from 1: 13 with twelve rows.
constexpr int kNoSentenceRow = static_cast<int>(kVictorRows.size()) + 1;

bool boxMatches(BoxNeeded box, bool plus5Checked, bool minus5Checked) {
    switch (box) {
        case BoxNeeded::Either:
            return true;
        case BoxNeeded::Plus5Checked:
            return plus5Checked;
        case BoxNeeded::Plus5Clear:
            return !plus5Checked;
        case BoxNeeded::Minus5Checked:
            return minus5Checked;
        case BoxNeeded::Minus5Clear:
            return !minus5Checked;
    }
    return false;
}

// Tests only the roll; the boxes are left to boxMatches. The arguments are 64 bits wide because a
// total less its bonus can leave the 32-bit range.
bool rollMatches(const VictorRow& row, std::int64_t total, std::int64_t naturalDie) {
    switch (row.natural) {
        case Natural::One:
            return naturalDie == 1;
        case Natural::Twenty:
            return naturalDie == 20;
        case Natural::None:
            return total >= row.minTotal && total <= row.maxTotal;
    }
    return false;
}

// A sentence and its document, made once: a simulation shows one on every
// battle.
struct ShownSentence {
    std::string text;
    SharedRichDocument document;
};

// The initializers run from left to right, so the text is taken from the document before the
// pointer is moved away. Swapping the two members would read through an emptied pointer.
ShownSentence showSentence(std::string_view heading, std::string_view sentence) {
    SharedRichDocument document = descriptionDocument(heading, sentence);
    return {rtfSentence(*document), std::move(document)};
}

// Outcome rows have no heading. This overload lets showSentences treat both tables alike.
std::string_view headingOf(const OutcomeRow& /*row*/) {
    return {};
}

std::string_view headingOf(const VictorRow& row) {
    return row.heading;
}

// Keeps the order of the rows, so that shown[i] belongs to rows[i]. The lookups rely on that
// shared index.
template <typename Row, std::size_t N>
std::array<ShownSentence, N> showSentences(const std::array<Row, N>& rows) {
    std::array<ShownSentence, N> shown;
    for (std::size_t i = 0; i < N; ++i) {
        shown[i] = showSentence(headingOf(rows[i]), rows[i].sentence);
    }
    return shown;
}

// One empty entry serves both tables, so a lookup without a matching row still has a lasting
// document to refer to.
const ShownSentence& noSentence() {
    static const ShownSentence shown = showSentence({}, {});
    return shown;
}

}  // namespace

SharedRichDocument descriptionDocument(std::string_view heading, std::string_view text) {
    RichDocument document;
    // Without a heading the text goes into the first paragraph, with no blank one above it.
    if (!heading.empty()) {
        document.appendText(heading, true);
        document.startParagraph();
    }
    document.appendText(text, false);
    return std::make_shared<const RichDocument>(std::move(document));
}

std::int32_t RollD20(RandomSource& random) {
    return RollRange(random, 1, 20);
}

// Both ends can be drawn. For 20 to 80 the width is 61, so a uniform value of 0.5 gives 30.5, an
// offset of 30 and a result of 50.
std::int32_t RollRange(RandomSource& random, std::int32_t lo, std::int32_t hi) {
    // Subtracts as doubles, since hi - lo may not fit in 32 bits.
    const double width = static_cast<double>(hi) - static_cast<double>(lo) + 1.0;
    // With lo <= hi the product is not negative, so truncation is its floor;
    // for a wide range it can round up to the width itself.
    const auto offset = static_cast<std::int64_t>(random.uniform() * width);
    return static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(lo) + offset, hi));
}

// The sentence and document returned refer to the static array, so a caller may keep them without
// copying. Zero and anything below it take the first row.
BattleOutcomeResult BattleOutcome(std::int32_t margin) {
    static const auto shown = showSentences(kOutcomeRows);
    for (std::size_t i = 0; i < kOutcomeRows.size(); ++i) {
        if (margin <= kOutcomeRows[i].maxMargin) {
            return {kOutcomeRows[i].percentage, shown[i].text, shown[i].document};
        }
    }
    return {kBeyondTablePercentage, noSentence().text, noSentence().document};
}

// A margin of 14 gives 2, and 25 or more gives 5.
std::int32_t CasualtyRollBonus(std::int32_t margin) {
    const std::int32_t bonus = margin / kBonusStep;
    return bonus > kMaxCasualtyRollBonus ? kMaxCasualtyRollBonus : bonus;
}

// The bonus must already include the adjustment for the checked boxes, or the natural die comes
// out wrong. A total of 8 with a bonus of 2 means a die of 6, which fits row 8 and sets 10 to 60.
// With the +5 box checked that bonus becomes 7, and a die of 14 totals 21, which fits row 11 and
// sets 2 to 2.
VictorCasualtyResult VictorCasualtyTable(std::int32_t total, std::int32_t bonus, bool plus5Checked,
                                         bool minus5Checked) {
    static const auto shown = showSentences(kVictorRows);
    // Widened before subtracting, so extreme typed values cannot wrap round to a false 1 or 20.
    const std::int64_t naturalDie = static_cast<std::int64_t>(total) - bonus;
    for (std::size_t i = 0; i < kVictorRows.size(); ++i) {
        const VictorRow& row = kVictorRows[i];
        if (rollMatches(row, total, naturalDie) && boxMatches(row.box, plus5Checked, minus5Checked)) {
            return {
                static_cast<int>(i) + 1, shown[i].text, shown[i].document, true, row.min, row.max, row.check};
        }
    }
    // No row fits, so setsRange is false and the zeros here are not a range to draw from.
    return {kNoSentenceRow, noSentence().text, noSentence().document, false, 0, 0, SecondRoll::None};
}

}  // namespace haldrim
