#include <cstdint>
#include <ostream>
#include <string_view>

#include "battle/Simulation.h"
#include "cli/BatchRun.h"
#include "cli/CommandSpec.h"
#include "cli/RunWatch.h"
#include "core/JsonWriter.h"

namespace haldrim {

namespace {

void writeSimulationJson(std::ostream& out, const BattleTally& tally, std::int64_t asked) {
    const SimulationFigures figures = figuresOf(tally);
    JsonWriter json(out);
    json.beginObject().key("battles").integer(tally.N);
    json.key("sideA").beginObject().key("winsPercent").number(figures.winsAPercent);
    json.key("averageCasualties").number(figures.averageCasualtiesA).endObject();
    json.key("sideB").beginObject().key("winsPercent").number(figures.winsBPercent);
    json.key("averageCasualties").number(figures.averageCasualtiesB).endObject();
    json.key("tiesPercent").number(figures.tiesPercent);
    if (tally.N < asked) {
        json.key("stopped").boolean(true).key("battlesAsked").integer(asked);
    }
    json.endObject();
    out << '\n';
}

// The report as a message box shows it, with the line ends of this system.
void writeReport(std::ostream& out, std::string_view report) {
    for (const char c : report) {
        if (c != '\r') {
            out << c;
        }
    }
}

// Shows the progress where asked and stops at Ctrl+C.
Result<RunEnd> simulate(const CommandContext& context) {
    const CommandOptions& options = context.options;
    openCombatTab(context);
    RunWatch watch(context.batch, options, context.environment, context.err, "battles");
    const BatchRun::Simulation simulation = context.batch.simulate(options.count);
    watch.finish();
    const RunEnd end = simulation.tally.N < watch.asked() ? RunEnd::Stopped : RunEnd::Done;
    if (options.json) {
        writeSimulationJson(context.out, simulation.tally, watch.asked());
        return end;
    }
    watch.writeStopped(context.out, simulation.tally.N);
    writeReport(context.out, simulation.report);
    return end;
}

}  // namespace

extern const CommandSpec kSimulateCommand{
    "simulate",
    "A.Army B.Army [-n N] [--seed S] [--catalogue PATH] [--json]\n"
    " [--quiet]\n"
    "[--mod-a TEXT] [--mod-b TEXT] [-n N] [--seed S] [--json]\n"
    " [--quiet]",
    "fights the battle of the \"Run Combat\" tab N times, exactly as\n"
    "\"Simulate N Battles\" does, and prints how often each side won or tied\n"
    "and its average casualties. The totals are those of the army files, or\n"
    "without files those given with --mod-a and --mod-b.",
    ArmyFiles::TwoOrNone,
    optionSet({Option::ModifierA, Option::ModifierB, Option::Count, Option::Seed, Option::Catalogue,
               Option::Json, Option::Quiet}),
    nullptr,
    simulate,
};

}  // namespace haldrim
