#include "form/MainForm.h"

#include "battle/ExactOdds.h"
#include "cli/BatchRun.h"
#include "cli/CommandSpec.h"
#include "cli/OddsReport.h"

namespace haldrim {

namespace {

Result<RunEnd> odds(const CommandContext& context) {
    openCombatTab(context);
    const MainForm& form = context.batch.form();
    const ExactOdds odds = exactOdds(form);
    const Armies* const loaded = context.options.armyFiles.empty() ? nullptr : &form.armies;
    context.options.json ? writeOddsJson(context.out, odds) : writeOddsText(context.out, odds, loaded);
    return RunEnd::Done;
}

}  // namespace

extern const CommandSpec kOddsCommand{
    "odds",
    "[--mod-a TEXT] [--mod-b TEXT] [--json]\n"
    "A.Army B.Army [--catalogue PATH] [--json]",
    "prints the exact chances of the battle that \"Simulate N Battles\"\n"
    "would fight next: wins, ties, expected casualties and losses of each\n"
    "unit, and the distributions of the margin and of the loser's\n"
    "casualties (with --json also of the victor's). No die is rolled.",
    ArmyFiles::TwoOrNone,
    optionSet({Option::ModifierA, Option::ModifierB, Option::Catalogue, Option::Json}),
    nullptr,
    odds,
};

}  // namespace haldrim
