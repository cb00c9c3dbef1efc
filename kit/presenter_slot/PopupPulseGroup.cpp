/*
 * Runs a pop-in and an endless breath on each target's scale. The scales captured on waking are
 * the measure for every tween, and `Stop` puts them back. Both lists are matched by index, and
 * `running` holds the tweens to kill.
 */
#include "kit/presenter_slot/PopupPulseGroup.h"

namespace Kit::Presenter {

void PopupPulseGroup::CaptureBaseScales() {
    baseScales.clear();
    for (const PulseTarget& part : targets) {
        Vec2 scale = part.target ? part.target->Scale() : Vec2(1, 1);
        // This tests the squared length, so a scale shorter than about 0.00001 counts as zero. A
        // missing target still gets an entry, which keeps the indexes aligned.
        if (glm::dot(scale, scale) < 1e-10f) {
            Log::Error("[PopupPulseGroup] Target '{}' has a scene scale of zero, so it can never become visible. Set "
                       "its scale to 1.",
                       part.target ? part.target->Name() : "");
            scale = {1, 1};
        }
        baseScales.push_back(scale);
    }
}

void PopupPulseGroup::Play() {
    // Stopping first also makes `baseScales` as long as `targets`, which the indexing below relies
    // on.
    Stop();
    for (std::size_t index = 0; index < targets.size(); ++index) {
        const PulseTarget& part = targets[index];
        if (!part.target) continue;
        Node& node = *part.target;
        const Vec2 base = baseScales[index];
        Tweens::Kill(node);
        node.SetScale(Vec2(0, 0));
        const float settled = part.startAtMax ? part.pulseMax : part.pulseMin;
        const float turned = part.startAtMax ? part.pulseMin : part.pulseMax;
        // With the defaults and a base of 1, the scale goes from 0 to 1.2, settles at 0.95, then
        // swings between that and 1.05.
        Tween popIn =
            Tweens::Sequence(node)
                .Append(Tweens::Scale(node, base * part.overshootScale, part.overshootTime).SetEase(Ease::OutBack))
                .Append(Tweens::Scale(node, base * settled, part.settleTime).SetEase(Ease::InOutSine));
        if (part.startDelay > 0) popIn.SetDelay(part.startDelay);
        popIn.OnComplete([this, node = Ref(node), base, turned, seconds = part.pulseDuration] {
            running.push_back(Tweens::Scale(*node, base * turned, seconds)
                                  .SetEase(Ease::InOutSine)
                                  .SetLoops(Tween::endless, Loop::Yoyo));
        });
        running.push_back(popIn);
    }
}

void PopupPulseGroup::Stop() {
    for (auto tween = running.rbegin(); tween != running.rend(); ++tween) tween->Kill();
    running.clear();
    if (baseScales.size() != targets.size()) CaptureBaseScales();
    for (std::size_t index = 0; index < targets.size(); ++index)
        if (const Ref<Node>& node = targets[index].target) {
            // The tweens must end before the scale is restored, or they could write over it.
            Tweens::Kill(*node);
            node->SetScale(baseScales[index]);
        }
}

} // namespace Kit::Presenter
