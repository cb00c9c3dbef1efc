#pragma once

#include "Messages.h"

namespace Platform::Games::SL_VUNO {

/// A result and the bonus that it triggered, at most one.
struct SpinAnswer {
    Slot::SpinResult spin;
    /// The server's balance after the round, when it gave one.
    std::optional<double> serverBalance;
    std::optional<ScatterBonus> scatter;
    std::optional<UltraBonus> ultra;
    /// Each line's wild multiplier, by line id; absent for 1.
    std::map<int, int> wildMultipliers;
};

/// Reads a "result" and checks its bonus against the init: counts, indices, positions, tables and sums. Throws, with
/// the reason, for an answer that must not be shown.
SpinAnswer ReadSpinAnswer(const Json& message, const CloverHoardGameConfig& config, double balanceBefore);

/// Two amounts of the server match when they differ by at most half a cent.
bool AmountsMatch(double a, double b);

} // namespace Platform::Games::SL_VUNO
