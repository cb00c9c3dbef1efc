#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The highest of `tiers`, given from the lowest up, that `reaches` says a win reaches; none when it reaches not even
/// the lowest.
template <std::ranges::random_access_range Tiers, class Reaches>
std::optional<std::size_t> HighestTier(const Tiers& tiers, Reaches reaches) {
    for (std::size_t index = std::ranges::size(tiers); index-- > 0;)
        if (reaches(tiers[index])) return index;
    return std::nullopt;
}

/// An amount that counts up from 0 to a win, written as it goes.
class WinCount {
public:
    /// Counts over `seconds` from now, handing `write` each value on the way; a count still running ends where it
    /// stands. The tween is returned for its ease and what its end does.
    Tween Start(Owner owner, double win, float seconds, std::function<void(double)> write);
    /// Jumps to its end, and runs what its end does.
    void Finish() const { tween.Kill(true); }
    /// Ends where it stands.
    void Stop() const { tween.Kill(); }
    bool IsCounting() const { return tween.IsActive(); }

private:
    Tween tween;
};

/// What every popup that celebrates a win has, whatever it looks like: it shows on its node for one tier at a time,
/// counts the win up, lets the player cut it short and closes. How long each part takes, what it says and which tiers
/// it has are the popup's own, and so is what a skip ends (the count, the stand, or both).
class WinCelebration : public Component {
public:
    /// From its opening to the end of its closing.
    bool IsShowing() const { return popup && popup->IsActiveSelf(); }
    /// The player cuts it short.
    void Skip();
    /// Whether the player cut the last one short.
    bool WasSkipped() const { return skipped; }
    /// Closes at once, for a round that is dropped while it shows.
    virtual void CancelImmediate() {}

    /// As it opens, as it begins to close, once it has closed, and as the player skips.
    Event<> onOpening, onClosing, onClosed, onSkipped;

protected:
    /// For a celebration without a node of its own.
    WinCelebration() = default;
    explicit WinCelebration(Node& popup) : popup(popup) {}

    /// Stands until the player skips, or for `seconds`.
    WaitUntil StandUntilSkipped(double seconds, TimeBase clock = TimeBase::Game) {
        return WaitUntil([this] { return skipped; }, seconds, clock);
    }

    Ref<Node> popup;
    WinCount count;
    /// Cleared by the popup where its skip starts to count: as it opens, or only once its count has run.
    bool skipped = false;
};

} // namespace Kit
