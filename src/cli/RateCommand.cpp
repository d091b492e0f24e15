/*
 * Prints the ratings of the two loaded armies by handing the batch's form to the JSON or the table
 * writer; no battle is fought, and the run ends as Done in both cases.
 */
#include "cli/BatchRun.h"
#include "cli/CommandSpec.h"
#include "cli/RatingReport.h"

namespace haldrim {

namespace {

Result<RunEnd> rate(const CommandContext& context) {
    const MainForm& form = context.batch.form();
    context.options.json ? writeRatingJson(context.out, form) : writeRatingTable(context.out, form);
    return RunEnd::Done;
}

}  // namespace

extern const CommandSpec kRateCommand{
    "rate",
    "A.Army B.Army [--catalogue PATH] [--json]",
    "prints each side's name, soldiers, troop ratio bonus, experience bonus\n"
    "and total modifier, and the troop ratio that the tab of Side A shows.",
    ArmyFiles::Two,
    optionSet({Option::Catalogue, Option::Json}),
    nullptr,
    rate,
};

}  // namespace haldrim
