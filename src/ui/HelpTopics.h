#pragma once

#include <span>
#include <string_view>

namespace haldrim {

class Control;
class MainForm;

inline constexpr std::string_view kHelpContentsPage = "index.html";

// The topic numbers the layouts give their frames and buttons, and those of
// the windows that are one topic as a whole.
namespace topic {

// The window's own numbers lie below 2000; the shipped catalogue's rows use
// 2001 and up. data/help/README.md lists them all.
inline constexpr int kArmyTab = 1000;
inline constexpr int kArmyName = 1001;
inline constexpr int kUnits = 1002;
inline constexpr int kTotals = 1003;
inline constexpr int kFirstCategory = 1010;
inline constexpr int kMiscFrame = 1030;
inline constexpr int kLoadArmy = 1040;
inline constexpr int kSaveArmy = 1041;
inline constexpr int kCombatTab = 1100;
inline constexpr int kTotalModifiers = 1101;
inline constexpr int kRollBattle = 1110;
inline constexpr int kRollAll = 1111;
inline constexpr int kDescription = 1120;
inline constexpr int kVictorRolls = 1130;
inline constexpr int kNaturalRolls = 1131;
inline constexpr int kUnitLosses = 1140;
inline constexpr int kApplyCasualties = 1141;
inline constexpr int kSimulate = 1150;
inline constexpr int kOddsWindow = 1200;
inline constexpr int kCampaignWindow = 1210;
inline constexpr int kBattleLogWindow = 1220;

}  // namespace topic

// A help topic: its number and the page, with an anchor where the topic is
// one section of a page.
struct HelpTopic {
    int number;
    std::string_view page;
};

// Every topic the help pages have, the window's own and the catalogue's.
std::span<const HelpTopic> helpTopics();

// The page of a topic; the contents page for a number without one.
std::string_view helpPage(int topic);

// F1: the topic of the focused control or of its nearest container with one;
// nothing when none of them has a number.
void showContextHelp(MainForm& form, const Control* focused);

}  // namespace haldrim
