#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"
#include "kit/orientation/OCController.h"
#include "kit/widgets/FramePictures.h"

namespace Platform::Games::SL_KOJY {

enum class WinPopupType { BigWin, FreeSpinTrigger, FreeSpinComplete, BonusTrigger, BonusComplete };

/// One popup for five occasions, each with its own pieces and its own way in. The free-spin award closes by itself;
/// the others wait for the take button, and the dial's trigger closes by itself too after a while.
class UniversalPopup : public Component {
public:
    UniversalPopup(Node& layer, OCController& layout, GameAudio& audio);

    /// `onTakePressed` runs once, as it closes, by the take button or by itself.
    void ShowUniversalWinPopup(WinPopupType type, double winAmount, int freeSpinCount,
                               std::function<void()> onTakePressed, double bonusMultiplier = 0);
    void CloseUniversalWinPopup();
    bool IsOpen() const { return universalWinPopup->IsActiveSelf(); }

    float uwpAutoCloseDelay = 5;
    float uwpFreeSpinGroupScaleDuration = 0.4f;
    float uwpFreeSpinPopLegDuration = 0.15f;
    float uwpFreeSpinCompleteTitleScaleDuration = 1;
    float uwpCongratsPulseDuration = 0.5f;
    float portraitPopupScale = 0.6f;

private:
    Routine FreeSpinAwardSequence();
    Routine EndSequence(Node& shownWithAmount, double amount);
    Routine BonusTriggerSequence();
    Routine AutoClose();
    void AnimateUwpWinCount(Label& text, double amount, float seconds);
    void StartBackgroundPulse();
    void ShowBonusMultiplier();
    void SetTakeInteractable(bool interactable) { uwpTakeButton->SetInteractable(interactable); }
    /// Every sequence but the big win's shows the card at its full size in landscape, and smaller in portrait.
    void SetPopupScales();

    Ref<GameAudio> audio;
    Ref<Node> universalWinPopup, universalWinPopupRect, sideDiamonds, cornerDiamonds, uwpCongratulationsTitle,
        uwpYouWonSubtitle, uwpBigWinTitle, MainFreeSpinObject, uwpFreeSpinTitle, uwpFreeSpinTextObject,
        uwpBonusTriggerObject, uwpBonusSubtitle;
    Ref<Label> uwpWinAmountText, uwpFreeSpinCountText, uwpBonusWinText, uwpBonusWheelMultiplierText;
    Ref<ImageAnimation> uwpBg, uwpSparkleAnimation;
    Ref<Button> uwpTakeButton;
    Ref<OCController> layout;
    Tween uwpWinTween;
    std::vector<Tween> pulses;
    RoutineHandle sequence, uwpAutoCloseCoroutine;
    std::function<void()> universalWinPopupCallback;
    double bonusWheelMultiplier = 0;
    /// The card stands at the size of the layout shown, rather than the big win's own.
    bool atLayoutSize = false;
};

} // namespace Platform::Games::SL_KOJY
