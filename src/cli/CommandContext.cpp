/*
 * Brings up the combat tab and, only when the command line gives no armies, types each side's
 * modifier into its total, "0" for one not given.
 */
#include "form/MainForm.h"

#include "cli/BatchRun.h"
#include "cli/CommandSpec.h"

namespace haldrim {

namespace {

constexpr char kDefaultModifier[] = "0";

}  // namespace

void openCombatTab(const CommandContext& context) {
    context.batch.clickTab(kTabCombat);
    if (!givesArmies(context.options)) {
        MainForm& form = context.batch.form();
        form.txtTotalMod[0].setText(context.options.modifierA.value_or(kDefaultModifier));
        form.txtTotalMod[1].setText(context.options.modifierB.value_or(kDefaultModifier));
    }
}

}  // namespace haldrim
