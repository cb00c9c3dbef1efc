#pragma once

#include "Messages.h"
#include "kit/widgets/AngleWheel.h"

namespace Platform::Games::SL_TRAX {

/// The sceneries: the base game's, the diamond wheel of the free spins, and the five lit ones of the features.
enum class BackgroundType { Base, BlueFR, GreenFR, GoldenFR, OrangeFR, PurpleFR, FreeSpin };

/// Every feature plays on one wheel of twelve named slots, over a scenery of the feature's colour. The pointer is the
/// `Stopper`: armed with a slot's name, it stops the turning wheel when that slot touches it, and the wheel runs out
/// one last turn onto it.
class BackgroundController : public Component {
public:
    static constexpr int slots = 12;

    /// The wheel stands around the window of the result, there.
    static constexpr Vec2 wheelAt{0, -20};

    static BackgroundController& Build(Node& layer, GameAudio& audio);
    BackgroundController(Node& layer, GameAudio& audio);

    /// Shows the scenery and fills its wheel: "LEVEL" and "MULTIPLIER" put each value on a slot of its own and fill
    /// the rest from the same pictures; "JOKER1" to "JOKER3" put 5, 4 or 3 jokers on every second slot.
    void SwitchBG(BackgroundType type, const std::vector<int>& values = {}, std::string_view kind = {});
    BackgroundType Current() const { return currentBG; }
    /// Turns the wheel once, then on and on, arms the pointer for the slot of that name ("-1" is the first "Empty")
    /// after `armAfter`, and ends when the wheel has come to rest on it. The pointer shows meanwhile, faded in over
    /// `pointerFade`.
    Routine SpinTo(std::string name, float leadSeconds, float armAfter, float pointerFade = 0.2f);
    /// The slot that stopped under the pointer.
    Node& Picked() const { return *ImageTransform; }
    Label& LabelOf(Node& slot) const { return slot["Prize"].Require<Label>(); }
    Image& IconOf(Node& slot) const { return slot["Icon"].Require<Image>(); }
    /// Marks a slot as collected.
    void Empty(Node& slot);
    void FadeOutChildren();
    void ShowPointer(bool shown, float seconds);
    Node& Wheel() const { return *face.wheel; }

private:
    void RotateWheel();
    void StopWheel();
    void OnContact(Collider& other);
    void PopulateWheel(const std::vector<int>& values, std::string_view kind);
    void SetSlot(Node& slot, std::string name, std::string text, std::string icon);
    void ResetSlots();
    void CrossFadeWheels();
    void Pulse(std::optional<Color> color);
    static bool IsCalm(BackgroundType type);
    void LeaveGlow(bool wasCalm);

    Ref<GameAudio> audio;
    Ref<Node> layer, scenery;
    Ref<Image> glow, glowLeaving;
    std::array<Ref<Image>, 2> pulses;
    WheelFace face, fading;
    WheelOptions wheelOptions;
    Ref<Collider> pointerBox;
    Tween wheelRoutine, sceneryTurn, fade, leavingTurn, leavingFade;
    BackgroundType currentBG = BackgroundType::Base;
    /// The pointer's watch: armed, for which name.
    bool stop = false;
    std::string stopAT;
    Ref<Node> ImageTransform;
};

} // namespace Platform::Games::SL_TRAX
