/*
 * Runs the odds command: works out the exact chances of the next battle from the combat tab and
 * prints them in full, or only the more-than chances asked for. The option check comes before the
 * run, which takes the percentages to be readable. The run opens the tab, reads the setup from the
 * form and computes the odds once, then picks the report.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "form/MainForm.h"
#include "session/LossSpreadPresentation.h"
#include "session/LossThreshold.h"

#include "battle/ExactOdds.h"
#include "cli/BatchRun.h"
#include "cli/CommandSpec.h"
#include "cli/OddsReport.h"

namespace haldrim {

namespace {

// Numbers on the command line are written with a full stop.
const NumberLocale kArgumentLocale{};

// The index is the side, 0 for A. The pointers lead into options, which must outlive the array.
std::array<const std::optional<std::string>*, 2> moreThanAsked(const CommandOptions& options) {
    return {&options.moreThanA, &options.moreThanB};
}

Result<> checkOddsOptions(const CommandOptions& options) {
    const auto asked = moreThanAsked(options);
    for (std::size_t side = 0; side < asked.size(); ++side) {
        const std::optional<std::string>& text = *asked[side];
        // An option that was not given passes; one that was must yield steps, since
        // moreThanFigures dereferences them without a test.
        if (text && !percentThreshold(*text, kArgumentLocale).steps) {
            return Failure(0, std::string(side == 0 ? "--more-than-a" : "--more-than-b") +
                                  " must be a percentage from 0 to " + decimalText(kMostThresholdPercent) +
                                  " with at most two decimals, not '" + *text + "'");
        }
    }
    return {};
}

// Gives a figure only for a side that was asked about, side A first, so the result holds none, one
// or two. Call it after checkOddsOptions has passed.
std::vector<MoreThanFigure> moreThanFigures(const CommandOptions& options, const ExactOdds& odds,
                                            const BattleSetup& setup) {
    std::vector<MoreThanFigure> figures;
    const auto asked = moreThanAsked(options);
    for (int side = 0; side < 2; ++side) {
        if (const std::optional<std::string>& text = *asked[static_cast<std::size_t>(side)]) {
            const LossThreshold threshold = percentThreshold(*text, kArgumentLocale);
            figures.push_back({side, *threshold.steps, threshold.shown,
                               moreThanChance(odds, setup, side, ThresholdUnit::Percent, *threshold.steps)});
        }
    }
    return figures;
}

Result<RunEnd> odds(const CommandContext& context) {
    // Must come before the setup is read, since without army files this is what types the
    // modifiers into the totals.
    openCombatTab(context);
    const MainForm& form = context.batch.form();
    const BattleSetup setup = battleSetupOf(form);
    const ExactOdds odds = exactOdds(setup);
    const CommandOptions& options = context.options;
    // Either option replaces the whole report, not just adds to it.
    if (options.moreThanA || options.moreThanB) {
        const std::vector<MoreThanFigure> figures = moreThanFigures(options, odds, setup);
        options.json ? writeMoreThanJson(context.out, figures) : writeMoreThanText(context.out, figures);
        return RunEnd::Done;
    }
    // Null when the command line gives no armies; the text report then numbers the units instead
    // of naming them.
    const Armies* const loaded = !givesArmies(options) ? nullptr : &form.armies;
    options.json ? writeOddsJson(context.out, odds, setup) : writeOddsText(context.out, odds, loaded);
    return RunEnd::Done;
}

}  // namespace

// A const at namespace scope is private to its file unless declared extern, and the command table
// must link to this one.
extern const CommandSpec kOddsCommand{
    "odds",
    "[--mod-a TEXT] [--mod-b TEXT] [--json]\n"
    " [--more-than-a PERCENT] [--more-than-b PERCENT]\n"
    "A.Army B.Army [--catalogue PATH] [--json]\n"
    " [--more-than-a PERCENT] [--more-than-b PERCENT]",
    "prints the exact chances of the battle that \"Simulate N Battles\"\n"
    "would fight next: wins, ties, expected casualties and losses of each\n"
    "unit, and the distributions of the margin and of the loser's\n"
    "casualties (with --json also of the victor's, and the spread of each\n"
    "side's casualties and each unit's losses). No die is rolled. With\n"
    "--more-than-a or --more-than-b it prints only the chance that the side\n"
    "loses more than PERCENT % of its soldiers.",
    ArmyFiles::TwoOrNone,
    optionSet({Option::ModifierA, Option::ModifierB, Option::Catalogue, Option::Json, Option::MoreThanA,
               Option::MoreThanB}),
    checkOddsOptions,
    odds,
};

}  // namespace haldrim
