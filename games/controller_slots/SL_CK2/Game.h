#pragma once

#include "BonusDollar.h"
#include "FlipCardMultiplier.h"
#include "kit/widgets/SkeletalAnimController.h"

namespace Platform::Games::SL_CK2 {

inline constexpr std::string_view gameTitle = "COPPER KITE II";

/// The interface of this game: its intro, the background glow, the frame's squash and the jackpot popup.
class UIManager : public Row::UIManager {
public:
    UIManager(Node& holder, const Cabinet& cabinet, const CabinetOptions& build);

    void playJackpotAnimation(const std::string& type, double amount);
    void ToggleWinPopup(bool isActive, double amount, int which) override;
    void PlaySquashSettle(Node& target, float waitTime, std::function<void()> onComplete = {});
    /// The frame's slow zoom of a win, in place of its running scale.
    void SlowScaleStop(Node& target, float targetScale, float duration, std::function<void()> onComplete = {});
    void PlayGlow(int loops, float duration);
    void StopGlow() { glowTween.Kill(); }

    Ref<FlipCardMultiplier> forthslot;
    Ref<ImageAnimation> IntroAnimations;
    Ref<Node> grids;
    Ref<Image> BgImg;
    Color baseColor = Color(0.6509804f, 0.6509804f, 0.6509804f, 1);
    Color glowColor = Color::White;

private:
    Routine PlayintroAnimation() override;

    Ref<Node> JackpotPopup;
    Ref<SpriteNumberText> JackpotText;
    Ref<Label> JackpotKind;
    Ref<SkeletalAnimController> jackpotAnims;
    Tween glowTween;
};

/// The reels, the multiplier card and the bonus of five offers.
class SlotController : public Row::SlotController {
public:
    SlotController(Cabinet& cabinet, UIManager& ui);

    Ref<FlipCardMultiplier> forthslot;
    std::vector<Ref<BonusDollar>> bonusTiles;

private:
    SpinOutcome ReadResult(const Json& message) override;
    void ShowJackpotValues() override;
    void ResetForSpin() override;
    Routine PresentWinFrame() override;
    void MarkOffer(bool isBonus) override;
    Routine RevealBonusTiles(std::vector<Reward> offers, float delayBetween);
    Routine BonusEnd() override;
    Routine bonusWinAnimation(const Payload& bonus);

    Ref<UIManager> game;
    Payload payload;
    /// The features' multipliers, the jackpots' from the fourth on, from the last init that gave them.
    std::vector<double> jackpotMultipliers;
    RoutineHandle reveal;
};

void BuildScene(Node& root);

} // namespace Platform::Games::SL_CK2
