/*
 * Defines the campaign command: the check of its options, their conversion into settings, and the
 * run itself. The options stay text until used, so checkCampaignOptions tests them while the
 * command line is parsed and settingsOf parses them again with the same helpers and limits.
 * Because of that order, the fallbacks for bad text in settingsOf don't come into play in a
 * checked run. runCampaigns then forecasts from the loaded armies and hands the tally to the text
 * or JSON report.
 */
#include <charconv>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "form/MainForm.h"
#include "session/CampaignForecast.h"

#include "cli/BatchRun.h"
#include "cli/CampaignReport.h"
#include "cli/CommandSpec.h"
#include "cli/RunWatch.h"

namespace haldrim {

namespace {

// Must fit std::int32_t, whose largest value is 2147483647. The number is also written out in the
// message of checkCampaignOptions, so the two change together.
constexpr std::int32_t kMaxCampaigns = 2000000000;
constexpr std::int32_t kMaxJobs = 1024;

// Accepts a text only when the number uses up all of it: "12" gives 12, while "", "12x", " 12" and
// "+12" give nothing, as does a number too large for the type.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// An absent option gives the fallback and a bad one gives nothing, so callers can tell the two
// apart. The range from 1 to `most` is tested on given text only.
std::optional<std::int32_t> wholeNumber(const std::optional<std::string>& text, std::int32_t fallback,
                                        std::int32_t most) {
    if (!text) {
        return fallback;
    }
    const std::optional<std::int32_t> value = parseNumber<std::int32_t>(*text);
    if (!value || *value < 1 || *value > most) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> breakPoint(const std::optional<std::string>& text) {
    if (!text) {
        // An absent break point counts as 0, which is a valid value, so only given text can fail.
        return 0.0;
    }
    const std::optional<double> value = parseNumber<double>(*text);
    // Written so that NaN fails too.
    if (!value || !(*value >= 0.0 && *value <= 100.0)) {
        return std::nullopt;
    }
    return value;
}

CampaignSettings settingsOf(const CommandOptions& options) {
    const CampaignSettings defaults;
    CampaignSettings settings;
    settings.campaigns =
        wholeNumber(options.count, defaults.campaigns, kMaxCampaigns).value_or(defaults.campaigns);
    settings.maxBattles = wholeNumber(options.maxBattles, defaults.maxBattles, kMaxCampaignBattles)
                              .value_or(defaults.maxBattles);
    // The common break point goes in before the sides' own, which then override it: --break-at 30
    // with --break-at-b 50 leaves Side A at 30 and Side B at 50.
    settings.breakBothAt(breakPoint(options.breakAt).value_or(0.0));
    for (int side = 0; side < 2; ++side) {
        CampaignSideRules& rules = settings.sides[side];
        // breakPoint answers 0 for an absent option, so without this test a side with no break
        // point of its own would lose the common one.
        if (options.sideBreakAt[side]) {
            rules.breakAtPercent = breakPoint(options.sideBreakAt[side]).value_or(rules.breakAtPercent);
        }
        if (options.withdraw[side]) {
            // The result replaces the side's whole set of rules, so it is built from the rules so
            // far, with the break point already in them.
            rules = withdrawalFromText(*options.withdraw[side], rules).value_or(rules);
        }
    }
    // A battle file's seed is already in options.seed by now; only without either is a seed drawn,
    // and then the figures can't be repeated by running the same command again.
    settings.seed = options.seed ? *options.seed : std::random_device{}();
    settings.jobs = wholeNumber(options.jobs, defaults.jobs, kMaxJobs).value_or(defaults.jobs);
    return settings;
}

Failure wrongOption(std::string what) {
    return {0, std::move(what)};
}

// Fails with what is wrong with -n, --max-battles, a break point, a withdrawal or --jobs.
Result<> checkCampaignOptions(const CommandOptions& options) {
    // The fallback 1 is within range, so a failure means that text was given and the message may
    // dereference it. The other checks here rely on the same.
    if (!wholeNumber(options.count, 1, kMaxCampaigns)) {
        return wrongOption("the number of campaigns must be a whole number from 1 to 2000000000, not '" +
                           *options.count + "'");
    }
    if (!wholeNumber(options.maxBattles, 1, kMaxCampaignBattles)) {
        return wrongOption("--max-battles must be a whole number from 1 to " +
                           std::to_string(kMaxCampaignBattles) + ", not '" + *options.maxBattles + "'");
    }
    if (!breakPoint(options.breakAt)) {
        return wrongOption("--break-at must be a percentage from 0 to 100, not '" + *options.breakAt + "'");
    }
    for (int side = 0; side < 2; ++side) {
        const std::string letter = side == 0 ? "a" : "b";
        if (!breakPoint(options.sideBreakAt[side])) {
            return wrongOption("--break-at-" + letter + " must be a percentage from 0 to 100, not '" +
                               *options.sideBreakAt[side] + "'");
        }
        // Presence is tested first, since withdrawalFromText needs a text; an absent rule is no
        // error.
        if (options.withdraw[side] && !withdrawalFromText(*options.withdraw[side], {})) {
            return wrongOption(
                "--withdraw-" + letter + " must be never, lost, routed or after:K with K from 1 to " +
                std::to_string(kMaxWithdrawAfterBattles) + ", not '" + *options.withdraw[side] + "'");
        }
    }
    if (!wholeNumber(options.jobs, 1, kMaxJobs)) {
        return wrongOption("--jobs must be a whole number from 1 to " + std::to_string(kMaxJobs) + ", not '" +
                           *options.jobs + "'");
    }
    return {};
}

// Fights the campaigns from the loaded armies and writes the report.
Result<RunEnd> runCampaigns(const CommandContext& context) {
    BatchRun& batch = context.batch;
    const CommandOptions& options = context.options;
    batch.clickTab(kTabCombat);
    RunWatch watch(batch, options, context.environment, context.err, "campaigns");
    const CampaignTally tally = forecastCampaigns(batch.program(), settingsOf(options));
    watch.finish();
    const MainForm& form = batch.form();
    // Holds references into the form and is read after the forecast, so the head counts are right
    // only as long as the forecast leaves form.armies as it was.
    const CampaignStart start{form.armies, form.locale};
    // Fewer campaigns than asked for means a stopped run: 4200 of 10000 gives Stopped, which
    // becomes exit status 130, though the report is still written for those 4200.
    const RunEnd end = tally.campaigns < tally.asked ? RunEnd::Stopped : RunEnd::Done;
    // The JSON report says itself that the run was stopped, so writeStopped is for the text report
    // only.
    if (options.json) {
        writeCampaignJson(context.out, tally, start);
        return end;
    }
    watch.writeStopped(context.out, tally.campaigns);
    writeCampaignText(context.out, tally, start);
    return end;
}

}  // namespace

// ArmyFiles::Two also lets one battle file stand for both armies. --swap isn't in the option set
// because acceptedOptions adds it for every command.
extern const CommandSpec kCampaignCommand{
    "campaign",
    "A.Army B.Army [-n M] [--max-battles K] [--break-at PERCENT]\n"
    " [--break-at-a PERCENT] [--break-at-b PERCENT] [--withdraw-a RULE]\n"
    " [--withdraw-b RULE] [--jobs N] [--seed S] [--catalogue PATH] [--json]\n"
    " [--quiet]",
    "fights M campaigns to the finish, each from the two armies as loaded:\n"
    "battle after battle as the simulation fights one, each followed by\n"
    "both sides' \"Apply Casualties\", until a side is annihilated, broken\n"
    "or withdraws, or K battles were fought. It prints how often each side\n"
    "was left standing, how often neither was (both fell at once, or the\n"
    "cap came first), why each side left the field, the soldiers it had at\n"
    "the end (median, 10th and 90th percentiles), how many battles\n"
    "campaigns lasted, each side's chance of standing after every battle\n"
    "and each unit's average survivors. The campaigns are fought on N\n"
    "threads at once, one for each hardware thread unless told; the same\n"
    "seed gives the same figures for any N.",
    ArmyFiles::Two,
    optionSet({Option::Count, Option::MaxBattles, Option::BreakAt, Option::BreakAtA, Option::BreakAtB,
               Option::WithdrawA, Option::WithdrawB, Option::Jobs, Option::Seed, Option::Catalogue,
               Option::Json, Option::Quiet}),
    checkCampaignOptions,
    runCampaigns,
};

}  // namespace haldrim
