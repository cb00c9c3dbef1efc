#pragma once

#include "kit/slot_controller/SlotCell.h"

namespace Kit::Controller {

/// For a strip whose steps take fixed times, and which lifts a little before it falls.
struct TimedMotion {
    float initDelay = 0.7f;
    float loopDelay = 0.7f;
    float stopDelay = 0.7f;
    float landingStartY = 870.0001f;
    /// Off: the first pass runs straight at the loop's pace from where the strip stands, without the swing back.
    bool windsUp = true;
    /// After the swing back, one pass in half the first step's time that slows to the loop's pace; off, the loop
    /// follows the swing at once.
    bool slowingPass = true;
};

struct StripMotion {
    float SpinTopY = 1900;
    float SpinBottomY = -1900;
    float RestY = 145.4025f;
    /// In units a second. Every step takes as long as its way, unless it is `timed`.
    float reelSpeed = 2857;
    std::optional<TimedMotion> timed = {};
    /// Of the swing back before a timed strip falls, and of the landing when it eases out with a bounce.
    float overshoot = 0.9f;
    Ease landingEase = Ease::OutBack;
};

struct StripOptions {
    /// The centre and size of what is seen of it.
    Vec2 at = {};
    Vec2 window = {};
    float pitch = 240;
    int rows = 3;
    StripMotion motion = {};
};

/// A column of cells, long enough to fill its window all the way from the top of its run to the bottom.
class Strip : public Component {
public:
    /// Makes a cell on the node that it is given.
    using CellBuilder = std::function<SlotCell&(Node&)>;

    static Strip& Build(Node& parent, std::string name, const StripOptions& options, const CellBuilder& buildCell);
    explicit Strip(const StripMotion& motion) : motion(motion) {}

    /// Falls from where it is into its loop. `pace` scales the time of every step until it lands: 0.5 turns it twice
    /// as fast. The tween ends when it loops.
    Tween InitializeTweening(float pace = 1);
    void Loop();
    /// Jumps to the top and falls into place, by default at `RestY`, and by default in the motion's own time.
    Tween StopTweening(std::optional<float> restY = {}, std::optional<float> seconds = {});
    /// Awaitable while it lands.
    const Tween& Motion() const { return tween; }
    bool HasLanded() const { return landed; }

    /// The result's cells from the top, and every cell.
    std::vector<Ref<SlotCell>> slotImages, allImages;
    const StripMotion motion;

private:
    float DurationFor(float fromY, float toY) const;
    Tween Travel(float fromY, float toY, float seconds);

    Tween tween;
    float pace = 1;
    bool landed = true;
};

} // namespace Kit::Controller
