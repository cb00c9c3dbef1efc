#pragma once

#include "core/services/api/FeatureRecords.h"

namespace Platform::Core::MiniGameUtils {

/// "12.5", "7", and whole from a thousand up: "1,500".
std::string FormatAmount(double amount);
bool IsSameAmount(double left, double right);

/// Empty when nobody is signed in.
std::string GetUserId();
/// The tier chosen in the bonus hub.
std::string GetSpinType();
/// Anything but "daily" and "weekly" is the hourly tier.
const std::optional<BonusSpinTierData>& TierOf(const BonusSpinStatusData& status, std::string_view spinType);

/// The default index when it shows the reward, else the first that does, else the default index all the same.
int ResolveRewardIndex(double reward, const std::vector<double>& coins, int defaultIndex);

} // namespace Platform::Core::MiniGameUtils
