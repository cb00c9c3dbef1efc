/*
 * Shows one symbol and can move it to an overlay and back. Lift stores the cell's place and Drop
 * restores it; restParent being set is what marks a cell as lifted.
 */
#include "kit/slot_controller/SlotCell.h"

namespace Kit::Controller {

void SlotCell::SetIcon(int symbolId) {
    id = symbolId;
    iconImage->SetSprite(fmt::format("symbol/{}", id));
}

void SlotCell::Lift(Node& overlay) {
    // A second lift would otherwise store the overlay as the place to return to.
    if (restParent) return;
    restParent = GetNode().Parent();
    restIndex = GetNode().SiblingIndex();
    restPosition = GetNode().Position();
    GetNode().SetParent(overlay);
}

void SlotCell::Drop() {
    if (!restParent) return;
    GetNode().SetParent(*std::exchange(restParent, nullptr));
    // Back among its neighbours where it stood, so that the strip draws its cells in their order again.
    GetNode().SetSiblingIndex(restIndex);
    GetNode().SetPosition(restPosition);
    GetNode().SetScale(1);
}

Tween WinCell::PlayPulse() {
    // Ends a running pulse and resets the scale, so that pulses do not overlap.
    StopPulse();
    Node& picture = iconImage->GetNode();
    return iconAnim = Tweens::Sequence(this)
                          .Append(Tweens::Scale(picture, winPulsePeak, winPulseDuration / 2).SetEase(Ease::OutSine))
                          .Append(Tweens::Scale(picture, 1.0f, winPulseDuration / 2).SetEase(Ease::InSine));
}

void WinCell::StopPulse() {
    iconAnim.Kill();
    iconImage->GetNode().SetScale(1);
}

} // namespace Kit::Controller
