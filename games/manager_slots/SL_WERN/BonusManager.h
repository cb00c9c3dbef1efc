#pragma once

#include "Messages.h"
#include "kit/slot_manager/Client.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SkeletalAnimController.h"

namespace Platform::Games::SL_WERN {

/// The coin whirl: a wheel of amounts, and the grand wheel whose amount doubles. It takes the reels' place under a
/// black transition, waits for the player to spin each wheel, turns it to the server's slice, counts the slice, the
/// bet and their product on the award panel, and goes back to the reels.
class BonusManager : public Component {
public:
    BonusManager(Node& layer, const Managed::Client& client);

    /// Writes the slices of both wheels, each digit under the one before.
    void IntializeBonusWheelValue(const GameSetup& setup);
    /// All of it; the award popup follows in the slot manager.
    Routine StartBonusAnimation(FeatureOutcome outcome, double betValue);

    /// Whole turns of the main phase, and the turning time, whose excess over 14 s is the slowing down.
    int rotation = 4;
    float time = 4;
    static constexpr int wheelSegment = 18;

private:
    struct Wheel {
        Ref<Node> disc;
        std::vector<Ref<Label>> segmentTexts;
    };

    /// Where a slice's value stands, from the wheel's centre, and how large its stacked digits are.
    struct SliceText {
        float radius;
        Vec2 size;
        float fontSize;
        /// Added to the usual space from one digit to the next, in ems.
        float lineSpacing = 0;
    };
    Wheel BuildWheel(Node& parent, std::string name, std::string sprite, float radius, const SliceText& text);
    void BuildStartPanel(Node& parent);
    void BuildEndPanel(Node& parent);
    void ResetWheels();
    Routine Transition(bool intoBonus);
    Routine SingleWheel(int stopIndex);
    Routine PairedDial(int stopIndex);
    Routine WaitForWheelButton(bool isDouble);
    Routine RotateWheel(int stopIndex, Node& wheel);
    void StartPointerTicking();
    /// The rims at rest: no lights running, and the grand wheel's ring on its faint blink frame.
    void StopRims();
    Routine CountAward(double award, bool doubles, double betValue);
    Tween Count(Label& label, double from, double to, float seconds);

    Managed::Client client;
    Ref<Node> bonusPanel, wheelStartPanel, singleWheelInfo, pairedDialInfo, wheelEndPanel, mainWheelParent, arrowObject,
        blackWheelOverlayObject, multiplyTwoText, innerWheelText;
    /// The cyclone over the swap: "wheel_right" into the bonus, "wheel_left" back.
    Ref<SkeletalAnimController> bonusWheelAnimation;
    Ref<Image> blackBG;
    Ref<Button> startPanelButton;
    Ref<Label> wheelWinText, lineMultiplierText, totalWinText;
    Wheel single, paired;
    /// The lights of the wheels' rims and of the pointer.
    Ref<ImageAnimation> OuterBorder, InnerBorder, Pointer;
    std::vector<std::string> singleSlices, doubleSlices;
    bool startPanelClosed = false;
    bool wheelButtonPressed = false;
};

} // namespace Platform::Games::SL_WERN
