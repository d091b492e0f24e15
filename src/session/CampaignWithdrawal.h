#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace haldrim {

// When a side leaves a campaign of its own accord, though it still stands.
enum class Withdrawal { Never, AfterLoss, WhenRouted, AfterBattles };

inline constexpr std::int32_t kMaxWithdrawAfterBattles = 1000;

// How one side fights a campaign: when it breaks and when it withdraws.
struct CampaignSideRules {
    // The side breaks when its soldiers fall below this share of its starting
    // soldiers; 0 leaves only annihilation.
    double breakAtPercent = 0.0;
    Withdrawal withdrawal = Withdrawal::Never;
    // Battles after which an AfterBattles side withdraws.
    std::int32_t withdrawAfterBattles = 1;

    bool operator==(const CampaignSideRules&) const = default;
};

// What one battle of a campaign meant for one side.
struct BattleForSide {
    bool lost = false;
    std::int32_t margin = 0;  // the victor's margin, never negative
};

// A side lost by this much or more was routed: from here on every row of the
// outcome table routs the loser, with or without a save.
inline constexpr std::int32_t kRoutMargin = 17;

// Whether a side that still stands withdraws after this battle, the battles'th.
bool withdrawsAfter(const CampaignSideRules& rules, const BattleForSide& battle, std::int32_t battles);

// "never", "lost", "routed" or "after:K", as the command line takes them.
std::optional<CampaignSideRules> withdrawalFromText(std::string_view text, CampaignSideRules rules);
std::string withdrawalText(const CampaignSideRules& rules);

// "withdraws after its first lost battle", and the like; empty for Never.
std::string withdrawalPhrase(const CampaignSideRules& rules);

}  // namespace haldrim
