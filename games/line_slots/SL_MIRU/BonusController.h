#pragma once

#include "Messages.h"

namespace Platform::Games::SL_MIRU {

struct WheelTuning {
    float spinDuration = 3;
    float spinUpDuration = 1.5f;
    /// Seconds a turn at full speed.
    float spinLoopDuration = 1;
    int stopExtraRotations = 2;
    float stopDuration = 2.5f;
};

/// The wheel of the green pinata: it turns once for every entry of the server's list and lands on a segment of that
/// name, showing a boost after each "boost" and the award after any other. The disc turns clockwise; segment i lies
/// under the pointer when the disc's angle is `startOffsetAngle` + (i + 0.5) segments.
class BonusController : public Component {
public:
    static BonusController& Build(Node& parent, GameAudio& audio);
    BonusController(Node& layer, GameAudio& audio);

    /// The wheel's whole show, from its entrance to its close.
    Routine StartWheelBonus(std::vector<std::string> spins, double award);
    /// The segments whose name is that, for the pick of the landing.
    std::vector<int> SegmentsNamed(std::string_view name) const;
    float TargetAngle(int segment) const;
    /// The tier values beside the wheel, for the jackpot board to write.
    std::array<Ref<Label>, 5> TierTexts() const { return tierTexts; }

    static inline const std::vector<std::string> segments = {"mini",  "boost", "minor", "mini",  "major", "boost",
                                                             "minor", "mega",  "mini",  "boost", "major", "grand"};
    bool isBonusDone = true;

private:
    Routine Entrance();
    Routine SpinSequence(std::vector<std::string> spins);
    Routine SpinUp();
    Routine StopWheel(int segment);
    void Turn(float degrees);
    void StartSpinUp();
    float SegmentAngle() const { return segments.empty() ? 60.0f : 360.0f / float(segments.size()); }

    WheelTuning tuning;
    float startOffsetAngle;
    Ref<GameAudio> audio;
    Ref<Node> layer, wheel, disc, popupPanel, winPopup, boostPopup, pinataOnWheel, tierPanel;
    Ref<Label> winAmountText;
    std::array<Ref<Label>, 5> tierTexts;
    RoutineHandle spinUp;
};

} // namespace Platform::Games::SL_MIRU
