#pragma once

#include "kit/Kit.h"

namespace Kit::Controller {

/// One symbol on a strip. A game derives its own cell from it, or from `WinCell`.
class SlotCell : public Component {
public:
    explicit SlotCell(Image& iconImage) : iconImage(iconImage) {}

    /// Shows "symbol/ID".
    virtual void SetIcon(int symbolId);
    /// Back to its quiet state, as a spin starts.
    virtual void Reset() { Drop(); }

    /// Moves it, where it stands, onto a layer that the board does not clip. One `Drop` undoes any number of lifts.
    void Lift(Node& overlay);
    void Drop();

    int id = -1;

protected:
    Ref<Image> iconImage;

private:
    Ref<Node> restParent;
    int restIndex = 0;
    Vec2 restPosition{0, 0};
};

/// A cell that can be part of a winning line.
class WinCell : public SlotCell {
public:
    using SlotCell::SlotCell;

    /// Plays once, with the amount over it when there is one, and leaves the cell lifted and lit.
    virtual Routine PlayWinIteration(std::optional<double> winAmount, bool isSyncedPass) = 0;
    virtual void ResetLineAnim() = 0;

protected:
    /// Swells the picture and lets it sink again.
    Tween PlayPulse();
    void StopPulse();

    static constexpr float winPulsePeak = 1.05f;
    static constexpr float winPulseDuration = 0.7f;

private:
    Tween iconAnim;
};

} // namespace Kit::Controller
