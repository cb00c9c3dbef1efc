#pragma once

#include "Messages.h"
#include "kit/slot_client/Client.h"
#include "kit/widgets/AngleWheel.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_QOWE {

/// The wheel bonus: a swipe down starts the main wheel, which lands on a segment that matches the server's outcome;
/// a multiplier segment brings in the mini wheel. It needs the pictures "wheel", "mini-wheel", "pointer" and
/// "wheel-title", "mini-wheel-title" and "fireworks", and plays "wheel-start", "wheel-music", "multiplier", "sparkle"
/// and "inner-wheel".
class WheelBonus : public Component {
public:
    enum class Kind { Credits, MultiplierWheel, FreeGames };
    struct Segment {
        Kind kind = Kind::Credits;
        /// For free games, their mode.
        std::string featureName;
        double assignedValue = 0;
    };

    explicit WheelBonus(const Slot::Client& client);

    /// Ends when the outcome has been shown.
    Routine Play(const WheelBonusConfig& config, const ServerWheelBonusResult& outcome);
    bool IsOpen() const { return wheelBonusPanel->IsActiveSelf(); }
    void Hide() {
        wheelBonusPanel->SetActive(false);
        client.logo->SetActive(true);
        wheelStartAnimation->GetNode().SetActive(false);
        miniWheelStartAnim->GetNode().SetActive(false);
        sparkleAnimObj->GetNode().SetActive(false);
    }
    /// -1 when none matches.
    int FindMainWheelTargetIndex(const WheelBonusResultDetail& result) const;

    static constexpr float minSwipeDistance = 50;

private:
    void Setup(const WheelBonusConfig& config);
    int FindMiniWheelTargetIndex(std::optional<int> multiplier) const;
    /// Logs the wheel's set-up as it starts and the angle that it reached.
    Routine SpinAndTell(AngleWheel& wheel, int slice);

    Slot::Client client;
    Ref<Node> wheelBonusPanel, miniWheelNode, miniWheelArrow, swipeArea, instruction, title;
    Ref<AngleWheel> mainWheel, miniWheel;
    std::vector<Segment> segments;
    std::vector<double> miniValues;
    std::vector<Ref<Label>> labels;
    Ref<Label> winAmountText, freeSpinCountText;
    /// The burst that brings the wheel in, over the panel as it shows.
    Ref<ImageAnimation> wheelStartAnimation;
    /// The mini wheel's announcement, before it fades in, and the sparkle over a main wheel that stopped on its award.
    Ref<ImageAnimation> miniWheelStartAnim, sparkleAnimObj;
    bool swipeDetected = false;
    bool spinTriggered = false;
};

} // namespace Platform::Games::SL_QOWE
