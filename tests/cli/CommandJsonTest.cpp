/*
 * Checks that the --json output of the commands has the expected structure and agrees with their
 * text output. Each row of kCases gives a command line, a shape for its JSON, and patterns that
 * pick figures out of the text and name where the same figures stand in the JSON. The first test
 * runs each row twice, once as text and once with --json, and compares the two through shapeFaults
 * and expectShown. The helpers above the table build shapes and patterns from shared pieces, so a
 * change to one piece reaches all the cases that use it. A second test sends names made of unusual
 * characters through an army file and back out of the JSON.
 */
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "CommandLineFixture.h"
#include "JsonReading.h"
#include "ShownFigures.h"

#include "core/Windows1252.h"

namespace haldrim::test {
namespace {

// The rows of kCases fill these members by position, so a new member in the middle shifts the
// values after it.
struct CommandCase {
    const char* name;
    std::vector<std::string> arguments;  // after the command's two army files
    bool stopped = false;                // by Ctrl+C once the first battles are fought
    // A copy of the document's structure with type names in place of values. An array pairs the
    // shape of an item with a length, as in ["number",2] for the two ends of an interval. Where
    // the length can vary it is left out, as in [["number",2]].
    Json shape;
    std::vector<Shown> shown;
};

// Adds keys at the top level only, and a key found in both takes the value from more. The shape is
// a copy, so the shared constants stay as they are.
Json withKeys(Json shape, const Json& more) {
    for (const auto& [key, value] : more.items()) {
        shape[key] = value;
    }
    return shape;
}

// These constants are built at program start in the order they are written. A shape must therefore
// stand above the shapes and cases that use it, or they would copy an object not yet built.
const Json kRatingSide = Json::parse(
    R"({"name":"string","totalNo":"integer","ratioBonus":"integer","levelBonus":"integer","totalMod":"integer"})");
const Json kSimulationSide = Json::parse(R"({"winsPercent":"number","winsPercentCi95":["number",2],
    "averageCasualties":"number","averageCasualtiesCi95":["number",2]})");
// The share of ties belongs to neither side, so it is added at the top level beside the two side
// objects.
const Json kSimulation =
    withKeys(Json{{"battles", "integer"}, {"sideA", kSimulationSide}, {"sideB", kSimulationSide}},
             Json::parse(R"({"tiesPercent":"number","tiesPercentCi95":["number",2]})"));
// The arrays of length 8 have one entry for each unit slot of an army, including the slots the
// test armies leave unfilled.
const Json kOddsSide = Json::parse(R"({"winsPercent":"number","averageCasualties":"number",
    "expectedLosses":["number",8],"casualtyPercentiles":{"10":"number","50":"number","90":"number"},
    "casualtySd":"number","atLeast":[["number",2]],
    "lossPercentiles":[{"10":"integer","50":"integer","90":"integer"},8]})");
// With --more-than-a and --more-than-b, odds answers just this question, so the shape replaces the
// full odds document instead of adding to it.
const Json kMoreThanSide = Json::parse(R"({"moreThanPercent":"number","chancePercent":"number"})");
const Json kFightSide = Json::parse(R"({"name":"string","total":"string","die":"integer or null",
    "result":"integer","applied":"boolean","units":[{"name":"string","had":"integer","losses":"integer"},8]})");
// secondVictorRoll may be null, so the shape alone does not show that a second roll is ever
// reported. The case with seed 13 reads one from the text.
const Json kFightRest = Json::parse(R"({"winSide":"integer","margin":"integer","outcome":"string",
    "outcomeEmphasis":"string","loserCasualties":"integer","casualtyRollBonus":"integer","victorRoll":"integer",
    "natural":"string","secondVictorRoll":"integer or null","victorShare":"integer","victorCasualties":"number",
    "victorDescription":"string"})");
// Campaigns of up to four battles.
const Json kCampaignSide = Json::parse(R"({"name":"string","lastStandingPercent":"number",
    "lastStandingPercentCi95":["number",2],"standingAfterPercent":["number",4],
    "standingAfterPercentCi95":[["number",2],4],
    "units":[{"name":"string","soldiers":"integer","averageSurvivors":"number",
              "averageSurvivorsCi95":["number",2]},8],
    "breakAtPercent":"number","withdraw":"string",
    "endedBy":{"annihilated":"integer","broken":"integer","withdrew":"integer","bothFell":"integer","cap":"integer"},
    "survivorPercentiles":{"p10":"number","median":"number","p90":"number"}})");
