/*
 * Floats the portrait jackpot plates around their resting places. The constructor collects the
 * plates and subscribes to at most one source, the layout's kind or the orientation; `Start` notes
 * the rests and applies the state that already holds. Events then lead to `StartFloating` or
 * `StopFloating`, which share `labels` and `tweens`.
 */
#include "kit/slot_client/JackpotFloat.h"

#include "kit/slot_client/JackpotPlates.h"

namespace Kit::Slot {

JackpotFloat::JackpotFloat(const Client& client, FloatOptions options)
    : options(options), orientation(client.orientation), layout(client.layout) {
    const Hud& hud = client.ui->hud;
    for (const Twin<Label>* jackpot :
         {&hud.grandJackpotText, &hud.majorJackpotText, &hud.minorJackpotText, &hud.miniJackpotText}) {
        // A game without jackpots has no copies, and one without a portrait layout only one.
        if (std::distance(jackpot->begin(), jackpot->end()) < 2) continue;
        // The plate that holds the portrait readout.
        Node* readout = (*std::next(jackpot->begin()))->GetNode().Parent();
        // The plate is two levels above the label. Its rest is a placeholder until `Start` reads
        // it.
        if (Node* plate = readout ? readout->Parent() : nullptr) labels.emplace_back(*plate, Vec2{});
    }
    if (options.floatsFromStart) return;
    if (options.followsLayoutKind)
        layout->onChanged.Add(
            this, [this](LayoutKind kind) { kind == LayoutKind::Portrait ? StartFloating() : StopFloating(); });
    else orientation->OnOrientationChanged.Add(this, [this](OrientationMode mode, int, int) { Follow(mode); });
}

void JackpotFloat::Start() {
    // The rests must be known before the first float, which begins by putting each plate back on
    // its own.
    for (auto& [label, rest] : labels) rest = label->Position();
    if (options.floatsFromStart) StartFloating();
    else if (!options.followsLayoutKind) Follow(orientation->CurrentMode());
    else if (layout->IsPortrait()) StartFloating();
}

void JackpotFloat::Follow(OrientationMode mode) {
    if (mode == OrientationMode::Landscape) StopFloating();
    else StartFloating();
}

void JackpotFloat::StartFloating() {
    // A second upright event restarts the float from rest instead of stacking tweens on the same
    // plates.
    StopFloating();
    FloatPlates();
}

void JackpotFloat::FloatPlates() {
    if (options.swings) {
        // With a duration of 1.4 the legs take 0.7, 1.4 and 0.7 seconds, 2.8 for a whole swing.
        // The floor of 0.1 keeps a zero or negative duration from making legs of no length.
        const float half = std::max(options.duration, 0.1f) * 0.5f;
        for (const auto& [label, rest] : labels) {
            const auto leg = [&label, &rest](float y, float seconds) {
                return Tweens::MoveY(*label, rest.y + y, seconds).SetEase(Ease::InOutSine);
            };
            tweens.push_back(Tweens::Sequence(this)
                                 .Append(leg(options.height, half))
                                 .Append(leg(-options.height, 2 * half))
                                 .Append(leg(0, half))
                                 .SetLoops(Tween::endless, Loop::Restart)
                                 .SetRealTime());
        }
        return;
    }
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const auto& [label, rest] = labels[index];
        tweens.push_back(
            FloatPlate(*label, rest.y, options.stagger * float(index), {options.height, options.duration}));
    }
}

void JackpotFloat::StopFloating() {
    for (Tween& tween : tweens) tween.Kill();
    tweens.clear();
    // A killed tween leaves its plate in mid-float, so the rest is restored by hand; plates that
    // are already gone are skipped.
    for (const auto& [label, rest] : labels)
        if (label) label->SetPosition(rest);
}

} // namespace Kit::Slot
