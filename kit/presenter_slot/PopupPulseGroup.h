#pragma once

#include "kit/Kit.h"

namespace Kit::Presenter {

/// One part of a popup that pops in and then breathes.
struct PulseTarget {
    Ref<Node> target;
    /// Held at nothing this long first, so that the parts do not arrive as one lump.
    float startDelay = 0;
    float overshootScale = 1.2f;
    float overshootTime = 0.18f;
    float settleTime = 0.12f;
    float pulseMin = 0.95f;
    float pulseMax = 1.05f;
    /// One leg; a full breath is twice this.
    float pulseDuration = 0.6f;
    /// Settles at the top and breathes down first: set on every other part, they breathe against each other.
    bool startAtMax = false;
};

/// Gives the parts of a popup a staggered pop-in and then an endless breath of their scale, around the scale that each
/// had when the group woke.
class PopupPulseGroup : public Component {
public:
    explicit PopupPulseGroup(std::vector<PulseTarget> targets = {}) : targets(std::move(targets)) {}

    /// Starts afresh, whatever runs.
    void Play();
    /// Every part back at its own scale, at once.
    void Stop();
    bool IsPlaying() const { return !running.empty(); }

    std::vector<PulseTarget> targets;

private:
    void Awake() override { CaptureBaseScales(); }
    void OnDisable() override { Stop(); }
    void CaptureBaseScales();

    std::vector<Vec2> baseScales;
    std::vector<Tween> running;
};

} // namespace Kit::Presenter
