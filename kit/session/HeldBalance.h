#pragma once

#include <utility>

namespace Kit {

/// A balance that the server pushes while a round is under way may already have the stake taken off, or hold the
/// round's win: the readout keeps what the round shows until the round is out. A round holds it from its request
/// until its result or its failure; a push meanwhile is noted, and the round's end shows the newest balance and tells
/// of one that cannot pay the stake, each game in its own way.
class HeldBalance {
public:
    bool IsHeld() const { return held; }
    /// The round's request: pushes wait from now on.
    void Hold() { held = true; }
    /// A pushed balance: true when it shows at once; while held it is noted instead.
    bool Push() {
        if (held) pushed = true;
        return !held;
    }
    /// The round is out: pushes show at once again. One that came during the hold stays noted until it is taken.
    void Release() { held = false; }
    /// Whether a balance was pushed during the hold, told once.
    bool TakePushed() { return std::exchange(pushed, false); }
    /// Released, with a push during the hold forgotten: for an end that shows the server's balance and tells nothing.
    void Drop() { held = pushed = false; }

private:
    bool held = false, pushed = false;
};

} // namespace Kit
