/*
 * Defines the command that prints advice for two armies. The check refuses an unknown side, then
 * the run computes the advice from the loaded program and hands it to the JSON or the text writer.
 * The spec at the end ties both functions to the command's name, options and help.
 */
#include <optional>
#include <string>

#include "form/MainForm.h"
#include "session/Advice.h"

#include "cli/AdviceReport.h"
#include "cli/BatchRun.h"
#include "cli/CommandSpec.h"

namespace haldrim {

namespace {

// --side: 0 for "a", 1 for "b"; none when it is not given or names no side.
std::optional<int> namedSide(const std::optional<std::string>& text) {
    // An option that was not given compares unequal to both letters and so ends as none.
    if (text == "a") {
        return 0;
    }
    if (text == "b") {
        return 1;
    }
    return std::nullopt;
}

Result<> checkSide(const CommandOptions& options) {
    // Refused here because namedSide gives none for a wrong name too, and the run would then take
    // it for no --side at all.
    if (options.side && !namedSide(options.side)) {
        return Failure(0, "--side takes a or b, not '" + *options.side + "'");
    }
    return {};
}

Result<RunEnd> advise(const CommandContext& context) {
    // The two arguments select the advise of the session, not this function, which takes a
    // context.
    const Advice advice = advise(context.batch.program(), namedSide(context.options.side));
    context.options.json ? writeAdviceJson(context.out, advice)
                         : writeAdviceText(context.out, advice, context.batch.form().armies);
    return RunEnd::Done;
}

}  // namespace

// A const at namespace scope is private to its file unless declared extern.
extern const CommandSpec kAdviseCommand{
    "advise",
    "A.Army B.Army [--catalogue PATH] [--side a|b] [--json]",
    "prints every single change a game master can make to a side on its army\n"
    "tab before the battle: each other option (at the value its click sets),\n"
    "each catalogue row ticked at each of its values or unticked, the average\n"
    "troop level one higher and one lower, and 10 %, 25 % and 50 % more\n"
    "soldiers in each unit (halves rounded up). Each comes with the exact\n"
    "chance of winning it gives that side and both sides' expected\n"
    "casualties, the greatest gain first. No die is rolled. With --json:\n"
    "\"winsPercent\" of each side as the battle stands (\"a\" and \"b\") and\n"
    "\"advice\", each change with its \"side\", \"kind\" (option, catalogue,\n"
    "level, soldiers), \"change\", \"winsPercent\", \"casualtiesA\" and\n"
    "\"casualtiesB\".",
    ArmyFiles::Two,
    optionSet({Option::Catalogue, Option::Side, Option::Json}),
    checkSide,
    advise,
};

}  // namespace haldrim
