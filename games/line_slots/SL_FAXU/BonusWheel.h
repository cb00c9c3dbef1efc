#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_FAXU {

using namespace Kit;
using namespace Kit::LineSlot;

class BonusController;

/// The wheel's fixed pointer: it stops the wheel the first time the armed segment passes under it.
class Stopper : public Component {
public:
    explicit Stopper(BonusController& controller) : _controller(controller) {}

private:
    void Update() override;

    Ref<BonusController> _controller;
};

/// A prize wheel that turns once a second until, 2 s after its spin, the segment it is to stop on is armed; it then
/// stops where that segment meets the pointer, shows a win or a lose sign by the segment's label and, 3 s later, hands
/// back to the slot's win popup. It adds no amount of its own: whoever starts it names where it stops.
class BonusController : public Component {
public:
    static constexpr std::string_view noBonus = "NO \nBONUS";
    static constexpr int segments = 8;

    /// `done` runs when it has closed, as the slot's win-popup check.
    BonusController(AudioController& audio, std::function<void()> done);
    static BonusController& Build(Node& parent, AudioController& audio, std::function<void()> done);

    /// One value a segment; "-1" is no bonus.
    void PopulateWheel(const std::vector<std::string>& values);
    void StartBonus(int stop);
    void Spinbutton();
    /// The segment under the pointer.
    int SegmentAtPointer() const;
    /// Whether the armed segment is under the pointer.
    bool IsArmedUnderPointer() const;
    void StopWheel();

private:
    void Wire();
    void RotateWheel();
    void TurnCollider(int index) { armed = index; }
    void ResetColliders() { armed = -1; }
    void PlayWinLooseSound(bool won);

    Ref<AudioController> _audioManager;
    std::function<void()> done;
    Ref<Node> Bonus_Object, Wheel_Transform, PopupPanel, Win_Transform, Loose_Transform;
    Ref<Button> Spin_Button;
    std::vector<Ref<Label>> Bonus_Text;
    Tween wheelRoutine;
    /// The segment whose collider is on, or -1.
    int armed = -1;
    int stopIndex = 0;
    float elasticIntensity = 5;
    bool isCollision = false;
    Timer arming, closing;
};

} // namespace Platform::Games::SL_FAXU