// The lengths of 4 follow from --max-battles 4, which both campaign cases pass, and another cap
// would need another shape. The breakAtPercent at the top level is there because the cases never
// give the sides different break points.
const Json kCampaign =
    withKeys(Json::parse(R"({"campaigns":"integer","maxBattles":"integer","breakAtPercent":"number"})"),
             withKeys(Json{{"sideA", kCampaignSide}, {"sideB", kCampaignSide}},
                      Json::parse(R"({"neitherPercent":"number","neitherPercentCi95":["number",2],
    "bothFellPercent":"number","bothFellPercentCi95":["number",2],
    "capReachedPercent":"number","capReachedPercentCi95":["number",2],
    "averageBattles":"number","averageBattlesCi95":["number",2],
    "endedAfterPercent":["number",4],"endedAfterPercentCi95":[["number",2],4]})")));

// The capture groups of a pattern pair up, in order, with the JSON pointers listed after it.
// Adding a group without its pointer would shift the pairs that follow.
const std::vector<Shown> kSimulationShown = {
    {R"(\nSide A\n   Wins: ([\d.]+)% of the time\n   Average casualties: ([\d.]+)%\n)",
     {{"/sideA/winsPercent", 1}, {"/sideA/averageCasualties", 1}}},
    {R"(\nSide B\n   Wins: ([\d.]+)% of the time\n   Average casualties: ([\d.]+)%\n)",
     {{"/sideB/winsPercent", 1}, {"/sideB/averageCasualties", 1}}},
    {R"(\nTied:\n   ([\d.]+)% of the time\n)", {{"/tiesPercent", 1}}},
};

// Holds what any fight prints. The line about a natural roll is not always there, so the case that
// has one joins its own pattern to this list.
std::vector<Shown> fightShown() {
    std::vector<Shown> shown = {
        {R"(^(.+) \(Side A\) against (.+) \(Side B\)\n)", {{"/sideA/name"}, {"/sideB/name"}}},
        {R"(\nSide . won by (\d+)\.\n  (.+)\nLoser's casualties \(Side .\): (\d+)%\n)",
         {{"/margin"}, {"/outcome"}, {"/loserCasualties"}}},
        {R"(\nVictor's roll: (-?\d+) \(die \d+, bonus ([+-]?\d+)\))",
         {{"/victorRoll"}, {"/casualtyRollBonus"}}},
        {R"(\nVictor's share: (\d+)% of the loser's casualties\n)", {{"/victorShare"}}},
        {R"(\nVictor's casualties \(Side .\): ([\d.]+)%\n)", {{"/victorCasualties", kAsFloat}}},
    };
    // The loop variable is a std::string so that "/side" + side joins text. With the bare literals
    // of the list it would try to add two pointers, which does not compile.
    for (const std::string side : {"A", "B"}) {
        const std::string at = "/side" + side;
        // The first literal holds a real line break and the raw one the regex escape \n. Both
        // match the same character, so the two styles can be mixed in one pattern.
        shown.push_back({"\nSide " + side + R"(: die (\d+) \+ total (\S+) = (\d+)\n)",
                         {{at + "/die"}, {at + "/total"}, {at + "/result"}}});
        // The pattern expects two units because each test army has two. The text names the losses
        // before the original strength, so the pointers list losses before had, the reverse of
        // their order in kFightSide.
        shown.push_back(
            {R"(\nLosses of .+ \(Side )" + side + R"(\):\n  (.+): (\d+) of (\d+)\n  (.+): (\d+) of (\d+)\n)",
             {{at + "/units/0/name"},
              {at + "/units/0/losses"},
              {at + "/units/0/had"},
              {at + "/units/1/name"},
              {at + "/units/1/losses"},
              {at + "/units/1/had"}}});
    }
    return shown;
}

// Pointers with a # belong to the rows of a table: the # stands for the row's place, and the last
// member, "After battle", names the heading the rows follow.
std::vector<Shown> campaignShown() {
    std::vector<Shown> shown = {
        {R"(\nNeither side: ([\d.]+) % \(both fell in the same battle ([\d.]+) %, both still standing after \d+ battles ([\d.]+) %\)\n)",
         {{"/neitherPercent", 1}, {"/bothFellPercent", 1}, {"/capReachedPercent", 1}}},
        {R"(\nAverage number of battles: ([\d.]+)\n)", {{"/averageBattles", 1}}},
        {R"( +\d+ +([\d.]+) % +([\d.]+) % +([\d.]+) %\n)",
         {{"/endedAfterPercent/#", 1},
          {"/sideA/standingAfterPercent/#", 1},
          {"/sideB/standingAfterPercent/#", 1}},
         "After battle"},
    };
    for (const std::string side : {"A", "B"}) {
        const std::string at = "/side" + side;
        shown.push_back({"\nSide " + side + R"( \((.+)\) is left standing: ([\d.]+) %\n)",
                         {{at + "/name"}, {at + "/lastStandingPercent", 1}}});
        // The line break straight after the closing bracket keeps this from matching the "is left
        // standing" line, which also begins with the side and the army's name.
        shown.push_back(
            {"\nSide " + side + R"( \(.+\)\n   (.+): (\d+), then ([\d.]+)\n   (.+): (\d+), then ([\d.]+)\n)",
             {{at + "/units/0/name"},
              {at + "/units/0/soldiers"},
              {at + "/units/0/averageSurvivors", 1},
              {at + "/units/1/name"},
              {at + "/units/1/soldiers"},
              {at + "/units/1/averageSurvivors", 1}}});
    }
    return shown;
}

// Works on a copy of the first list, so kSimulationShown can serve both the full and the stopped
// simulation.
std::vector<Shown> joined(std::vector<Shown> shown, const std::vector<Shown>& more) {
    shown.insert(shown.end(), more.begin(), more.end());
    return shown;
}

// Text and JSON come from separate runs, so a case with dice must carry a seed or its figures
// would differ between the two. Stopped cases ask for more battles or campaigns than get fought,
// and their shapes gain "stopped" and the number asked for. In the stopped campaign, /campaigns is
// checked twice because the text names that count in two places. The odds patterns spell out unit
// names and strengths, such as "Pikemen: 200", which must agree with the armies in SetUp.
const CommandCase kCases[] = {
    {"rate",
     {},
     false,
     withKeys(Json{{"sideA", kRatingSide}, {"sideB", kRatingSide}}, Json{{"ratioText", "string"}}),
     {
         {R"(\nArmy +(.+?)  +(.+)\n)", {{"/sideA/name"}, {"/sideB/name"}}},
         {R"(\nSoldiers +(\S+) +(\S+)\n)", {{"/sideA/totalNo"}, {"/sideB/totalNo"}}},
         {R"(\nTroop ratio bonus +(\S+) +(\S+)\n)", {{"/sideA/ratioBonus"}, {"/sideB/ratioBonus"}}},
         {R"(\nExperience bonus +(\S+) +(\S+)\n)", {{"/sideA/levelBonus"}, {"/sideB/levelBonus"}}},
         {R"(\nTotal modifier +(\S+) +(\S+)\n)", {{"/sideA/totalMod"}, {"/sideB/totalMod"}}},
         {R"(\nTroop ratio on the army tab of Side A: (.+)\n)", {{"/ratioText"}}},
     }},
    {"simulate", {"-n", "2000", "--seed", "7"}, false, kSimulation, kSimulationShown},
    {"simulate",
     {"-n", "10000", "--seed", "7"},
     true,
     withKeys(kSimulation, Json::parse(R"({"stopped":"boolean","battlesAsked":"integer"})")),
     joined(kSimulationShown,
            {{R"(^Stopped after (\d+) of (\d+) battles\.\n)", {{"/battles"}, {"/battlesAsked"}}}})},
    {"odds",
     {},
     false,
     withKeys(
         Json{{"sideA", kOddsSide}, {"sideB", kOddsSide}},
         Json::parse(R"({"tiesPercent":"number","margins":[["number",2]],"loserCasualties":[["number",2]],
                  "victorCasualties":[["number",2]],"casualtiesA":[["number",2]],"casualtiesB":[["number",2]]})")),
     {
         {R"(\nSide A wins ([\d.]+) %, expected casualties ([\d.]+) %\n)",
          {{"/sideA/winsPercent", 3}, {"/sideA/averageCasualties", 3}}},
         {R"(\nSide B wins ([\d.]+) %, expected casualties ([\d.]+) %\n)",
          {{"/sideB/winsPercent", 3}, {"/sideB/averageCasualties", 3}}},
         {R"(\n    Pikemen: 200, then ([\d.]+)\n    Archers: 90, then ([\d.]+)\n)",
          {{"/sideA/expectedLosses/0", 2}, {"/sideA/expectedLosses/1", 2}}},
         {R"(\n    Spearmen: 150, then ([\d.]+)\n    Riders: 60, then ([\d.]+)\n)",
          {{"/sideB/expectedLosses/0", 2}, {"/sideB/expectedLosses/1", 2}}},
         {R"(\nTie ([\d.]+) %\n)", {{"/tiesPercent", 3}}},
         {R"(\n  (\d+)\t([\d.]+) %)", {{"/margins/#/0"}, {"/margins/#/1", 3}}, "Margin\tchance"},
         {R"(\n  (\d+)\t([\d.]+) %)",
          {{"/loserCasualties/#/0"}, {"/loserCasualties/#/1", 3}},
          "Loser's casualties (%)\tchance"},
     }},
    {"odds",
     {"--more-than-a", "33", "--more-than-b", "12.5"},
     false,
     Json{{"sideA", kMoreThanSide}, {"sideB", kMoreThanSide}},
     {
         {R"(^Chance that Side A loses more than ([\d.]+) % of its soldiers: ([\d.]+) %\n)",
          {{"/sideA/moreThanPercent", 2}, {"/sideA/chancePercent", 3}}},
         {R"(\nChance that Side B loses more than ([\d.]+) % of its soldiers: ([\d.]+) %\n$)",
          {{"/sideB/moreThanPercent", 2}, {"/sideB/chancePercent", 3}}},
     }},
    {"advise",
     {"--side", "a"},
     false,
     Json::parse(R"({"winsPercent":{"a":"number","b":"number"},"advice":[{"side":"string","kind":"string",
                  "change":"string","winsPercent":"number","casualtiesA":"number","casualtiesB":"number"}]})"),
     {
         {R"(^As the battle stands: Side A wins ([\d.]+) %, Side B ([\d.]+) %\n)",
          {{"/winsPercent/a", 3}, {"/winsPercent/b", 3}}},
         {R"(\n *([\d.]+) % +[+-][\d.]+ +([\d.]+) % +([\d.]+) %  .+?  +(\S.*))",
          {{"/advice/#/winsPercent", 3},
           {"/advice/#/casualtiesA", 3},
           {"/advice/#/casualtiesB", 3},
           {"/advice/#/change"}},
          "What would help Side A"},
     }},
    {"fight",
     {"--seed", "11"},
     false,
     withKeys(Json{{"sideA", kFightSide}, {"sideB", kFightSide}}, kFightRest),
     fightShown()},
    // Side B wins, and its casualty roll is a natural twenty.
    {"fight",
     {"--seed", "13"},
     false,
     withKeys(Json{{"sideA", kFightSide}, {"sideB", kFightSide}}, kFightRest),
     joined(fightShown(),
            {{R"(\nVictor's roll: -?\d+ \(die \d+, bonus [+-]?\d+\), natural (\w+); second roll (-?\d+)\n)",
              {{"/natural"}, {"/secondVictorRoll"}}}})},
    {"campaign",
     {"-n", "300", "--max-battles", "4", "--break-at", "25", "--seed", "5"},
     false,
     kCampaign,
     joined(
         campaignShown(),
         {{R"(^(\d+) campaigns of up to (\d+) battles; a side falls when annihilated or when below ([\d.]+) % of its soldiers\.\n)",
           {{"/campaigns"}, {"/maxBattles"}, {"/breakAtPercent", 1}}}})},
    {"campaign",
     {"-n", "1000", "--max-battles", "4", "--seed", "5"},
     true,
     withKeys(kCampaign, Json::parse(R"({"stopped":"boolean","campaignsAsked":"integer"})")),
     joined(
         campaignShown(),
         {{R"(^Stopped after (\d+) of (\d+) campaigns\.\n\n(\d+) campaigns of up to (\d+) battles; a side falls when annihilated\.\n)",
           {{"/campaigns"}, {"/campaignsAsked"}, {"/campaigns"}, {"/maxBattles"}}}})},
};

