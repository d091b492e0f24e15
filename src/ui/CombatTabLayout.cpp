/*
 * Describes the combat tab as tables of Placement rows and hands each table to place(), which sets
 * up the existing controls and creates the static labels. The tab is built from the roll frame at
 * the top left, the casualty frame below it, the description frame along the right and the
 * simulate button at the bottom. The two side frames lie inside the casualty frame and share one
 * function, called once for each side. Rows inside a frame count their positions from that frame's
 * corner, so moving a frame needs no change to its contents.
 */
#include "ui/CombatTabLayout.h"

#include <string_view>

#include "form/MainForm.h"

#include "battle/CombatTab.h"
#include "ui/HelpTopics.h"
#include "ui/LayoutRow.h"
#include "ui/LayoutTable.h"

namespace haldrim {

namespace {

constexpr std::string_view kSideATotalModifier = "Army Side A Total Modifier:";
constexpr std::string_view kSideBTotalModifier = "Army Side B Total Modifier:";
// Several captions share their name with a help topic number, such as this one and
// topic::kRollBattle. The topic:: qualifier in the tables is what tells the number from the text.
constexpr std::string_view kRollBattle = "Roll Battle";
constexpr std::string_view kRollForSideA = "Roll For Side A";
constexpr std::string_view kRollForSideB = "Roll For Side B";
constexpr std::string_view kSideAGets = "Side A Gets:";
constexpr std::string_view kSideBGets = "Side B Gets:";
constexpr std::string_view kWinner = "Winner:";
// Short pieces like this one stand between value controls, so that a row reads as a sentence:
// "Winner:", the side, "by", the margin, "points".
constexpr std::string_view kBy = "by";
constexpr std::string_view kPoints = "points";
constexpr std::string_view kRollAll = "Roll All";
constexpr std::string_view kDescriptionOfBattle = "Description of Battle";
constexpr std::string_view kLosersCasualties = "Loser's Casualties";
constexpr std::string_view kVictorsCasualties = "Victor's Casualties";
constexpr std::string_view kApplyCasualties = "Apply Casualties";
constexpr std::string_view kLosersCasualtiesIs = "Loser's Casualties: ";
constexpr std::string_view kPercent = "percent";
// The two literals are joined into one string, so the space at the end of the first is needed to
// keep "next" and "battle" apart.
constexpr std::string_view kNote =
    "Note: If the +5 or -5 box is checked, the victor must click reroll.  Uncheck these before the next "
    "battle";
constexpr std::string_view kVictorsCasualtyRoll = "Victor's Casualty Roll:";
constexpr std::string_view kRoll = "Roll";
constexpr std::string_view kWithBonus = "(with bonus:)";
constexpr std::string_view kPlus5 = "+5";
constexpr std::string_view kPlus5Tip = "Add +5 to roll";
constexpr std::string_view kMinus5 = "-5";
constexpr std::string_view kMinus5Tip = "Subtract -5 from roll";
constexpr std::string_view kVictorsCasualtiesRoll = "Victor's Casualties (Roll";
constexpr std::string_view kOfLosers = "% of loser's";
constexpr std::string_view kIs = "is";
constexpr std::string_view kPercentSign = "%";
constexpr std::string_view kUnitName = "Unit Name:";
constexpr std::string_view kHad = "Had:";
constexpr std::string_view kLoses = "Loses:";
constexpr std::string_view kSimulate = "Simulate N Battles";

using layout::box;
using layout::button;
using layout::kLabelHeight;
using layout::label;
// Right alignment makes the two modifier captions end next to their boxes: the first label ends at
// 120 + 2985 = 3105, which is 120 before its box at 3225.
constexpr Label::Alignment kRight = Label::Alignment::Right;

// The two modifiers stand above the roll frame, each over its side's result.
void layoutRollBattle(MainForm& form) {
    // The columns line up across the frame's edge because the frame starts at 120: the result
    // boxes at 3105 and 7425 inside it lie at 3225 and 7545 on the tab, exactly where the modifier
    // boxes are. The roll buttons are 375 high, not the 345 of button(), so their rectangles are
    // written out, but they keep its offset of 30 above the row, as in 270 for the row at 300.
    Frame& frame = form.FrameRollBattle;
    const Placement table[] = {
        {.parent = &form.FrameCombat,
         .rect = label(120, 120, 2985),
         .caption = kSideATotalModifier,
         .alignment = kRight},
        {.control = &form.txtTotalMod[0], .rect = box(3225, 120, 735), .topic = topic::kTotalModifiers},
        {.parent = &form.FrameCombat,
         .rect = label(4560, 120, 2865),
         .caption = kSideBTotalModifier,
         .alignment = kRight},
        {.control = &form.txtTotalMod[1], .rect = box(7545, 120, 735), .topic = topic::kTotalModifiers},
        {.control = &frame,
         .rect = {120, 540, 8775, 1320},
         .caption = kRollBattle,
         .topic = topic::kRollBattle},
        {.control = &form.cmdRoll[0], .rect = {120, 270, 1695, 375}, .caption = kRollForSideA},
        {.parent = &frame, .rect = label(1935, 300, 1110), .caption = kSideAGets},
        {.control = &form.txtResult[0], .rect = box(3105, 300, 735)},
        {.control = &form.cmdRoll[1], .rect = {4440, 270, 1695, 375}, .caption = kRollForSideB},
        {.parent = &frame, .rect = label(6255, 300, 1110), .caption = kSideBGets},
        {.control = &form.txtResult[1], .rect = box(7425, 300, 735)},
        {.parent = &frame, .rect = label(1935, 780, 735), .caption = kWinner},
        {.control = &form.lblWinner, .rect = label(2700, 780, 855), .bold = true},
        {.parent = &frame, .rect = label(3615, 780, 255), .caption = kBy},
        {.control = &form.lblWinBy, .rect = label(3900, 780, 735), .bold = true},
        {.parent = &frame, .rect = label(4695, 780, 735), .caption = kPoints},
        {.control = &form.cmdRollAll,
         .rect = {120, 750, 1695, 375},
         .caption = kRollAll,
         .topic = topic::kRollAll},
    };
    // The table lives only for this call; place() has to finish with it before the function
    // returns, as it is handed over as a span.
    place(form, table);
}

void layoutDescription(MainForm& form) {
    // The frame starts 120 to the right of the roll frame, which ends at 120 + 8775 = 8895. Each
    // caption touches its box, 270 + 255 = 525 and 4440 + 255 = 4695, and the first box ends at
    // 4320, 120 above the second caption. A change to one height therefore shifts everything below
    // it.
    Frame& frame = form.FrameDescription;
    const Placement table[] = {
        {.control = &frame,
         .rect = {9015, 120, 3240, 8655},
         .caption = kDescriptionOfBattle,
         .topic = topic::kDescription},
        {.parent = &frame, .rect = {120, 270, 3000, kLabelHeight}, .caption = kLosersCasualties},
        {.control = &form.txtBattleResults, .rect = {120, 525, 3000, 3795}},
        {.parent = &frame, .rect = {120, 4440, 3000, kLabelHeight}, .caption = kVictorsCasualties},
        {.control = &form.txtVictorDesc, .rect = {120, 4695, 3000, 3795}},
    };
    place(form, table);
}

// Three rows above the side frames: the loser's percentage, the victor's
// roll with its bonus and the +5/-5 boxes under their note, and the victor's
// share and percentage.
void layoutCasualtyRolls(MainForm& form) {
    Frame& frame = form.Frame7;
    // These columns depend on each other. Captions end at 120 + 2055 = 2175, 60 before the values,
    // and the range label in the third row, 855 wide from 2235, ends exactly at kRollLeft. A wider
    // range label would run under the Roll button.
    constexpr float kCaptionWidth = 2055;
    constexpr float kValueLeft = 2235;
    constexpr float kRollLeft = 3090;
    // The rows are 480 apart, at 360, 840 and 1320. The note is two lines high and ends at 270 +
    // 570 = 840, where the row of the check boxes begins. The third row ends at 1605, which leaves
    // room above the side frames at 1800.
    const Placement table[] = {
        {.control = &frame,
         .rect = {120, 2040, 8775, 5895},
         .caption = kApplyCasualties,
         .topic = topic::kVictorRolls},
        {.parent = &frame, .rect = label(120, 360, kCaptionWidth), .caption = kLosersCasualtiesIs},
        {.control = &form.txtLoserCasualty, .rect = box(kValueLeft, 360, 615)},
        {.parent = &frame, .rect = label(2910, 360, 735), .caption = kPercent},
        {.parent = &frame, .rect = {3840, 270, 4815, 570}, .caption = kNote},

        {.parent = &frame, .rect = label(120, 840, kCaptionWidth), .caption = kVictorsCasualtyRoll},
        {.control = &form.txtVictorCasRoll, .rect = box(kValueLeft, 840, 615)},
        {.control = &form.cmdRollCasualty, .rect = button(kRollLeft, 840, 615), .caption = kRoll},
        {.parent = &frame, .rect = label(3825, 840, 1155), .caption = kWithBonus},
        {.control = &form.txtCasRollBonus, .rect = box(4980, 840, 615)},
        {.control = &form.chkPlus5,
         .rect = box(5775, 840, 735),
         .caption = kPlus5,
         .tip = kPlus5Tip,
         .topic = topic::kNaturalRolls},
        {.control = &form.chkMinus5,
         .rect = box(6570, 840, 735),
         .caption = kMinus5,
         .tip = kMinus5Tip,
         .topic = topic::kNaturalRolls},

        {.parent = &frame, .rect = label(120, 1320, kCaptionWidth), .caption = kVictorsCasualtiesRoll},
        {.control = &form.lblCasRange, .rect = label(kValueLeft, 1320, 855)},
        {.control = &form.cmdRollVictorCas, .rect = button(kRollLeft, 1320, 615), .caption = kRoll},
        {.control = &form.txtVictorCasPercent, .rect = box(3825, 1320, 615)},
        {.parent = &frame, .rect = label(4500, 1320, 1035), .caption = kOfLosers},
        {.control = &form.lblLoserPercent, .rect = label(5535, 1320, 735)},
        {.parent = &frame, .rect = label(6330, 1320, 255), .caption = kIs},
        {.control = &form.txtVictorCas, .rect = box(6645, 1320, 735)},
        {.parent = &frame, .rect = label(7440, 1320, 255), .caption = kPercentSign},
    };
    place(form, table);
}

// Rows 8 * side to 8 * side + 7 of the loss columns, in the side's frame.
void layoutSide(MainForm& form, Frame& frame, std::string_view caption, float left, int side) {
    const Placement heading[] = {
        {.control = &frame,
         .rect = {left, 1800, 4215, 3855},
         .caption = caption,
         .topic = topic::kUnitLosses},
        {.parent = &frame, .rect = {120, 240, 1695, kLabelHeight}, .caption = kUnitName},
        {.parent = &frame, .rect = {2040, 240, 855, kLabelHeight}, .caption = kHad},
        {.parent = &frame, .rect = {3120, 240, 855, kLabelHeight}, .caption = kLoses},
    };
    place(form, heading);
    for (int k = 0; k < kUnitRows; ++k) {
        // Both sides share the control arrays, with side 1 following side 0. With eight rows a
        // side, the third row of side 1 has k = 2, so i = 10 and top = 480 + 720 = 1200.
        const int i = kUnitRows * side + k;
        const float top = 480.0F + 360.0F * static_cast<float>(k);
        const Placement row[] = {
            {.control = &form.txtAName[i], .rect = box(120, top, 1695)},
            {.control = &form.txtANum[i], .rect = box(2040, top, 855)},
            {.control = &form.txtLoses[i], .rect = box(3120, top, 855)},
        };
        place(form, row);
    }
    // The button sits under the last unit row, which starts at 480 + 7 * 360 = 3000 and ends at
    // 3285. A ninth row would start at 3360, right where the button is, so more rows mean moving
    // the button and enlarging the frame. Its right edge, 2280 + 1695 = 3975, matches that of the
    // last column.
    const Placement apply[] = {
        {.control = &form.cmdApplyCasualties[side],
         .rect = {2280, 3360, 1695, 375},
         .caption = kApplyCasualties,
         .topic = topic::kApplyCasualties},
    };
    place(form, apply);
}

}  // namespace

void layoutCombatTab(MainForm& form) {
    layoutRollBattle(form);
    layoutDescription(form);
    layoutCasualtyRolls(form);
    // The last argument selects the unit rows and the apply button, so it must agree with the
    // frame and the name given. The left edges 120 and 4440 leave 105 between the frames, each
    // 4215 wide.
    layoutSide(form, form.frmSideA, kSideNames[0], 120, 0);
    layoutSide(form, form.Frame8, kSideNames[1], 4440, 1);
    const Placement simulate[] = {
        {.control = &form.cmdSimulate,
         .rect = {120, 8040, 2175, 495},
         .caption = kSimulate,
         .topic = topic::kSimulate},
    };
    place(form, simulate);
}

}  // namespace haldrim
