/*
 * Decides whether a side leaves a campaign after a battle, and writes its withdrawal rule both as
 * command line text and as a report phrase. withdrawalText and withdrawalFromText must stay a
 * pair, so that what one writes the other reads. A new kind of withdrawal needs a case in each
 * switch and a branch in the parser.
 */
#include "session/CampaignWithdrawal.h"

#include <charconv>
#include <system_error>

#include "session/CampaignSummary.h"

#include "core/NumberText.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr std::string_view kAfterPrefix = "after:";
constexpr char kAfterLoss[] = "withdraws after its first lost battle";
constexpr char kWhenRouted[] = "withdraws when routed";
constexpr char kAfterBattles[] = "withdraws after %1";

}  // namespace

bool withdrawsAfter(const CampaignSideRules& rules, const BattleForSide& battle, std::int32_t battles) {
    switch (rules.withdrawal) {
        case Withdrawal::Never:
            return false;
        case Withdrawal::AfterLoss:
            return battle.lost;
        case Withdrawal::WhenRouted:
            // The margin is the victor's, so the loss must be tested too: a side that won by 20
            // stays, one that lost by 17 leaves.
            return battle.lost && battle.margin >= kRoutMargin;
        case Withdrawal::AfterBattles:
            // With a limit of 3 the side stays after battles 1 and 2 and leaves after the third,
            // whether it won or lost.
            return battles >= rules.withdrawAfterBattles;
    }
    return false;
}

// The rules come in by value and only the withdrawal fields are changed, so the caller's
// breakAtPercent is carried through. Unknown text gives nullopt.
std::optional<CampaignSideRules> withdrawalFromText(std::string_view text, CampaignSideRules rules) {
    if (text == "never") {
        rules.withdrawal = Withdrawal::Never;
    } else if (text == "lost") {
        rules.withdrawal = Withdrawal::AfterLoss;
    } else if (text == "routed") {
        rules.withdrawal = Withdrawal::WhenRouted;
    } else if (text.substr(0, kAfterPrefix.size()) == kAfterPrefix) {
        // The prefix test above is harmless on a shorter text, since substr cuts its length to
        // what there is.
        const std::string_view count = text.substr(kAfterPrefix.size());
        std::int32_t battles = 0;
        // from_chars stops at the first character that is no digit, so the end must be checked as
        // well: "after:3x" reads 3 but is refused. "after:", "after:0" and "after:1001" are
        // refused too.
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), battles);
        if (count.empty() || error != std::errc() || end != count.data() + count.size() || battles < 1 ||
            battles > kMaxWithdrawAfterBattles) {
            return std::nullopt;
        }
        rules.withdrawal = Withdrawal::AfterBattles;
        rules.withdrawAfterBattles = battles;
    } else {
        return std::nullopt;
    }
    return rules;
}

std::string withdrawalText(const CampaignSideRules& rules) {
    switch (rules.withdrawal) {
        case Withdrawal::Never:
            return "never";
        case Withdrawal::AfterLoss:
            return "lost";
        case Withdrawal::WhenRouted:
            return "routed";
        case Withdrawal::AfterBattles:
            return std::string(kAfterPrefix) + decimalText(rules.withdrawAfterBattles);
    }
    return {};
}

std::string withdrawalPhrase(const CampaignSideRules& rules) {
    switch (rules.withdrawal) {
        case Withdrawal::Never:
            return {};
        case Withdrawal::AfterLoss:
            return lookUpText(textContext::kReport, kAfterLoss);
        case Withdrawal::WhenRouted:
            return lookUpText(textContext::kReport, kWhenRouted);
        case Withdrawal::AfterBattles:
            return lookUpComposed(textContext::kReport, kAfterBattles,
                                  {battlesText(rules.withdrawAfterBattles)});
    }
    return {};
}

}  // namespace haldrim
