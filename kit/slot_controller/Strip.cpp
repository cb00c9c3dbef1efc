/*
 * Builds a column of cells behind a masked window and moves it by changing one node's height, so
 * the cells keep their places in the strip. A spin runs from `InitializeTweening` through `Loop`,
 * which the first tween calls as it completes, to `StopTweening`. All three kill and replace the
 * shared `tween`, and `landed` stays false from the first until the landing completes.
 */
#include "kit/slot_controller/Strip.h"

namespace Kit::Controller {

Strip& Strip::Build(Node& parent, std::string name, const StripOptions& options, const CellBuilder& buildCell) {
    const StripMotion& motion = options.motion;
    Node& window = parent.AddChild(std::move(name), {.at = options.at, .size = options.window});
    window.Add<RectMask>();
    Node& node = window.AddChild("Strip", {.at = {0, motion.RestY}});
    Strip& strip = node.Add<Strip>(motion);

    const auto cellsOver = [&](float way) { return int(std::ceil(way / options.pitch)); };
    // Rows count down from 0, the top of the result, and spare rows on both sides keep the window
    // filled at the ends of the run. By default 1754.6 / 240 rounds up to 8 rows below the result
    // and 2045.4 / 240 to 9 above it, so `row` runs from -9 to 10.
    const int end = options.rows + cellsOver(motion.SpinTopY - motion.RestY);
    for (int row = -cellsOver(motion.RestY - motion.SpinBottomY); row < end; ++row) {
        const bool showsResult = row >= 0 && row < options.rows;
        // Taking `RestY` off centres the result once the strip rests: by default row 0 lies at
        // 94.6 in the strip, and so at 240 in the window.
        const float y = (float(options.rows - 1) / 2 - float(row)) * options.pitch - motion.RestY;
        SlotCell& cell = buildCell(node.AddChild(showsResult ? fmt::format("{}Row{}", window.Name(), row) : "Cell",
                                                 {.at = {0, y}, .size = {options.window.x, options.pitch}}));
        strip.allImages.emplace_back(cell);
        if (showsResult) strip.slotImages.emplace_back(cell);
    }
    return strip;
}

float Strip::DurationFor(float fromY, float toY) const {
    return std::abs(toY - fromY) / std::max(motion.reelSpeed, 0.0001f);
}

Tween Strip::Travel(float fromY, float toY, float seconds) {
    return Tweens::Number(this, fromY, toY, seconds, [this](double y) { GetNode().SetY(float(y)); })
        .SetEase(Ease::Linear);
}

Tween Strip::InitializeTweening(float stepPace) {
    tween.Kill();
    landed = false;
    pace = stepPace;
    const float y = GetNode().Position().y;
    const auto& timed = motion.timed;
    if (timed && !timed->windsUp) {
        // The share of a full pass still to go keeps the loop's speed: from 145.4 it is 2045.4 /
        // 3800, or 0.54, which makes 0.38 s of a 0.7 s loop.
        const float share = std::abs(y - motion.SpinBottomY) / std::abs(motion.SpinTopY - motion.SpinBottomY);
        tween = Travel(y, motion.SpinBottomY, timed->loopDelay * share * pace);
    } else if (timed) {
        Tween swing = Travel(y, motion.SpinBottomY, timed->initDelay * pace).SetEase(Ease::InBack, motion.overshoot);
        if (timed->slowingPass) {
            // The second pass slows down to the speed of the loop that follows it.
            const float pass = timed->initDelay / 2;
            // Both passes cover the same way, so by default a final slope of 0.35 / 0.7 = 0.5
            // meets the loop's speed without a jerk.
            const float endSlope = pass / timed->loopDelay;
            const Curve slowing{{{0, 0, 1.85f, 1.85f}, {1, 1, endSlope, endSlope}}};
            tween = Tweens::Sequence(this).Append(swing).Append(
                Travel(motion.SpinTopY, motion.SpinBottomY, pass * pace).SetEase(slowing));
        } else {
            tween = swing;
        }
    } else {
        tween = Travel(y, motion.SpinBottomY, DurationFor(y, motion.SpinBottomY) * pace);
    }
    return tween.OnComplete([this] { Loop(); });
}

void Strip::Loop() {
    tween.Kill();
    GetNode().SetY(motion.SpinTopY);
    const float seconds = motion.timed ? motion.timed->loopDelay : DurationFor(motion.SpinTopY, motion.SpinBottomY);
    tween = Travel(motion.SpinTopY, motion.SpinBottomY, seconds * pace).SetLoops(Tween::endless);
}

Tween Strip::StopTweening(std::optional<float> restY, std::optional<float> seconds) {
    tween.Kill();
    const float from = motion.timed ? motion.timed->landingStartY : motion.SpinTopY;
    const float to = restY.value_or(motion.RestY);
    GetNode().SetY(from);
    // `pace` has no part in the landing: by default an untimed strip takes 1754.6 / 2857, or 0.61
    // s, in turbo too.
    const float usual = motion.timed ? motion.timed->stopDelay : DurationFor(from, to);
    return tween = Travel(from, to, seconds.value_or(usual))
                       .SetEase(motion.landingEase, motion.overshoot)
                       .OnComplete([this] { landed = true; });
}

} // namespace Kit::Controller
