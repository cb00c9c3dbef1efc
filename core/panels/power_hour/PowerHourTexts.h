#pragma once

#include "core/services/api/FeatureRecords.h"

namespace Platform::Core::PowerHourTexts {

/// A multiplier of 1.5 gives "50%".
std::string FormatBonusPercent(double multiplier);
/// The player's figures in the running window; all zero without one.
std::string FormatStatsText(const std::optional<PowerHourActiveData>& window, double totalBalance);

/// The rules, worked for a deposit of $10.
struct Rules {
    explicit Rules(const PowerHourCurrentData& data);

    std::string bonusExample;
    std::string cashOutRule;
    /// Markup.
    std::string cashOutExample;
    std::string bonusExpire;
};

} // namespace Platform::Core::PowerHourTexts
