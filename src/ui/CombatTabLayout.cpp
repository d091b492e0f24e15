#include "ui/CombatTabLayout.h"

#include <string_view>

#include "core/MainForm.h"
#include "ui/LayoutRow.h"

namespace haldrim {

namespace {

constexpr std::string_view kSideATotalModifier = "Army Side A Total Modifier:";
constexpr std::string_view kSideBTotalModifier = "Army Side B Total Modifier:";
constexpr std::string_view kRollBattle = "Roll Battle";
constexpr std::string_view kRollForSideA = "Roll For Side A";
constexpr std::string_view kRollForSideB = "Roll For Side B";
constexpr std::string_view kSideAGets = "Side A Gets:";
constexpr std::string_view kSideBGets = "Side B Gets:";
constexpr std::string_view kWinner = "Winner:";
constexpr std::string_view kBy = "by";
constexpr std::string_view kPoints = "points";
constexpr std::string_view kRollAll = "Roll All";
constexpr std::string_view kDescriptionOfBattle = "Description of Battle";
constexpr std::string_view kLosersCasualties = "Loser's Casualties";
constexpr std::string_view kVictorsCasualties = "Victor's Casualties";
constexpr std::string_view kApplyCasualties = "Apply Casualties";
constexpr std::string_view kLosersCasualtiesIs = "Loser's Casualties: ";
constexpr std::string_view kPercent = "percent";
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
constexpr std::string_view kSideA = "Side A";
constexpr std::string_view kSideB = "Side B";
constexpr std::string_view kUnitName = "Unit Name:";
constexpr std::string_view kHad = "Had:";
constexpr std::string_view kLoses = "Loses:";
constexpr std::string_view kSimulate = "Simulate N Battles";

using layout::addLabel;
using layout::box;
using layout::button;
using layout::kLabelHeight;
using layout::label;

// The two modifiers stand above the roll frame, each over its side's result.
void layoutRollBattle(MainForm& form) {
    addLabel(form, form.FrameCombat, kSideATotalModifier, label(120, 120, 2985))
        .setAlignment(Label::Alignment::Right);
    form.txtTotalMod[0].setGeometry(box(3225, 120, 735));
    addLabel(form, form.FrameCombat, kSideBTotalModifier, label(4560, 120, 2865))
        .setAlignment(Label::Alignment::Right);
    form.txtTotalMod[1].setGeometry(box(7545, 120, 735));

    Frame& frame = form.FrameRollBattle;
    frame.setCaption(kRollBattle);
    frame.setGeometry({120, 540, 8775, 1320});
    form.cmdRoll[0].setCaption(kRollForSideA);
    form.cmdRoll[0].setGeometry({120, 270, 1695, 375});
    addLabel(form, frame, kSideAGets, label(1935, 300, 1110));
    form.txtResult[0].setGeometry(box(3105, 300, 735));
    form.cmdRoll[1].setCaption(kRollForSideB);
    form.cmdRoll[1].setGeometry({4440, 270, 1695, 375});
    addLabel(form, frame, kSideBGets, label(6255, 300, 1110));
    form.txtResult[1].setGeometry(box(7425, 300, 735));

    addLabel(form, frame, kWinner, label(1935, 780, 735));
    form.lblWinner.setGeometry(label(2700, 780, 855));
    form.lblWinner.setBold(true);
    addLabel(form, frame, kBy, label(3615, 780, 255));
    form.lblWinBy.setGeometry(label(3900, 780, 735));
    form.lblWinBy.setBold(true);
    addLabel(form, frame, kPoints, label(4695, 780, 735));
    form.cmdRollAll.setCaption(kRollAll);
    form.cmdRollAll.setGeometry({120, 750, 1695, 375});
}

void layoutDescription(MainForm& form) {
    Frame& frame = form.FrameDescription;
    frame.setCaption(kDescriptionOfBattle);
    frame.setGeometry({9015, 120, 3240, 8655});
    addLabel(form, frame, kLosersCasualties, {120, 270, 3000, kLabelHeight});
    form.txtBattleResults.setGeometry({120, 525, 3000, 3795});
    addLabel(form, frame, kVictorsCasualties, {120, 4440, 3000, kLabelHeight});
    form.txtVictorDesc.setGeometry({120, 4695, 3000, 3795});
}

// Three rows above the side frames: the loser's percentage, the victor's
// roll with its bonus and the +5/-5 boxes under their note, and the victor's
// share and percentage.
void layoutCasualtyRolls(MainForm& form) {
    Frame& frame = form.Frame7;
    frame.setCaption(kApplyCasualties);
    frame.setGeometry({120, 2040, 8775, 5895});
    constexpr float kCaptionWidth = 2055;
    constexpr float kValueLeft = 2235;
    constexpr float kRollLeft = 3090;

    addLabel(form, frame, kLosersCasualtiesIs, label(120, 360, kCaptionWidth));
    form.txtLoserCasualty.setGeometry(box(kValueLeft, 360, 615));
    addLabel(form, frame, kPercent, label(2910, 360, 735));
    addLabel(form, frame, kNote, {3840, 270, 4815, 570});

    addLabel(form, frame, kVictorsCasualtyRoll, label(120, 840, kCaptionWidth));
    form.txtVictorCasRoll.setGeometry(box(kValueLeft, 840, 615));
    form.cmdRollCasualty.setCaption(kRoll);
    form.cmdRollCasualty.setGeometry(button(kRollLeft, 840, 615));
    addLabel(form, frame, kWithBonus, label(3825, 840, 1155));
    form.txtCasRollBonus.setGeometry(box(4980, 840, 615));
    form.chkPlus5.setCaption(kPlus5);
    form.chkPlus5.setToolTip(std::string(kPlus5Tip));
    form.chkPlus5.setGeometry(box(5775, 840, 735));
    form.chkMinus5.setCaption(kMinus5);
    form.chkMinus5.setToolTip(std::string(kMinus5Tip));
    form.chkMinus5.setGeometry(box(6570, 840, 735));

    addLabel(form, frame, kVictorsCasualtiesRoll, label(120, 1320, kCaptionWidth));
    form.lblCasRange.setGeometry(label(kValueLeft, 1320, 855));
    form.cmdRollVictorCas.setCaption(kRoll);
    form.cmdRollVictorCas.setGeometry(button(kRollLeft, 1320, 615));
    form.txtVictorCasPercent.setGeometry(box(3825, 1320, 615));
    addLabel(form, frame, kOfLosers, label(4500, 1320, 1035));
    form.lblLoserPercent.setGeometry(label(5535, 1320, 735));
    addLabel(form, frame, kIs, label(6330, 1320, 255));
    form.txtVictorCas.setGeometry(box(6645, 1320, 735));
    addLabel(form, frame, kPercentSign, label(7440, 1320, 255));
}

// Rows 8 * side to 8 * side + 7 of the loss columns, in the side's frame.
void layoutSide(MainForm& form, Frame& frame, std::string_view caption, float left, int side) {
    frame.setCaption(caption);
    frame.setGeometry({left, 1800, 4215, 3855});
    addLabel(form, frame, kUnitName, {120, 240, 1695, kLabelHeight});
    addLabel(form, frame, kHad, {2040, 240, 855, kLabelHeight});
    addLabel(form, frame, kLoses, {3120, 240, 855, kLabelHeight});
    for (int k = 0; k < kUnitRows; ++k) {
        const int i = kUnitRows * side + k;
        const float top = 480.0F + 360.0F * static_cast<float>(k);
        form.txtAName[i].setGeometry(box(120, top, 1695));
        form.txtANum[i].setGeometry(box(2040, top, 855));
        form.txtLoses[i].setGeometry(box(3120, top, 855));
    }
    form.cmdApplyCasualties[side].setCaption(kApplyCasualties);
    form.cmdApplyCasualties[side].setGeometry({2280, 3360, 1695, 375});
}

}  // namespace

void layoutCombatTab(MainForm& form) {
    layoutRollBattle(form);
    layoutDescription(form);
    layoutCasualtyRolls(form);
    layoutSide(form, form.frmSideA, kSideA, 120, 0);
    layoutSide(form, form.Frame8, kSideB, 4440, 1);
    form.cmdSimulate.setCaption(kSimulate);
    form.cmdSimulate.setGeometry({120, 8040, 2175, 495});
}

}  // namespace haldrim