class CommandJsonTest : public ArmyFilesFixture {
protected:
    void SetUp() override {
        // The quotation marks in the name must be escaped in JSON, while the text output shows
        // them as they are.
        ArmyRecord legion = army("Red, \"Iron\" Legion", {{"Pikemen", 200}, {"Archers", 90}}, 6.0F);
        legion.OptResult[0] = 3;
        sideA = save(legion, "red.Army");
        // The name is given in UTF-8 and holds û and €, which take two and three bytes here but
        // one byte each in Windows-1252. The escape \xBB ends before the n because n is not a hex
        // digit. A letter from a to f in that place would be read as part of it.
        sideB = save(army("Moor Clans of D\xC3\xBBn \xE2\x82\xAC", {{"Spearmen", 150}, {"Riders", 60}}, 3.0F),
                     "moor.Army");
    }

    std::string sideA;
    std::string sideB;
};

// Every command with --json prints one JSON line that a reader takes as it
// is documented, and whose figures are those its text output shows.
TEST_F(CommandJsonTest, JsonIsOneDocumentOfTheDocumentedShapeWithTheFiguresOfTheText) {
    for (const CommandCase& c : kCases) {
        SCOPED_TRACE(c.name + std::string(c.stopped ? " stopped" : ""));
        std::vector<std::string> arguments = {c.name, sideA, sideB};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        RunEnvironment environment;
        if (c.stopped) {
            // Asks for a stop at the first check, so the run ends after its first group of battles
            // or campaigns.
            environment.stopRequested = [] { return true; };
        }
        const CliRun text = run(arguments, folder(), environment);
        // The text run has to come before this line, since both runs share the same argument list.
        arguments.push_back("--json");
        const CliRun json = run(arguments, folder(), environment);
        EXPECT_EQ(json.status, c.stopped ? kExitInterrupted : kExitSuccess) << json.err;
        EXPECT_EQ(text.status, json.status) << text.err;
        EXPECT_EQ(json.err, "");
        // This must come before the next check. For empty output size() - 1 wraps round to npos,
        // which is also what find returns, so the two would agree and the check would pass.
        ASSERT_FALSE(json.out.empty());
        // The first line break must be the last byte. That rules out a second line and a missing
        // line end in one comparison.
        EXPECT_EQ(json.out.find('\n'), json.out.size() - 1) << "not one line: " << json.out;
        const Json read = readJson(json.out);
        // Output that does not parse gives a discarded value, and the checks below would have
        // nothing to compare.
        ASSERT_FALSE(read.is_discarded());
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the faults found.
        EXPECT_EQ(shapeFaults(read, c.shape), std::vector<std::string>{});
        for (const Shown& shown : c.shown) {
            expectShown(read, text.out, shown);
        }
    }
}

