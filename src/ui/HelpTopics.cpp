#include "ui/HelpTopics.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/MainForm.h"

namespace haldrim {

namespace {

// The window's own numbers lie below 2000; the shipped catalogue's rows use
// 2001 and up. data/help/README.md lists them all.
constexpr int kArmyTab = 1000;
constexpr int kArmyName = 1001;
constexpr int kUnits = 1002;
constexpr int kTotals = 1003;
constexpr int kFirstCategory = 1010;
constexpr int kMiscFrame = 1030;
constexpr int kLoadArmy = 1040;
constexpr int kSaveArmy = 1041;
constexpr int kCombatTab = 1100;
constexpr int kTotalModifiers = 1101;
constexpr int kRollBattle = 1110;
constexpr int kRollAll = 1111;
constexpr int kDescription = 1120;
constexpr int kVictorRolls = 1130;
constexpr int kNaturalRolls = 1131;
constexpr int kUnitLosses = 1140;
constexpr int kApplyCasualties = 1141;
constexpr int kSimulate = 1150;

constexpr std::array kTopics{
    HelpTopic{kArmyTab, "rating.html"},
    HelpTopic{kArmyName, "rating.html#name"},
    HelpTopic{kUnits, "rating.html#units"},
    HelpTopic{kTotals, "rating.html#total"},
    HelpTopic{kFirstCategory + 0, "categories.html#discipline"},
    HelpTopic{kFirstCategory + 1, "categories.html#equipment"},
    HelpTopic{kFirstCategory + 2, "categories.html#armor-class"},
    HelpTopic{kFirstCategory + 3, "categories.html#base-attack"},
    HelpTopic{kFirstCategory + 4, "categories.html#leadership"},
    HelpTopic{kFirstCategory + 5, "categories.html#magic"},
    HelpTopic{kFirstCategory + 6, "ratio.html#experience"},
    HelpTopic{kFirstCategory + 7, "categories.html#move"},
    HelpTopic{kMiscFrame, "misc.html"},
    HelpTopic{kLoadArmy, "files.html#load"},
    HelpTopic{kSaveArmy, "files.html#save"},
    HelpTopic{kCombatTab, "battle.html"},
    HelpTopic{kTotalModifiers, "battle.html#modifiers"},
    HelpTopic{kRollBattle, "battle.html#roll"},
    HelpTopic{kRollAll, "battle.html#roll-all"},
    HelpTopic{kDescription, "battle.html#outcome"},
    HelpTopic{kVictorRolls, "battle.html#victor"},
    HelpTopic{kNaturalRolls, "naturals.html"},
    HelpTopic{kUnitLosses, "battle.html#losses"},
    HelpTopic{kApplyCasualties, "battle.html#apply"},
    HelpTopic{kSimulate, "simulation.html"},
    HelpTopic{2001, "misc.html#m2001"},
    HelpTopic{2002, "misc.html#m2002"},
    HelpTopic{2003, "misc.html#m2003"},
    HelpTopic{2004, "misc.html#m2004"},
    HelpTopic{2005, "misc.html#m2005"},
    HelpTopic{2006, "misc.html#m2006"},
    HelpTopic{2007, "misc.html#m2007"},
    HelpTopic{2008, "misc.html#m2008"},
    HelpTopic{2009, "misc.html#m2009"},
    HelpTopic{2010, "misc.html#m2010"},
    HelpTopic{2011, "misc.html#m2011"},
    HelpTopic{2012, "misc.html#m2012"},
    HelpTopic{2013, "misc.html#m2013"},
    HelpTopic{2014, "misc.html#m2014"},
    HelpTopic{2015, "misc.html#m2015"},
    HelpTopic{2016, "misc.html#m2016"},
    HelpTopic{2017, "misc.html#m2017"},
    HelpTopic{2018, "misc.html#m2018"},
    HelpTopic{2019, "misc.html#m2019"},
    HelpTopic{2020, "misc.html#m2020"},
    HelpTopic{2021, "misc.html#m2021"},
    HelpTopic{2022, "misc.html#m2022"},
};

}  // namespace

std::span<const HelpTopic> helpTopics() {
    return kTopics;
}

std::string_view helpPage(int topic) {
    const auto found = std::find_if(kTopics.begin(), kTopics.end(),
                                    [topic](const HelpTopic& t) { return t.number == topic; });
    return found != kTopics.end() ? found->page : kHelpContentsPage;
}

void assignHelpTopics(MainForm& form) {
    const std::pair<Control*, int> fixed[] = {
        {&form.FrameArmy, kArmyTab},
        {&form.txtArmyName, kArmyName},
        {&form.FrameUnits, kUnits},
        {&form.txtTotalNo, kUnits},
        {&form.txtTotal, kTotals},
        {&form.FrameMisc, kMiscFrame},
        {&form.cmdLoadArmy, kLoadArmy},
        {&form.cmdSaveArmy, kSaveArmy},
        {&form.FrameCombat, kCombatTab},
        {&form.txtTotalMod[0], kTotalModifiers},
        {&form.txtTotalMod[1], kTotalModifiers},
        {&form.FrameRollBattle, kRollBattle},
        {&form.cmdRollAll, kRollAll},
        {&form.FrameDescription, kDescription},
        {&form.Frame7, kVictorRolls},
        {&form.chkPlus5, kNaturalRolls},
        {&form.chkMinus5, kNaturalRolls},
        {&form.frmSideA, kUnitLosses},
        {&form.Frame8, kUnitLosses},
        {&form.cmdApplyCasualties[0], kApplyCasualties},
        {&form.cmdApplyCasualties[1], kApplyCasualties},
        {&form.cmdSimulate, kSimulate},
    };
    for (const auto& [control, topic] : fixed) {
        control->setHelpContextId(topic);
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        form.FrameCategory[static_cast<std::size_t>(c)].setHelpContextId(kFirstCategory + c);
    }
}

void showContextHelp(MainForm& form, const Control* focused) {
    const int topic = findHelpContext(focused);
    if (topic != 0) {
        form.platform.showHelpTopic(topic);
    }
}

}  // namespace haldrim
