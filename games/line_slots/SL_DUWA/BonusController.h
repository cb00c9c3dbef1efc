#pragma once

#include "Messages.h"
#include "kit/line_slot/AudioController.h"
#include "kit/widgets/AngleWheel.h"
#include "kit/widgets/BorderLights.h"

namespace Platform::Games::SL_DUWA {

using namespace Kit::LineSlot;

/// The prize wheel beside the reels. At rest it turns slowly. A bonus slides the reels aside and the wheel to the
/// middle, brings the two dancers in, spins the wheel by itself after 7 s and stops it at the server's segment, give
/// or take a few degrees; a segment that reads "NO \nBONUS" loses. Then all goes back.
class BonusController : public Component {
public:
    struct Parts {
        Ref<Node> SlotReel, wheelArea;
        Ref<AudioController> audio;
        /// The game's title, whose place the bonus's banner takes.
        Ref<Node> title = {};
    };
    static BonusController& Build(Node& parent, Parts parts, Vec2 at, float diameter);
    BonusController(Parts parts, WheelFace face, Ref<BorderLights> border);

    /// Segment i shows the i-th multiplier, in white and black by turns; segments beyond the list keep their text.
    void PopulateWheel(const WheelBonus& bonus);
    /// Ends 4.5 s after the wheel has stopped, when the win may be shown.
    Routine StartBonus(int stopIndex);
    /// Whether the segment's label marks a loss.
    bool IsLosing(int segment) const;

    static inline const std::string noBonus = "NO \nBONUS";
    static constexpr float elasticIntensity = 5;
    static constexpr float idleTurnSeconds = 8, spinTurnSeconds = 1;
    static constexpr float autoSpinAfter = 7, targetAfter = 2;
    static constexpr float CharacterMoveDuration = 2, YellowLadyHoldDuration = 3;

private:
    void Start() override;
    void StartIdleWheelSpin();
    void PlayWheelLoop(bool first);
    void StopWheelborderAnim();
    Routine Slide(bool out, float seconds);
    Routine MoveYellowLadyCycle();

    Parts parts;
    WheelFace face;
    WheelOptions slices;
    Ref<BorderLights> WheelBorder;
    Ref<Node> BlueLady, YellowLady, Bonus_Object;
    /// The dancers' rigs, which loop their "animation" from the moment each comes in.
    Ref<RigGraphic> BlueLadyAnim, YellowLadyAnim;
    Vec2 startpos, wheelRest;
    Tween idleWheelTween, wheelRoutine, slide, wheelSlide, wheelScale;
};

} // namespace Platform::Games::SL_DUWA
