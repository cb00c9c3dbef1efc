#pragma once

#include "Messages.h"

namespace Platform::Games::SL_VUNO {

/// A wild that multiplied a line; -1 for a place that the server leaves out.
struct WildDetail {
    int col = -1, row = -1;
    int multiplier = 1;
};

/// A result and the bonus that it triggered, at most one.
struct SpinAnswer {
    Slot::SpinResult spin;
    /// The server's balance after the round, when it gave one.
    std::optional<double> serverBalance;
    std::optional<ScatterBonus> scatter;
    std::optional<UltraBonus> ultra;
    /// Each line's wild multiplier, by line id; absent for 1.
    std::map<int, int> wildMultipliers;
    /// The wilds that multiplied each line, by line id, when the server names them.
    std::map<int, std::vector<WildDetail>> wildDetails;
};

/// Reads a "result" and checks its bonus against the init: counts, indices, positions, tables and sums. Throws, with
/// the reason, for an answer that must not be shown.
SpinAnswer ReadSpinAnswer(const Json& message, const CloverHoardGameConfig& config, double balanceBefore);

/// Two amounts of the server match when they differ by at most half a cent.
bool AmountsMatch(double a, double b);

} // namespace Platform::Games::SL_VUNO
