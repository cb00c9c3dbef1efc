#pragma once

#include "Messages.h"
#include "kit/slot_manager/Client.h"

namespace Platform::Games::SL_DAKU {

/// The prize carousel: multiplier segments that turn, slow down and stop at the server's segment, and then its award.
class BonusManager : public Component {
public:
    BonusManager(Node& layer, const Managed::Client& client);

    /// `values`, `targetIndex`, `multipler` and `finalPayout` are set before. Automatic play starts after 2 s.
    void StartBonus(bool autoSpinOn);
    void SetGoldAward(const std::string& text);

    static constexpr int segmentCount = 12;
    std::vector<int> values;
    int targetIndex = 0;
    double multipler = 0;
    double finalPayout = 0;
    bool isBonusPlaying = false;
    std::function<void()> PlayButtonAudio, PlaySpinAudio, PlayWinAudio, StopSpinAudio, StopWinAudio;

private:
    void OnSpinStart();
    Routine WaitForTargetIndex();
    void Close();
    float StoppingAngle(int index) const;

    Managed::Client client;
    Ref<Node> bonusPanel, rotator, winPopup, lightOff;
    Ref<Label> winText, betPerLineText, goldMultiplyertextText;
    Ref<Button> Spin_Button;
    std::vector<Ref<Label>> valueTextList;
    Tween rotationTween, blink;
    /// For each segment, the wheel's angle at which it is under the pointer.
    std::vector<float> stoppingAngles;
    float degreesPerSegment = 360.0f / segmentCount;
    float offSet = degreesPerSegment / 10;
};

/// One segment of the golden wheel, as the server numbers it.
struct WheelItem {
    std::string type;
    int index = 0;
    double value = 0;
    Ref<Label> valueText;
    Ref<Collider> collider;
};

/// The golden wheel: two turns, then on until the server's segment touches the stopper at the pointer.
class WheelView : public Component {
public:
    explicit WheelView(Node& panel);

    /// Fills the segments that hold no value yet, so the first gold spin's values stay.
    void PopulateValues(const GoldSpin& goldSpin);
    Routine StopWheel();
    /// Starts `StopWheel` without waiting for it.
    void StartStopWheel() { StartRoutine(StopWheel()); }
    void OnSegmentHit(const WheelItem& item);

    int targetIndex = 0;
    bool hasStopped = false;
    std::vector<WheelItem> wheelItems;

private:
    Ref<Node> wheel;
    Tween rotationTween;
};

/// The trigger at the golden wheel's pointer: a segment whose collider touches it stops the wheel.
class WheelStoper : public Component {
public:
    explicit WheelStoper(WheelView& wheel);

private:
    void Awake() override;

    Ref<WheelView> wheel;
};

} // namespace Platform::Games::SL_DAKU
