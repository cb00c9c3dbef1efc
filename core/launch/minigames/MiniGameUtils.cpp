/*
 * Small helpers for amounts, the signed-in user, the chosen tier and the place of a reward among
 * the prizes shown.
 */
#include "core/launch/minigames/MiniGameUtils.h"

#include "core/launch/minigames/MiniGameManager.h"
#include "core/services/auth/UserSession.h"

namespace Platform::Core::MiniGameUtils {

std::string FormatAmount(double amount) { return FormatNumber(amount, amount < 1000 ? "0.##" : "N0"); }

// Compares with a tolerance, since 0.1 + 0.2 is not exactly 0.3 in doubles.
bool IsSameAmount(double left, double right) { return std::abs(left - right) < 0.0001; }

std::string GetUserId() {
    const auto session = UserSession::Instance();
    return session ? session->UserId() : "";
}

std::string GetSpinType() {
    const auto manager = MiniGameManager::Instance();
    return manager && !manager->SelectedSpinType.empty() ? manager->SelectedSpinType : "hourly";
}

// Returns a reference into status, which must outlive it.
const std::optional<BonusSpinTierData>& TierOf(const BonusSpinStatusData& status, std::string_view spinType) {
    if (EqualsIgnoreCase(spinType, "daily")) return status.daily;
    return EqualsIgnoreCase(spinType, "weekly") ? status.weekly : status.hourly;
}

int ResolveRewardIndex(double reward, const std::vector<double>& coins, int defaultIndex) {
    const int count = int(coins.size());
    const auto showsReward = [&](int index) { return IsSameAmount(coins[std::size_t(index)], reward); };
    // Tried first, so that among equal prizes the given index wins over an earlier match.
    if (defaultIndex >= 0 && defaultIndex < count && showsReward(defaultIndex)) return defaultIndex;
    for (int index = 0; index < count; ++index)
        if (showsReward(index)) return index;
    // Only a negative index is corrected; one past the end comes back unchanged, even for an empty
    // list.
    return std::max(defaultIndex, 0);
}

} // namespace Platform::Core::MiniGameUtils
