/*
 * Simulates battles on the combat tab and prints the outcome, as the report text or as one JSON
 * line. The run is wrapped in a RunWatch, which afterwards tells how many battles were asked for;
 * fewer fought than asked means a stopped run. The JSON figures and their intervals come from the
 * same tally, so after a stop they describe the battles that were fought.
 */
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "session/SimulationIntervals.h"

#include "battle/Simulation.h"
#include "cli/BatchRun.h"
#include "cli/CommandSpec.h"
#include "cli/RunWatch.h"
#include "core/JsonWriter.h"

namespace haldrim {

namespace {

constexpr std::string_view kIntervalSuffix = "Ci95";

// A figure, then its 95 % interval beside it as <key>Ci95.
void writeFigure(JsonWriter& json, std::string_view key, double figure, const Interval95& interval) {
    json.key(key).number(figure);
    // The key "winsPercent" is followed by "winsPercentCi95".
    json.key(std::string(key) + std::string(kIntervalSuffix)).numbers(interval);
}

void writeSideJson(JsonWriter& json, double winsPercent, const Interval95& winsInterval,
                   double averageCasualties, const Interval95& casualtiesInterval) {
    json.beginObject();
    writeFigure(json, "winsPercent", winsPercent, winsInterval);
    writeFigure(json, "averageCasualties", averageCasualties, casualtiesInterval);
    json.endObject();
}

void writeSimulationJson(std::ostream& out, const BattleTally& tally, std::int64_t asked) {
    const SimulationFigures figures = figuresOf(tally);
    const SimulationIntervals intervals = intervalsOf(tally);
    JsonWriter json(out);
    json.beginObject().key("battles").integer(tally.N);
    writeSideJson(json.key("sideA"), figures.winsAPercent, intervals.winsAPercent, figures.averageCasualtiesA,
                  intervals.averageCasualtiesA);
    writeSideJson(json.key("sideB"), figures.winsBPercent, intervals.winsBPercent, figures.averageCasualtiesB,
                  intervals.averageCasualtiesB);
    writeFigure(json, "tiesPercent", figures.tiesPercent, intervals.tiesPercent);
    // These two keys are written only for a run cut short, so a reader must take a missing
    // "stopped" as false.
    if (tally.N < asked) {
        json.key("stopped").boolean(true).key("battlesAsked").integer(asked);
    }
    json.endObject();
    out << '\n';
}

// The report as a message box shows it, with the line ends of this system.
void writeReport(std::ostream& out, std::string_view report) {
    for (const char c : report) {
        // Dropping each CR leaves the LF of a CR LF pair: "a\r\nb" is written as "a\nb".
        if (c != '\r') {
            out << c;
        }
    }
}

// Shows the progress where asked and stops at Ctrl+C.
Result<RunEnd> simulate(const CommandContext& context) {
    const CommandOptions& options = context.options;
    openCombatTab(context);
    // The watch has to exist before the run starts, because it learns the asked count from the
    // run's progress reports.
    RunWatch watch(context.batch, options, context.environment, context.err, "battles");
    const BatchRun::Simulation simulation = context.batch.simulate(options.count);
    // The progress line is wiped before any output, so that the report does not land beside it on
    // a terminal. The asked count is still read from the watch after this.
    watch.finish();
    // With 1000 asked and 400 fought the run counts as Stopped; with all 1000 fought it is Done.
    const RunEnd end = simulation.tally.N < watch.asked() ? RunEnd::Stopped : RunEnd::Done;
    if (options.json) {
        writeSimulationJson(context.out, simulation.tally, watch.asked());
        return end;
    }
    // No condition is needed here, as the watch writes its line only when fewer battles were
    // fought than asked. JSON output has returned by now and tells the same with its own keys.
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
    "without files those given with --mod-a and --mod-b. With --json each\n"
    "figure has its 95 % interval beside it.",
    ArmyFiles::TwoOrNone,
    optionSet({Option::ModifierA, Option::ModifierB, Option::Count, Option::Seed, Option::Catalogue,
               Option::Json, Option::Quiet}),
    nullptr,
    simulate,
};

}  // namespace haldrim
