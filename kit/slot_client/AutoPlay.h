#pragma once

namespace Kit::Slot {

/// A run of rounds that start by themselves.
struct AutoPlay {
    static constexpr int endless = -1;

    bool HasRoundsLeft() const { return remaining != 0; }
    void CountRound() {
        if (remaining > 0) --remaining;
    }

    /// Negative for an endless run.
    int remaining = 0;
};

} // namespace Kit::Slot
