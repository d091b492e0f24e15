/*
 * Links help topic numbers to pages of the help and opens the right topic for the focused control.
 * One constant table serves both the full listing and the lookup of a single page. Context help
 * works in numbers only: it finds the number that applies to the control and passes it to the
 * form's help object.
 */
#include "ui/HelpTopics.h"

#include <algorithm>
#include <array>
#include <utility>

#include "form/MainForm.h"

namespace haldrim {

namespace {

// The rows may stand in any order, since the lookup goes through them one by one, but a number
// should occur once: for a repeated number only the first row is found. The array's size follows
// from the rows, so adding one needs no other change here.
constexpr std::array kTopics{
    HelpTopic{topic::kArmyTab, "rating.html"},
    HelpTopic{topic::kArmyName, "rating.html#name"},
    HelpTopic{topic::kUnits, "rating.html#units"},
    HelpTopic{topic::kTotals, "rating.html#total"},
    HelpTopic{topic::kFirstCategory + 0, "categories.html#discipline"},
    HelpTopic{topic::kFirstCategory + 1, "categories.html#equipment"},
    HelpTopic{topic::kFirstCategory + 2, "categories.html#armor-class"},
    HelpTopic{topic::kFirstCategory + 3, "categories.html#base-attack"},
    HelpTopic{topic::kFirstCategory + 4, "categories.html#leadership"},
    HelpTopic{topic::kFirstCategory + 5, "categories.html#magic"},
    HelpTopic{topic::kFirstCategory + 6, "ratio.html#experience"},
    HelpTopic{topic::kFirstCategory + 7, "categories.html#move"},
    HelpTopic{topic::kMiscFrame, "misc.html"},
    HelpTopic{topic::kLoadArmy, "files.html#load"},
    HelpTopic{topic::kSaveArmy, "files.html#save"},
    HelpTopic{topic::kCombatTab, "battle.html"},
    HelpTopic{topic::kTotalModifiers, "battle.html#modifiers"},
    HelpTopic{topic::kRollBattle, "battle.html#roll"},
    HelpTopic{topic::kRollAll, "battle.html#roll-all"},
    HelpTopic{topic::kDescription, "battle.html#outcome"},
    HelpTopic{topic::kVictorRolls, "battle.html#victor"},
    HelpTopic{topic::kNaturalRolls, "naturals.html"},
    HelpTopic{topic::kUnitLosses, "battle.html#losses"},
    HelpTopic{topic::kApplyCasualties, "battle.html#apply"},
    HelpTopic{topic::kSimulate, "simulation.html"},
    HelpTopic{topic::kOddsWindow, "odds.html#window"},
    HelpTopic{topic::kCampaignWindow, "campaign.html"},
    HelpTopic{topic::kBattleLogWindow, "battlelog.html"},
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
    // The span refers to the table itself, which exists for the whole run, so callers may keep it.
    return kTopics;
}

// An unknown number is no error: 1141 gives "battle.html#apply", while 1500, which has no row,
// gives the contents page.
std::string_view helpPage(int topic) {
    const auto found = std::find_if(kTopics.begin(), kTopics.end(),
                                    [topic](const HelpTopic& t) { return t.number == topic; });
    return found != kTopics.end() ? found->page : kHelpContentsPage;
}

void showContextHelp(MainForm& form, const Control* focused) {
    const int topic = findHelpContext(focused);
    // Zero means that no topic was found; without this test it would be passed on as if it were a
    // topic number.
    if (topic != 0) {
        form.help.showHelpTopic(topic);
    }
}

}  // namespace haldrim