// Every byte but 0 in a name of an army file, so every character the file can
// hold, with the controls JSON must escape and the C1 controls it need not.
TEST_F(CommandJsonTest, NamesWithEveryCharacterOfAnArmyFileReadBackAsLoaded) {
    std::string bytes;
    // The counter is an int because an unsigned char would go from 255 back to 0 and the loop
    // would never end.
    for (int byte = 1; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    // The bytes are decoded first because names are held as UTF-8 in memory. Saving the army has
    // to turn them back into single bytes.
    const std::string name = decodeWindows1252(bytes);
    // The first 40 bytes are the codes 1 to 40. They take in the control characters below 32 and
    // the quotation mark, 34, which JSON must escape.
    const std::string unit = decodeWindows1252(bytes.substr(0, 40));
    const std::string file = save(army(name, {{unit, 10}}, 2.0F), "every character.Army");
    // The campaign row needs no seed, because names do not depend on the dice. The same file
    // serves as both armies, so a name can be looked up on either side.
    const struct {
        std::string command;
        std::vector<std::string> options;
        std::vector<std::pair<std::string, std::string>> names;  // JSON pointer, name
    } cases[] = {
        {"rate", {}, {{"/sideA/name", name}, {"/sideB/name", name}}},
        {"fight", {"--seed", "1"}, {{"/sideA/name", name}, {"/sideB/units/0/name", unit}}},
        {"campaign", {"-n", "10"}, {{"/sideB/name", name}, {"/sideA/units/0/name", unit}}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {c.command, file, file, "--json"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun result = run(arguments);
        ASSERT_EQ(result.status, kExitSuccess) << c.command << ": " << result.err;
        const Json read = readJson(result.out);
        ASSERT_FALSE(read.is_discarded()) << c.command;
        for (const auto& [pointer, expected] : c.names) {
            // at() throws if the pointer is missing, so a name that was dropped fails the test
            // just as an altered one does.
            EXPECT_EQ(read.at(Json::json_pointer(pointer)), expected) << c.command << " " << pointer;
        }
    }
}

}  // namespace
}  // namespace haldrim::test
